/*
 * Tests the search for the player's colour on made campaigns: some where one colour's provinces
 * carry the kokudaka, and some where the link is absent, random or shared by two colours. Climb
 * shapes the provinces held over time, PlayedCampaign turns them into a campaign, and Found runs
 * the search on its decoded record. The last test checks the order of choice: said, then found,
 * then unknown.
 */
#include "found_color.h"

#include <gtest/gtest.h>

#include <random>

#include "made_campaign.h"

namespace {

// A straight line from `from` to `to`, both ends included, in whole provinces. The arithmetic is
// signed because a climb may go down, as from 30 to 4. It needs at least two turns, as it divides
// by turns - 1.
std::vector<unsigned> Climb(std::size_t turns, unsigned from, unsigned to) {
    std::vector<unsigned> held(turns);
    for (std::size_t i = 0; i < turns; ++i) {
        const auto step = (static_cast<long>(to) - static_cast<long>(from)) * static_cast<long>(i);
        held[i] =
            static_cast<unsigned>(static_cast<long>(from) + step / static_cast<long>(turns - 1));
    }
    return held;
}

std::optional<std::uint8_t> Found(const Campaign& campaign) {
    const TurnRecord record = campaign.image.Decoded();
    const std::optional<FoundColor> found = FindPlayerColor(CampaignAnalysis(record));
    return found ? std::optional(found->color) : std::nullopt;
}

// The colour whose provinces the kokudaka follows, whichever it is, on campaigns that rise, fall
// and wait.
TEST(FoundColor, TheColourThatFollowsTheKokudaka) {
    std::vector<unsigned> riseAndFall = Climb(60, 2, 30);
    for (unsigned held : Climb(60, 30, 4)) riseAndFall.push_back(held);
    // A long wait of 120 seasons before 30 of growth: the flat part must not hide the colour.
    std::vector<unsigned> quietThenRise(120, 3);
    for (unsigned held : Climb(30, 3, 20)) quietThenRise.push_back(held);
    for (const std::uint8_t color : {Blue, Yellow, White}) {
        SCOPED_TRACE(static_cast<int>(color));
        EXPECT_EQ(Found(PlayedCampaign(Climb(100, 1, 67), color)), color);
        EXPECT_EQ(Found(PlayedCampaign(riseAndFall, color)), color);
        EXPECT_EQ(Found(PlayedCampaign(quietThenRise, color)), color);
    }
}

TEST(FoundColor, NoneWhereNoColourFitsClearly) {
    // No province ever changes colour.
    EXPECT_EQ(Found(PlayedCampaign(std::vector<unsigned>(40, 10), Yellow)), std::nullopt);
    // The provinces change, the kokudaka does not follow them.
    Campaign unrelated = PlayedCampaign(Climb(80, 1, 40), White);
    std::mt19937 random(1575);
    for (std::uint16_t turn = 1; turn <= 80; ++turn) {
        // Writes over the figures with noise between 1000 and 1499, while White still grows from 1
        // province to 40.
        unrelated.Figure(turn, static_cast<std::uint16_t>(1000 + random() % 500), 5);
    }
    EXPECT_EQ(Found(unrelated), std::nullopt);
    // Two colours grow alike from the third: either could be the player's.
    Campaign two(40);
    for (std::uint16_t turn = 1; turn <= 40; ++turn) {
        for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
            const bool taken = p < turn;
            // Even provinces go to one colour and odd ones to the other, so the two counts never
            // differ by more than one and neither can lead by 0.25.
            two.State(turn, p, taken ? static_cast<std::uint8_t>(1 + p % 2) : 0);
        }
        two.Figure(turn, static_cast<std::uint16_t>(100 * turn), 5);
    }
    EXPECT_EQ(Found(two), std::nullopt);
    EXPECT_EQ(Found(Campaign(0)), std::nullopt);
    // A single turn gives a series of one, too short to correlate.
    EXPECT_EQ(Found(Campaign(1)), std::nullopt);
}

TEST(FoundColor, WhatThePlayerSaysComesFirst) {
    const TurnRecord record = PlayedCampaign(Climb(50, 1, 30), White).image.Decoded();
    const CampaignAnalysis analysis(record);
    // Blue is kept although the record points to White.
    const PlayerColor said = ChoosePlayerColor(analysis, Blue);
    EXPECT_EQ(said.color, Blue);
    EXPECT_EQ(said.source, ColorSource::Said);
    const PlayerColor found = ChoosePlayerColor(analysis, std::nullopt);
    EXPECT_EQ(found.color, White);
    EXPECT_EQ(found.source, ColorSource::Found);
    // Nothing moves in this campaign, so no colour is found.
    const TurnRecord none = Campaign(10).image.Decoded();
    const PlayerColor unknown = ChoosePlayerColor(CampaignAnalysis(none), std::nullopt);
    EXPECT_EQ(unknown.color, std::nullopt);
    EXPECT_EQ(unknown.source, ColorSource::Unknown);
}

}  // namespace
