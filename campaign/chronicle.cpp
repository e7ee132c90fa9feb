/*
 * Builds the campaign's story by appending matched Japanese and English fragments to one Words
 * value, so both languages grow in step while each keeps its own word order. ChronicleWords
 * returns early for a history with no turns; otherwise it asks ReviewCampaign for periods and key
 * moments, then joins the opening, a heading and body per period, and the ending through
 * Paragraph. The optional player colour is passed down to the helpers and switches the wording
 * from plain colour counts to gains, losses and "yours". Opening reads turn 1 without checking, so
 * that early return must come first.
 */
#include "chronicle.h"

#include <string_view>

#include "campaign_review.h"
#include "player_color.h"
#include "review_words.h"
#include "screen_control.h"

namespace {

// Shift-JIS; the comments give the text.
constexpr std::string_view Provinces = "\x8D\x91";                               // 国
// Second bytes in Shift-JIS can fall in the ASCII range, as 0x45 does here, so this text can't be
// searched or cut byte by byte as if it were ASCII.
constexpr std::string_view Dot = "\x81\x45";                                     // ・
constexpr std::string_view Comma = "\x81\x41";                                   // 、
constexpr std::string_view Stop = "\x81\x42";                                    // 。
constexpr std::string_view RankWord = "\x8F\x87\x88\xCA";                        // 順位
constexpr std::string_view Kokudaka = "\x90\xCE\x8D\x82";                        // 石高
// The colon and space are already in the Japanese phrase, so the callers add ": " to the English
// alone.
constexpr std::string_view Began = "\x82\xC9\x8E\x6E\x82\xDC\x82\xE9: ";         // に始まる:
constexpr std::string_view Ended = "\x82\xC9\x8F\x49\x82\xED\x82\xE9: ";         // に終わる:
constexpr std::string_view Yours = "\x81\x41\x8E\xA9\x95\xAA\x82\xCC\x8D\x91 ";  // 、自分の国
constexpr std::string_view Meanwhile = "\x82\xB1\x82\xCC\x8A\xD4\x82\xC9 ";      // この間に
constexpr std::string_view GainedProvinces = "\x8D\x91\x82\xF0\x93\xBE\x82\xC4 ";  // 国を得て
constexpr std::string_view LostProvinces = "\x8D\x91\x82\xF0\x8E\xB8\x82\xA4";     // 国を失う
constexpr std::string_view AtItsEnd = "\x8F\x49\x82\xED\x82\xE8\x82\xC9 ";         // 終わりに
constexpr std::string_view RegionsLabel = "\x92\x6E\x95\xFB: ";                    // 地方:
constexpr std::string_view KeyMomentOpen = "\x93\x5D\x8B\x40\x81\x69";             // 転機（
constexpr std::string_view KeyMomentClose = "\x88\xCA\x81\x6A";                    // 位）
constexpr std::string_view NoTurn =  // 記録された季はありません
    "\x8B\x4C\x98\x5E\x82\xB3\x82\xEA\x82\xBD\x8B\x47\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82\xB9"
    "\x82\xF1";

std::string Decimal(unsigned long long value) {
    return std::to_string(value);
}

void Append(Words& words, std::string_view japanese, std::string_view english) {
    words.japanese += japanese;
    words.english += english;
}

void Append(Words& words, const Words& more) {
    Append(words, more.japanese, more.english);
}

// "kokudaka 100,000 koku, rank 21, 40 provinces blue, ...", with the player's count.
Words StandingWords(const CampaignAnalysis& analysis, std::uint16_t turn,
                    std::optional<std::uint8_t> me) {
    Words words;
    // Kokudaka is held in thousands: a figure of 200 reads as "200,000 koku".
    const Words kokudaka = KokudakaWords(static_cast<int>(analysis.KokudakaAt(turn)));
    const std::string rank = Decimal(analysis.RankAt(turn));
    Append(words, Kokudaka, "kokudaka ");
    Append(words, " ", "");
    Append(words, kokudaka);
    Append(words, Comma, ", rank ");
    Append(words, RankWord, "");
    Append(words, " " + rank, rank);
    Append(words, Comma, ", ");
    const ColorCounts counts = CountColors(analysis.ColorsAt(turn));
    Append(words, ColorCountsWords(counts));
    if (me) {
        // A player colour that is neither Blue nor Yellow is counted as white.
        const int mine = *me == Blue ? counts.blue : *me == Yellow ? counts.yellow : counts.white;
        Append(words, Yours, ", ");
        Append(words, Decimal(static_cast<unsigned>(mine)) + std::string(Provinces),
               Decimal(static_cast<unsigned>(mine)) + " of them yours");
    }
    return words;
}

// The blank line follows each paragraph, the last one too, so the finished text ends in two
// newlines.
void Paragraph(Words& text, const Words& paragraph) {
    Append(text, paragraph);
    Append(text, "\n\n", "\n\n");
}

// The Japanese date comes before its verb and the English one after it, so the fragments are
// paired crosswise: the date with "The campaign began in ", then the verb with the date.
Words Opening(const CampaignAnalysis& analysis, std::optional<std::uint8_t> me) {
    Words words;
    const Words date = DateWords(1);
    Append(words, date.japanese, "The campaign began in ");
    Append(words, Began, date.english);
    Append(words, "", ": ");
    Append(words, StandingWords(analysis, 1, me));
    Append(words, Stop, ".");
    return words;
}

Words Ending(const CampaignAnalysis& analysis, std::optional<std::uint8_t> me) {
    Words words;
    const Words date = DateWords(analysis.RecordedTurns());
    Append(words, date.japanese, "It ended in ");
    Append(words, Ended, date.english);
    Append(words, "", ": ");
    Append(words, StandingWords(analysis, analysis.RecordedTurns(), me));
    Append(words, Stop, ".");
    return words;
}

// What the period won and lost, from its first turn to its last, and the regions that became
// one colour in it.
Words PeriodBody(const CampaignAnalysis& analysis, const Period& period,
                 std::optional<std::uint8_t> me) {
    Words words;
    const ProvinceColors& first = analysis.ColorsAt(period.firstTurn);
    const ProvinceColors& last = analysis.ColorsAt(period.lastTurn);
    if (me) {
        // Compares the period's own first and last turns, so provinces that changed hands on the
        // opening turn count as neither gained nor lost here; a key moment that opens the period
        // can tell of them. A period of one turn is compared with itself and gives 0 and 0.
        const TurnComparison comparison = analysis.Compare(period.firstTurn, period.lastTurn);
        const GainsAndLosses split = SplitForPlayer(comparison.changed, *me);
        const std::string gained = Decimal(split.gained.size());
        const std::string lost = Decimal(split.lost.size());
        Append(words, Meanwhile, "In this period: gained ");
        Append(words, gained + std::string(GainedProvinces), gained);
        // The noun follows the gained figure alone: "gained 1 province, lost 3".
        Append(words, lost + std::string(LostProvinces),
               (split.gained.size() == 1 ? " province, lost " : " provinces, lost ") + lost);
        Append(words, Stop, ".");
    } else {
        Append(words, AtItsEnd, "At its end: ");
        Append(words, ColorCountsWords(CountColors(last)));
        Append(words, Stop, ".");
    }
    const Words regions = RegionMovesWords(first, last, me);
    // The English text decides for both languages; when it is empty the "Regions" label is left
    // out as well.
    if (!regions.english.empty()) {
        Append(words, " ", " ");
        Append(words, RegionsLabel, "Regions: ");
        Append(words, regions);
        Append(words, Stop, ".");
    }
    return words;
}

Words KeyMomentLine(const CampaignAnalysis& analysis, const KeyMoment& moment,
                    std::optional<std::uint8_t> me) {
    Words words;
    const std::string place = Decimal(moment.place);
    // For place 1 the bold label is 転機（1位） in Japanese and "Key moment, ranked 1:" in English,
    // where the colon sits inside the bold marks.
    Append(words, "**", "**Key moment, ranked ");
    Append(words, std::string(KeyMomentOpen) + place + std::string(KeyMomentClose), place);
    Append(words, "** ", ":** ");
    Append(words, KeyMomentWords(analysis, moment, me));
    Append(words, Stop, ".");
    return words;
}

}  // namespace

