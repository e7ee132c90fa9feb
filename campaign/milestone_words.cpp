#include "milestone_words.h"

#include <string>
#include <string_view>

#include "review_words.h"

namespace {

// Shift-JIS; the comments give the text.
constexpr std::string_view RankWord = "\x8F\x87\x88\xCA";                            // 順位
constexpr std::string_view KokudakaWord = "\x90\xCE\x8D\x82";                        // 石高
constexpr std::string_view RankReachedWord = "\x88\xCA\x82\xC9\x93\xCD\x82\xAD";     // 位に届く
constexpr std::string_view ManReached = "\x96\x9C\x90\xCE\x82\xC9\x93\xCD\x82\xAD";  // 万石に届く
constexpr std::string_view RankSuffix = "\x88\xCA";                                  // 位
constexpr std::string_view BestRankWord = "\x8D\xC5\x8D\x82\x82\xCC\x8F\x87\x88\xCA";  // 最高の順位
constexpr std::string_view PeakWord = "\x8D\xC5\x8D\x82\x82\xCC\x90\xCE\x8D\x82";  // 最高の石高
// 一季で最大の増加, 一季で最大の減少, 一年で最大の増加, 一年で最大の減少
constexpr std::string_view SeasonGain =
    "\x88\xEA\x8B\x47\x82\xC5\x8D\xC5\x91\xE5\x82\xCC\x91\x9D\x89\xC1";
constexpr std::string_view SeasonFall =
    "\x88\xEA\x8B\x47\x82\xC5\x8D\xC5\x91\xE5\x82\xCC\x8C\xB8\x8F\xAD";
constexpr std::string_view YearGain =
    "\x88\xEA\x94\x4E\x82\xC5\x8D\xC5\x91\xE5\x82\xCC\x91\x9D\x89\xC1";
constexpr std::string_view YearFall =
    "\x88\xEA\x94\x4E\x82\xC5\x8D\xC5\x91\xE5\x82\xCC\x8C\xB8\x8F\xAD";
// 初めて得て保った国
constexpr std::string_view FirstProvinceWord =
    "\x8F\x89\x82\xDF\x82\xC4\x93\xBE\x82\xC4\x95\xDB\x82\xC1\x82\xBD\x8D\x91";
constexpr std::string_view CapitalWonWord =
    "\x8E\x52\x8F\xE9\x81\x69\x8B\x9E\x81\x6A\x82\xF0\x93\xBE\x82\xE9";  // 山城（京）を得る
constexpr std::string_view CapitalLostWord =
    "\x8E\x52\x8F\xE9\x81\x69\x8B\x9E\x81\x6A\x82\xF0\x8E\xB8\x82\xA4";  // 山城（京）を失う
constexpr std::string_view WholeWord = "\x91\x53\x88\xE6\x82\xF0\x93\xBE\x82\xE9";  // 全域を得る
constexpr std::string_view MostWord = "\x8D\xC5\x91\xBD\x82\xCC\x8D\x91";           // 最多の国
constexpr std::string_view ProvinceCounter = "\x8D\x91";                            // 国
constexpr std::string_view AllWord =
    "\x91\x53 67 \x8D\x91\x82\xF0\x93\xBE\x82\xE9";  // 全 67 国を得る
constexpr std::string_view EndWord =
    "\x8B\x4C\x98\x5E\x82\xCC\x8F\x49\x82\xED\x82\xE8";  // 記録の終わり

std::string Join(std::string_view word, const std::string& value) {
    std::string text(word);
    text += ' ';
    text += value;
    return text;
}

}  // namespace

Words MilestoneWords(const Milestone& m) {
    const std::string value = std::to_string(m.value);
    switch (m.kind) {
        case MilestoneKind::RankReached:
            return {Join(RankWord, value) + " " + std::string(RankReachedWord),
                    "rank " + value + " reached"};
        case MilestoneKind::BestRank:
            return {Join(BestRankWord, value) + std::string(RankSuffix), "best rank " + value};
        case MilestoneKind::KokudakaReached:
            return {Join(KokudakaWord, value) + std::string(ManReached),
                    "kokudaka " + KokudakaWords(m.value * 10).english + " reached"};
        case MilestoneKind::Peak: {
            const Words peak = KokudakaWords(m.value);
            return {Join(PeakWord, peak.japanese), "peak kokudaka " + peak.english};
        }
        case MilestoneKind::LargestGain:
        case MilestoneKind::LargestFall:
        case MilestoneKind::LargestYearGain:
        case MilestoneKind::LargestYearFall: {
            const Words change = KokudakaChangeWords(m.value);
            const std::string_view word = m.kind == MilestoneKind::LargestGain       ? SeasonGain
                                          : m.kind == MilestoneKind::LargestFall     ? SeasonFall
                                          : m.kind == MilestoneKind::LargestYearGain ? YearGain
                                                                                     : YearFall;
            const char* english =
                m.kind == MilestoneKind::LargestGain       ? "largest gain in a season "
                : m.kind == MilestoneKind::LargestFall     ? "largest fall in a season "
                : m.kind == MilestoneKind::LargestYearGain ? "largest gain in a year "
                                                           : "largest fall in a year ";
            return {Join(word, change.japanese), english + change.english};
        }
        case MilestoneKind::FirstProvince: {
            const Words province = ProvinceWords(m.province);
            return {Join(FirstProvinceWord, province.japanese),
                    "first province won and held: " + province.english};
        }
        case MilestoneKind::CapitalWon:
            return {std::string(CapitalWonWord), "took Yamashiro (Kyoto)"};
        case MilestoneKind::CapitalLost:
            return {std::string(CapitalLostWord), "lost Yamashiro (Kyoto)"};
        case MilestoneKind::RegionWhole: {
            const Words region = RegionWords(m.region);
            return {region.japanese + std::string(WholeWord), "all of " + region.english + " held"};
        }
        case MilestoneKind::MostProvinces:
            return {Join(MostWord, value) + std::string(ProvinceCounter),
                    "most provinces held: " + value};
        case MilestoneKind::AllProvinces:
            return {std::string(AllWord), "all 67 provinces held"};
        case MilestoneKind::End: {
            const Words end = KokudakaWords(m.value);
            return {Join(EndWord, Join(KokudakaWord, end.japanese)),
                    "the record ends: kokudaka " + end.english};
        }
    }
    return {};
}

Words DatedMilestoneWords(const Milestone& milestone) {
    const Words date = DateWords(milestone.turn);
    const Words what = MilestoneWords(milestone);
    return {date.japanese + ": " + what.japanese, date.english + ": " + what.english};
}
