/*
 * Unpacks the map's tables into rings of grid points, and makes paths, boxes and neighbours of
 * them. A shape is a run of rings, a ring a run of arc references, an arc a start point and its
 * steps; RingArcs and Walk follow these levels down, for provinces and islands alike. Neighbours
 * come from the references alone, so they rest on two provinces naming the same arc for a common
 * border.
 */
#include "province_shapes.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>

#include "catalogue.h"
#include "province_shapes_data.h"

namespace {

using namespace map_data;

std::vector<GridPoint> ArcPoints(std::size_t arc) {
    std::vector<GridPoint> points{{ArcStartX[arc], ArcStartY[arc]}};
    // ArcEnds holds one past each arc's last step, so an arc starts where the one before stopped:
    // with ends 3 and 5, arc 1 takes steps 3 and 4 and has three points.
    for (std::size_t step = arc == 0 ? 0 : ArcEnds[arc - 1]; step < ArcEnds[arc]; ++step) {
        points.push_back({points.back().x + StepX[step], points.back().y + StepY[step]});
    }
    return points;
}

std::size_t ArcOf(std::int16_t reference) {
    // A negative reference is an arc walked backwards. The complement marks it, as a minus sign
    // could not reverse arc 0: -1 is arc 0, -2 is arc 1.
    return static_cast<std::size_t>(reference >= 0 ? reference : ~reference);
}

struct ShapeTable {
    const std::int16_t* ringArcs;
    const std::uint16_t* ringEnds;
    const std::uint16_t* shapeEnds;
};

constexpr ShapeTable Provinces{ProvinceRingArcs, ProvinceRingEnds, ProvinceShapeEnds};
constexpr ShapeTable Islands{IslandRingArcs, IslandRingEnds, IslandShapeEnds};

// The arcs of each ring of shape `shape`.
std::vector<std::span<const std::int16_t>> RingArcs(const ShapeTable& table, std::size_t shape) {
    std::vector<std::span<const std::int16_t>> rings;
    const std::size_t first = shape == 0 ? 0 : table.shapeEnds[shape - 1];
    for (std::size_t ring = first; ring < table.shapeEnds[shape]; ++ring) {
        const std::size_t from = ring == 0 ? 0 : table.ringEnds[ring - 1];
        rings.emplace_back(table.ringArcs + from, table.ringEnds[ring] - from);
    }
    return rings;
}

// The arcs one after another, each beginning where the one before ends.
Ring Walk(std::span<const std::int16_t> arcs) {
    Ring ring;
    for (const std::int16_t reference : arcs) {
        std::vector<GridPoint> points = ArcPoints(ArcOf(reference));
        if (reference < 0) std::reverse(points.begin(), points.end());
        // An arc's first point is the last of the arc before, so only the first arc keeps it.
        ring.insert(ring.end(), points.begin() + (ring.empty() ? 0 : 1), points.end());
    }
    // A ring closes by itself, from its last point to its first, so the repeated start is dropped.
    if (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
    return ring;
}

std::vector<Ring> Rings(const ShapeTable& table, std::size_t shape) {
    std::vector<Ring> rings;
    for (const std::span<const std::int16_t> arcs : RingArcs(table, shape)) {
        rings.push_back(Walk(arcs));
    }
    return rings;
}

std::string PathOf(const std::vector<Ring>& rings) {
    std::string path;
    for (const Ring& ring : rings) {
        if (ring.empty()) continue;
        path += 'M' + std::to_string(ring[0].x) + ' ' + std::to_string(ring[0].y) + 'l';
        for (std::size_t i = 1; i < ring.size(); ++i) {
            const int dx = ring[i].x - ring[i - 1].x, dy = ring[i].y - ring[i - 1].y;
            // A minus sign parts two numbers without a space: points (10,5), (13,4), (12,6) give
            // "M10 5l3-1-1 2z".
            if (i > 1 && dx >= 0) path += ' ';
            path += std::to_string(dx);
            if (dy >= 0) path += ' ';
            path += std::to_string(dy);
        }
        path += 'z';
    }
    return path;
}

}  // namespace

int MapGridHeight() {
    return GridHeight;
}

std::vector<Ring> ProvinceRings(std::uint8_t province) {
    return Rings(Provinces, province);
}

std::string ProvincePath(std::uint8_t province) {
    return PathOf(ProvinceRings(province));
}

GridPoint ProvinceLabelPoint(std::uint8_t province) {
    return {LabelX[province], LabelY[province]};
}

GridBox ProvinceBox(std::uint8_t province) {
    // Starts inside out, so that the first point sets all four sides; right and bottom are the
    // largest coordinates themselves, not one past.
    GridBox box{MapGridWidth, MapGridHeight(), 0, 0};
    for (const Ring& ring : ProvinceRings(province)) {
        for (const GridPoint point : ring) {
            box.left = std::min(box.left, point.x);
            box.top = std::min(box.top, point.y);
            box.right = std::max(box.right, point.x);
            box.bottom = std::max(box.bottom, point.y);
        }
    }
    return box;
}

std::size_t IslandCount() {
    // Qualified, since the name alone would also mean this function.
    return map_data::IslandCount;
}

std::vector<Ring> IslandRings(std::size_t island) {
    return Rings(Islands, island);
}

std::string IslandPath(std::size_t island) {
    return PathOf(IslandRings(island));
}

std::vector<std::pair<std::uint8_t, std::uint8_t>> ProvinceNeighbours() {
    // Two provinces are neighbours where one arc is on the border of both.
    std::map<std::size_t, std::set<std::uint8_t>> sides;
    for (std::uint8_t province = 0; province < ProvinceCount; ++province) {
        for (const std::span<const std::int16_t> arcs : RingArcs(Provinces, province)) {
            // ArcOf drops the direction, as two provinces may walk a common border opposite ways.
            for (const std::int16_t reference : arcs) sides[ArcOf(reference)].insert(province);
        }
    }
    std::set<std::pair<std::uint8_t, std::uint8_t>> pairs;
    for (const auto& [arc, provinces] : sides) {
        for (const std::uint8_t a : provinces) {
            for (const std::uint8_t b : provinces) {
                // An arc of one province alone gives no pair. Taking the lower index first lists
                // each pair once, and the set merges a border made of several arcs.
                if (a < b) pairs.insert({a, b});
            }
        }
    }
    return {pairs.begin(), pairs.end()};
}

Words MapCreditWords() {
    return Say("map.credit");
}
