/*
 * Counts the player's provinces that touch another colour, by walking the pairs of neighbours
 * once. The pairs are made on the first call and kept.
 */
#include "frontier.h"

#include <array>
#include <utility>
#include <vector>

#include "province_shapes.h"

namespace {

const std::vector<std::pair<std::uint8_t, std::uint8_t>>& Neighbours() {
    static const std::vector<std::pair<std::uint8_t, std::uint8_t>> pairs = ProvinceNeighbours();
    return pairs;
}

}  // namespace

unsigned FrontierCount(const ProvinceColors& colors, std::uint8_t me) {
    std::array<bool, ProvinceCount> onFrontier{};
    for (const auto& [a, b] : Neighbours()) {
        // Both sides the player's, or neither: no frontier runs here.
        if ((colors[a] == me) == (colors[b] == me)) continue;
        // Marked rather than counted, since a province with three rival neighbours comes up in
        // three pairs but counts once.
        onFrontier[colors[a] == me ? a : b] = true;
    }
    unsigned count = 0;
    for (const bool on : onFrontier) count += on ? 1 : 0;
    return count;
}
