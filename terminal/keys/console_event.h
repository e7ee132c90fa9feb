// Console input events as the Windows console reports them, and the source that queues them.
// On Windows they come from the console itself; elsewhere our terminal decoder makes them.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

// Control-key state flags.
inline constexpr std::uint32_t RightAltPressed = 0x0001;
inline constexpr std::uint32_t LeftAltPressed = 0x0002;
inline constexpr std::uint32_t RightCtrlPressed = 0x0004;
inline constexpr std::uint32_t LeftCtrlPressed = 0x0008;
inline constexpr std::uint32_t ShiftPressed = 0x0010;
inline constexpr std::uint32_t EnhancedKey = 0x0100;
inline constexpr std::uint32_t AltPressed = RightAltPressed | LeftAltPressed;
inline constexpr std::uint32_t CtrlPressed = RightCtrlPressed | LeftCtrlPressed;

// Virtual-key codes the key reader looks at.
inline constexpr std::uint16_t VkShift = 16;
inline constexpr std::uint16_t VkControl = 17;
inline constexpr std::uint16_t VkMenu = 18;  // Alt
inline constexpr std::uint16_t VkCapital = 20;
inline constexpr std::uint16_t VkNumLock = 144;
inline constexpr std::uint16_t VkScroll = 145;

enum class ConsoleEventKind : std::uint8_t { Key, Mouse, WindowSize, Menu, Focus };

struct ConsoleEvent {
    ConsoleEventKind kind = ConsoleEventKind::Key;
    bool keyDown = true;
    std::uint16_t virtualKey = 0;
    std::uint16_t scanCode = 0;  // set-1 make code
    std::uint8_t character = 0;  // in the console's single-byte code page; 0 when none
    std::uint32_t controlState = 0;
};

enum class WaitOutcome : std::uint8_t {
    Ready,     // an event may be queued, or the console changed
    TimedOut,  // the time given ran out first
    Ended,     // the input has ended and nothing is left
};

class ConsoleEventSource {
  public:
    virtual ~ConsoleEventSource() = default;
    // Takes the next queued event without waiting; false when none is queued now.
    virtual bool TakeEvent(ConsoleEvent& event) = 0;
    // Waits until an event may be queued, at most `timeout` (nullopt: for as long as it takes).
    virtual WaitOutcome Wait(std::optional<std::chrono::milliseconds> timeout) = 0;
    // Waits without a limit; false once the input has ended and nothing is left.
    bool WaitForEvents() { return Wait(std::nullopt) != WaitOutcome::Ended; }
};
