// Japan's provinces as a raster: what a province shows in each cell of a grid `width` by
// `height` laid over the map (province_shapes.h), as the terminal's half blocks draw it.
#pragma once

#include <cstdint>
#include <vector>

#include "province_shapes.h"

inline constexpr std::int8_t RasterSea = -1;
inline constexpr std::int8_t RasterIsland = -2;  // land the history leaves out

struct ProvinceRaster {
    int width;
    int height;
    std::vector<std::int8_t> cells;  // row by row: a province's index, RasterSea or RasterIsland

    std::int8_t At(int x, int y) const { return cells[static_cast<std::size_t>(y * width + x)]; }
    // The cell a point of the map's grid falls in.
    GridPoint CellOf(GridPoint point) const;
};

// Each cell is what its centre lies in, by the even-odd rule; a province too small to hold a
// cell's centre still shows, in the cell of its label point, so that every province is seen.
ProvinceRaster RasterizeProvinces(int width, int height);
