/*
 * Feeds byte strings to TerminalAnswers and checks how it separates the terminal's answers from
 * typed keys, then tries the two readers of colour text by themselves. The stream tests start from
 * Read, which hands back the filter as the last byte left it, so a test can drain it, expire it or
 * feed it further. A device-attributes answer ending in c completes the filter; a colour answer
 * alone does not.
 */
#include "terminal_answers.h"

#include <gtest/gtest.h>

namespace {

TerminalAnswers Read(std::string_view bytes) {
    TerminalAnswers answers;
    for (const char byte : bytes) answers.Feed(static_cast<std::uint8_t>(byte));
    return answers;
}

TEST(TerminalAnswers, LightAndDarkBackgroundsEndedEitherWay) {
    const struct {
        const char* bytes;
        // Empty means that no colour was reported, which differs from false, a dark background.
        std::optional<bool> light;
    } cases[] = {
        {"\x1B]11;rgb:ffff/ffff/ffff\x1B\\\x1B[?64;1;2c", true},  // xterm, white, ST
        {"\x1B]11;rgb:0000/0000/0000\x07\x1B[?62c", false},       // black, BEL
        {"\x1B]11;rgb:fd/f6/e3\x1B\\\x1B[?1;2c", true},           // solarized light, 2 digits
        {"\x1B]11;rgb:2e2e/3434/3636\x1B\\\x1B[?6c", false},      // a dark grey
        {"\x1B[?1;2c", std::nullopt},                             // DA1 only
    };
    for (const auto& c : cases) {
        TerminalAnswers answers = Read(c.bytes);
        EXPECT_TRUE(answers.Complete()) << c.bytes;
        EXPECT_EQ(answers.LightBackground(), c.light) << c.bytes;
        EXPECT_EQ(answers.TakeKeys(), "") << c.bytes;
        EXPECT_EQ(answers.PendingTimeout(), std::nullopt) << c.bytes;
    }
}

// Keys typed while the answers come are kept for the key reader, Alt keys and arrows whole,
// in the order they were typed.
TEST(TerminalAnswers, KeysAroundTheAnswersComeOutInOrder) {
    // Literals break after \x1B where a hex digit follows, since a hex escape takes in all the hex
    // digits after it: \x1Bd would be one oversized character, not ESC and d.
    const struct {
        const char* name;
        std::string bytes;
        std::string keys;
    } cases[] = {
        {"space, arrow, letter, Alt+d",
         " \x1B[A\x1B]11;rgb:ffff/ffff/ffff\x07q\x1B"
         "d\x1B[?6c",
         " \x1B[Aq\x1B"
         "d"},
        {"Alt+] then a letter", "\x1B]x\x1B[?6c", "\x1B]x"},
        {"Alt+] then digits that are no answer", "\x1B]12;\x1B[?6c", "\x1B]12;"},
        {"Alt+Esc and an arrow", "\x1B\x1B[B\x1B[?6c", "\x1B\x1B[B"},
        {"Insert, a CSI key that is no answer", "\x1B[2~\x1B[?6c", "\x1B[2~"},
        {"a broken DA1 is a key", "\x1B[?6x\x1B[?6c", "\x1B[?6x"},
        {"an answer cut by a new ESC",
         "\x1B]11;rgb:f\x1B"
         "a\x1B[?6c",
         "\x1B"
         "a"},
    };
    for (const auto& c : cases) {
        TerminalAnswers answers = Read(c.bytes);
        EXPECT_TRUE(answers.Complete()) << c.name;
        EXPECT_EQ(answers.TakeKeys(), c.keys) << c.name;
        EXPECT_EQ(answers.TakeKeys(), "") << c.name;
    }
}

// A lone key held because it starts like an answer comes out once the wait runs out; a
// started answer that breaks off is no key and is dropped.
TEST(TerminalAnswers, HeldBytesWaitAShortTimeForKeysALongerOneForAnswers) {
    // Each of these may still be a key by itself, such as Esc or Alt+], so the wait is the short
    // one.
    for (const char* key : {"\x1B", "\x1B]", "\x1B]1", "\x1B["}) {
        TerminalAnswers answers = Read(key);
        EXPECT_EQ(answers.TakeKeys(), "") << key;
        EXPECT_EQ(answers.PendingTimeout(), std::chrono::milliseconds(50)) << key;
        answers.Expire();
        EXPECT_EQ(answers.TakeKeys(), key);
        EXPECT_EQ(answers.PendingTimeout(), std::nullopt);
    }
    for (const char* answer :
         {"\x1B]11;", "\x1B]11;rgb:ff", "\x1B]11;rgb:ff/ff/ff\x1B", "\x1B[?", "\x1B[?64;1"}) {
        TerminalAnswers answers = Read(answer);
        EXPECT_EQ(answers.PendingTimeout(), std::chrono::milliseconds(500)) << answer;
        answers.Expire();
        EXPECT_EQ(answers.TakeKeys(), "") << answer;
        EXPECT_FALSE(answers.Complete());
    }
}

// The background may come long after the first screen; until DA1 the filter stays.
TEST(TerminalAnswers, NothingCompleteUntilTheDeviceAttributes) {
    TerminalAnswers answers = Read("\x1B]11;rgb:ffff/ffff/ffff\x1B\\\x1B[?6");
    EXPECT_FALSE(answers.Complete());
    EXPECT_EQ(answers.LightBackground(), true);
    answers.Feed('c');
    EXPECT_TRUE(answers.Complete());
}

TEST(IsLightColour, ChannelsOfOneToFourDigitsAndNothingElse) {
    // A channel is measured against its own width: a single f is as full as ffff.
    EXPECT_EQ(IsLightColour("rgb:f/f/f"), true);
    EXPECT_EQ(IsLightColour("rgb:fff/fff/fff"), true);
    EXPECT_EQ(IsLightColour("rgb:0000/8000/0000"), false);  // green at half: luminance 0.36
    // Twice the green of the case above gives about 0.72, so the two hold the threshold between
    // them.
    EXPECT_EQ(IsLightColour("rgb:0000/ffff/0000"), true);
    for (const char* broken : {"", "rgb:", "rgb:ff/ff", "rgb:ff/ff/ff/ff", "rgb:fffff/0/0",
                               "rgb:zz/00/00", "cmy:0/0/0", "rgb:/ff/ff"}) {
        EXPECT_EQ(IsLightColour(broken), std::nullopt) << broken;
    }
}

TEST(LightBackgroundFromColorFgBg, TheLastNumberIsTheBackground) {
    // Not a plain threshold: 7 is light, 8 dark and 9 light again. A lone number has no background
    // part, and 16 gives no answer.
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"15;0", false},
        {"0;15", true},
        {"0;default;15", true},
        {"7;8", false},
        {"0;7", true},
        {"0;9", true},
        {"15;default", std::nullopt},
        {"", std::nullopt},
        {"12", std::nullopt},
        {"0;16", std::nullopt},
    };
    for (const auto& [value, light] : cases) {
        EXPECT_EQ(LightBackgroundFromColorFgBg(value), light) << value;
    }
    // std::getenv returns null for an unset variable, and that pointer may be passed straight in.
    EXPECT_EQ(LightBackgroundFromColorFgBg(nullptr), std::nullopt);
}

}  // namespace
