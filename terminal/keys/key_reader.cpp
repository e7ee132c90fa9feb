#include "key_reader.h"

#include "key_codes.h"

namespace {

bool IsLockOrModifierKey(std::uint16_t virtualKey) {
    switch (virtualKey) {
        case VkShift:
        case VkControl:
        case VkMenu:
        case VkCapital:
        case VkNumLock:
        case VkScroll:
            return true;
        default:
            return false;
    }
}

// The digit a keypad position stands for when typed with Alt, whether the key sits on the
// keypad or in the separate cursor block; -1 for other scan codes.
int AltKeypadDigit(std::uint16_t scanCode) {
    switch (scanCode) {
        case HomeScanCode:
            return 7;
        case UpScanCode:
            return 8;
        case PageUpScanCode:
            return 9;
        case LeftScanCode:
            return 4;
        case KeypadCentreScanCode:
            return 5;
        case RightScanCode:
            return 6;
        case EndScanCode:
            return 1;
        case DownScanCode:
            return 2;
        case PageDownScanCode:
            return 3;
        case InsertScanCode:
            return 0;
        default:
            return -1;
    }
}

bool InRange(std::uint16_t scanCode, std::uint16_t first, std::uint16_t last) {
    return scanCode >= first && scanCode <= last;
}

std::uint8_t Code(unsigned value) {
    return static_cast<std::uint8_t>(value);
}

ExtendedKey RemapWithAlt(std::uint16_t scan) {
    if (InRange(scan, 0x02, 0x0D)) return {Code(scan + 0x76), true};
    if (scan == 0x1C) return {0xA6, true};
    if (scan == 0x35) return {0xA4, true};
    if (InRange(scan, 0x3B, 0x44)) return {Code(scan + 0x2D), true};
    if (InRange(scan, 0x47, 0x49) || scan == 0x4B || scan == 0x4D || InRange(scan, 0x4F, 0x53)) {
        return {Code(scan + 0x50), true};
    }
    if (InRange(scan, 0x57, 0x58)) return {Code(scan + 0x34), true};
    return {Code(scan), true};
}

ExtendedKey RemapWithCtrl(std::uint16_t scan) {
    // Keypad and cursor block, 0x47 to 0x53 in scan-code order.
    constexpr std::uint8_t CtrlKeypad[] = {0x77, 0x8D, 0x84, 0x8E, 0x73, 0x8F, 0x74,
                                           0x4E, 0x75, 0x91, 0x76, 0x92, 0x93};
    if (scan == 0x0F) return {0x94, true};
    if (scan == 0x1C) return {0x0A, false};
    if (scan == 0x35) return {0x95, true};
    if (scan == 0x37) return {0x96, true};
    if (InRange(scan, 0x3B, 0x44)) return {Code(scan + 0x23), true};
    if (InRange(scan, 0x47, 0x53)) return {CtrlKeypad[scan - 0x47], true};
    if (InRange(scan, 0x57, 0x58)) return {Code(scan + 0x32), true};
    return {Code(scan), true};
}

ExtendedKey RemapWithShift(std::uint16_t scan) {
    if (scan == 0x1C) return {0x0D, false};
    if (InRange(scan, 0x3B, 0x44)) return {Code(scan + 0x19), true};
    if (InRange(scan, 0x57, 0x58)) return {Code(scan + 0x30), true};
    return {Code(scan), true};
}

ExtendedKey RemapPlain(std::uint16_t scan) {
    if (scan == 0x1C) return {0x0D, false};
    if (InRange(scan, 0x57, 0x58)) return {Code(scan + 0x2E), true};
    return {Code(scan), true};
}

}  // namespace

ExtendedKey RemapScanCode(std::uint16_t scanCode, std::uint32_t controlState) {
    if (controlState & AltPressed) return RemapWithAlt(scanCode);
    if (controlState & CtrlPressed) return RemapWithCtrl(scanCode);
    if (controlState & ShiftPressed) return RemapWithShift(scanCode);
    return RemapPlain(scanCode);
}

// One key-down event; true when it leaves a key for ReadKey.
bool KeyReader::HandleKeyDown(const ConsoleEvent& event) {
    const std::uint32_t state = event.controlState;
    if (event.character == 0 || (state & (LeftAltPressed | EnhancedKey))) {
        const ExtendedKey key = RemapScanCode(event.scanCode, state);
        SpecialPending = key.special;
        PendingKey = key.code;
    } else if (event.character == '\t' && (state & ShiftPressed)) {
        SpecialPending = true;
        PendingKey = 15;
    } else {
        SpecialPending = false;
        PendingKey = event.character;
    }
    if (!(state & AltPressed)) return true;

    const int digit = AltKeypadDigit(event.scanCode);
    if (digit < 0) return true;
    AltNumberActive = true;
    AltNumber = static_cast<std::uint8_t>(AltNumber * 10 + digit);
    SpecialPending = false;
    PendingKey = 0;
    return false;
}

// One key-up event; only Alt's release can complete a key, one typed on the keypad.
bool KeyReader::HandleKeyUp(const ConsoleEvent& event) {
    if (event.virtualKey != VkMenu || !AltNumberActive || AltNumber == 0) return false;
    PendingKey = AltNumber;
    AltNumberActive = false;
    AltNumber = 0;
    return true;
}

bool KeyReader::KeyPressed() {
    // A lone special 0 is as ready as a pending code: taking more events would lose it.
    if (PendingKey != 0 || SpecialPending) return true;
    ConsoleEvent event;
    while (events_.TakeEvent(event)) {
        if (event.kind != ConsoleEventKind::Key) continue;
        if (event.keyDown && IsLockOrModifierKey(event.virtualKey)) continue;
        // Held keys repeat as separate events; each gives one key whatever its count.
        const bool ready = event.keyDown ? HandleKeyDown(event) : HandleKeyUp(event);
        if (ready) return true;
    }
    return false;
}

std::optional<std::uint8_t> KeyReader::ReadKey() {
    while (!KeyPressed()) {
        if (!events_.WaitForEvents()) return std::nullopt;
    }
    if (SpecialPending) {
        // The extended code stays pending for the next call; an extended code of 0 leaves
        // nothing, so that next call waits for a new key.
        SpecialPending = false;
        return 0;
    }
    const std::uint8_t key = PendingKey;
    PendingKey = 0;
    return key;
}
