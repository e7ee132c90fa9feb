// Reads a terminal's answers to two questions out of its input: the background colour (OSC 11,
// as xterm's ctlseqs describe it: ESC ] 11 ; rgb:RRRR/GGGG/BBBB, ended by BEL or ESC \) and
// Primary Device Attributes (DA1, ESC [ ? ... c), which every VT100-like terminal answers and
// so marks the end of the answers. Bytes that answer nothing (keys typed meanwhile) are kept.
// Also reads rxvt's COLORFGBG variable. Pure: no reading, no clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The questions, in the order the answers come back.
inline constexpr std::string_view BackgroundQuestion = "\x1B]11;?\x1B\\";
inline constexpr std::string_view DeviceAttributesQuestion = "\x1B[c";

class TerminalAnswers {
  public:
    void Feed(std::uint8_t byte);
    // The device attributes have been answered: nothing more is coming.
    bool Complete() const { return complete_; }
    // Whether the background answered is light; nullopt when it was not answered.
    std::optional<bool> LightBackground() const { return light_; }
    // Bytes that were no answer, in order; a sequence cut short stays with them.
    std::string Unanswered() const;

  private:
    enum class State { Ground, Escape, Osc, OscEscape, Csi };
    void FinishOsc();
    void FinishCsi(std::uint8_t finalByte);

    State state_ = State::Ground;
    std::string pending_;  // the sequence being read, from its ESC
    std::string others_;
    bool complete_ = false;
    std::optional<bool> light_;
};

// Whether an "rgb:R/G/B" colour (1 to 4 hex digits a channel) is light: relative luminance
// above one half. nullopt when the text is no such colour.
std::optional<bool> IsLightColour(std::string_view colour);

// rxvt's "foreground;background" (or "fg;xpm;bg") colour numbers: the background is light
// when it is 7 (light grey) or 9..15 (the bright colours); nullopt when unset or "default".
std::optional<bool> LightBackgroundFromColorFgBg(const char* value);
