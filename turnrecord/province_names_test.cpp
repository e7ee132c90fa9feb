#include "province_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "turn_record.h"

namespace {

// Every name finds one province: in Japanese, and in English (the two Awa included).
TEST(ProvinceNames, EachNameIsOneProvincesAlone) {
    std::set<std::string> japanese;
    std::set<std::string> english;
    for (std::uint8_t province = 0; province < ProvinceCount; ++province) {
        EXPECT_TRUE(japanese.emplace(ProvinceName(province)).second) << int(province);
        EXPECT_TRUE(english.emplace(ProvinceEnglishName(province)).second)
            << ProvinceEnglishName(province);
    }
}

}  // namespace
