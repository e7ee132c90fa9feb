/*
 * Checks KeyReader and RemapScanCode on hand-built console events, with no terminal bytes
 * involved. Key, Up and Other build the events, and Codes plays a list of them through a
 * ScriptedEvents source, collecting what ReadKey returns until the input ends. Tests that care
 * about when events are taken use the source and reader directly, so they can look at the queue
 * between calls. The final test bypasses the reader and checks the remapping table by table.
 */
#include "key_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "scripted_events.h"

namespace {

// Leaves kind at its default, which has to be Key for these events to count, as KeyPressed skips
// other kinds.
ConsoleEvent Key(std::uint16_t vk, std::uint16_t scan, std::uint8_t ch, std::uint32_t state = 0,
                 bool down = true) {
    ConsoleEvent event;
    event.keyDown = down;
    event.virtualKey = vk;
    event.scanCode = scan;
    event.character = ch;
    event.controlState = state;
    return event;
}

ConsoleEvent Up(ConsoleEvent event) {
    event.keyDown = false;
    return event;
}

ConsoleEvent Other(ConsoleEventKind kind) {
    ConsoleEvent event;
    event.kind = kind;
    return event;
}

// The reader skips this press and remembers nothing from it, so each key typed under Alt must
// carry the Alt bit in its own state. The release is recognised by its virtual key alone, which is
// why AltUp can have state 0.
const ConsoleEvent AltDown = Key(VkMenu, 0x38, 0, LeftAltPressed);
const ConsoleEvent AltUp = Key(VkMenu, 0x38, 0, 0, false);

// Every code the reader delivers for a script, until the input ends.
std::vector<int> Codes(std::vector<ConsoleEvent> events) {
    ScriptedEvents source;
    source.queue.assign(events.begin(), events.end());
    // The reader keeps a reference to the source, so the source must be declared first and outlive
    // it.
    KeyReader reader(source);
    std::vector<int> codes;
    while (const auto code = reader.ReadKey()) codes.push_back(*code);
    return codes;
}

using Codes_ = std::vector<int>;

TEST(ReadKey, OrdinaryKeysGiveTheirCharacterOnce) {
    EXPECT_EQ(Codes({Key(0x20, 0x39, ' '), Up(Key(0x20, 0x39, ' ')), Key(8, 0x0E, 8),
                     Key(0x1B, 0x01, 27), Key(0x0D, 0x1C, 13)}),
              (Codes_{32, 8, 27, 13}));
}

TEST(ReadKey, KeysWithoutCharacterGiveZeroThenTheirCode) {
    EXPECT_EQ(Codes({Key(0x26, 0x48, 0, EnhancedKey)}), (Codes_{0, 72}));
    EXPECT_EQ(Codes({Key(0x70, 0x3B, 0)}), (Codes_{0, 0x3B}));
    // Tab has a character, 9, so it misses the scan-code path; a separate branch for Shift turns
    // it into 15.
    EXPECT_EQ(Codes({Key(0x09, 0x0F, 9, ShiftPressed)}), (Codes_{0, 15}));
    EXPECT_EQ(Codes({AltDown, Key('A', 0x1E, 'a', LeftAltPressed), AltUp}), (Codes_{0, 30}));
    // Left Alt with D is 0 then 32: the viewer steps on its second code.
    EXPECT_EQ(Codes({AltDown, Key('D', 0x20, 'd', LeftAltPressed), AltUp}), (Codes_{0, 32}));
}

TEST(ReadKey, EnterStaysAPlainCodeInEveryForm) {
    // The EnhancedKey bit sends the event through RemapScanCode despite its character, and scan
    // code 0x1C comes back there as not special, so no 0 precedes it.
    EXPECT_EQ(Codes({Key(0x0D, 0x1C, 13, EnhancedKey)}), (Codes_{13}));  // keypad
    EXPECT_EQ(Codes({Key(0x0D, 0x1C, 10, EnhancedKey | LeftCtrlPressed)}), (Codes_{10}));
    EXPECT_EQ(Codes({Key(0x0D, 0x1C, 13, EnhancedKey | ShiftPressed)}), (Codes_{13}));
}

// All have character 0, so without the filter in KeyPressed each press would come out as 0 and
// then 0x2A. The scan code can be shared because the filter looks only at the virtual key.
TEST(ReadKey, ModifierAndLockKeysAloneGiveNothing) {
    std::vector<ConsoleEvent> events;
    for (const std::uint16_t vk : {VkShift, VkControl, VkMenu, VkCapital, VkNumLock, VkScroll}) {
        events.push_back(Key(vk, 0x2A, 0));
        events.push_back(Up(Key(vk, 0x2A, 0)));
    }
    EXPECT_EQ(Codes(events), Codes_{});
}

TEST(ReadKey, AltWithKeypadDigitsComposesACodeOnRelease) {
    const auto digit = [](std::uint16_t scan) { return Key(0x60, scan, 0, LeftAltPressed); };
    // Digits are recognised by scan code: 0x4D is 6 and 0x4C is 5, so the number goes 6, then 6 *
    // 10 + 5 = 65.
    EXPECT_EQ(Codes({AltDown, digit(0x4D), digit(0x4C), AltUp}), (Codes_{65}));  // 6, 5
    // The number is kept in eight bits: 3, 30, then 300, which wraps to 300 - 256 = 44.
    EXPECT_EQ(Codes({AltDown, digit(0x51), digit(0x52), digit(0x52), AltUp}), (Codes_{44}));
    // Alt released with nothing typed leaves no code; a 0 typed keeps the composition open.
    EXPECT_EQ(Codes({AltDown, AltUp}), Codes_{});
    EXPECT_EQ(Codes({AltDown, digit(0x52), AltUp, AltDown, digit(0x4F), AltUp}), (Codes_{1}));
    // Right Alt composes too; Delete is no digit and comes through as its Alt code.
    EXPECT_EQ(Codes({Key(0x60, 0x4F, 0, RightAltPressed), AltUp}), (Codes_{1}));
    // 0x53 + 0x50 = 0xA3. It is delivered at the press, and the later Alt release adds nothing as
    // no digit was typed.
    EXPECT_EQ(Codes({AltDown, Key(0x2E, 0x53, 0, LeftAltPressed | EnhancedKey), AltUp}),
              (Codes_{0, 0xA3}));
}

TEST(ReadKey, KeyUpsFocusAndMouseEventsGiveNothing) {
    EXPECT_EQ(Codes({Up(Key('A', 0x1E, 'a')), Other(ConsoleEventKind::Focus),
                     Other(ConsoleEventKind::Mouse), Other(ConsoleEventKind::WindowSize),
                     Key('B', 0x30, 'b')}),
              (Codes_{'b'}));
}

// Scan code 0 maps to special code 0. ReadKey returns the leading 0 and clears the special flag,
// and the 0 left in PendingKey means "nothing pending", so the next call goes on to the letter.
TEST(ReadKey, AnExtendedCodeOfZeroIsALoneZero) {
    EXPECT_EQ(Codes({Key(0, 0, 0), Key('A', 0x1E, 'a')}), (Codes_{0, 'a'}));
}

TEST(ReadKey, EventsAfterAKeyStayQueuedAndEndOfInputIsReported) {
    ScriptedEvents source;
    source.queue = {Key('A', 0x1E, 'a'), Key('B', 0x30, 'b')};
    KeyReader reader(source);
    EXPECT_TRUE(reader.KeyPressed());
    // KeyPressed stops at the first event that yields a key, because there is room for only one
    // pending key.
    EXPECT_EQ(source.queue.size(), 1U);
    EXPECT_TRUE(reader.KeyPressed());  // the pending key answers without taking events
    EXPECT_EQ(source.queue.size(), 1U);
    EXPECT_EQ(reader.ReadKey(), 'a');
    EXPECT_EQ(reader.ReadKey(), 'b');
    EXPECT_FALSE(reader.KeyPressed());
    EXPECT_EQ(reader.ReadKey(), std::nullopt);
}

TEST(ReadKey, KeyPressedAfterALoneSpecialZeroDoesNotSwallowTheNextKey) {
    ScriptedEvents source;
    source.queue = {Key(0, 0, 0), Key('A', 0x1E, 'a')};
    KeyReader reader(source);
    EXPECT_TRUE(reader.KeyPressed());
    // PendingKey is 0 here, so only SpecialPending shows that a key is ready. If this call took
    // the next event, 'a' would overwrite the waiting 0.
    EXPECT_TRUE(reader.KeyPressed());
    EXPECT_EQ(reader.ReadKey(), 0);
    EXPECT_EQ(reader.ReadKey(), 'a');
}

TEST(RemapScanCode, EachModifierGroupAsTheBiosGivesIt) {
    struct Case {
        std::uint16_t scan;
        std::uint32_t state;
        int code;
        bool special;
    };
    // Rows sit mostly at the ends of the ranges, where an offset or bound would go wrong first. F1
    // is 0x3B: Shift adds 0x19 for 0x54, Ctrl 0x23 for 0x5E, Alt 0x2D for 0x68. With Alt and Ctrl
    // both held, Up is 0x48 + 0x50 = 0x98, not Ctrl's 0x8D.
    const Case cases[] = {
        {0x3B, 0, 0x3B, true},  // F1
        {0x3B, ShiftPressed, 0x54, true},
        {0x3B, LeftCtrlPressed, 0x5E, true},
        {0x3B, LeftAltPressed, 0x68, true},
        {0x44, RightAltPressed, 0x71, true},  // Alt+F10
        {0x57, 0, 0x85, true},                // F11, F12
        {0x58, 0, 0x86, true},
        {0x57, ShiftPressed, 0x87, true},
        {0x58, RightCtrlPressed, 0x8A, true},
        {0x57, LeftAltPressed, 0x8B, true},
        {0x02, LeftAltPressed, 0x78, true},  // Alt+1 .. Alt+=
        {0x0D, LeftAltPressed, 0x83, true},
        {0x1C, LeftAltPressed, 0xA6, true},
        {0x35, LeftAltPressed, 0xA4, true},
        {0x47, LeftAltPressed, 0x97, true},  // Alt+Home, Alt+Delete
        {0x53, LeftAltPressed, 0xA3, true},
        {0x4C, LeftAltPressed, 0x4C, true},   // not in the cursor list
        {0x0F, LeftCtrlPressed, 0x94, true},  // Ctrl+Tab
        {0x1C, LeftCtrlPressed, 0x0A, false},
        {0x35, LeftCtrlPressed, 0x95, true},
        {0x37, LeftCtrlPressed, 0x96, true},
        {0x47, LeftCtrlPressed, 0x77, true},
        {0x48, LeftCtrlPressed, 0x8D, true},
        {0x4E, LeftCtrlPressed, 0x4E, true},  // keypad plus keeps its code
        {0x53, LeftCtrlPressed, 0x93, true},
        {0x1C, ShiftPressed, 0x0D, false},
        {0x1C, 0, 0x0D, false},
        {0x48, 0, 0x48, true},
        {0x48, LeftAltPressed | LeftCtrlPressed, 0x98, true},  // Alt decides first
        {0x1E, LeftCtrlPressed | ShiftPressed, 0x1E, true},
    };
    for (const Case& c : cases) {
        const ExtendedKey key = RemapScanCode(c.scan, c.state);
        EXPECT_EQ(key.code, c.code) << std::hex << c.scan << " " << c.state;
        EXPECT_EQ(key.special, c.special) << std::hex << c.scan << " " << c.state;
    }
}

}  // namespace
