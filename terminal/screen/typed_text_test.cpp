/*
 * Checks how typed bytes become kept characters, how many columns a text takes, and what is masked
 * for display. The typing cases run through one helper that feeds a TypedText byte by byte, as a
 * key reader would, and compares only the final text. Shift-JIS and EUC-JP bytes are written in
 * hex, while kanji written directly count as UTF-8, so this source must stay UTF-8.
 */
#include "typed_text.h"

#include <gtest/gtest.h>

namespace {

const OutputCharset EucJp{"EUC-JP"};

std::string Typed(const OutputCharset& charset, std::string_view bytes, std::size_t cap = 16) {
    TypedText text(charset, cap);
    for (char byte : bytes) {
        // 0x7F can stand for Backspace because no multibyte character in the three charset
        // families contains it.
        if (byte == '\x7f') {
            text.EraseCharacter();
        } else {
            text.Type(static_cast<std::uint8_t>(byte));
        }
    }
    return text.Text();
}

// A hex escape swallows every hex digit after it, so a literal is split where a digit follows, as
// in "\x9f" "1".
struct TypingCase {
    const char* what;
    OutputCharset charset;
    std::string keys;  // \x7f erases a character
    std::string shown;
};

class Typing : public testing::TestWithParam<TypingCase> {};

// In the case of 88 9F then 1, the first erase takes the 1 and the second must take both kanji
// bytes. 9F alone could pass for a first byte, so a search from the end would leave 88 behind.
TEST_P(Typing, KeepsOnlyWholePrintableCharacters) {
    EXPECT_EQ(Typed(GetParam().charset, GetParam().keys), GetParam().shown) << GetParam().what;
}

// 夏 is E5 A4 8F in UTF-8, 89 C4 in Shift-JIS, B2 C6 in EUC-JP; 亜 is 88 9F in Shift-JIS.
INSTANTIATE_TEST_SUITE_P(
    Charsets, Typing,
    testing::Values(
        TypingCase{"utf-8 kanji erased whole", OutputCharset::Utf8, "1551夏\x7F夏", "1551夏"},
        TypingCase{"shift-jis kanji erased whole", OutputCharset::ShiftJis,
                   "1551\x89\xc4\x7f\x89\xc4", "1551\x89\xc4"},
        TypingCase{"euc-jp kanji erased whole", EucJp, "g1551\xb2\xc6\x7f\xb2\xc6",
                   "g1551\xb2\xc6"},
        TypingCase{"shift-jis second byte that looks like a first", OutputCharset::ShiftJis,
                   "1570\x88\x9f"
                   "1\x7f\x7f",
                   "1570"},
        TypingCase{"euc-jp half-width kana and JIS X 0212", EucJp, "\x8e\xb1\x8f\xb0\xa1\x7f",
                   "\x8e\xb1"},
        TypingCase{"C0 controls and DEL never kept", OutputCharset::Utf8, "a\x01\x1b[b\tc", "a[bc"},
        TypingCase{"C1 control U+009B in UTF-8", OutputCharset::Utf8, "\xc2\x9bH", "H"},
        TypingCase{"bidirectional controls in UTF-8", OutputCharset::Utf8,
                   "a\xe2\x80\xae\xd8\x9c\xe2\x81\xa6z", "az"},
        TypingCase{"stray continuation and overlong forms", OutputCharset::Utf8,
                   "\x80\xc0\xaf\xe0\x80\xaf"
                   "1",
                   "1"},
        TypingCase{"a broken character's next byte starts afresh", OutputCharset::Utf8,
                   "\xe5\xa4"
                   "1\xe5",
                   "1"},
        TypingCase{"shift-jis lead before a digit", OutputCharset::ShiftJis,
                   "\x89"
                   "1",
                   "1"},
        TypingCase{"euc-jp bytes that form nothing", EucJp, "\xa1\x31\x8e\xe0x", "1x"},
        TypingCase{"other charsets take ASCII alone", OutputCharset{"GB18030"},
                   "15\xb4\xba"
                   "70",
                   "1570"},
        TypingCase{"erase on nothing", OutputCharset::Utf8,
                   "\x7f\x7f"
                   "1",
                   "1"}));

TEST(TypedTextCap, NeverCutsACharacter) {
    std::string summers;
    // Six characters of three bytes make 18, over the cap of 16: five fit in 15, and the sixth is
    // dropped whole although one byte is still free.
    for (int i = 0; i < 6; ++i) summers += "夏";
    EXPECT_EQ(Typed(OutputCharset::Utf8, summers), summers.substr(0, 15));
    EXPECT_EQ(Typed(OutputCharset::ShiftJis, "123456789012345\x89\xc4"), "123456789012345");
    // A character that does not fit leaves room for a shorter one after it.
    EXPECT_EQ(Typed(OutputCharset::ShiftJis,
                    "123456789012345\x89\xc4"
                    "6"),
              "1234567890123456");
}

TEST(TextColumns, CountsWhatATerminalShows) {
    EXPECT_EQ(TextColumns("1570年", OutputCharset::Utf8), 6U);
    // U+2192 falls in the range from U+2000 to U+2E7F, which is counted narrow.
    EXPECT_EQ(TextColumns("→", OutputCharset::Utf8), 1U);  // an arrow is narrow
    EXPECT_EQ(TextColumns("1570\x94\x4e", OutputCharset::ShiftJis), 6U);
    // Four digits, a two-column kanji, a one-column kana and a two-column JIS X 0212 character: 4
    // + 2 + 1 + 2 = 9 columns from 11 bytes.
    EXPECT_EQ(TextColumns("1570\xc7\xaf\x8e\xb1\x8f\xb0\xa1", EucJp), 9U);
}

TEST(PrintableUtf8, WritesControlsAndBrokenBytesAsQuestionMarks) {
    // E2 80 AE is valid UTF-8 for U+202E, so its three bytes give a single mark.
    EXPECT_EQ(PrintableUtf8("TURN\xe2\x80\xae"
                            "NIB.exe"),
              "TURN?NIB.exe");
    EXPECT_EQ(PrintableUtf8("a\xd8\x9c"
                            "b\xc2\x9b"
                            "c\x1b"
                            "d"),
              "a?b?c?d");
    // Here no whole character forms, so each byte gets its own mark: FF begins nothing, E5 lacks
    // its third byte, and A4 cannot come first.
    EXPECT_EQ(PrintableUtf8("\xff\xe5\xa4"), "???");
    EXPECT_EQ(PrintableUtf8("夏の陣.BIN"), "夏の陣.BIN");
}

}  // namespace
