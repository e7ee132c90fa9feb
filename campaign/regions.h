// The regions of Japan: the provinces grouped as the classical circuits, the five home
// provinces (Kinai) and the seven circuits (Tokaido, Tosando, Hokurikudo, San'indo, San'yodo,
// Nankaido, Saikaido). A province the history splits in parts (Mutsu, Dewa, Shinano, Omi)
// belongs, every part of it, where the whole province belongs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "province_colors.h"
#include "turn_record.h"

enum class Region : std::uint8_t {
    Kinai,
    Tokaido,
    Tosando,
    Hokurikudo,
    Sanindo,
    Sanyodo,
    Nankaido,
    Saikaido,
};
inline constexpr std::size_t RegionCount = 8;
inline constexpr std::array<Region, RegionCount> Regions = {
    Region::Kinai,   Region::Tokaido, Region::Tosando,  Region::Hokurikudo,
    Region::Sanindo, Region::Sanyodo, Region::Nankaido, Region::Saikaido,
};

Region RegionOf(std::uint8_t province);
// The region's provinces, in the order of the province-state rows.
std::span<const std::uint8_t> ProvincesOf(Region region);
// The region's provinces by colour.
ColorCounts CountRegionColors(const ProvinceColors& colors, Region region);
// The colour every province of the region is in; nullopt where they differ.
std::optional<std::uint8_t> WholeRegionColor(const ProvinceColors& colors, Region region);
