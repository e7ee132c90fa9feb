#include "province_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

// The seat of each province's government (kokufu), or for a province the game divides the
// chief town of that part, in degrees north and east; by province index.
struct Place {
    const char* name;
    double latitude;
    double longitude;
};
constexpr Place Capitals[ProvinceCount] = {
    {"Kita-Mutsu (Sannohe)", 40.37, 141.26},
    {"Naka-Mutsu (Taga)", 38.31, 141.00},
    {"Minami-Mutsu (Koriyama)", 37.40, 140.38},
    {"Kita-Dewa (Akita)", 39.73, 140.09},
    {"Minami-Dewa (Sakata)", 38.92, 139.84},
    {"Hitachi (Ishioka)", 36.19, 140.27},
    {"Shimosa (Ichikawa)", 35.73, 139.91},
    {"Kazusa (Ichihara)", 35.50, 140.08},
    {"Awa (Tateyama)", 35.03, 139.85},
    {"Shimotsuke (Tochigi)", 36.36, 139.79},
    {"Kozuke (Maebashi)", 36.39, 139.06},
    {"Musashi (Fuchu)", 35.67, 139.48},
    {"Sagami (Hiratsuka)", 35.33, 139.35},
    {"Izu (Mishima)", 35.12, 138.92},
    {"Suruga (Shizuoka)", 34.97, 138.38},
    {"Totomi (Iwata)", 34.72, 137.85},
    {"Mikawa (Toyokawa)", 34.83, 137.38},
    {"Owari (Inazawa)", 35.25, 136.80},
    {"Mino (Tarui)", 35.37, 136.53},
    {"Ise (Suzuka)", 34.88, 136.58},
    {"Kai (Fuefuki)", 35.64, 138.64},
    {"Kita-Shinano (Nagano)", 36.65, 138.19},
    {"Minami-Shinano (Matsumoto)", 36.24, 137.97},
    {"Hida (Takayama)", 36.15, 137.25},
    {"Echigo (Joetsu)", 37.15, 138.24},
    {"Etchu (Takaoka)", 36.75, 137.02},
    {"Noto (Nanao)", 37.04, 136.97},
    {"Kaga (Komatsu)", 36.40, 136.45},
    {"Echizen (Takefu)", 35.90, 136.17},
    {"Wakasa (Obama)", 35.49, 135.75},
    {"Kita-Omi (Nagahama)", 35.38, 136.27},
    {"Minami-Omi (Otsu)", 34.97, 135.91},
    {"Iga (Iga)", 34.77, 136.13},
    {"Yamashiro (Kyoto)", 35.01, 135.77},
    {"Tanba (Kameoka)", 35.01, 135.58},
    {"Settsu (Osaka)", 34.69, 135.50},
    {"Kawachi (Kashiwara)", 34.57, 135.63},
    {"Izumi (Izumi)", 34.48, 135.42},
    {"Yamato (Kashihara)", 34.50, 135.79},
    {"Kii (Wakayama)", 34.23, 135.17},
    {"Tango (Miyazu)", 35.54, 135.19},
    {"Tajima (Toyooka)", 35.54, 134.82},
    {"Inaba (Tottori)", 35.50, 134.24},
    {"Hoki (Kurayoshi)", 35.43, 133.82},
    {"Izumo (Matsue)", 35.44, 133.06},
    {"Iwami (Hamada)", 34.90, 132.08},
    {"Harima (Himeji)", 34.82, 134.69},
    {"Mimasaka (Tsuyama)", 35.07, 134.00},
    {"Bizen (Okayama)", 34.66, 133.93},
    {"Bitchu (Soja)", 34.67, 133.75},
    {"Bingo (Fuchu)", 34.57, 133.24},
    {"Aki (Hiroshima)", 34.39, 132.46},
    {"Suo (Hofu)", 34.05, 131.56},
    {"Nagato (Shimonoseki)", 34.00, 130.98},
    {"Awa (Tokushima)", 34.07, 134.55},
    {"Sanuki (Sakaide)", 34.31, 133.86},
    {"Iyo (Imabari)", 34.07, 133.00},
    {"Tosa (Nankoku)", 33.58, 133.64},
    {"Buzen (Miyako)", 33.70, 130.98},
    {"Bungo (Oita)", 33.24, 131.61},
    {"Chikuzen (Dazaifu)", 33.51, 130.52},
    {"Chikugo (Kurume)", 33.32, 130.51},
    {"Hizen (Saga)", 33.25, 130.30},
    {"Higo (Kumamoto)", 32.80, 130.71},
    {"Hyuga (Saito)", 32.10, 131.40},
    {"Osumi (Kirishima)", 31.74, 130.76},
    {"Satsuma (Satsumasendai)", 31.81, 130.30},
};

struct Island {
    const char* name;
    std::uint8_t first;
    std::uint8_t last;
};
constexpr Island Islands[] = {{"Honshu", 0, 53}, {"Shikoku", 54, 57}, {"Kyushu", 58, 66}};

TEST(ProvinceMap, EveryProvinceHasATileOfItsOwnOnTheMap) {
    std::set<std::pair<int, int>> used;
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
        const MapTile tile = ProvinceMapTiles[p];
        EXPECT_LT(tile.column, MapColumns) << int(p);
        EXPECT_LT(tile.row, MapRows) << int(p);
        EXPECT_TRUE(used.insert({tile.column, tile.row}).second) << "shared tile, " << int(p);
        EXPECT_EQ(ProvinceAtTile(tile), p);
    }
    EXPECT_EQ(ProvinceAtTile({0, 0}), -1);
    EXPECT_EQ(ProvinceAtTile({MapColumns, 0}), -1);
    // The map uses its whole frame: a tile on every edge.
    auto any = [](auto predicate) {
        return std::any_of(ProvinceMapTiles.begin(), ProvinceMapTiles.end(), predicate);
    };
    EXPECT_TRUE(any([](MapTile t) { return t.row == 0; }));
    EXPECT_TRUE(any([](MapTile t) { return t.row == MapRows - 1; }));
    EXPECT_TRUE(any([](MapTile t) { return t.column == 0; }));
    EXPECT_TRUE(any([](MapTile t) { return t.column == MapColumns - 1; }));
}

