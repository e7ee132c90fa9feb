#include "province_map.h"

namespace {

constexpr int Sea = -1;

// The map as it is drawn, province indexes in place, each row west to east. Drawn by hand
// so that it reads as Japan: Tohoku up the east edge, Kyushu bottom left across the strait
// from Nagato, Shikoku across the Inland Sea from Bingo and Bizen, west of Kii.
constexpr int Map[MapRows][MapColumns] = {
    // clang-format off
    {Sea, Sea, Sea, Sea, Sea, Sea, Sea, Sea,  3,  0, Sea},  // 北出羽 北陸奥
    {Sea, Sea, Sea, Sea, Sea, Sea, Sea, Sea,  4,  1, Sea},  // 南出羽 中陸奥
    {Sea, Sea, Sea, Sea, Sea, Sea, Sea, 26, 24,  2, Sea},  // 能登 越後 南陸奥
    {Sea, Sea, Sea, Sea, Sea, Sea, 27, 25, 10,  9,  5},    // 加賀 越中 上野 下野 常陸
    { 44,  43,  42,  41,  40,  28, 23, 21, 20, 11,  6},    // 出雲 伯耆 因幡 但馬 丹後 越前 飛騨 北信濃 甲斐 武蔵 下総
    { 45,  49,  47,  46,  34,  29, 18, 22, 14, 12,  7},    // 石見 備中 美作 播磨 丹波 若狭 美濃 南信濃 駿河 相模 上総
    { 51,  50,  48,  35,  33,  30, 17, 16, 15, 13,  8},    // 安芸 備後 備前 摂津 山城 北近江 尾張 三河 遠江 伊豆 安房
    { 52,  56,  55,  37,  36,  31, 19, Sea, Sea, Sea, Sea}, // 周防 伊予 讃岐 和泉 河内 南近江 伊勢
    { 53,  57,  54,  39,  38,  32, Sea, Sea, Sea, Sea, Sea}, // 長門 土佐 阿波 紀伊 大和 伊賀
    { 60,  58, Sea, Sea, Sea, Sea, Sea, Sea, Sea, Sea, Sea}, // 筑前 豊前
    { 62,  61,  59, Sea, Sea, Sea, Sea, Sea, Sea, Sea, Sea}, // 肥前 筑後 豊後
    {Sea,  63,  64, Sea, Sea, Sea, Sea, Sea, Sea, Sea, Sea}, // 肥後 日向
    {Sea,  66,  65, Sea, Sea, Sea, Sea, Sea, Sea, Sea, Sea}, // 薩摩 大隅
    // clang-format on
};

constexpr std::array<MapTile, ProvinceCount> TilesOf() {
    std::array<MapTile, ProvinceCount> tiles{};
    for (std::uint8_t row = 0; row < MapRows; ++row) {
        for (std::uint8_t column = 0; column < MapColumns; ++column) {
            if (Map[row][column] != Sea)
                tiles[static_cast<std::size_t>(Map[row][column])] = {column, row};
        }
    }
    return tiles;
}

constexpr int CountTiles() {
    int count = 0;
    for (const auto& row : Map) {
        for (int province : row) count += province != Sea;
    }
    return count;
}

static_assert(CountTiles() == ProvinceCount, "every province has one tile");

}  // namespace

const std::array<MapTile, ProvinceCount> ProvinceMapTiles = TilesOf();

int ProvinceAtTile(MapTile tile) {
    if (tile.column >= MapColumns || tile.row >= MapRows) return Sea;
    return Map[tile.row][tile.column];
}
