// Turns the bytes a terminal sends into the key events a Windows console would report for the
// same keys on a US keyboard: characters, control keys, ESC-prefixed Alt keys and the CSI and
// SS3 sequences of cursor and function keys, as xterm's ctlseqs, rxvt-unicode, st and the
// Linux console send them. Pure: time enters only as "the wait ran out".
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console_event.h"

// How long a lone ESC waits for a following byte before it is the Esc key.
inline constexpr std::chrono::milliseconds LoneEscapeTimeout{50};
// How long a started ESC [ or ESC O sequence waits for its next byte before it is dropped.
inline constexpr std::chrono::milliseconds SequenceTimeout{500};
// Longest sequence kept; anything longer is read to its end and ignored.
inline constexpr std::size_t MaxSequenceBytes = 64;

class KeyDecoder {
  public:
    void Feed(std::uint8_t byte);
    // The wait for more bytes ran out: a lone ESC is the Esc key, a started sequence is dropped.
    void Expire();
    // No byte will follow; the same as a wait that ran out.
    void EndOfInput() { Expire(); }
    // How long to wait after the last byte before calling Expire; nullopt when nothing waits.
    std::optional<std::chrono::milliseconds> PendingTimeout() const;

    bool HasEvents() const { return next_ < events_.size(); }
    bool TakeEvent(ConsoleEvent& event);

  private:
    enum class State { Ground, Escape, EscapeEscape, Csi, Ss3, LinuxFunction };

    void FeedGround(std::uint8_t byte);
    void FeedEscape(std::uint8_t byte);
    void FeedEscapeEscape(std::uint8_t byte);
    void FeedSequence(std::uint8_t byte);
    void FeedLinuxFunction(std::uint8_t byte);
    void StartSequence(State state, bool alt);
    void FinishSequence(std::uint8_t finalByte);
    void EmitSequenceKey(bool csi, std::uint8_t finalByte);
    void Emit(const ConsoleEvent& keyDown);

    State state_ = State::Ground;
    bool alt_ = false;  // the sequence came after an extra ESC
    std::string sequence_;
    bool sawIntermediate_ = false;
    bool overflowed_ = false;
    std::vector<ConsoleEvent> events_;
    std::size_t next_ = 0;
};
