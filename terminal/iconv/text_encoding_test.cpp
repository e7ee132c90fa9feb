#include "text_encoding.h"

#include <gtest/gtest.h>

namespace {

// The converters are kept from one text to the next: a text that fails leaves nothing behind
// for the next, and charsets in turn each get their own.
TEST(EncodeText, EachTextWholeWhateverCameBefore) {
    const std::string spring = "\x8F\x74";                             // 春
    EXPECT_EQ(EncodeText("\x8F", OutputCharset::Utf8), std::nullopt);  // half a character
    EXPECT_EQ(EncodeText(spring, OutputCharset::Utf8), "春");
    EXPECT_EQ(EncodeText("\x85\x40", OutputCharset::Utf8), std::nullopt);  // unassigned
    EXPECT_EQ(EncodeText(spring, OutputCharset::Utf8), "春");
    EXPECT_EQ(EncodeText(spring, OutputCharset{"EUC-JP"}), "\xBD\xD5");
    EXPECT_EQ(EncodeText(spring, OutputCharset::Utf8), "春");
    EXPECT_EQ(EncodeText(spring, OutputCharset{"NO-SUCH-CHARSET"}), std::nullopt);
    EXPECT_EQ(EncodeText(spring, OutputCharset::Utf8), "春");
    // A charset with shift states: a text that fails after 春 leaves the converter in JIS X
    // 0208, and the next text must still begin by switching to it.
    const OutputCharset jis{"ISO-2022-JP"};
    EXPECT_EQ(EncodeText(spring + "\x85\x40", jis), std::nullopt);
    EXPECT_EQ(EncodeText(spring, jis), "\x1B$B=U\x1B(B");
}

}  // namespace
