// The player's frontier: how many of their provinces border a province of another colour,
// by the shapes' shared borders (province_shapes.h: the map's 138 pairs of neighbours). A
// domain that grows as a block keeps a short frontier; one spread thin, or surrounded, a long
// one.
#pragma once

#include <cstdint>

#include "province_colors.h"

unsigned FrontierCount(const ProvinceColors& colors, std::uint8_t me);

// A frontier that moved by this many provinces over a chapter is worth its sentence.
inline constexpr unsigned FrontierMoveTold = 5;
