/*
 * Picks a terminal's answers out of its input and judges whether a background colour is light.
 * Feed runs a small state machine: a sequence gathers in pending_ from its ESC, and FinishOsc or
 * FinishCsi then takes it as an answer or, for a CSI sequence that is a key, passes it to others_.
 * Both finishers clear pending_ and go back to Ground.
 */
#include "terminal_answers.h"

#include <charconv>

namespace {

constexpr std::uint8_t Esc = 0x1B;
constexpr std::uint8_t Bel = 0x07;
// Longer answers are none of ours; reading stops growing there.
constexpr std::size_t MaxAnswerBytes = 128;

// Scales by the largest value the digit count can hold, so "f" and "ffff" both give 1.0 and "80"
// gives 128/255. At most four digits keep the shift at 16.
std::optional<double> Channel(std::string_view hex) {
    if (hex.empty() || hex.size() > 4) return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // Parsing stops at the first character that is no hex digit, so "1g" is caught only by the
    // check on `end`.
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
        // A slash must follow the first two channels and not the third: "ff/ff" fails at i = 1, a
        // fourth channel at i = 2.
        if (!value || (i < 2) == (slash == std::string_view::npos)) return std::nullopt;
        channels[i] = *value;
        colour.remove_prefix(slash == std::string_view::npos ? colour.size() : slash + 1);
    }
    // The weights add up to 1, so full green alone (0.7152) is light and full red alone (0.2126)
    // dark.
    const double luminance = 0.2126 * channels[0] + 0.7152 * channels[1] + 0.0722 * channels[2];
    return luminance > 0.5;
}

std::optional<bool> LightBackgroundFromColorFgBg(const char* value) {
    if (value == nullptr) return std::nullopt;
    const std::string_view text(value);
    // Without a ';' rfind gives npos, and npos + 1 wraps to 0: the whole text is parsed, then
    // refused below.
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
            if (byte == Esc) {
                state_ = State::Escape;
                pending_.assign(1, static_cast<char>(byte));
            } else {
                others_ += static_cast<char>(byte);
            }
            return;
        case State::Escape:
            pending_ += static_cast<char>(byte);
            if (byte == ']') {
                state_ = State::Osc;
            } else if (byte == '[') {
                state_ = State::Csi;
            } else {
                // ESC and a key: Alt with it, for the key decoder.
                others_ += pending_;
                state_ = State::Ground;
            }
            return;
        case State::Osc:
            if (byte == Bel) return FinishOsc();
            if (byte == Esc) state_ = State::OscEscape;
            // Bytes over the limit are dropped but the state stays, so the rest of a long answer
            // is not taken for keys.
            if (pending_.size() < MaxAnswerBytes) pending_ += static_cast<char>(byte);
            return;
        case State::OscEscape:
            // ESC \ ends the answer; any other byte ends it as well, broken.
            pending_.pop_back();
            return FinishOsc();
        case State::Csi:
            // Parameter bytes (digits, ';', '?') lie below 0x40, so the first byte in this range
            // ends the sequence.
            if (byte >= 0x40 && byte <= 0x7E) return FinishCsi(byte);
            if (pending_.size() < MaxAnswerBytes) pending_ += static_cast<char>(byte);
            return;
    }
}

void TerminalAnswers::FinishOsc() {
    constexpr std::string_view Answer = "\x1B]11;";
    const std::string_view text(pending_);
    // Any other OSC sequence is dropped, not kept as keys.
    if (text.substr(0, Answer.size()) == Answer) light_ = IsLightColour(text.substr(Answer.size()));
    pending_.clear();
    state_ = State::Ground;
}

void TerminalAnswers::FinishCsi(std::uint8_t finalByte) {
    // Index 2 follows ESC and '['; the size check comes first because "ESC [ c" has nothing there.
    if (finalByte == 'c' && pending_.size() > 2 && pending_[2] == '?') {
        complete_ = true;
    } else {
        // A key's sequence (an arrow typed meanwhile), for the key decoder.
        others_ += pending_;
        others_ += static_cast<char>(finalByte);
    }
    pending_.clear();
    state_ = State::Ground;
}

// The unfinished sequence goes last because it began after everything in others_.
std::string TerminalAnswers::Unanswered() const {
    return state_ == State::Ground ? others_ : others_ + pending_;
}
