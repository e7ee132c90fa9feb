// The map's table as tools/convert_map.py writes it from campaign/map/provinces-67.json
// (CC BY-SA 4.0, campaign/map/ATTRIBUTION.txt): read through province_shapes.h only.
#pragma once

#include <cstddef>
#include <cstdint>

namespace map_data {

extern const int GridHeight;
// Arc i starts at (ArcStartX[i], ArcStartY[i]) and goes on by the steps from ArcEnds[i - 1]
// (0 for the first) to ArcEnds[i].
extern const std::int16_t ArcStartX[];
extern const std::int16_t ArcStartY[];
extern const std::int8_t StepX[];
extern const std::int8_t StepY[];
extern const std::uint16_t ArcEnds[];
extern const std::size_t ArcCount;
// Shape s's rings run from ShapeEnds[s - 1] to ShapeEnds[s]; ring r's arcs from RingEnds[r - 1]
// to RingEnds[r], each an arc's number or ~number for the arc walked backwards.
extern const std::int16_t ProvinceRingArcs[];
extern const std::uint16_t ProvinceRingEnds[];
extern const std::uint16_t ProvinceShapeEnds[];
extern const std::int16_t IslandRingArcs[];
extern const std::uint16_t IslandRingEnds[];
extern const std::uint16_t IslandShapeEnds[];
extern const std::size_t IslandCount;
extern const std::int16_t LabelX[];
extern const std::int16_t LabelY[];

}  // namespace map_data
