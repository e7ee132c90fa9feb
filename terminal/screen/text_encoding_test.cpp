/*
 * Checks how codeset names are recognised and how Shift-JIS text comes out in another charset. The
 * name cases use the lookup tables alone, while the encoding cases run the platform's converter.
 * Japanese inputs are written as Shift-JIS byte escapes and the UTF-8 results as plain characters,
 * so this source and its compiled literals must be UTF-8.
 */
#include "text_encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(IsShiftJisCodeset, KnowsTheNamesInAnySpelling) {
    for (const char* name : {"Shift_JIS", "SHIFT-JIS", "shiftjis", "SJIS", "sjis", "CP932",
                             "cp-932", "Windows-31J", "WINDOWS31J", "MS_Kanji", "PCK"}) {
        EXPECT_TRUE(IsShiftJisCodeset(name)) << name;
    }
    for (const char* name : {"UTF-8", "EUC-JP", "ISO-2022-JP", "", "ANSI_X3.4-1968", "C"}) {
        EXPECT_FALSE(IsShiftJisCodeset(name)) << name;
    }
}

TEST(CodesetOfLocaleName, TakesThePartBetweenDotAndModifier) {
    EXPECT_EQ(CodesetOfLocaleName("ja_JP.SJIS"), "SJIS");
    EXPECT_EQ(CodesetOfLocaleName("ja_JP.Shift_JIS@cjk"), "Shift_JIS");
    EXPECT_EQ(CodesetOfLocaleName("ja_JP"), "");
    EXPECT_EQ(CodesetOfLocaleName("C"), "");
    EXPECT_EQ(CodesetOfLocaleName("C.UTF-8"), "UTF-8");
}

TEST(CharsetForCodeset, NamesLocalesUseEvenWhenNotInstalled) {
    const std::pair<const char*, OutputCharset> cases[] = {
        {"", OutputCharset::Utf8},
        {"UTF-8", OutputCharset::Utf8},
        {"utf8", OutputCharset::Utf8},
        {"SJIS", OutputCharset::ShiftJis},
        {"PCK", OutputCharset::ShiftJis},
        {"eucJP", OutputCharset{"EUC-JP"}},
        {"ujis", OutputCharset{"EUC-JP"}},
        {"EUC-JP", OutputCharset{"EUC-JP"}},
        {"GB18030", OutputCharset{"GB18030"}},
    };
    for (const auto& [codeset, charset] : cases) {
        EXPECT_EQ(CharsetForCodeset(codeset).codeset, charset.codeset) << codeset;
    }
}

TEST(EncodeText, ShiftJisPassesThroughAndUtf8KeepsTheCharacters) {
    const std::string spring = "\x8F\x74";                      // 春
    const std::string mixed = "Enter\x82\xC5\x8F\x49\x97\xB9";  // Enterで終了
    EXPECT_EQ(EncodeText(spring, OutputCharset::ShiftJis), spring);
    EXPECT_EQ(EncodeText(spring, OutputCharset::Utf8), "春");
    EXPECT_EQ(EncodeText(mixed, OutputCharset::Utf8), "Enterで終了");
    // The second byte of the first kanji is 5C, a backslash when read alone, so the pair must be
    // converted as one character.
    EXPECT_EQ(EncodeText("  \x94\x5C\x93\x6F", OutputCharset::Utf8), "  能登");
    // Some Shift-JIS tables turn 5C and 7E into a yen sign and an overline; here both must stay as
    // in ASCII.
    EXPECT_EQ(EncodeText("a\\b~", OutputCharset::Utf8), "a\\b~");
}

// A character the charset cannot hold (here, a code Shift-JIS leaves unassigned) is a '?', and
// the characters around it stay.
TEST(EncodeTextOrMarks, MarksOnlyWhatTheCharsetCannotHold) {
    EXPECT_EQ(EncodeTextOrMarks("1551\x94\x4E", OutputCharset::Utf8), "1551年");
    // The whole text fails to convert, so it goes character by character. 85 is a lead byte and
    // takes 40 with it, giving one mark; taken alone, 40 would come out as @.
    EXPECT_EQ(EncodeTextOrMarks("1551\x85\x40\x94\x4E \x8F\x74", OutputCharset::Utf8),
              "1551?年 春");
    // A lead byte at the end has no partner, so it is tried as a single byte.
    EXPECT_EQ(EncodeTextOrMarks("\x8F\x74\x85", OutputCharset::Utf8), "春?");
}

// Half-width katakana take one byte in Shift-JIS and three in UTF-8.
TEST(EncodeText, OutputThreeTimesTheInputConvertsWhole) {
    const std::string katakana(300, '\xB1');  // ｱ
    std::string expected;
    for (int i = 0; i < 300; ++i) expected += "ｱ";
    EXPECT_EQ(EncodeText(katakana, OutputCharset::Utf8), expected);
}

}  // namespace
