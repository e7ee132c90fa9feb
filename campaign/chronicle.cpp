/*
 * Tells a reviewed campaign as a sequence of headings and paragraphs in Japanese and English, and
 * can flatten them to Markdown. An opening comes first, then a heading and a paragraph for each
 * chapter, then a closing paragraph on the last recorded turn. Paragraphs grow sentence by
 * sentence, and a part with nothing to tell returns empty words, which are skipped. The review
 * supplies the chapters, key moments and milestones, so it must come from the same analysis and
 * player colour as the rest.
 */
#include "chronicle.h"

#include <algorithm>
#include <string>

#include "catalogue.h"
#include "chapter_words.h"
#include "frontier.h"
#include "milestone_words.h"
#include "player_color.h"
#include "review_words.h"
#include "screen_control.h"

namespace {

// The two languages grow together; text added to one alone would put them out of step.
void Append(Words& words, const Words& more) {
    words.japanese += more.japanese;
    words.english += more.english;
}

// Sentences one after another: "。" ends a Japanese one, ". " an English one (in the texts);
// between them a space in English only.
void AddSentence(Words& paragraph, const Words& sentence) {
    // Emptiness is judged by the English alone, so a sentence needs text in both languages or in
    // neither. Callers rely on this to pass an optional sentence without testing it.
    if (sentence.english.empty()) return;
    if (!paragraph.english.empty()) paragraph.english += ' ';
    Append(paragraph, sentence);
}

// "石高 10万石、順位 21、青 40国・…" / "kokudaka 100,000 koku, rank 21, 40 provinces blue, ...",
// with the player's count.
Words StandingWords(const CampaignAnalysis& analysis, std::uint16_t turn,
                    std::optional<std::uint8_t> me) {
    // The count by colour is told either way; the player's own count is added only when the colour
    // is known, as there is nothing to look up otherwise.
    const ColorCounts counts = CountColors(analysis.ColorsAt(turn));
    const Words kokudaka = KokudakaWords(static_cast<int>(analysis.KokudakaAt(turn)));
    const Words rank = NumberWords(analysis.RankAt(turn));
    if (!me) {
        return Say("chronicle.standing",
                   {{"kokudaka", kokudaka}, {"rank", rank}, {"colours", ColorCountsWords(counts)}});
    }
    return Say("chronicle.standing_yours",
               {{"kokudaka", kokudaka},
                {"rank", rank},
                {"colours", ColorCountsWords(counts)},
                {"yours", NumberWords(static_cast<unsigned>(counts.Of(*me)))}});
}

// Said and Found read player.color without a check, so those sources must come with a colour.
// Unknown leaves the switch for the sentence at the end.
Words ColourSentence(const PlayerColor& player) {
    switch (player.source) {
        case ColorSource::Said:
            return Say("chronicle.colour_said", {{"colour", ColorWords(*player.color)}});
        case ColorSource::Found:
            return Say("chronicle.colour_found", {{"colour", ColorWords(*player.color)}});
        case ColorSource::Unknown:
            break;
    }
    return Say("chronicle.colour_unknown");
}

// Needs at least one recorded turn, as it describes the standing at turn 1; TellChronicle returns
// before this when there is none.
Words Opening(const CampaignAnalysis& analysis, const CampaignReview& review,
              const PlayerColor& player) {
    const std::uint16_t last = analysis.RecordedTurns();
    Words paragraph =
        SayCount("chronicle.opening", last, {{"first", DateWords(1)}, {"last", DateWords(last)}});
    AddSentence(paragraph, SayCount("chronicle.chapters", review.chapters.size()));
    AddSentence(paragraph, Say("chronicle.began_with",
                               {{"standing", StandingWords(analysis, 1, player.color)}}));
    AddSentence(paragraph, ColourSentence(player));
    if (review.moments.empty()) AddSentence(paragraph, Say("chronicle.no_key_moment"));
    return paragraph;
}

Words FiguresAt(MessageId id, unsigned kokudaka, unsigned rank) {
    return Say(
        id, {{"kokudaka", KokudakaWords(static_cast<int>(kokudaka))}, {"rank", NumberWords(rank)}});
}

bool IsKeyMoment(const CampaignReview& review, std::uint16_t turn) {
    return std::any_of(review.moments.begin(), review.moments.end(),
                       [&](const KeyMoment& moment) { return moment.turn == turn; });
}

// Whether a key moment of the chronicle names the milestone already.
bool NamedByAKeyMoment(const CampaignReview& review, const Milestone& milestone) {
    // Sharing a turn with a key moment is not enough: only the milestones that MilestonesLed gives
    // for that turn count as named. Others of the same season are still listed by MilestonesIn.
    if (!IsKeyMoment(review, milestone.turn)) return false;
    const std::vector<Milestone> led = MilestonesLed(review, milestone.turn);
    return std::find(led.begin(), led.end(), milestone) != led.end();
}

// Every milestone of the chapter but those a key moment of it names and the end, which the last
// paragraph tells; each season's once, dated.
Words MilestonesIn(const CampaignReview& review, const Chapter& chapter) {
    // Gathers neighbours of the same season under one date. For milestones on turns 5, 5 and 9,
    // the first two are joined in reached, the third closes turn 5 and opens turn 9, and the last
    // close writes turn 9. Milestones of one season must therefore stand together in
    // review.milestones, or its date would appear twice.
    Words list;
    std::uint16_t season = 0;
    Words reached;
    // Moves the finished season into the list, with a semicolon before all but the first. It does
    // nothing while reached is empty, so the initial season 0 is never turned into a date.
    const auto close = [&] {
        if (reached.english.empty()) return;
        if (!list.english.empty()) Append(list, Say("list.semicolon"));
        Append(list, Say("milestone.dated", {{"date", DateWords(season)}, {"milestone", reached}}));
        reached = {};
    };
    for (const Milestone& milestone : review.milestones) {
        if (milestone.turn < chapter.firstTurn || milestone.turn > chapter.lastTurn) continue;
        if (milestone.kind == MilestoneKind::End || NamedByAKeyMoment(review, milestone)) continue;
        // Must come before season is updated, because close dates the gathered milestones with the
        // old value.
        if (milestone.turn != season) close();
        season = milestone.turn;
        const Words words = MilestoneWords(milestone);
        reached = reached.english.empty() ? words
                                          : Say("list.items", {{"list", reached}, {"item", words}});
    }
    // No later milestone closes the last season, so without this call it would be lost.
    close();
    if (list.english.empty()) return {};
    return Say("chronicle.chapter_milestones", {{"milestones", list}});
}

// Goes from the starting figures through what changed to the final figures, so the order of the
// calls is the order of the text.
Words ChapterParagraph(const CampaignAnalysis& analysis, const CampaignReview& review,
                       const Chapter& chapter, std::optional<std::uint8_t> me) {
    Words paragraph = FiguresAt("chronicle.chapter_began", chapter.fromKokudaka, chapter.fromRank);
    AddSentence(paragraph, me ? SayCount("chronicle.chapter_gains", chapter.gained,
                                         {{"lost", NumberWords(chapter.lost)}})
                              : SayCount("chronicle.chapter_changed", chapter.changed));
    // The same starting turn that the chapter's own figures use: the turn before its first, or
    // turn 1 for the first chapter. The regions and the frontier are thus measured over the same
    // stretch as the kokudaka and rank.
    const auto before =
        static_cast<std::uint16_t>(chapter.firstTurn > 1 ? chapter.firstTurn - 1 : 1);
    // Only the maps at the two ends are compared, so a province lost and won back within the
    // chapter leaves no trace here, though it counts in the gains and losses above.
    const Words regions =
        RegionMovesWords(analysis.ColorsAt(before), analysis.ColorsAt(chapter.lastTurn), me);
    if (!regions.english.empty()) {
        AddSentence(paragraph, Say("chronicle.regions", {{"regions", regions}}));
    }
    if (me) {
        const unsigned from = FrontierCount(analysis.ColorsAt(before), *me);
        const unsigned to = FrontierCount(analysis.ColorsAt(chapter.lastTurn), *me);
        // The counts are unsigned, so the smaller is taken from the larger: 8 down to 3 and 3 up
        // to 8 both give 5. Moves below FrontierMoveTold go unmentioned.
        if ((from > to ? from - to : to - from) >= FrontierMoveTold) {
            AddSentence(paragraph,
                        SayCount("chronicle.frontier", to, {{"from", NumberWords(from)}}));
        }
    }
    // The place told is the moment's own number from the review, not its position within this
    // chapter, so a chapter may start with any number.
    for (const KeyMoment& moment : review.moments) {
        if (moment.turn < chapter.firstTurn || moment.turn > chapter.lastTurn) continue;
        AddSentence(paragraph, Say("chronicle.key_moment",
                                   {{"place", NumberWords(moment.place)},
                                    {"moment", KeyMomentWords(analysis, review, moment, me)}}));
    }
    // What the key moments do not name, after them.
    AddSentence(paragraph, MilestonesIn(review, chapter));
    AddSentence(paragraph,
                FiguresAt("chronicle.chapter_ended", chapter.toKokudaka, chapter.toRank));
    return paragraph;
}

}  // namespace

