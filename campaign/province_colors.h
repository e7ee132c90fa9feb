// The colour the turn screen shows each province in: blue, yellow or white by its state, and
// for state 3 whatever colour the province before it in the grid was written in.
#pragma once

#include <array>
#include <cstdint>

#include "screen_control.h"
#include "turn_record.h"

// Colour for each province state; state 3 keeps the colour that came before it.
inline constexpr std::uint8_t KeepColor = 0xFF;
inline constexpr std::uint8_t ProvinceStateColors[4] = {Blue, Yellow, White, KeepColor};

using ProvinceColors = std::array<std::uint8_t, ProvinceCount>;

// The grid's colours of (year, season), state 3 resolved: the province before it in the
// grid, or white (the colour the screen starts in) for the first.
ProvinceColors ShownProvinceColors(const TurnRecord& record, std::uint16_t year,
                                   std::uint8_t season);

struct ColorCounts {
    int blue = 0;
    int yellow = 0;
    int white = 0;
    // How many are `color` (Blue, Yellow or White).
    int Of(std::uint8_t color) const {
        return color == Blue ? blue : color == Yellow ? yellow : white;
    }
    bool operator==(const ColorCounts&) const = default;
};

ColorCounts CountColors(const ProvinceColors& colors);
