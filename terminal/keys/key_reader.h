// Single key presses as PC BIOS-style codes: a key with a character gives that character;
// a key without one gives 0 and then its extended code. Alt held while typing digits on the
// numeric keypad composes a code, delivered when Alt is released.
#pragma once

#include <cstdint>
#include <optional>

#include "console_event.h"

struct ExtendedKey {
    std::uint8_t code;
    // False for the few keys (Enter in its forms) that come out as a plain character.
    bool special;
};

// The BIOS extended code for a scan code under the given control-key state.
ExtendedKey RemapScanCode(std::uint16_t scanCode, std::uint32_t controlState);

class KeyReader {
  public:
    explicit KeyReader(ConsoleEventSource& events) : events_(events) {}

    // True when a code is ready for ReadKey. Never blocks; takes queued events.
    bool KeyPressed();
    // The next code, waiting for it; nullopt once the input has ended.
    std::optional<std::uint8_t> ReadKey();

  private:
    bool HandleKeyDown(const ConsoleEvent& event);
    bool HandleKeyUp(const ConsoleEvent& event);

    ConsoleEventSource& events_;
    std::uint8_t PendingKey = 0;
    bool SpecialPending = false;
    bool AltNumberActive = false;
    std::uint8_t AltNumber = 0;
};
