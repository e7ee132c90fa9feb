/*
 * Turns a season's province states into colours, and counts them. State 3 has no colour of its
 * own, so provinces must be visited in grid order.
 */
#include "province_colors.h"

#include "turn_queries.h"

ProvinceColors ShownProvinceColors(const TurnRecord& record, std::uint16_t year,
                                   std::uint8_t season) {
    ProvinceColors colors{};
    std::uint8_t current = White;
    for (std::uint8_t province = 0; province < ProvinceCount; ++province) {
        const std::uint8_t color =
            ProvinceStateColors[ProvinceStateAt(record, year, season, province)];
        // From the first province on, states 3, 0, 3, 1 give white, blue, blue, yellow.
        if (color != KeepColor) current = color;
        colors[province] = current;
    }
    return colors;
}

ColorCounts CountColors(const ProvinceColors& colors) {
    ColorCounts counts;
    for (std::uint8_t color : colors) {
        if (color == Blue) ++counts.blue;
        if (color == Yellow) ++counts.yellow;
        if (color == White) ++counts.white;
    }
    return counts;
}
