/*
 * Turns the analysis's changes into text in two shapes: a tab-separated line per change for the
 * whole campaign, and a short phrase for a single turn that has to fit a width. Both walk
 * ChangesAt, and with a player's colour both tell a gain by the colour a province goes to. The
 * timeline converts its colour words up front and appends ready strings; the phrase is measured in
 * Shift-JIS and converted only at the end.
 */
#include "campaign_timeline.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "province_names.h"
#include "review_words.h"
#include "screen_control.h"
#include "start_turn.h"
#include "text_encoding.h"
#include "turn_queries.h"
#include "wording.h"

namespace {

constexpr std::string_view Arrow = "\x81\xA8";  // → in Shift-JIS

std::string InCharset(std::string_view shiftJis, const ProgramTexts& texts) {
    return EncodeTextOrMarks(shiftJis, texts.charset);
}

// A name of blanks alone comes out empty: the first step removes it whole, and find_last_not_of
// then gives npos, which plus 1 is 0. The result points into the caller's characters, so it must
// be used while they live.
std::string_view Trimmed(std::string_view name) {
    name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    name.remove_suffix(name.size() - (name.find_last_not_of(' ') + 1));
    return name;
}

}  // namespace

std::string FormatCampaignTimeline(const CampaignAnalysis& analysis, const ProgramTexts& texts,
                                   std::optional<std::uint8_t> me) {
    const std::string arrow = InCharset(Arrow, texts);
    const std::string gained = InCharset("\x93\xBE\x82\xE9", texts) + "\tgained";  // 得る
    const std::string lost = InCharset("\x8E\xB8\x82\xA4", texts) + "\tlost";      // 失う
    // Converted once: a whole campaign has thousands of changes.
    const auto inCharset = [&](std::uint8_t color) {
        return InCharset(ColorWords(color).japanese, texts);
    };
    // The closure owns the three converted words and returns references to them, so no line makes
    // a copy first.
    const auto word = [blue = inCharset(Blue), yellow = inCharset(Yellow),
                       white = inCharset(White)](std::uint8_t color) -> const std::string& {
        return color == Blue ? blue : color == Yellow ? yellow : white;
    };
    std::string timeline;
    std::size_t changes = 0;
    for (std::uint16_t turn = 2; turn <= analysis.RecordedTurns(); ++turn) {
        changes += analysis.ChangesAt(turn).size();
    }
    // The 80 bytes a line are an estimate that saves regrowth, not a limit.
    timeline.reserve(changes * 80);
    for (std::uint16_t turn = 2; turn <= analysis.RecordedTurns(); ++turn) {
        if (analysis.ChangesAt(turn).empty()) continue;
        // "77<TAB>1570年 春<TAB>spring 1570<TAB>", the same for every change of the turn.
        const Words date = DateWords(turn);
        std::string season;
        AppendDecimal(season, turn);
        season += '\t';
        season += InCharset(date.japanese, texts);
        season += '\t';
        season += date.english;
        season += '\t';
        for (const ProvinceChange& change : analysis.ChangesAt(turn)) {
            timeline += season;
            timeline += Trimmed(texts.provinceNames[change.province]);
            timeline += '\t';
            timeline += ProvinceEnglishName(change.province);
            timeline += '\t';
            timeline += word(change.from);
            timeline += arrow;
            timeline += word(change.to);
            timeline += '\t';
            timeline += ColorWords(change.from).english;
            timeline += arrow;
            timeline += ColorWords(change.to).english;
            if (me) {
                timeline += '\t';
                // The words for gained and lost carry a tab inside, so the lone tab keeps the
                // number of fields the same on every line.
                timeline += change.to == *me ? gained : change.from == *me ? lost : "\t";
            }
            timeline += '\n';
        }
    }
    return timeline;
}

std::string DescribeChanges(const CampaignAnalysis& analysis, std::uint16_t turn,
                            const ProgramTexts& texts, std::size_t columns,
                            std::optional<std::uint8_t> me) {
    std::vector<ProvinceChange> changes;
    for (const ProvinceChange& change : analysis.ChangesAt(turn)) {
        // Filtered before anything is counted, so that the rest told at the end covers the
        // player's changes alone.
        if (!me || change.from == *me || change.to == *me) changes.push_back(change);
    }
    std::string shown;  // Shift-JIS: its bytes are its columns
    std::size_t count = 0;
    for (const ProvinceChange& change : changes) {
        std::string next = count > 0 ? ", " : "";
        if (me) {
            next += change.to == *me ? '+' : '-';
            next += Trimmed(ProvinceName(change.province));
        } else {
            next += ChangeWords(change, std::nullopt).japanese;
        }
        const std::size_t left = changes.size() - count - 1;
        // Room for this change, and for the count of the rest after it.
        const std::size_t rest = left > 0 ? 2 + std::to_string(left).size() : 0;
        if (shown.size() + next.size() + rest > columns) break;
        shown += next;
        ++count;
    }
    if (count < changes.size()) {
        // With no change shown the count stands alone, as "+3", and it is written whatever the
        // width.
        if (count > 0) shown += ' ';
        shown += '+';
        AppendDecimal(shown, static_cast<unsigned>(changes.size() - count));
    }
    return InCharset(shown, texts);
}
