#include "province_names.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include "turn_record.h"

namespace {

std::string ToUtf8(std::string_view shiftJis) {
    iconv_t converter = iconv_open("UTF-8", "CP932");
    std::string in(shiftJis);
    std::string out(64, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    out.resize(out.size() - outLeft);
    return out;
}

// The names as a reader of the province grid knows them, in grid order.
const char* const ExpectedNames[ProvinceCount] = {
    "北陸奥", "中陸奥", "南陸奥", "北出羽", "南出羽", "  常陸", "  下総", "  上総", "  安房",
    "  下野", "  上野", "  武蔵", "  相模", "  伊豆", "  駿河", "  遠江", "  三河", "  尾張",
    "  美濃", "  伊勢", "  甲斐", "北信濃", "南信濃", "  飛騨", "  越後", "  越中", "  能登",
    "  加賀", "  越前", "  若狭", "北近江", "南近江", "  伊賀", "  山城", "  丹波", "  摂津",
    "  河内", "  和泉", "  大和", "  紀伊", "  丹後", "  但馬", "  因幡", "  伯耆", "  出雲",
    "  石見", "  播磨", "  美作", "  備前", "  備中", "  備後", "  安芸", "  周防", "  長門",
    "  阿波", "  讃岐", "  伊予", "  土佐", "  豊前", "  豊後", "  筑前", "  筑後", "  肥前",
    "  肥後", "  日向", "  大隅", "  薩摩",
};

// The field's bytes, read as Shift-JIS, are the name; the width is checked where the table
// is built, so a short field cannot compile.
TEST(ProvinceName, EveryFieldIsTheRightName) {
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
        EXPECT_EQ(ToUtf8(ProvinceName(p)), ExpectedNames[p]) << int(p);
    }
}

TEST(ProvinceName, ExactBytesOfAPaddedAndAThreeKanjiName) {
    EXPECT_EQ(ProvinceName(5), std::string_view("  \x8F\xED\x97\xA4", 6));
    EXPECT_EQ(ProvinceName(0), std::string_view("\x96\x6B\x97\xA4\x89\x9C", 6));
    // A trail byte that is a backslash in ASCII must survive as it is.
    EXPECT_EQ(ProvinceName(26), std::string_view("  \x94\x5C\x93\x6F", 6));
}

}  // namespace
