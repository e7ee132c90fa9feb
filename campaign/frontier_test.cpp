#include "frontier.h"

#include <gtest/gtest.h>

#include "province_shapes.h"
#include "screen_control.h"

namespace {

ProvinceColors All(std::uint8_t color) {
    ProvinceColors colors;
    colors.fill(color);
    return colors;
}

TEST(Frontier, ThePlayersProvincesThatBorderAnother) {
    // All of Japan or none of it: no frontier.
    EXPECT_EQ(FrontierCount(All(Yellow), Yellow), 0U);
    EXPECT_EQ(FrontierCount(All(Blue), Yellow), 0U);
    // One province alone: its frontier is itself, if it has a neighbour.
    ProvinceColors one = All(Blue);
    one[33] = Yellow;  // 山城
    EXPECT_EQ(FrontierCount(one, Yellow), 1U);
    // All but one: the one's neighbours are the frontier, each counted once.
    ProvinceColors allBut = All(Yellow);
    allBut[33] = White;
    unsigned neighbours = 0;
    for (const auto& [a, b] : ProvinceNeighbours()) neighbours += (a == 33 || b == 33) ? 1 : 0;
    EXPECT_GT(neighbours, 2U);
    EXPECT_EQ(FrontierCount(allBut, Yellow), neighbours);
    // Whatever the other colour: a rival is a rival.
    allBut[33] = Blue;
    EXPECT_EQ(FrontierCount(allBut, Yellow), neighbours);
}

}  // namespace
