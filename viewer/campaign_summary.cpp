#include "campaign_summary.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "campaign_analysis.h"
#include "campaign_review.h"
#include "milestone_words.h"
#include "milestones.h"
#include "province_colors.h"
#include "regions.h"
#include "review_words.h"
#include "screen_control.h"
#include "turn_queries.h"
#include "wording.h"

namespace {

// Shift-JIS bytes; the comments give the text.
struct Label {
    std::string SummaryTexts::*text;
    const char* shiftJis;
};
const Label Labels[] = {
    {&SummaryTexts::recorded, "\x8BL\x98^"},        // 記録
    {&SummaryTexts::turns, "\x8BG"},                // 季
    {&SummaryTexts::kokudaka, "\x90\xCE\x8D\x82"},  // 石高
    {&SummaryTexts::man, "\x96\x9C\x90\xCE"},       // 万石
    {&SummaryTexts::first, "\x8D\xC5\x8F\x89"},     // 最初
    {&SummaryTexts::last, "\x8D\xC5\x8C\xE3"},      // 最後
    {&SummaryTexts::peak, "\x8D\xC5\x8D\x82"},      // 最高
    {&SummaryTexts::rank, "\x8F\x87\x88\xCA"},      // 順位
    {&SummaryTexts::colors,
     "\x8D\x91\x82\xCC\x90"
     "F"},                                                                     // 国の色
    {&SummaryTexts::blue, "\x90\xC2"},                                         // 青
    {&SummaryTexts::yellow, "\x89\xA9"},                                       // 黄
    {&SummaryTexts::white, "\x94\x92"},                                        // 白
    {&SummaryTexts::byYear, "\x94N\x82\xB2\x82\xC6\x82\xCC\x90\xCE\x8D\x82"},  // 年ごとの石高
    {&SummaryTexts::logScale, "\x81\x69\x91\xCE\x90\x94\x81\x6A"},             // （対数）
    {&SummaryTexts::keyMoments, "\x93\x5D\x8B\x40"},                           // 転機
    {&SummaryTexts::periods, "\x8E\x9E\x8A\xFA"},                              // 時期
    {&SummaryTexts::milestones, "\x90\xDF\x96\xDA"},                           // 節目
    {&SummaryTexts::regions, "\x92\x6E\x95\xFB"},                              // 地方
    {&SummaryTexts::yours, "\x8E\xA9\x95\xAA\x82\xCC\x8D\x91"},                // 自分の国
    {&SummaryTexts::most, "\x8D\xC5\x91\xBD"},                                 // 最多
    // 記録された季はありません
    {&SummaryTexts::noTurn,
     "\x8BL\x98^\x82\xB3\x82\xEA\x82\xBD\x8BG\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1"},
};

constexpr const char* BlockRamp[8] = {"▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};
constexpr const char* AsciiRamp[8] = {"_", ".", ":", "-", "=", "+", "*", "#"};

std::optional<SummaryTexts> LabelsIn(const OutputCharset& charset) {
    SummaryTexts texts;
    for (const Label& label : Labels) {
        std::optional<std::string> text = EncodeText(label.shiftJis, charset);
        if (!text) return std::nullopt;
        texts.*label.text = *std::move(text);
    }
    return texts;
}

void AddRamp(SummaryTexts& texts, const OutputCharset& charset) {
    for (std::size_t step = 0; step < 8; ++step) {
        std::optional<std::string> block = EncodeUnicodeText(BlockRamp[step], charset);
        if (!block) {
            std::copy(std::begin(AsciiRamp), std::end(AsciiRamp), texts.ramp.begin());
            return;
        }
        texts.ramp[step] = *std::move(block);
    }
}

class Summary {
  public:
    Summary(const TurnRecord& record, const SummaryTexts& texts, std::optional<std::uint8_t> me)
        : record_(record), texts_(texts), analysis_(record), me_(me) {}

    std::string Format() {
        const std::uint16_t turns = CountRecordedTurns(record_);
        if (turns == 0) return texts_.noTurn + " / no turn is recorded\n";
        SpanLine(turns);
        KokudakaLine(turns);
        RankLine(turns);
        ColorsLine(turns);
        if (me_) YoursLine(turns);
        RegionLines(turns);
        KeyMomentLines();
        MilestoneLines();
        ChartLine(turns);
        return out_;
    }

  private:
    unsigned Kokudaka(std::uint16_t turn) const {
        return KokudakaAt(record_, YearOfTurn(turn), SeasonOfTurn(turn));
    }
    unsigned Rank(std::uint16_t turn) const {
        return RankAt(record_, YearOfTurn(turn), SeasonOfTurn(turn));
    }

    // The wording's Japanese in the labels' charset.
    std::string Encoded(std::string_view shiftJis) const {
        return EncodeTextOrMarks(shiftJis, texts_.charset);
    }
    void Bilingual(const Words& words) { Bilingual(Encoded(words.japanese), words.english); }

    void Bilingual(const std::string& japanese, std::string_view english) {
        out_ += japanese;
        out_ += " / ";
        out_ += english;
    }
    void Number(unsigned value) {
        out_ += ' ';
        AppendDecimal(out_, value);
    }
    // "1598年 秋 / autumn 1598"
    void Turn(std::uint16_t turn) { Bilingual(DateWords(turn)); }

    void SpanLine(std::uint16_t turns) {
        Bilingual(texts_.recorded, "recorded: ");
        const Words first = DateWords(1);
        const Words last = DateWords(turns);
        out_ += Encoded(first.japanese) + " - " + Encoded(last.japanese);
        out_ += " / " + first.english + " - " + last.english + ", ";
        AppendDecimal(out_, turns);
        Bilingual(texts_.turns, "");
        AppendDecimal(out_, turns);
        out_ += turns == 1 ? " turn\n" : " turns\n";
    }

    // The figure at the first and last turns, and the best one with the turn it first came
    // (the analysis's, from the stored figures).
    void FirstLastBest(std::uint16_t turns, unsigned (Summary::*value)(std::uint16_t) const,
                       std::uint16_t best, std::string_view bestWord) {
        Bilingual(texts_.first, "first");
        Number((this->*value)(1));
        out_ += ", ";
        Bilingual(texts_.last, "last");
        Number((this->*value)(turns));
        out_ += ", ";
        Bilingual(texts_.peak, bestWord);
        Number((this->*value)(best));
        out_ += " (";
        Turn(best);
        out_ += ")\n";
    }
    unsigned ShownKokudaka(std::uint16_t turn) const {
        return static_cast<unsigned>(ManKoku(static_cast<int>(Kokudaka(turn))));
    }

    void KokudakaLine(std::uint16_t turns) {
        Bilingual(texts_.kokudaka, "kokudaka (");
        out_ += texts_.man + "): ";
        FirstLastBest(turns, &Summary::ShownKokudaka, analysis_.Turning()->peakKokudaka.turn,
                      "peak");
    }

    void RankLine(std::uint16_t turns) {
        Bilingual(texts_.rank, "rank: ");
        FirstLastBest(turns, &Summary::Rank, analysis_.Turning()->bestRank.turn, "best");
    }

    void Counts(std::uint16_t turn) {
        Counts(CountColors(ShownProvinceColors(record_, YearOfTurn(turn), SeasonOfTurn(turn))));
    }

    // "青 / blue 2, 黄 / yellow 3, 白 / white 0"
    void Counts(const ColorCounts& counts) {
        Bilingual(texts_.blue, "blue");
        Number(static_cast<unsigned>(counts.blue));
        out_ += ", ";
        Bilingual(texts_.yellow, "yellow");
        Number(static_cast<unsigned>(counts.yellow));
        out_ += ", ";
        Bilingual(texts_.white, "white");
        Number(static_cast<unsigned>(counts.white));
    }

    void ColorsLine(std::uint16_t turns) {
        Bilingual(texts_.colors, "provinces: ");
        Bilingual(texts_.first, "first ");
        Counts(1);
        out_ += "; ";
        Bilingual(texts_.last, "last ");
        Counts(turns);
        out_ += '\n';
    }

    int Mine(const ColorCounts& counts) const {
        return *me_ == Blue ? counts.blue : *me_ == Yellow ? counts.yellow : counts.white;
    }

    // "自分の国 / yours (黄 / yellow): 最初 / first 3, 最後 / last 42, 最多 / most 45 (...)"
    void YoursLine(std::uint16_t turns) {
        Bilingual(texts_.yours, "yours (");
        Bilingual(ColorWords(*me_));
        out_ += "): ";
        std::uint16_t most = 1;
        for (std::uint16_t turn = 2; turn <= turns; ++turn) {
            if (Mine(CountColors(analysis_.ColorsAt(turn))) >
                Mine(CountColors(analysis_.ColorsAt(most)))) {
                most = turn;
            }
        }
        Bilingual(texts_.first, "first");
        Number(static_cast<unsigned>(Mine(CountColors(analysis_.ColorsAt(1)))));
        out_ += ", ";
        Bilingual(texts_.last, "last");
        Number(static_cast<unsigned>(Mine(CountColors(analysis_.ColorsAt(turns)))));
        out_ += ", ";
        Bilingual(texts_.most, "most");
        Number(static_cast<unsigned>(Mine(CountColors(analysis_.ColorsAt(most)))));
        When(most);
        out_ += '\n';
    }

    // A heading, then "  畿内 / Kinai: 青 / blue 2, 黄 / yellow 3, 白 / white 0" for each region
    // at the last turn.
    void RegionLines(std::uint16_t turns) {
        Bilingual(texts_.regions, "regions, ");
        Bilingual(texts_.last, "last:\n");
        const ProvinceColors& colors = analysis_.ColorsAt(turns);
        for (Region region : Regions) {
            out_ += "  ";
            Bilingual(RegionWords(region));
            out_ += ": ";
            Counts(CountRegionColors(colors, region));
            out_ += '\n';
        }
    }

    // The key moments, the one that changed the campaign most first, each in Japanese and then
    // in English; then the periods in order.
    void KeyMomentLines() {
        const CampaignReview review = ReviewCampaign(analysis_, me_);
        Bilingual(texts_.keyMoments, "key moments:");
        if (review.moments.empty()) {
            out_ += ' ';
            Bilingual(NoKeyMomentWords());
        }
        out_ += '\n';
        std::vector<KeyMoment> ranked = review.moments;
        std::sort(ranked.begin(), ranked.end(),
                  [](const KeyMoment& a, const KeyMoment& b) { return a.place < b.place; });
        for (const KeyMoment& moment : ranked) {
            const Words sentence = KeyMomentWords(analysis_, moment, me_);
            out_ += "  ";
            AppendDecimal(out_, moment.place);
            out_ += ". ";
            Sentence(sentence, "     ");
        }
        Bilingual(texts_.periods, "periods:");
        out_ += '\n';
        for (const Period& period : review.periods) {
            out_ += "  ";
            Sentence(PeriodWords(analysis_, period), "  ");
        }
    }

    // The milestones in the order of their seasons, each in Japanese and then in English.
    void MilestoneLines() {
        Bilingual(texts_.milestones, "milestones:");
        out_ += '\n';
        for (const Milestone& milestone : FindMilestones(analysis_, me_)) {
            out_ += "  ";
            Sentence(DatedMilestoneWords(milestone), "  ");
        }
    }

    // The Japanese on one line and the English under it, `indent` in.
    void Sentence(const Words& words, std::string_view indent) {
        out_ += Encoded(words.japanese);
        out_ += '\n';
        out_ += indent;
        out_ += words.english;
        out_ += '\n';
    }

    void When(std::uint16_t turn) {
        out_ += " (";
        Turn(turn);
        out_ += ")";
    }

    // One step a year, for the year's highest kokudaka, on a logarithmic scale from the lowest
    // year's to the highest's: a campaign that grows sixty-fold still shows its first years'
    // rise. A year at nothing is the lowest step.
    void ChartLine(std::uint16_t turns) {
        std::vector<unsigned> yearly;
        for (std::uint16_t turn = 1; turn <= turns; ++turn) {
            if (SeasonOfTurn(turn) == 0 || yearly.empty()) yearly.push_back(0);
            yearly.back() = std::max(yearly.back(), Kokudaka(turn));
        }
        const unsigned highest = *std::max_element(yearly.begin(), yearly.end());
        Bilingual(texts_.byYear + texts_.logScale, "kokudaka by year (log scale): ");
        AppendDecimal(out_, YearOfTurn(1));
        out_ += ' ';
        unsigned lowest = highest;
        for (unsigned value : yearly) {
            if (value > 0) lowest = std::min(lowest, value);
        }
        for (unsigned value : yearly) out_ += texts_.ramp[LogStep(value, lowest, highest)];
        out_ += ' ';
        AppendDecimal(out_, YearOfTurn(turns));
        out_ += '\n';
    }

    const TurnRecord& record_;
    const SummaryTexts& texts_;
    const CampaignAnalysis analysis_;
    std::optional<std::uint8_t> me_;
    std::string out_;
};

}  // namespace

unsigned LogStep(unsigned value, unsigned lowest, unsigned highest) {
    if (value == 0) return 0;
    if (highest <= lowest) return 7;
    const double share = std::log(static_cast<double>(value) / lowest) /
                         std::log(static_cast<double>(highest) / lowest);
    return std::min(7U, static_cast<unsigned>(share * 8));
}

SummaryTexts MakeSummaryTexts(const OutputCharset& charset) {
    std::optional<SummaryTexts> texts = LabelsIn(charset);
    OutputCharset used = charset;
    if (!texts) {
        used = OutputCharset::Utf8;
        texts = LabelsIn(used);
    }
    if (!texts) throw std::runtime_error("no converter from Shift-JIS to UTF-8");
    texts->charset = used;
    AddRamp(*texts, used);
    return *std::move(texts);
}

std::string FormatCampaignSummary(const TurnRecord& record, const SummaryTexts& texts,
                                  std::optional<std::uint8_t> me) {
    return Summary(record, texts, me).Format();
}
