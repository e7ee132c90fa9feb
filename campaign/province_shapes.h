// Japan as it is: the 67 provinces in their real shapes and the five islands the history
// leaves out, on one grid (MapGridWidth units wide, north up, Lambert conformal conic), from
// open data under CC BY-SA 4.0 (campaign/map/, its credit in MapCreditWords). The one map
// drawing every view reads: the page's map, the pictures, the terminal's half blocks.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "turn_record.h"
#include "words.h"

inline constexpr int MapGridWidth = 2000;
int MapGridHeight();

struct GridPoint {
    int x;
    int y;
    bool operator==(const GridPoint&) const = default;
};

using Ring = std::vector<GridPoint>;  // closed: the last point joins the first

// A province's rings: its outlines and its holes (lakes), in any order; draw them with the
// even-odd rule.
std::vector<Ring> ProvinceRings(std::uint8_t province);
// The same as SVG path data in grid units ("M1811 120l3 -2...z").
std::string ProvincePath(std::uint8_t province);
// A point inside the province where its name goes.
GridPoint ProvinceLabelPoint(std::uint8_t province);

// The smallest box that holds the province: what a view measures a name's room by.
struct GridBox {
    int left;
    int top;
    int right;
    int bottom;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};
GridBox ProvinceBox(std::uint8_t province);

// 佐渡, 淡路, 隠岐, 対馬 and 壱岐: land the history does not hold, drawn grey.
std::size_t IslandCount();
std::vector<Ring> IslandRings(std::size_t island);
std::string IslandPath(std::size_t island);

// The provinces whose shapes share a border, each pair once, the lower index first, in order.
std::vector<std::pair<std::uint8_t, std::uint8_t>> ProvinceNeighbours();

// The credit that goes with every map drawn from the data.
Words MapCreditWords();
