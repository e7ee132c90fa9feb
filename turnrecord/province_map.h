// Where each province lies on a tile map of Japan: 11 columns by 13 rows, north up, one tile
// a province. The terminal's map view and the web page draw from this one table.
#pragma once

#include <array>
#include <cstdint>

#include "turn_record.h"

inline constexpr std::uint8_t MapColumns = 11;
inline constexpr std::uint8_t MapRows = 13;

struct MapTile {
    std::uint8_t column;  // 0 is the west edge
    std::uint8_t row;     // 0 is the north edge
    bool operator==(const MapTile&) const = default;
};

// The tile of each province, by province index.
extern const std::array<MapTile, ProvinceCount> ProvinceMapTiles;

// The province on a tile; -1 where the tile is sea.
int ProvinceAtTile(MapTile tile);
