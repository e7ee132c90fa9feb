#include "province_raster.h"

#include <algorithm>
#include <cmath>

namespace {

// The cells, of `count` along a line at `scale` cells a grid unit, whose centres lie in
// [lower, upper): half-open, so that a centre on an edge's end counts once.
struct CellSpan {
    int first;
    int last;  // inclusive; below `first` where there is none
};
CellSpan CentresWithin(double lower, double upper, double scale, int count) {
    return {std::max(0, static_cast<int>(std::ceil(lower * scale - 0.5))),
            std::min(count - 1, static_cast<int>(std::ceil(upper * scale - 0.5)) - 1)};
}

// Fills, on each row of `raster`, the cells whose centres lie inside `rings` (even-odd), from
// the crossings of each row's centre line with the rings' edges: each edge put on the rows it
// spans, so an edge costs its rows rather than every row.
void Fill(ProvinceRaster& raster, const std::vector<Ring>& rings, std::int8_t value) {
    const double xScale = double(raster.width) / MapGridWidth;
    const double yScale = double(raster.height) / MapGridHeight();
    std::vector<std::vector<double>> crossings(static_cast<std::size_t>(raster.height));
    for (const Ring& ring : rings) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const GridPoint a = ring[i];
            const GridPoint b = ring[(i + 1) % ring.size()];
            if (a.y == b.y) continue;
            const CellSpan rows =
                CentresWithin(std::min(a.y, b.y), std::max(a.y, b.y), yScale, raster.height);
            for (int row = rows.first; row <= rows.last; ++row) {
                const double y = (row + 0.5) / yScale;
                crossings[static_cast<std::size_t>(row)].push_back(a.x + (y - a.y) * (b.x - a.x) /
                                                                             double(b.y - a.y));
            }
        }
    }
    for (int row = 0; row < raster.height; ++row) {
        std::vector<double>& across = crossings[static_cast<std::size_t>(row)];
        std::sort(across.begin(), across.end());
        for (std::size_t i = 0; i + 1 < across.size(); i += 2) {
            const CellSpan columns = CentresWithin(across[i], across[i + 1], xScale, raster.width);
            for (int column = columns.first; column <= columns.last; ++column) {
                raster.cells[static_cast<std::size_t>(row * raster.width + column)] = value;
            }
        }
    }
}

}  // namespace

GridPoint ProvinceRaster::CellOf(GridPoint point) const {
    return {std::clamp(point.x * width / MapGridWidth, 0, width - 1),
            std::clamp(point.y * height / MapGridHeight(), 0, height - 1)};
}

ProvinceRaster RasterizeProvinces(int width, int height) {
    ProvinceRaster raster{
        width, height,
        std::vector<std::int8_t>(static_cast<std::size_t>(width * height), RasterSea)};
    for (std::size_t island = 0; island < IslandCount(); ++island) {
        Fill(raster, IslandRings(island), RasterIsland);
    }
    std::vector<bool> shown(ProvinceCount, false);
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
        Fill(raster, ProvinceRings(p), static_cast<std::int8_t>(p));
    }
    for (const std::int8_t cell : raster.cells) {
        if (cell >= 0) shown[static_cast<std::size_t>(cell)] = true;
    }
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
        if (shown[p]) continue;
        const GridPoint cell = raster.CellOf(ProvinceLabelPoint(p));
        raster.cells[static_cast<std::size_t>(cell.y * width + cell.x)] =
            static_cast<std::int8_t>(p);
    }
    return raster;
}
