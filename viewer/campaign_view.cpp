#include "campaign_view.h"

#include "campaign_timeline.h"
#include "screen_control.h"
#include "start_turn.h"
#include "text_encoding.h"
#include "turn_navigation.h"

namespace {

constexpr std::size_t LongestAnswer = 16;
constexpr std::uint8_t Enter = 13;
constexpr std::uint8_t Delete = 127;

bool IsUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool IsShiftJisLead(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Takes the last character of what was typed away.
void EraseLast(std::string& text, const OutputCharset& charset) {
    if (text.empty()) return;
    if (charset == OutputCharset::Utf8) {
        while (text.size() > 1 && IsUtf8Continuation(text.back())) text.pop_back();
        text.pop_back();
        return;
    }
    const bool pair =
        text.size() >= 2 && IsShiftJisLead(static_cast<unsigned char>(text[text.size() - 2]));
    text.pop_back();
    if (pair) text.pop_back();
}

}  // namespace

std::size_t TextColumns(std::string_view text, const OutputCharset& charset) {
    if (charset != OutputCharset::Utf8) return text.size();
    std::size_t columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        // Wide from the Hangul Jamo on, but for the punctuation and symbols (arrows among
        // them) that most terminals show narrow.
        const bool wide = point >= 0x1100 && !(point >= 0x2000 && point < 0x2E80);
        columns += wide ? 2 : 1;
        i += length;
    }
    return columns;
}

CampaignView::CampaignView(const TurnRecord& record, const ProgramTexts& texts, TurnLayout layout)
    : texts_(texts),
      analysis_(record),
      notable_(NotableTurns(analysis_)),
      width_(static_cast<std::size_t>(TurnScreenSize(layout, 0).columns)) {}

KeyOutcome CampaignView::TakeKey(ViewerState& state, std::uint8_t code,
                                 const std::function<void()>& beep) {
    if (question_) return Answer(state, code, beep);
    answerRefused_.clear();
    const bool extended = keys_.Announced();
    const CampaignMove move = keys_.Take(code);
    if (keys_.Announced()) return KeyOutcome::Pending;
    if (move == CampaignMove::Ask) {
        question_.emplace();
        return KeyOutcome::Taken;
    }
    if (move != CampaignMove::None) {
        const std::optional<std::uint16_t> turn =
            TurnAfter(move, state.Turn, state.RecordedTurns, notable_);
        if (turn) {
            GoToTurn(state, *turn);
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
    std::string& typed = *question_;
    const bool extended = keys_.Announced();
    keys_.Take(code);
    if (keys_.Announced()) return KeyOutcome::Pending;
    if (extended) return KeyOutcome::Taken;
    if (code == EscapeKeyCode) {
        question_.reset();
    } else if (code == BackspaceKey || code == Delete) {
        EraseLast(typed, texts_.charset);
    } else if (code == Enter) {
        const std::optional<StartTurn> start = ParseStartTurn(typed, texts_);
        const std::optional<std::uint16_t> turn =
            start ? ResolveStartTurn(*start, state.RecordedTurns) : std::nullopt;
        if (turn) {
            GoToTurn(state, *turn);
        } else {
            beep();
            answerRefused_ = typed;
        }
        question_.reset();
    } else if (code >= 0x20 && code != Delete && typed.size() < LongestAnswer) {
        typed += static_cast<char>(code);
    }
    return KeyOutcome::Taken;
}

std::vector<std::string> CampaignView::StatusLines(const ViewerState& state,
                                                   const Autoplay& autoplay) const {
    return {PositionLine(state), std::string(autoplay.StatusLine(state)), KeysLine()};
}

// "77/228 ・ 尾張 白→黄, 美濃 白→黄 +3 / changes"; the question while asking.
std::string CampaignView::PositionLine(const ViewerState& state) const {
    if (question_) return texts_.askPrompt + *question_;
    if (!answerRefused_.empty()) return texts_.askInvalid + answerRefused_;
    std::string line;
    AppendDecimal(line, state.Turn);
    line += '/';
    AppendDecimal(line, state.RecordedTurns);
    line += ' ';
    line += EncodeText("\x81\x45", texts_.charset).value_or("-");  // ・
    line += ' ';
    const bool recorded = state.Turn <= analysis_.RecordedTurns();
    const std::size_t changes = recorded ? analysis_.ChangesAt(state.Turn).size() : 0;
    if (changes == 0) return line + texts_.noChange;
    constexpr std::string_view Label = " / changes";
    const std::size_t room =
        width_ - std::min(width_, TextColumns(line, texts_.charset) + Label.size());
    return line + DescribeChanges(analysis_, state.Turn, texts_, room) + std::string(Label);
}

// As many of the extra keys as the width holds, two blanks apart.
std::string CampaignView::KeysLine() const {
    std::string line;
    for (const std::string& entry : texts_.campaignKeys) {
        const std::size_t more = (line.empty() ? 0 : 2) + TextColumns(entry, texts_.charset);
        if (TextColumns(line, texts_.charset) + more > width_) break;
        if (!line.empty()) line += "  ";
        line += entry;
    }
    return line;
}
