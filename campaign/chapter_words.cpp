/*
 * Turns a chapter into Japanese and English text by filling catalogue messages with the figures
 * the chapter already holds. The full line joins a name and a set of facts, and callers may also
 * ask for either alone. The playerKnown flag has to match how the chapter was made: without the
 * player's colour its gained and lost stay 0, and only the changed count says anything.
 */
#include "chapter_words.h"

#include "catalogue.h"
#include "milestone_words.h"
#include "review_words.h"

namespace {

// In ChapterKind's order.
constexpr MessageId KindNames[] = {"chapter.rise",     "chapter.plateau",  "chapter.fall",
                                   "chapter.recovery", "chapter.windfall", "chapter.disaster"};

// A chapter of one season gets its single date, not a span from that date to itself.
Words SpanWords(const Chapter& chapter) {
    const Words first = DateWords(chapter.firstTurn);
    if (chapter.firstTurn == chapter.lastTurn) return first;
    return Say("period.span", {{"first", first}, {"last", DateWords(chapter.lastTurn)}});
}

// The net is told only when both counts are non-zero; with 5 gained and 0 lost it would just
// repeat the 5.
Words GainsWords(const Chapter& chapter) {
    if (chapter.gained == 0 || chapter.lost == 0) {
        return SayCount("chapter.gains", chapter.gained, {{"lost", NumberWords(chapter.lost)}});
    }
    // Both counts are unsigned, so they are cast before the subtraction: 3 gained and 30 lost must
    // give -27, not a huge number.
    const int net = static_cast<int>(chapter.gained) - static_cast<int>(chapter.lost);
    return SayCount("chapter.gains_net", chapter.gained,
                    {{"lost", NumberWords(chapter.lost)}, {"net", Same(SignedCount(net))}});
}

}  // namespace

// The kind's value is used as the index without a check, so a new ChapterKind needs its name at
// the same position in KindNames.
Words ChapterKindWords(ChapterKind kind) {
    return Say(KindNames[static_cast<std::size_t>(kind)]);
}

Words ChapterNameWords(const Chapter& chapter) {
    const Words span = SpanWords(chapter);
    const Words kind = ChapterKindWords(chapter.kind);
    if (!chapter.milestone) return Say("chapter.name", {{"span", span}, {"kind", kind}});
    return Say("chapter.name_milestone",
               {{"span", span}, {"kind", kind}, {"milestone", MilestoneWords(*chapter.milestone)}});
}

Words ChapterFactsWords(const Chapter& chapter, bool playerKnown) {
    const auto from = static_cast<int>(chapter.fromKokudaka);
    // The chapter counts kokudaka in thousands, so from_figure multiplies it out, in 64 bits: 4720
    // is written 4,720,000.
    Words facts =
        Say("chapter.figures", {{"from", KokudakaWords(from)},
                                {"to", KokudakaWords(static_cast<int>(chapter.toKokudaka))},
                                {"from_figure", Same(WithCommas(chapter.fromKokudaka * 1000ULL))},
                                {"from_rank", NumberWords(chapter.fromRank)},
                                {"to_rank", NumberWords(chapter.toRank)}});
    JoinFacts(facts,
              playerKnown ? GainsWords(chapter) : SayCount("chapter.changed", chapter.changed));
    return facts;
}

Words ChapterWords(const Chapter& chapter, bool playerKnown) {
    return Say("chapter.line", {{"name", ChapterNameWords(chapter)},
                                {"facts", ChapterFactsWords(chapter, playerKnown)}});
}
