#include "campaign_view.h"

#include <array>
#include <utility>

#include "campaign_timeline.h"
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

// The longest telling of the key moment that fits: the sentence in both languages, in
// Japanese, or which moment it is and when.
std::string CampaignView::FittedWhy(const NotableWords& why, std::size_t used,
                                    std::size_t columns) const {
    const auto encoded = [&](const Words& words) {
        return EncodeTextOrMarks(words.japanese, texts_.charset);
    };
    const std::string place = encoded(why.place);
    const std::string japanese = place + ": " + encoded(why.sentence);
    std::string both = japanese;
    both += " / ";
    both += why.place.english;
    both += ": ";
    both += why.sentence.english;
    for (const std::string* telling : {&std::as_const(both), &japanese}) {
        if (used + TextColumns(*telling, texts_.charset) <= columns) return *telling;
    }
    std::string shortest = place;
    shortest += ' ';
    shortest += encoded(DateWords(why.turn));
    return shortest;
}

CampaignView::CampaignView(const TurnRecord& record, const ProgramTexts& texts,
                           std::optional<std::uint8_t> me)
    : texts_(texts), analysis_(record), me_(me), notable_(NotableTurns(analysis_, me)) {}

KeyOutcome CampaignView::TakeKey(ViewerState& state, std::uint8_t code,
                                 const std::function<void()>& beep) {
    if (question_) return Answer(state, code, beep);
    answerRefused_.clear();
    why_.reset();
    const bool extended = keys_.Announced();
    const CampaignMove move = keys_.Take(code);
    if (keys_.Announced()) return KeyOutcome::Pending;
    if (move == CampaignMove::Ask) {
        question_.emplace(texts_.charset, LongestAnswer);
        return KeyOutcome::Taken;
    }
    if (move == CampaignMove::Compare) {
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
    keys_.Take(code);
    if (keys_.Announced()) return KeyOutcome::Pending;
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
    return {PositionLine(state, columns), std::string(autoplay.StatusLine(state)),
            KeysLine(columns)};
}

// "77/228 ・ 尾張 白→黄, 美濃 白→黄 +3 / changes"; the question while asking.
std::string CampaignView::PositionLine(const ViewerState& state, std::size_t columns) const {
    if (question_) return texts_.askPrompt + question_->Text();
    if (!answerRefused_.empty()) return texts_.askInvalid + answerRefused_;
    // No "1/0": a history with no recorded turn says so.
    if (state.RecordedTurns == 0) {
        const Words none = NoTurnRecordedWords();
        return EncodeTextOrMarks(none.japanese, texts_.charset) + " / " + none.english;
    }
    std::string line;
    AppendDecimal(line, state.Turn);
    line += '/';
    AppendDecimal(line, state.RecordedTurns);
    line += ' ';
    line += EncodeTextOrMarks("\x81\x45", texts_.charset);  // ・
    line += ' ';
    if (why_) return line + FittedWhy(*why_, TextColumns(line, texts_.charset), columns);
    const bool recorded = state.Turn <= analysis_.RecordedTurns();
    if (kept_ && recorded) {
        return line + ComparedLine(state.Turn,
                                   columns - std::min(columns, TextColumns(line, texts_.charset)));
    }
    if (me_ && recorded) AppendYours(line, state.Turn);
    const std::size_t changes = recorded ? Changes(state.Turn) : 0;
    if (changes == 0) return line + texts_.noChange;
    const std::string_view label = me_ ? " / yours: +gained -lost" : " / changes";
    const std::size_t room =
        columns - std::min(columns, TextColumns(line, texts_.charset) + label.size());
    return line + DescribeChanges(analysis_, state.Turn, texts_, room, me_) + std::string(label);
}

// The turn shown against the one c kept, in as many of its parts as `room` columns hold.
std::string CampaignView::ComparedLine(std::uint16_t turn, std::size_t room) const {
    const TurnComparison comparison = analysis_.Compare(*kept_, turn);
    const auto encoded = [&](std::string_view shiftJis) {
        return EncodeTextOrMarks(shiftJis, texts_.charset);
    };
    const std::string comma = encoded("\x81\x41");  // 、
    const Words date = DateWords(*kept_);
    std::string line = encoded("\x94\xE4\x8A\x72 ");  // 比較
    line += encoded(date.japanese);
    line += ':';
    const int change =
        static_cast<int>(comparison.toKokudaka) - static_cast<int>(comparison.fromKokudaka);
    std::string colors;
    if (me_) {
        const GainsAndLosses split = SplitForPlayer(comparison.changed, *me_);
        colors = encoded(GainedLostWords(split.gained.size(), split.lost.size()).japanese);
    } else {
        const auto counts = [](const ColorCounts& c) {
            return std::array{c.blue, c.yellow, c.white};
        };
        const auto from = counts(comparison.fromCounts);
        const auto to = counts(comparison.toCounts);
        const std::array<std::uint8_t, 3> order = {Blue, Yellow, White};
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (i > 0) colors += ' ';
            colors += encoded(ColorWords(order[i]).japanese);
            colors += ' ';
            colors += SignedCount(static_cast<int>(to[i]) - static_cast<int>(from[i]));
        }
    }
    std::string parts[4] = {" ", comma, comma, " / vs "};
    parts[0] += encoded("\x90\xCE\x8D\x82 ");  // 石高
    parts[0] += encoded(KokudakaChangeWords(change).japanese);
    parts[1] += encoded(RankChangeWords(comparison.fromRank, comparison.toRank).japanese);
    parts[2] += colors;
    parts[3] += date.english;
    for (const std::string& part : parts) {
        if (TextColumns(line + part, texts_.charset) > room) break;
        line += part;
    }
    return line;
}

// The changes the position line tells: all of them, or with the player's colour said, the
// player's gains and losses.
std::size_t CampaignView::Changes(std::uint16_t turn) const {
    std::size_t count = 0;
    for (const ProvinceChange& change : analysis_.ChangesAt(turn)) {
        if (!me_ || change.from == *me_ || change.to == *me_) ++count;
    }
    return count;
}

// "自分の国 42 ・ ": how many provinces are the player's.
void CampaignView::AppendYours(std::string& line, std::uint16_t turn) const {
    const ColorCounts counts = CountColors(analysis_.ColorsAt(turn));
    const int mine = *me_ == Blue ? counts.blue : *me_ == Yellow ? counts.yellow : counts.white;
    line += EncodeTextOrMarks("\x8E\xA9\x95\xAA\x82\xCC\x8D\x91 ", texts_.charset);  // 自分の国
    AppendDecimal(line, static_cast<unsigned>(mine));
    line += ' ';
    line += EncodeTextOrMarks("\x81\x45", texts_.charset);  // ・
    line += ' ';
}

// As many of the extra keys as the width holds, two blanks apart.
std::string CampaignView::KeysLine(std::size_t columns) const {
    std::string line;
    for (const std::string& entry : texts_.campaignKeys) {
        const std::size_t more = (line.empty() ? 0 : 2) + TextColumns(entry, texts_.charset);
        if (TextColumns(line, texts_.charset) + more > columns) break;
        if (!line.empty()) line += "  ";
        line += entry;
    }
    return line;
}
