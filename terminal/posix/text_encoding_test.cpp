/*
 * Checks how the output charset is chosen from the locale variables and how text is converted to a
 * charset. The choice reads the process's own environment, so the fixture records the variables
 * before a test and puts them back after it. Within a test, a Set call replaces all three
 * variables before the next expectation, so no value lingers from the step before. The conversion
 * test names its charsets outright and does without the fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "text_encoding.h"

namespace {

constexpr const char* LocaleVariables[] = {"LC_ALL", "LC_CTYPE", "LANG"};

// Each test sets the locale variables as it likes; the process gets its own back after.
class LocaleEnvironment : public testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : LocaleVariables) {
            const char* value = std::getenv(name);
            // Nullopt marks a variable that was unset, as distinct from one set to an empty
            // string, so that TearDown knows whether to set or unset it.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name, value->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }
    // Null removes a variable, while "" leaves it set but empty.
    static void Set(const char* all, const char* ctype, const char* lang) {
        const std::pair<const char*, const char*> values[] = {
            {"LC_ALL", all}, {"LC_CTYPE", ctype}, {"LANG", lang}};
        for (const auto& [name, value] : values) {
            if (value == nullptr) {
                unsetenv(name);
            } else {
                setenv(name, value, 1);
            }
        }
    }

  private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(LocaleEnvironment, UsualPrecedenceAndUninstalledLocalesBySuffix) {
    Set("ja_JP.SJIS", "C.UTF-8", "C.UTF-8");
    EXPECT_EQ(ChooseOutputCharset(), OutputCharset::ShiftJis);
    Set(nullptr, "ja_JP.CP932", "C.UTF-8");
    EXPECT_EQ(ChooseOutputCharset(), OutputCharset::ShiftJis);
    // Empty values are passed over like unset ones, so LANG decides here.
    Set("", "", "ja_JP.Shift_JIS");
    EXPECT_EQ(ChooseOutputCharset(), OutputCharset::ShiftJis);
    Set("C.UTF-8", "ja_JP.SJIS", nullptr);
    EXPECT_EQ(ChooseOutputCharset(), OutputCharset::Utf8);
    // With no variable set the name is empty, so setlocale is not asked, and UTF-8 is expected.
    Set(nullptr, nullptr, nullptr);
    EXPECT_EQ(ChooseOutputCharset(), OutputCharset::Utf8);
}

TEST_F(LocaleEnvironment, EveryJapaneseCodesetByItsLocaleName) {
    Set("ja_JP.eucJP", nullptr, nullptr);
    EXPECT_EQ(ChooseOutputCharset(), OutputCharset{"EUC-JP"});
    Set(nullptr, nullptr, "ja_JP.ujis");
    EXPECT_EQ(ChooseOutputCharset(), OutputCharset{"EUC-JP"});
    Set(nullptr, "ja_JP.PCK", nullptr);
    EXPECT_EQ(ChooseOutputCharset(), OutputCharset::ShiftJis);
    Set("zh_CN.GB18030", nullptr, nullptr);
    EXPECT_EQ(ChooseOutputCharset(), OutputCharset{"GB18030"});
}

// The converter itself, in the charsets a Japanese or Chinese terminal may show.
TEST(EncodeText, EucJpAndGb18030HoldTheTexts) {
    // The input is Shift_JIS: 8F 74 is the same character as BD D5 in EUC-JP and B4 BA in GB18030.
    const std::string spring = "\x8F\x74";  // 春
    EXPECT_EQ(EncodeText(spring, OutputCharset{"EUC-JP"}), "\xBD\xD5");
    EXPECT_EQ(EncodeText(spring, OutputCharset{"GB18030"}), "\xB4\xBA");
    // A charset that lacks the character and a charset name that is unknown both give nullopt.
    EXPECT_EQ(EncodeText(spring, OutputCharset{"ANSI_X3.4-1968"}), std::nullopt);
    EXPECT_EQ(EncodeText(spring, OutputCharset{"no-such-charset"}), std::nullopt);
}

}  // namespace
