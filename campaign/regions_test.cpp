/*
 * Checks that the regions split the provinces without gap or overlap, that the colour counts taken
 * region by region add up to those of the whole map, and that a player's colour is read and
 * applied to a set of changes. The region tests go through ProvincesOf and RegionOf in both
 * directions, so the two lookups must agree. The PlayerColor tests use no region.
 */
#include "regions.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "player_color.h"
#include "province_names.h"
#include "screen_control.h"

namespace {

// Looks a province up by its exact English name. An unknown name is recorded as a failure without
// stopping the test, and the caller goes on with province 0, so the comparison after it means
// nothing.
std::uint8_t Named(std::string_view english) {
    for (std::uint8_t province = 0; province < ProvinceCount; ++province) {
        if (ProvinceEnglishName(province) == english) return province;
    }
    ADD_FAILURE() << english;
    return 0;
}

TEST(Regions, EveryProvinceInOneCircuitAndSplitProvincesTogether) {
    std::set<std::uint8_t> seen;
    for (Region region : Regions) {
        for (std::uint8_t province : ProvincesOf(region)) {
            EXPECT_EQ(RegionOf(province), region);
            // insert gives false for a province already seen, so one that is in two regions fails
            // here; the size check after the loop finds one that is in none.
            EXPECT_TRUE(seen.insert(province).second) << int{province};
        }
    }
    EXPECT_EQ(seen.size(), ProvinceCount);
    const struct {
        const char* province;
        Region region;
    } cases[] = {
        {"Yamashiro", Region::Kinai},
        {"Settsu", Region::Kinai},
        {"Kita-Mutsu", Region::Tosando},
        {"Minami-Dewa", Region::Tosando},
        {"Kita-Omi", Region::Tosando},
        {"Minami-Shinano", Region::Tosando},
        {"Iga", Region::Tokaido},
        {"Awa (Chiba)", Region::Tokaido},
        {"Awa (Tokushima)", Region::Nankaido},
        {"Kii", Region::Nankaido},
        {"Tanba", Region::Sanindo},
        {"Wakasa", Region::Hokurikudo},
        {"Harima", Region::Sanyodo},
        {"Satsuma", Region::Saikaido},
    };
    for (const auto& test : cases)
        EXPECT_EQ(RegionOf(Named(test.province)), test.region) << test.province;
}

TEST(Regions, CountsAddUpToTheWholeMap) {
    // The fixed seed gives the same 20 maps on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        ProvinceColors colors;
        for (std::uint8_t& color : colors) color = std::array{Blue, Yellow, White}[random() % 3];
        ColorCounts total;
        for (Region region : Regions) {
            const ColorCounts counts = CountRegionColors(colors, region);
            // With each province in one of the three colours, a sum below the region's size means
            // one was skipped.
            EXPECT_EQ(counts.blue + counts.yellow + counts.white,
                      static_cast<int>(ProvincesOf(region).size()));
            total.blue += counts.blue;
            total.yellow += counts.yellow;
            total.white += counts.white;
        }
        EXPECT_EQ(total, CountColors(colors));
    }
}

TEST(PlayerColor, WordsInEveryCharsetAndNothingElse) {
    const struct {
        const char* word;
        std::optional<std::uint8_t> color;
    } cases[] = {
        {"blue", Blue},        {"Yellow", Yellow},         {"WHITE", White},
        {"青", Blue},          {"\x89\xA9", Yellow},       {"\xC7\xF2", White},
        {"", std::nullopt},    {"blu", std::nullopt},      {"blue ", std::nullopt},
        {"red", std::nullopt}, {"\xE9\x9D", std::nullopt},
    };
    // Letter case does not matter, but the word must match whole: "blu" and "blue " with its
    // trailing space both give nullopt.
    for (const auto& test : cases) EXPECT_EQ(ParsePlayerColor(test.word), test.color) << test.word;
}

TEST(PlayerColor, GainsAndLossesOfAChange) {
    const ProvinceChange changes[] = {{1, Blue, Yellow}, {2, Yellow, White}, {3, White, Blue}};
    // For yellow, province 1 comes in and 2 goes out; 3 goes from white to blue and is in neither
    // list.
    EXPECT_EQ(SplitForPlayer(changes, Yellow), (GainsAndLosses{{1}, {2}}));
    EXPECT_EQ(SplitForPlayer(changes, Blue), (GainsAndLosses{{3}, {1}}));
}

}  // namespace
