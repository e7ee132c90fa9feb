#include "terminal_answers.h"

#include <charconv>

namespace {

constexpr std::uint8_t Esc = 0x1B;
constexpr std::uint8_t Bel = 0x07;
// Longer answers are none of ours; reading stops growing there.
constexpr std::size_t MaxAnswerBytes = 128;
constexpr std::string_view BackgroundAnswerStart = "11;";
// As long as a lone ESC waits to be the Esc key: held keys come out that late at most.
constexpr std::chrono::milliseconds KeyHoldTimeout{50};
// A started answer may come in pieces over a slow line.
constexpr std::chrono::milliseconds AnswerHoldTimeout{500};

std::optional<double> Channel(std::string_view hex) {
    if (hex.empty() || hex.size() > 4) return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    const unsigned full = (1U << (4 * hex.size())) - 1;
    return static_cast<double>(value) / full;
}

}  // namespace

std::optional<bool> IsLightColour(std::string_view colour) {
    constexpr std::string_view Prefix = "rgb:";
    if (colour.substr(0, Prefix.size()) != Prefix) return std::nullopt;
    colour.remove_prefix(Prefix.size());
    double channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::size_t slash = colour.find('/');
        const std::optional<double> value = Channel(colour.substr(0, slash));
        if (!value || (i < 2) == (slash == std::string_view::npos)) return std::nullopt;
        channels[i] = *value;
        colour.remove_prefix(slash == std::string_view::npos ? colour.size() : slash + 1);
    }
    const double luminance = 0.2126 * channels[0] + 0.7152 * channels[1] + 0.0722 * channels[2];
    return luminance > 0.5;
}

std::optional<bool> LightBackgroundFromColorFgBg(const char* value) {
    if (value == nullptr) return std::nullopt;
    const std::string_view text(value);
    const std::string_view background = text.substr(text.rfind(';') + 1);
    int number = -1;
    const auto [end, error] =
        std::from_chars(background.data(), background.data() + background.size(), number);
    if (error != std::errc() || end != background.data() + background.size()) return std::nullopt;
    if (number < 0 || number > 15 || text.find(';') == std::string_view::npos) return std::nullopt;
    return number == 7 || number >= 9;
}

void TerminalAnswers::Feed(std::uint8_t byte) {
    switch (state_) {
        case State::Ground:
            if (byte == Esc) return Hold(byte, State::Escape);
            keys_ += static_cast<char>(byte);
            return;
        case State::Escape:
            if (byte == ']') return Hold(byte, State::OscIntroducer);
            if (byte == '[') return Hold(byte, State::CsiIntroducer);
            return ReleaseAndRefeed(byte);
        case State::OscIntroducer: {
            // Past "ESC ]" come "11;" and then the colour; anything else was typed.
            const std::size_t matched = held_.size() - 2;
            if (byte != BackgroundAnswerStart[matched]) return ReleaseAndRefeed(byte);
            const bool whole = matched + 1 == BackgroundAnswerStart.size();
            return Hold(byte, whole ? State::OscBody : State::OscIntroducer);
        }
        case State::OscBody:
            if (byte == Bel) return FinishOsc();
            if (byte == Esc) {
                state_ = State::OscEscape;
                return;
            }
            if (held_.size() < MaxAnswerBytes) held_ += static_cast<char>(byte);
            return;
        case State::OscEscape:
            // ESC \ ends the answer; an ESC and anything else end it broken, and start anew.
            FinishOsc();
            if (byte == '\\') return;
            Hold(Esc, State::Escape);
            return Feed(byte);
        case State::CsiIntroducer:
            if (byte == '?') return Hold(byte, State::Da1);
            return ReleaseAndRefeed(byte);
        case State::Da1:
            if (byte == 'c') {
                complete_ = true;
                held_.clear();
                state_ = State::Ground;
                return;
            }
            if (((byte >= '0' && byte <= '9') || byte == ';') && held_.size() < MaxAnswerBytes) {
                return Hold(byte, State::Da1);
            }
            return ReleaseAndRefeed(byte);
    }
}

void TerminalAnswers::Expire() {
    if (MayBeAKey()) keys_ += held_;
    held_.clear();
    state_ = State::Ground;
}

std::optional<std::chrono::milliseconds> TerminalAnswers::PendingTimeout() const {
    if (state_ == State::Ground) return std::nullopt;
    return MayBeAKey() ? KeyHoldTimeout : AnswerHoldTimeout;
}

std::string TerminalAnswers::TakeKeys() {
    std::string keys;
    keys.swap(keys_);
    return keys;
}

void TerminalAnswers::Hold(std::uint8_t byte, State next) {
    held_ += static_cast<char>(byte);
    state_ = next;
}

// What was held is no answer: out it goes, and the byte that showed it starts afresh (an ESC
// may begin the next answer).
void TerminalAnswers::ReleaseAndRefeed(std::uint8_t byte) {
    keys_ += held_;
    held_.clear();
    state_ = State::Ground;
    Feed(byte);
}

void TerminalAnswers::FinishOsc() {
    const std::string_view text(held_);
    light_ = IsLightColour(text.substr(2 + BackgroundAnswerStart.size()));
    held_.clear();
    state_ = State::Ground;
}

// A lone ESC, Alt+], Alt+] and digits, or ESC [ is what keys send too; past those, only an
// answer.
bool TerminalAnswers::MayBeAKey() const {
    return state_ == State::Escape || state_ == State::OscIntroducer ||
           state_ == State::CsiIntroducer;
}
