/*
 * Writes changes of province colour as text, in two forms. The tab-separated form goes through
 * TimelineLines, which holds the converted words and appends one line per change; the whole
 * campaign and the comparison of two turns both use it, so their fields agree. The status-line
 * form, DescribeChanges, instead filters one turn's changes and fits as many as it can into a
 * given width, counting the rest. All of them read a finished CampaignAnalysis and return a new
 * string, empty when nothing changed.
 */
#include "campaign_timeline.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "catalogue.h"
#include "province_names.h"
#include "review_words.h"
#include "screen_control.h"
#include "start_turn.h"
#include "text_encoding.h"
#include "turn_queries.h"
#include "typed_text.h"
#include "wording.h"

namespace {

std::string InCharset(std::string_view shiftJis, const ProgramTexts& texts) {
    return EncodeTextOrMarks(shiftJis, texts.charset);
}

// "得る<TAB>gained": a field a language, whatever the reader's.
std::string BothFields(const Words& words, const ProgramTexts& texts) {
    return InCharset(words.japanese, texts) + '\t' + words.english;
}

// Strips ASCII blanks only, and returns a view into the caller's characters. A name of nothing but
// blanks comes out empty: the first search finds nothing, so min() removes the full length, and in
// the second npos + 1 wraps to 0.
std::string_view Trimmed(std::string_view name) {
    name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    name.remove_suffix(name.size() - (name.find_last_not_of(' ') + 1));
    return name;
}

// The timeline's lines in the output charset, its words converted once: a whole campaign has
// thousands of changes.
class TimelineLines {
  public:
    // Keeps a reference to `texts`, which must outlive the object, as Append still reads the
    // province names and the charset from it.
    TimelineLines(const ProgramTexts& texts, std::optional<std::uint8_t> me)
        : texts_(texts),
          me_(me),
          arrow_(InCharset(Say("timeline.arrow").japanese, texts)),
          gained_(BothFields(Say("timeline.gained"), texts)),
          lost_(BothFields(Say("timeline.lost"), texts)),
          colors_{InCharset(ColorWords(Blue).japanese, texts),
                  InCharset(ColorWords(Yellow).japanese, texts),
                  InCharset(ColorWords(White).japanese, texts)} {}

    // A line for each of `changes`, under `turn`.
    void Append(std::string& timeline, std::uint16_t turn,
                std::span<const ProvinceChange> changes) const {
        if (changes.empty()) return;
        // "77<TAB>1570年 春<TAB>spring 1570<TAB>", the same for every change of the turn.
        const Words date = DateWords(turn);
        std::string season;
        AppendDecimal(season, turn);
        season += '\t';
        season += InCharset(date.japanese, texts_);
        season += '\t';
        season += date.english;
        season += '\t';
        for (const ProvinceChange& change : changes) {
            timeline += season;
            timeline += Trimmed(texts_.provinceNames[change.province]);
            timeline += '\t';
            timeline += ProvinceEnglishName(change.province);
            timeline += '\t';
            timeline += Word(change.from);
            timeline += arrow_;
            timeline += Word(change.to);
            timeline += '\t';
            timeline += ColorWords(change.from).english;
            timeline += arrow_;
            timeline += ColorWords(change.to).english;
            if (me_) {
                timeline += '\t';
                // A tab has already been written, so the lone tab here makes two empty fields and
                // every line keeps nine. For a yellow player, white to yellow is gained, yellow to
                // blue is lost, and white to blue leaves both fields empty.
                timeline += change.to == *me_ ? gained_ : change.from == *me_ ? lost_ : "\t";
            }
            timeline += '\n';
        }
    }

  private:
    // Any value other than Blue or Yellow gets the word for white.
    const std::string& Word(std::uint8_t color) const {
        return color == Blue ? colors_[0] : color == Yellow ? colors_[1] : colors_[2];
    }

    const ProgramTexts& texts_;
    std::optional<std::uint8_t> me_;
    std::string arrow_, gained_, lost_;
    std::array<std::string, 3> colors_;
};

}  // namespace

std::string FormatCampaignTimeline(const CampaignAnalysis& analysis, const ProgramTexts& texts,
                                   std::optional<std::uint8_t> me) {
    const TimelineLines lines(texts, me);
    std::string timeline;
    std::size_t changes = 0;
    // Starts at turn 2, as the first turn has none before it to differ from; with fewer than two
    // recorded turns the result is empty.
    for (std::uint16_t turn = 2; turn <= analysis.RecordedTurns(); ++turn) {
        changes += analysis.ChangesAt(turn).size();
    }
    // An estimate of 80 bytes a line to spare reallocations; longer lines still fit, as the string
    // grows.
    timeline.reserve(changes * 80);
    for (std::uint16_t turn = 2; turn <= analysis.RecordedTurns(); ++turn) {
        lines.Append(timeline, turn, analysis.ChangesAt(turn));
    }
    return timeline;
}

std::string FormatTurnsCompared(const CampaignAnalysis& analysis, const ProgramTexts& texts,
                                std::uint16_t from, std::uint16_t to,
                                std::optional<std::uint8_t> me) {
    std::string timeline;
    // Append receives only a span, so the comparison is used within this one statement, to whose
    // end its temporaries last.
    TimelineLines(texts, me).Append(timeline, to, analysis.Compare(from, to).changed);
    return timeline;
}

std::string DescribeChanges(const CampaignAnalysis& analysis, std::uint16_t turn,
                            const Writing& writing, std::size_t columns,
                            std::optional<std::uint8_t> me) {
    // Filtered before anything is measured, so that the number left over counts only changes that
    // could be shown.
    std::vector<ProvinceChange> changes;
    for (const ProvinceChange& change : analysis.ChangesAt(turn)) {
        if (!me || change.from == *me || change.to == *me) changes.push_back(change);
    }
    const auto width = [&](const std::string& text) { return TextColumns(text, writing.charset); };
    std::string shown;
    std::size_t count = 0;
    for (const ProvinceChange& change : changes) {
        std::string next = count > 0 ? ", " : "";
        if (me) {
            // The filter above let through only changes to or from the player's colour, so one
            // that is not a gain is a loss.
            next += change.to == *me ? '+' : '-';
            next += writing(ProvinceWords(change.province));
        } else {
            next += writing(ChangeWords(change, std::nullopt));
        }
        // With five changes and two already shown, the third is tried with left = 2. If it does
        // not fit, the loop stops and the text ends by counting 3, the very number whose width was
        // reserved when the second was accepted.
        const std::size_t left = changes.size() - count - 1;
        // Room for this change, and for saying how many more there are after it.
        const std::string more =
            left > 0 ? After(" ", writing(Say("view.more", {{"n", Same(std::to_string(left))}})))
                     : "";
        if (width(shown) + width(next) + width(more) > columns) break;
        shown += next;
        ++count;
    }
    // When not even the first change fits, the count stands alone, without the blank before it.
    if (count < changes.size()) {
        if (count > 0) shown += ' ';
        shown += writing(Say("view.more", {{"n", Same(std::to_string(changes.size() - count))}}));
    }
    return shown;
}
