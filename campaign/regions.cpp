#include "regions.h"

namespace {

// Each province's circuit, in the order of the province-state rows.
constexpr Region K = Region::Kinai, TK = Region::Tokaido, TS = Region::Tosando,
                 HR = Region::Hokurikudo, SI = Region::Sanindo, SY = Region::Sanyodo,
                 NK = Region::Nankaido, SK = Region::Saikaido;
constexpr std::array<Region, ProvinceCount> ProvinceRegions = {
    TS, TS, TS, TS, TS,                  // Mutsu (three parts), Dewa (two)
    TK, TK, TK, TK,                      // Hitachi, Shimosa, Kazusa, Awa (Chiba)
    TS, TS,                              // Shimotsuke, Kozuke
    TK, TK, TK, TK, TK, TK, TK,          // Musashi, Sagami, Izu, Suruga, Totomi, Mikawa, Owari
    TS,                                  // Mino
    TK, TK,                              // Ise, Kai
    TS, TS, TS,                          // Shinano (two parts), Hida
    HR, HR, HR, HR, HR, HR,              // Echigo, Etchu, Noto, Kaga, Echizen, Wakasa
    TS, TS,                              // Omi (two parts)
    TK,                                  // Iga
    K,                                   // Yamashiro
    SI,                                  // Tanba
    K,  K,  K,  K,                       // Settsu, Kawachi, Izumi, Yamato
    NK,                                  // Kii
    SI, SI, SI, SI, SI, SI,              // Tango, Tajima, Inaba, Hoki, Izumo, Iwami
    SY, SY, SY, SY, SY, SY, SY, SY,      // Harima to Nagato
    NK, NK, NK, NK,                      // Awa (Tokushima), Sanuki, Iyo, Tosa
    SK, SK, SK, SK, SK, SK, SK, SK, SK,  // Buzen to Satsuma
};

struct RegionTable {
    std::array<std::uint8_t, ProvinceCount> provinces{};
    std::array<std::size_t, RegionCount + 1> starts{};
};

constexpr RegionTable MakeRegionTable() {
    RegionTable table;
    std::size_t next = 0;
    for (std::size_t region = 0; region < RegionCount; ++region) {
        table.starts[region] = next;
        for (std::size_t province = 0; province < ProvinceCount; ++province) {
            if (static_cast<std::size_t>(ProvinceRegions[province]) == region) {
                table.provinces[next++] = static_cast<std::uint8_t>(province);
            }
        }
    }
    table.starts[RegionCount] = next;
    return table;
}
constexpr RegionTable Table = MakeRegionTable();

// Five home provinces, then the circuits as the history holds them (Mutsu, Dewa, Shinano and
// Omi in their parts; Shima, Sado, Oki, Awaji, Iki and Tsushima not at all).
constexpr std::array<std::size_t, RegionCount> RegionSizes = {5, 14, 13, 6, 7, 8, 5, 9};
constexpr bool SizesAre(const RegionTable& table) {
    for (std::size_t region = 0; region < RegionCount; ++region) {
        if (table.starts[region + 1] - table.starts[region] != RegionSizes[region]) return false;
    }
    return true;
}
static_assert(SizesAre(Table), "a province is missing from the circuits, or in the wrong one");

}  // namespace

Region RegionOf(std::uint8_t province) {
    return ProvinceRegions[province];
}

std::span<const std::uint8_t> ProvincesOf(Region region) {
    const auto index = static_cast<std::size_t>(region);
    return std::span(Table.provinces)
        .subspan(Table.starts[index], Table.starts[index + 1] - Table.starts[index]);
}

ColorCounts CountRegionColors(const ProvinceColors& colors, Region region) {
    ColorCounts counts;
    for (std::uint8_t province : ProvincesOf(region)) {
        if (colors[province] == Blue) ++counts.blue;
        if (colors[province] == Yellow) ++counts.yellow;
        if (colors[province] == White) ++counts.white;
    }
    return counts;
}

std::optional<std::uint8_t> WholeRegionColor(const ProvinceColors& colors, Region region) {
    const std::span<const std::uint8_t> provinces = ProvincesOf(region);
    const std::uint8_t first = colors[provinces.front()];
    for (std::uint8_t province : provinces) {
        if (colors[province] != first) return std::nullopt;
    }
    return first;
}
