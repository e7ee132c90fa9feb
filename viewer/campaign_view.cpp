#include "campaign_view.h"

#include <array>
#include <utility>

#include "campaign_timeline.h"
#include "catalogue.h"
#include "found_color.h"
#include "frontier.h"
#include "player_color.h"
#include "review_words.h"
#include "screen_control.h"
#include "start_turn.h"
#include "text_encoding.h"
#include "viewer_state.h"
#include "wording.h"

namespace {

constexpr std::size_t LongestAnswer = 16;

}  // namespace

// Both languages: the parts of a line in Japanese, and the English after them once.
Writing CampaignView::Inline() const {
    const Writing writing = texts_.Writer();
    if (writing.language != Language::Both) return writing;
    return {Language::Japanese, writing.charset};
}

// The longest telling of the key moment that fits: its place and sentence (both languages,
// then the Japanese alone, where both are read), else which moment it is and when.
std::string CampaignView::FittedWhy(const NotableWords& why, std::size_t used,
                                    std::size_t columns) const {
    const Writing writing = texts_.Writer();
    const auto told = [&](Language language, const Words& sentence) {
        const Writing in{language, writing.charset};
        return in(why.place) + ": " + in(sentence);
    };
    // The whole sentence where it fits, else its headline: never the place alone while the
    // line has room for what happened.
    std::vector<std::string> tellings;
    for (const Words* sentence : {&why.sentence, &why.headline}) {
        if (writing.language == Language::Both) {
            tellings.push_back(told(Language::Japanese, *sentence) + " / " +
                               told(Language::English, *sentence));
            tellings.push_back(told(Language::Japanese, *sentence));
        } else {
            tellings.push_back(told(writing.language, *sentence));
        }
    }
    for (const std::string& telling : tellings) {
        if (used + TextColumns(telling, texts_.charset) <= columns) return telling;
    }
    return Inline()(why.place) + ' ' + Inline()(DateWords(why.turn));
}

CampaignView::CampaignView(const TurnRecord& record, const ProgramTexts& texts,
                           std::optional<std::uint8_t> me)
    : texts_(texts),
      analysis_(record),
      me_(ChoosePlayerColor(analysis_, me).color),
      notable_(NotableTurns(analysis_, me_)) {}

KeyOutcome CampaignView::TakeKey(ViewerState& state, std::uint8_t code,
                                 const std::function<void()>& beep) {
    if (question_) return Answer(state, code, beep);
    // A refused answer and the reason for a notable turn last until the next key, whichever it is.
    answerRefused_.clear();
    why_.reset();
    // Asked before Take, Announced tells whether this code is the second of a two-code key; asked
    // after it, whether this code only opens one and the rest is still to come.
    const bool extended = keys_.Announced();
    const CampaignMove move = keys_.Take(code);
    if (keys_.Announced()) return KeyOutcome::Pending;
    if (move == CampaignMove::Ask) {
        question_.emplace(texts_.charset, LongestAnswer);
        return KeyOutcome::Taken;
    }
    if (move == CampaignMove::Compare) {
        // The key is a toggle: while a turn is kept, it lets go of that turn, even if another one
        // is shown.
        if (kept_) {
            kept_.reset();
        } else if (state.Turn <= analysis_.RecordedTurns()) {
            kept_ = state.Turn;
        } else {
            beep();  // no recorded turn to keep
        }
        return KeyOutcome::Taken;
    }
    if (move != CampaignMove::None) {
        const std::optional<std::uint16_t> turn =
            TurnAfter(move, state.Turn, state.RecordedTurns, notable_);
        if (turn) {
            GoToTurn(state, *turn);
            const bool notable =
                move == CampaignMove::NextNotable || move == CampaignMove::PreviousNotable;
            if (notable) why_ = WhyNotable(analysis_, *turn, me_);
        } else {
            beep();
        }
        return KeyOutcome::Taken;
    }
    // A key without a character that is no campaign key only redraws: its extended code is
    // no character (Down's is P's, Alt+D's is Space's).
    return extended || code == 0 ? KeyOutcome::Taken : KeyOutcome::NotTaken;
}

