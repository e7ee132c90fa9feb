/*
 * Checks FindProvinces against the province names themselves and against a table of typed texts.
 * The table's provinces are looked up by English name through Named, so its cases do not depend on
 * index numbers. Two regions are checked by size alone, Kinai and San'indo province by province.
 */
#include "province_search.h"

#include <gtest/gtest.h>

#include "province_names.h"
#include "turn_record.h"

namespace {

using Found = std::vector<std::uint8_t>;

std::uint8_t Named(std::string_view english) {
    for (std::uint8_t province = 0; province < ProvinceCount; ++province) {
        if (ProvinceEnglishName(province) == english) return province;
    }
    // ASSERT macros need a void function, so a name that is not found is recorded as a failure and
    // the case goes on with province 0.
    ADD_FAILURE() << "no province " << english;
    return 0;
}

TEST(FindProvinces, EveryNameFindsItsProvinceAlone) {
    for (std::uint8_t province = 0; province < ProvinceCount; ++province) {
        const std::string english(ProvinceEnglishName(province));
        // A name of several words is found alone through its joined form: "Awa (Chiba)" becomes
        // "awachiba", which the other Awa does not have.
        EXPECT_EQ(FindProvinces(english), Found{province}) << english;
    }
}

TEST(FindProvinces, ARegionsNameFindsAllItsProvinces) {
    EXPECT_EQ(FindProvinces("Tōkaidō").size(), 14U);
    EXPECT_EQ(FindProvinces("SAIKAIDO").size(), 9U);
}

TEST(FindProvinces, AsPlayersTypeThem) {
    const struct {
        std::string typed;
        Found found;
    } cases[] = {
        {"尾張", {Named("Owari")}},
        {"  owari ", {Named("Owari")}},
        {"Tōtōmi", {Named("Totomi")}},
        {"kita omi", {Named("Kita-Omi")}},
        {"KITAOMI", {Named("Kita-Omi")}},
        {"Omi", {Named("Kita-Omi"), Named("Minami-Omi")}},
        {"Ōmi", {Named("Kita-Omi"), Named("Minami-Omi")}},
        {"Dewa", {Named("Kita-Dewa"), Named("Minami-Dewa")}},
        {"mutsu", {Named("Kita-Mutsu"), Named("Naka-Mutsu"), Named("Minami-Mutsu")}},
        {"Awa", {Named("Awa (Chiba)"), Named("Awa (Tokushima)")}},
        {"awa tokushima", {Named("Awa (Tokushima)")}},
        {"Owa", {Named("Owari")}},
        {"越", {Named("Etchu"), Named("Echigo"), Named("Echizen")}},
        {"近江", {Named("Kita-Omi"), Named("Minami-Omi")}},
        {"畿内",  // 畿内
         {Named("Yamashiro"), Named("Settsu"), Named("Kawachi"), Named("Izumi"), Named("Yamato")}},
        {"kinai",
         {Named("Yamashiro"), Named("Settsu"), Named("Kawachi"), Named("Izumi"), Named("Yamato")}},
        {"San'indo",
         {Named("Tanba"), Named("Tango"), Named("Tajima"), Named("Inaba"), Named("Hoki"),
          Named("Izumo"), Named("Iwami")}},
        {"Edo", {}},
        {"", {}},
        {"   ", {}},
    };
    for (const auto& c : cases) {
        Found sorted = FindProvinces(c.typed);
        Found expected = c.found;
        // Both sides are sorted, so the order of the finds is not tested; a region's provinces
        // come in the order of ProvincesOf.
        std::sort(sorted.begin(), sorted.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sorted, expected) << c.typed;
    }
}

}  // namespace
