/*
 * Gets key codes by two routes that end in the same KeyReader loop. ConsoleCodes looks a key up in
 * the ConsoleKeys table and queues the events of pressing and releasing it; TerminalCodes feeds
 * bytes to a KeyDecoder wrapped as an event source. ReadAll drains either one, so a difference
 * between the two results comes from the events, not from how they are read.
 */
#include "console_keys.h"

#include <vector>

#include "key_decoder.h"
#include "key_reader.h"
#include "scripted_events.h"

namespace {

struct ConsoleKey {
    PcKey key;
    const char* name;
    std::uint16_t virtualKey;
    std::uint16_t scanCode;
    // The character without Shift or Ctrl; 0 for a key that types nothing.
    std::uint8_t character;
    bool enhanced;  // the cursor block, apart from the keypad
};

// Windows' virtual-key codes and the PC keyboard's set-1 scan codes.
constexpr ConsoleKey ConsoleKeys[] = {
    {PcKey::Up, "Up", 0x26, 0x48, 0, true},
    {PcKey::Down, "Down", 0x28, 0x50, 0, true},
    {PcKey::Left, "Left", 0x25, 0x4B, 0, true},
    {PcKey::Right, "Right", 0x27, 0x4D, 0, true},
    {PcKey::Home, "Home", 0x24, 0x47, 0, true},
    {PcKey::End, "End", 0x23, 0x4F, 0, true},
    {PcKey::Insert, "Insert", 0x2D, 0x52, 0, true},
    {PcKey::Delete, "Delete", 0x2E, 0x53, 0, true},
    {PcKey::PageUp, "PageUp", 0x21, 0x49, 0, true},
    {PcKey::PageDown, "PageDown", 0x22, 0x51, 0, true},
    {PcKey::F1, "F1", 0x70, 0x3B, 0, false},
    {PcKey::F2, "F2", 0x71, 0x3C, 0, false},
    {PcKey::F3, "F3", 0x72, 0x3D, 0, false},
    {PcKey::F4, "F4", 0x73, 0x3E, 0, false},
    {PcKey::F5, "F5", 0x74, 0x3F, 0, false},
    {PcKey::F6, "F6", 0x75, 0x40, 0, false},
    {PcKey::F7, "F7", 0x76, 0x41, 0, false},
    {PcKey::F8, "F8", 0x77, 0x42, 0, false},
    {PcKey::F9, "F9", 0x78, 0x43, 0, false},
    {PcKey::F10, "F10", 0x79, 0x44, 0, false},
    {PcKey::F11, "F11", 0x7A, 0x57, 0, false},
    {PcKey::F12, "F12", 0x7B, 0x58, 0, false},
    {PcKey::Tab, "Tab", 0x09, 0x0F, 9, false},
    {PcKey::Enter, "Enter", 0x0D, 0x1C, 13, false},
    {PcKey::Backspace, "Backspace", 0x08, 0x0E, 8, false},
    {PcKey::Space, "Space", 0x20, 0x39, ' ', false},
    {PcKey::Escape, "Esc", 0x1B, 0x01, 27, false},
    {PcKey::LetterA, "A", 'A', 0x1E, 'a', false},
    {PcKey::LetterD, "D", 'D', 0x20, 'd', false},
};

// A PcKey without a row in the table is taken for the first one, Up, so a new key needs its row
// too.
const ConsoleKey& Find(PcKey key) {
    for (const ConsoleKey& entry : ConsoleKeys) {
        if (entry.key == key) return entry;
    }
    return ConsoleKeys[0];
}

ConsoleEvent Event(std::uint16_t virtualKey, std::uint16_t scanCode, std::uint8_t character,
                   std::uint32_t state, bool down) {
    ConsoleEvent event;
    event.keyDown = down;
    event.virtualKey = virtualKey;
    event.scanCode = scanCode;
    event.character = character;
    event.controlState = state;
    return event;
}

// Stops when ReadKey gives no value, so the source must come to an end. One key can add two codes,
// as Home does with 0 and 71.
std::vector<int> ReadAll(ConsoleEventSource& source) {
    KeyReader reader(source);
    std::vector<int> codes;
    while (const auto code = reader.ReadKey()) codes.push_back(*code);
    return codes;
}

// A decoder fed once, its input then ended.
class DecodedBytes : public ConsoleEventSource {
  public:
    // All the bytes are decoded here, before the first event is taken.
    explicit DecodedBytes(std::string_view bytes) {
        for (const char byte : bytes) decoder_.Feed(static_cast<std::uint8_t>(byte));
        decoder_.EndOfInput();
    }
    bool TakeEvent(ConsoleEvent& event) override { return decoder_.TakeEvent(event); }
    // The timeout has no use here: no more bytes can come, so events are either queued already or
    // the input is over.
    WaitOutcome Wait(std::optional<std::chrono::milliseconds>) override {
        return decoder_.HasEvents() ? WaitOutcome::Ready : WaitOutcome::Ended;
    }