KeyOutcome CampaignView::Answer(ViewerState& state, std::uint8_t code,
                                const std::function<void()>& beep) {
    TypedText& typed = *question_;
    const bool extended = keys_.Announced();
    // The move is dropped, so the letters of campaign keys are typed as text, but keys_ must still
    // see the code to follow two-code keys.
    keys_.Take(code);
    if (keys_.Announced()) return KeyOutcome::Pending;
    // The second code of an extended key would otherwise be typed as a character or taken for one
    // of the keys below.
    if (extended) return KeyOutcome::Taken;
    if (code == EscapeKeyCode) {
        question_.reset();
    } else if (code == BackspaceKey || code == DeleteCharacter) {
        typed.EraseCharacter();
    } else if (code == EnterKey) {
        const std::optional<StartTurn> start = ParseStartTurn(typed.Text(), texts_);
        const std::optional<std::uint16_t> turn =
            start ? ResolveStartTurn(*start, state.RecordedTurns) : std::nullopt;
        if (turn) {
            GoToTurn(state, *turn);
        } else {
            beep();
            // Copied before the reset below, which destroys the object `typed` refers to. Enter
            // closes the question whether or not the answer leads to a turn.
            answerRefused_ = typed.Text();
        }
        question_.reset();
    } else {
        typed.Type(code);
    }
    return KeyOutcome::Taken;
}

std::vector<std::string> CampaignView::StatusLines(const ViewerState& state,
                                                   const Autoplay& autoplay,
                                                   std::size_t columns) const {
    return {PositionLine(state, columns), std::string(autoplay.StatusLine(state, columns)),
            KeysLine(columns)};
}

// "77/228 ・ 尾張 白→黄, 美濃 白→黄 +3 / changes"; the question while asking.
std::string CampaignView::PositionLine(const ViewerState& state, std::size_t columns) const {
    if (question_) return texts_.askPrompt + question_->Text();
    if (!answerRefused_.empty()) return texts_.askInvalid + answerRefused_;
    // No "1/0": a history with no recorded turn says so.
    if (state.RecordedTurns == 0) return texts_.Writer()(NoTurnRecordedWords());
    std::string line;
    AppendDecimal(line, state.Turn);
    line += '/';
    AppendDecimal(line, state.RecordedTurns);
    line += Dot();
    if (why_) return line + FittedWhy(*why_, TextColumns(line, texts_.charset), columns);
    const bool recorded = state.Turn <= analysis_.RecordedTurns();
    if (kept_ && recorded) {
        return line + ComparedLine(state.Turn,
                                   columns - std::min(columns, TextColumns(line, texts_.charset)));
    }
    if (me_ && recorded) AppendYours(line, state.Turn);
    const std::size_t changes = recorded ? Changes(state.Turn) : 0;
    std::string rest = texts_.noChange;
    if (changes > 0) {
        const std::string key = ChangesKey();
        const std::size_t room =
            columns - std::min(columns, TextColumns(line + key, texts_.charset));
        rest = DescribeChanges(analysis_, state.Turn, Inline(), room, me_) + key;
    }
    // The frontier where the line still holds the season's changes as they are.
    if (me_ && recorded) {
        const std::string frontier = FrontierPart(state.Turn);
        if (TextColumns(line + frontier + rest, texts_.charset) <= columns) line += frontier;
    }
    return line + rest;
}

// " ・ ", between the parts of the position line.
std::string CampaignView::Dot() const {
    return After(" ", Inline()(Say("view.dot"))) + " ";
}