Words ColorCountsWords(const ColorCounts& counts) {
    Words words;
    const int figures[] = {counts.blue, counts.yellow, counts.white};
    const std::uint8_t colors[] = {Blue, Yellow, White};
    for (std::size_t i = 0; i < 3; ++i) {
        const Words color = ColorWords(colors[i]);
        const std::string count = Decimal(static_cast<unsigned>(figures[i]));
        if (i > 0) Append(words, Dot, i == 2 ? " and " : ", ");
        Append(words, color.japanese + " " + count + std::string(Provinces), count);
        // English gives the noun once, after the first figure, and its number follows that figure
        // alone: 1, 3 and 63 give "1 province blue, 3 yellow and 63 white".
        if (i == 0) Append(words, "", figures[0] == 1 ? " province" : " provinces");
        Append(words, "", " " + color.english);
    }
    return words;
}

Words ChronicleWords(const CampaignAnalysis& analysis, std::optional<std::uint8_t> me) {
    Words text;
    if (analysis.RecordedTurns() == 0) {
        Paragraph(text, {std::string(NoTurn) + std::string(Stop), "No turn is recorded."});
        return text;
    }
    const CampaignReview review = ReviewCampaign(analysis, me);
    Paragraph(text, Opening(analysis, me));
    if (review.moments.empty()) {
        const Words none = NoKeyMomentWords();
        Paragraph(text, {none.japanese + std::string(Stop), "There was no turning point."});
    }
    for (const Period& period : review.periods) {
        Words heading;
        Append(heading, "## ", "## ");
        Append(heading, PeriodWords(analysis, period));
        Paragraph(text, heading);
        for (const KeyMoment& moment : review.moments) {
            // Periods and moments are matched by turn: a moment is printed under the period that
            // starts on its turn, before that period's body.
            if (moment.turn == period.firstTurn)
                Paragraph(text, KeyMomentLine(analysis, moment, me));
        }
        Paragraph(text, PeriodBody(analysis, period, me));
    }
    Paragraph(text, Ending(analysis, me));
    return text;
}