Words ColorCountsWords(const ColorCounts& counts) {
    return SayCount("chronicle.colour_counts", static_cast<unsigned>(counts.blue),
                    {{"yellow", NumberWords(static_cast<unsigned>(counts.yellow))},
                     {"white", NumberWords(static_cast<unsigned>(counts.white))}});
}

std::vector<ChronicleBlock> TellChronicle(const CampaignAnalysis& analysis,
                                          const CampaignReview& review, const PlayerColor& player) {
    using enum ChronicleBlock::Kind;
    const std::uint16_t last = analysis.RecordedTurns();
    // Everything below reads turn 1 or the last turn, so an empty record ends here with a single
    // paragraph.
    if (last == 0) return {{Paragraph, Say("chronicle.no_turn")}};
    std::vector<ChronicleBlock> blocks{{Paragraph, Opening(analysis, review, player)}};
    for (const Chapter& chapter : review.chapters) {
        // The heading carries the chapter's first and last turn; the paragraphs are given none.
        blocks.push_back({Heading, ChapterNameWords(chapter), chapter.firstTurn, chapter.lastTurn});
        blocks.push_back({Paragraph, ChapterParagraph(analysis, review, chapter, player.color)});
    }
    blocks.push_back({Paragraph, Say("chronicle.ended",
                                     {{"date", DateWords(last)},
                                      {"standing", StandingWords(analysis, last, player.color)}})});
    return blocks;
}

// Every block ends with a blank line, the last one included, so the text closes with two line
// breaks.
Words ChronicleMarkdown(const std::vector<ChronicleBlock>& blocks) {
    Words text;
    for (const ChronicleBlock& block : blocks) {
        if (block.kind == ChronicleBlock::Kind::Heading) Append(text, Same("## "));
        Append(text, block.words);
        Append(text, Same("\n\n"));
    }
    return text;
}

// The review is made with the same colour the chronicle is told with, which keeps the chapters'
// gains and losses in step with the sentences about them.
Words ChronicleWords(const CampaignAnalysis& analysis, const PlayerColor& player) {
    return ChronicleMarkdown(
        TellChronicle(analysis, ReviewCampaign(analysis, player.color), player));
}