// What the changes' signs mean, where the reader needs it: the player's gains and losses in
// either language, and for a reader of both, that the Japanese are the season's changes.
std::string CampaignView::ChangesKey() const {
    const Writing writing = texts_.Writer();
    const Words key = Say(me_ ? MessageId("view.yours_key") : MessageId("view.changes"));
    if (writing.language == Language::Both) return After(" / ", writing.English(key.english));
    return me_ ? writing(Say("view.key_after", {{"key", key}})) : "";
}

// The turn shown against the one c kept, in as many of its parts as `room` columns hold.
std::string CampaignView::ComparedLine(std::uint16_t turn, std::size_t room) const {
    const TurnComparison comparison = analysis_.Compare(*kept_, turn);
    const Writing in = Inline();
    const std::string separator = in(Say("list.comma"));
    std::string line = in(Say("view.compared", {{"kept", DateWords(*kept_)}})) + ':';
    const int change =
        static_cast<int>(comparison.toKokudaka) - static_cast<int>(comparison.fromKokudaka);
    std::string colors;
    if (me_) {
        const GainsAndLosses split = SplitForPlayer(comparison.changed, *me_);
        colors = in(GainedLostWords(split.gained.size(), split.lost.size()));
    } else {
        for (const std::uint8_t color : {Blue, Yellow, White}) {
            if (!colors.empty()) colors += ' ';
            colors += in(ColorWords(color));
            colors += ' ';
            colors += SignedCount(comparison.toCounts.Of(color) - comparison.fromCounts.Of(color));
        }
    }
    std::vector<std::string> parts = {
        After(" ", in(Say("facts.kokudaka_change", {{"change", KokudakaChangeWords(change)}}))),
        separator + in(RankChangeWords(comparison.fromRank, comparison.toRank)),
        separator + colors};
    if (texts_.language == Language::Both) {
        parts.push_back(After(" / ", Say("view.compared", {{"kept", DateWords(*kept_)}}).english));
    }
    for (const std::string& part : parts) {
        if (TextColumns(line + part, texts_.charset) > room) break;
        line += part;
    }
    return line;
}

// The changes the position line tells: all of them, or with the player's colour said, the
// player's gains and losses.
std::size_t CampaignView::Changes(std::uint16_t turn) const {
    // The same test as in DescribeChanges: if the two differed, the position line could show its
    // label with no change before it.
    std::size_t count = 0;
    for (const ProvinceChange& change : analysis_.ChangesAt(turn)) {
        if (!me_ || change.from == *me_ || change.to == *me_) ++count;
    }
    return count;
}

// "自分の国 42 ・ " / "yours 42 ・ ": how many provinces are the player's.
void CampaignView::AppendYours(std::string& line, std::uint16_t turn) const {
    const ColorCounts counts = CountColors(analysis_.ColorsAt(turn));
    const int mine = counts.Of(*me_);
    line += Inline()(Say("view.yours_count", {{"n", Same(std::to_string(mine))}}));
    line += Dot();
}

// "前線 11 ・ " / "frontier 11 | ": how many of the player's provinces border another colour.
std::string CampaignView::FrontierPart(std::uint16_t turn) const {
    const unsigned count = FrontierCount(analysis_.ColorsAt(turn), *me_);
    return Inline()(Say("view.frontier_count", {{"n", Same(std::to_string(count))}})) + Dot();
}

// As many of the extra keys as the width holds, two blanks apart.
std::string CampaignView::KeysLine(std::size_t columns) const {
    std::string line;
    for (const std::string& entry : texts_.campaignKeys) {
        // The two blanks count for every entry but the first. With 25 columns and entries of 10,
        // 12 and 8, the first two take 24 and the third ends the loop, so the order of
        // campaignKeys decides which keys stay on a narrow screen.
        const std::size_t more = (line.empty() ? 0 : 2) + TextColumns(entry, texts_.charset);
        if (TextColumns(line, texts_.charset) + more > columns) break;
        if (!line.empty()) line += "  ";
        line += entry;
    }
    return line;
}
