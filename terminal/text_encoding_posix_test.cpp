/*
 * Checks which output charset follows from the three locale variables. Each Set call writes or
 * removes all three, so no value carries over from the step before, and TearDown removes them
 * after the test.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "text_encoding.h"

namespace {

class LocaleEnvironment : public testing::Test {
  protected:
    void TearDown() override {
        for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) unsetenv(name);
    }
    static void Set(const char* all, const char* ctype, const char* lang) {
        const std::pair<const char*, const char*> values[] = {
            {"LC_ALL", all}, {"LC_CTYPE", ctype}, {"LANG", lang}};
        for (const auto& [name, value] : values) {
            // Null removes the variable, while "" leaves it set but empty; the choice has to skip
            // both.
            if (value == nullptr) {
                unsetenv(name);
            } else {
                setenv(name, value, 1);
            }
        }
    }
};

// Every name here carries its codeset, so the locales need not be installed. EUC-JP is Japanese
// too, but not Shift-JIS, so it gets UTF-8.
TEST_F(LocaleEnvironment, UsualPrecedenceAndUninstalledLocalesBySuffix) {
    Set("ja_JP.SJIS", "C.UTF-8", "C.UTF-8");
    EXPECT_EQ(ChooseOutputCharset(), OutputCharset::ShiftJis);
    Set(nullptr, "ja_JP.CP932", "C.UTF-8");
    EXPECT_EQ(ChooseOutputCharset(), OutputCharset::ShiftJis);
    Set("", "", "ja_JP.Shift_JIS");
    EXPECT_EQ(ChooseOutputCharset(), OutputCharset::ShiftJis);
    Set("C.UTF-8", "ja_JP.SJIS", nullptr);
    EXPECT_EQ(ChooseOutputCharset(), OutputCharset::Utf8);
    Set(nullptr, nullptr, nullptr);
    EXPECT_EQ(ChooseOutputCharset(), OutputCharset::Utf8);
    Set("ja_JP.eucJP", nullptr, nullptr);
    EXPECT_EQ(ChooseOutputCharset(), OutputCharset::Utf8);
}

}  // namespace
