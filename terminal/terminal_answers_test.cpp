/*
 * Feeds whole byte streams through TerminalAnswers and checks what was answered and what was left
 * for the key reader, then tries the two colour judgements on their own with valid and broken
 * texts. No terminal is needed, as the answers are spelled out as strings.
 */
#include "terminal_answers.h"

#include <gtest/gtest.h>

namespace {

// Takes one byte at a time, as Feed does, so the state has to carry over between the bytes of a
// sequence.
TerminalAnswers Read(std::string_view bytes) {
    TerminalAnswers answers;
    for (const char byte : bytes) answers.Feed(static_cast<std::uint8_t>(byte));
    return answers;
}

TEST(TerminalAnswers, LightAndDarkBackgroundsEndedEitherWay) {
    const struct {
        const char* bytes;
        std::optional<bool> light;
    } cases[] = {
        {"\x1B]11;rgb:ffff/ffff/ffff\x1B\\\x1B[?64;1;2c", true},  // xterm, white, ST
        {"\x1B]11;rgb:0000/0000/0000\x07\x1B[?62c", false},       // black, BEL
        {"\x1B]11;rgb:fd/f6/e3\x1B\\\x1B[?1;2c", true},           // solarized light, 2 digits
        {"\x1B]11;rgb:2e2e/3434/3636\x1B\\\x1B[?6c", false},      // a dark grey
        {"\x1B[?1;2c", std::nullopt},                             // DA1 only
    };
    // The device attributes end every case, so all are complete, even the one without a colour; an
    // empty Unanswered shows that no byte of an answer leaks out as a key.
    for (const auto& c : cases) {
        const TerminalAnswers answers = Read(c.bytes);
        EXPECT_TRUE(answers.Complete()) << c.bytes;
        EXPECT_EQ(answers.LightBackground(), c.light) << c.bytes;
        EXPECT_EQ(answers.Unanswered(), "") << c.bytes;
    }
}

// Keys typed while the answers come are kept for the key reader, Alt keys and arrows whole.
TEST(TerminalAnswers, KeysAroundTheAnswersAreKept) {
    // The literals are split before "d" because a hex escape takes every hex digit after it:
    // "\x1Bd" would be one escape, not ESC and a key.
    const TerminalAnswers answers = Read(
        " \x1B[A\x1B]11;rgb:ffff/ffff/ffff\x07q\x1B"
        "d\x1B[?6c");
    EXPECT_TRUE(answers.Complete());
    EXPECT_EQ(answers.LightBackground(), true);
    EXPECT_EQ(answers.Unanswered(),
              " \x1B[Aq\x1B"
              "d");
}

TEST(TerminalAnswers, NothingCompleteUntilTheDeviceAttributes) {
    // The last answer lacks its final 'c', so the colour is known while Complete is still false.
    TerminalAnswers answers = Read("\x1B]11;rgb:ffff/ffff/ffff\x1B\\\x1B[?6");
    EXPECT_FALSE(answers.Complete());
    EXPECT_EQ(answers.LightBackground(), true);
    // A key with ESC [ that is not the answer stays a key.
    answers = Read("\x1B[2~");
    // The byte after ESC [ is '2', not '?', and '~' (0x7E) is the last byte that can end a
    // sequence.
    EXPECT_FALSE(answers.Complete());
    EXPECT_EQ(answers.Unanswered(), "\x1B[2~");
}

TEST(IsLightColour, ChannelsOfOneToFourDigitsAndNothingElse) {
    EXPECT_EQ(IsLightColour("rgb:f/f/f"), true);
    EXPECT_EQ(IsLightColour("rgb:fff/fff/fff"), true);
    EXPECT_EQ(IsLightColour("rgb:0000/8000/0000"), false);  // green at half: luminance 0.36
    EXPECT_EQ(IsLightColour("rgb:0000/ffff/0000"), true);
    // Each text breaks another rule: no digits, a channel too few or too many, five digits,
    // letters that are not hex, another prefix, an empty first channel.
    for (const char* broken : {"", "rgb:", "rgb:ff/ff", "rgb:ff/ff/ff/ff", "rgb:fffff/0/0",
                               "rgb:zz/00/00", "cmy:0/0/0", "rgb:/ff/ff"}) {
        EXPECT_EQ(IsLightColour(broken), std::nullopt) << broken;
    }
}

// "12" is a valid number but has no ';', and "0;16" is one past the sixteen colours, so neither
// gives an answer.
TEST(LightBackgroundFromColorFgBg, TheLastNumberIsTheBackground) {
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
    // An unset variable, as getenv reports it.
    EXPECT_EQ(LightBackgroundFromColorFgBg(nullptr), std::nullopt);
}

}  // namespace
