#include "province_raster.h"

#include <gtest/gtest.h>

#include "province_names.h"
#include "shape_testing.h"

namespace {

// What a cell's centre lies in, by the textbook test of every shape.
std::int8_t Expected(double x, double y) {
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
        if (Inside(ProvinceRings(p), x, y)) return static_cast<std::int8_t>(p);
    }
    for (std::size_t island = 0; island < IslandCount(); ++island) {
        if (Inside(IslandRings(island), x, y)) return RasterIsland;
    }
    return RasterSea;
}

// At the terminal's size and at one three times as fine, every cell is what its centre lies
// in, but for the provinces too small to hold a centre, which show at their label point.
TEST(ProvinceRaster, EachCellWhatItsCentreLiesInEveryProvinceSeen) {
    for (const auto& [width, height] : {std::pair{63, 64}, std::pair{189, 192}}) {
        SCOPED_TRACE(width);
        const ProvinceRaster raster = RasterizeProvinces(width, height);
        ASSERT_EQ(raster.cells.size(), static_cast<std::size_t>(width * height));
        std::vector<int> cells(ProvinceCount, 0);
        int differ = 0, islands = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::int8_t cell = raster.At(x, y);
                if (cell >= 0) ++cells[static_cast<std::size_t>(cell)];
                if (cell == RasterIsland) ++islands;
                const std::int8_t expected = Expected((x + 0.5) * MapGridWidth / width,
                                                      (y + 0.5) * MapGridHeight() / height);
                if (cell != expected) {
                    ++differ;
                    // Only a small province's own cell, at its label point.
                    ASSERT_GE(cell, 0) << x << " " << y;
                    EXPECT_EQ(raster.CellOf(ProvinceLabelPoint(static_cast<std::uint8_t>(cell))),
                              (GridPoint{x, y}));
                }
            }
        }
        for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
            EXPECT_GT(cells[p], 0) << ProvinceEnglishName(p);
        }
        EXPECT_LT(differ, 8);
        EXPECT_GT(islands, 0);
        // 北陸奥 larger than 山城, as the land is; the sea at the corner.
        EXPECT_GT(cells[0], 10 * cells[33]);
        EXPECT_EQ(raster.At(0, 0), RasterSea);
    }
}

}  // namespace
