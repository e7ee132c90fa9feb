// Takes a terminal's answers to two questions out of its input, whenever they arrive: the
// background colour (OSC 11, as xterm's ctlseqs describe it: ESC ] 11 ; rgb:RRRR/GGGG/BBBB,
// ended by BEL or ESC \) and Primary Device Attributes (DA1, ESC [ ? digits and ; c), which
// every VT100-like terminal answers last and so marks the end of the answers. An answer is
// known by its whole form: bytes that stop matching one (keys typed meanwhile, Alt+] among
// them) come out again unchanged and in order. Also reads rxvt's COLORFGBG variable.
// Pure: no reading; time enters only as "the wait ran out".
#pragma once

#include <chrono>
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
    // The wait for the rest of a held sequence ran out: the start of what may still be a key
    // comes out as keys; a started answer that broke off is dropped.
    void Expire();
    // How long held bytes wait for the next one before Expire; nullopt when nothing is held.
    std::optional<std::chrono::milliseconds> PendingTimeout() const;

    // The bytes that answered nothing, in order, since the last call.
    std::string TakeKeys();

    // The device attributes have been answered: nothing more is coming.
    bool Complete() const { return complete_; }
    // Whether the background answered is light; nullopt while it has not been answered.
    std::optional<bool> LightBackground() const { return light_; }

  private:
    enum class State { Ground, Escape, OscIntroducer, OscBody, OscEscape, CsiIntroducer, Da1 };
    void Hold(std::uint8_t byte, State next);
    void ReleaseAndRefeed(std::uint8_t byte);
    void FinishOsc();
    bool MayBeAKey() const;

    State state_ = State::Ground;
    std::string held_;  // the sequence being matched, from its ESC
    std::string keys_;
    bool complete_ = false;
    std::optional<bool> light_;
};

// Whether an "rgb:R/G/B" colour (1 to 4 hex digits a channel) is light: relative luminance
// above one half. nullopt when the text is no such colour.
std::optional<bool> IsLightColour(std::string_view colour);

// rxvt's "foreground;background" (or "fg;xpm;bg") colour numbers: the background is light
// when it is 7 (light grey) or 9..15 (the bright colours); nullopt when unset or "default".
std::optional<bool> LightBackgroundFromColorFgBg(const char* value);