// The capitals projected straight onto the grid, longitude to column and latitude to row:
// the westernmost on column 0, the easternmost on the last, the northernmost on row 0, the
// southernmost on the last row. Each tile lies within three cells of its capital.
TEST(ProvinceMap, EachTileLiesNearWhereItsCapitalProjects) {
    auto [west, east] =
        std::minmax_element(std::begin(Capitals), std::end(Capitals),
                            [](auto& a, auto& b) { return a.longitude < b.longitude; });
    auto [south, north] =
        std::minmax_element(std::begin(Capitals), std::end(Capitals),
                            [](auto& a, auto& b) { return a.latitude < b.latitude; });
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
        const Place& place = Capitals[p];
        const double column = (place.longitude - west->longitude) /
                              (east->longitude - west->longitude) * (MapColumns - 1);
        const double row = (north->latitude - place.latitude) /
                           (north->latitude - south->latitude) * (MapRows - 1);
        EXPECT_LE(std::abs(ProvinceMapTiles[p].column - column), 3.0) << place.name;
        EXPECT_LE(std::abs(ProvinceMapTiles[p].row - row), 3.0) << place.name;
    }
}

// Side by side or one above the other; a corner does not join two tiles.
bool Touch(MapTile a, MapTile b) {
    return std::abs(a.column - b.column) + std::abs(a.row - b.row) == 1;
}

TEST(ProvinceMap, EachIslandIsOnePieceOfLand) {
    for (const Island& island : Islands) {
        std::vector<std::uint8_t> reached = {island.first};
        for (std::size_t i = 0; i < reached.size(); ++i) {
            for (std::uint8_t p = island.first; p <= island.last; ++p) {
                if (std::find(reached.begin(), reached.end(), p) != reached.end()) continue;
                if (Touch(ProvinceMapTiles[reached[i]], ProvinceMapTiles[p])) reached.push_back(p);
            }
        }
        EXPECT_EQ(reached.size(), island.last - island.first + 1u) << island.name;
    }
}

// Neighbours that share a long border in the land itself share a side on the map; a few
// pairs of each region, where a grid cannot keep them all.
TEST(ProvinceMap, NeighboursOnTheLandAreNeighboursOnTheMap) {
    const std::pair<int, int> neighbours[] = {
        {0, 1},   {3, 4},   {2, 24},  {24, 10}, {10, 9},  {9, 5},   {5, 6},   {6, 7},   {7, 8},
        {11, 12}, {12, 13}, {14, 12}, {20, 11}, {21, 23}, {22, 18}, {18, 17}, {17, 16}, {16, 15},
        {26, 25}, {25, 21}, {27, 23}, {28, 29}, {30, 31}, {31, 19}, {33, 34}, {33, 36}, {36, 38},
        {38, 32}, {35, 46}, {37, 39}, {41, 42}, {43, 44}, {44, 45}, {47, 46}, {49, 50}, {51, 52},
        {52, 53}, {55, 56}, {54, 57}, {60, 58}, {60, 62}, {61, 59}, {63, 64}, {63, 66}, {65, 66},
    };
    for (auto [a, b] : neighbours) {
        EXPECT_TRUE(Touch(ProvinceMapTiles[a], ProvinceMapTiles[b])) << a << " and " << b;
    }
}

// Across each strait, the islands lie as they do: Shikoku south of the Chugoku coast and west
// of Kii, Kyushu south of Nagato. "South of" is a row below within a column either way; "west
// of" a column to the west within a row either way.
TEST(ProvinceMap, AcrossEachStraitTheIslandsLieAsTheyDo) {
    const auto south = [](int a, int b) {
        const MapTile lower = ProvinceMapTiles[a];
        const MapTile upper = ProvinceMapTiles[b];
        return lower.row > upper.row && std::abs(lower.column - upper.column) <= 1;
    };
    const auto west = [](int a, int b) {
        const MapTile left = ProvinceMapTiles[a];
        const MapTile right = ProvinceMapTiles[b];
        return left.column < right.column && std::abs(left.row - right.row) <= 1;
    };
    constexpr int Iyo = 56, Sanuki = 55, Awa = 54, Tosa = 57, Kii = 39, Aki = 51, Bingo = 50,
                  Bizen = 48, Bitchu = 49, Harima = 46, Buzen = 58, Nagato = 53;
    EXPECT_TRUE(south(Iyo, Aki) || south(Iyo, Bingo));
    EXPECT_TRUE(south(Sanuki, Bizen) || south(Sanuki, Bitchu));
    EXPECT_TRUE(west(Awa, Kii));
    EXPECT_TRUE(south(Buzen, Nagato));
    // Shikoku as a whole: below the coast from Bitchu to Harima, and Tosa south of Iyo.
    for (const int shikoku : {Iyo, Sanuki, Awa, Tosa}) {
        EXPECT_GT(ProvinceMapTiles[shikoku].row, ProvinceMapTiles[Harima].row) << shikoku;
        EXPECT_LE(ProvinceMapTiles[shikoku].column, ProvinceMapTiles[Harima].column) << shikoku;
    }
    EXPECT_TRUE(south(Tosa, Iyo));
}

}  // namespace