  private:
    KeyDecoder decoder_;
};

}  // namespace

// The order Shift, Ctrl, Alt is fixed, and the terminal test looks its quirks up by this text, so
// their keys must be spelled the same way.
std::string Describe(const KeyPress& press) {
    std::string text;
    if (press.modifiers.shift) text += "Shift+";
    if (press.modifiers.ctrl) text += "Ctrl+";
    if (press.modifiers.alt) text += "Alt+";
    return text + Find(press.key).name;
}

std::vector<int> ConsoleCodes(const KeyPress& press) {
    const ConsoleKey& key = Find(press.key);
    const Modifiers& held = press.modifiers;
    std::uint32_t state = (held.shift ? ShiftPressed : 0) | (held.ctrl ? LeftCtrlPressed : 0) |
                          (held.alt ? LeftAltPressed : 0);
    ScriptedEvents events;
    if (held.alt) events.queue.push_back(Event(VkMenu, 0x38, 0, LeftAltPressed, true));
    if (held.ctrl) events.queue.push_back(Event(VkControl, 0x1D, 0, state, true));
    if (held.shift) events.queue.push_back(Event(VkShift, 0x2A, 0, state, true));
    std::uint8_t character = key.character;
    // Ctrl makes a letter its control character; Alt leaves it as it is.
    if (held.ctrl && character >= 'a' && character <= 'z') character -= 'a' - 1;
    // Runs after the Ctrl step, whose result is below 'a' and so is left alone: Ctrl+Shift+A goes
    // from 97 to 1 and stays 1, while Shift+A goes from 97 to 65.
    if (held.shift && character >= 'a' && character <= 'z') character -= 'a' - 'A';
    // The enhanced flag belongs to the key's own two events; those of the modifiers go without it.
    const std::uint32_t keyState = state | (key.enhanced ? EnhancedKey : 0);
    events.queue.push_back(Event(key.virtualKey, key.scanCode, character, keyState, true));
    events.queue.push_back(Event(key.virtualKey, key.scanCode, character, keyState, false));
    // Modifiers come up in the reverse of the order they went down. Shift's key-up clears just its
    // own bit, so Ctrl and Alt still read as held.
    if (held.shift) events.queue.push_back(Event(VkShift, 0x2A, 0, state & ~ShiftPressed, false));
    if (held.ctrl) events.queue.push_back(Event(VkControl, 0x1D, 0, 0, false));
    if (held.alt) events.queue.push_back(Event(VkMenu, 0x38, 0, 0, false));
    return ReadAll(events);
}

std::vector<int> TerminalCodes(std::string_view bytes) {
    DecodedBytes decoded(bytes);
    return ReadAll(decoded);
}

Modifiers ModifiersOfParameter(int parameter) {
    // The parameter is one more than a sum of bits: 1 Shift, 2 Alt, 4 Ctrl. So 6 gives 5, which is
    // Shift and Ctrl, and 1 gives no modifier. The result lists Ctrl before Alt, hence bit 4
    // before bit 2.
    const int bits = parameter - 1;
    return {(bits & 1) != 0, (bits & 4) != 0, (bits & 2) != 0};
}
