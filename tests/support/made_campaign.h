// A campaign made in a test: a history of some recorded turns, every province blue (state 0)
// with kokudaka 0 and rank 1, unless a test sets them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "history_fixture.h"
#include "screen_control.h"
#include "turn_queries.h"

struct Campaign {
    HistoryImage image;
    explicit Campaign(std::size_t turns) { image.RecordTurns(turns); }
    Campaign& State(std::uint16_t turn, std::uint8_t province, std::uint8_t state) {
        image.SetState(YearOfTurn(turn), SeasonOfTurn(turn), province, state);
        return *this;
    }
    // `state` from `turn` on, to the last turn a record holds.
    Campaign& StateFrom(std::uint16_t turn, std::uint8_t province, std::uint8_t state) {
        for (std::uint16_t t = turn; t <= MaxTurns; ++t) State(t, province, state);
        return *this;
    }
    // Kokudaka and rank from the first turn on.
    Campaign& Figures(std::initializer_list<std::pair<std::uint16_t, std::uint8_t>> figures) {
        std::uint16_t turn = 1;
        for (const auto& [kokudaka, rank] : figures) Figure(turn++, kokudaka, rank);
        return *this;
    }
    Campaign& Figure(std::uint16_t turn, std::uint16_t kokudaka, std::uint8_t rank) {
        image.SetKokudaka(turn - 1U, kokudaka);
        image.SetRank(turn - 1U, rank);
        return *this;
    }
};

// How many provinces a player holds, turn by turn, for `turns` turns: from 1 to `start`, then
// every `every` turns or so a change of up to `most` either way, within 0 and 67.
template <typename Random>
std::vector<unsigned> WanderingHeld(Random& random, std::size_t turns, unsigned start,
                                    unsigned every, unsigned most) {
    std::vector<unsigned> held(turns);
    unsigned count = 1 + static_cast<unsigned>(random() % start);
    for (unsigned& h : held) {
        if (random() % every == 0) {
            const int change = static_cast<int>(random() % (2 * most + 1)) - static_cast<int>(most);
            count = static_cast<unsigned>(std::clamp(static_cast<int>(count) + change, 0, 67));
        }
        h = count;
    }
    return held;
}

// A campaign as a player plays it, in `color`: at each turn the player holds the first
// `held[turn - 1]` provinces of `order` (the provinces in their index order after it), and the
// rest are the other two colours by turns; the kokudaka is what the provinces yield (150 a
// province, thousands of koku) with a development that wavers, and the rank follows them (1
// from 30 provinces).
inline Campaign PlayedCampaign(const std::vector<unsigned>& held, std::uint8_t color,
                               std::vector<std::uint8_t> order = {}) {
    constexpr std::uint8_t States[] = {0, 1, 2};  // blue, yellow, white
    const std::uint8_t mine = color == Blue ? 0 : color == Yellow ? 1 : 2;
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
        if (std::find(order.begin(), order.end(), p) == order.end()) order.push_back(p);
    }
    Campaign campaign(held.size());
    for (std::uint16_t turn = 1; turn <= held.size(); ++turn) {
        std::size_t other = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            std::uint8_t state = mine;
            if (i >= held[turn - 1]) state = States[(mine + 1 + (other++ % 2)) % 3];
            campaign.State(turn, order[i], state);
        }
        const unsigned wave = turn * 37 % 7 * 5;  // development: up to 30,000 koku
        const auto kokudaka = static_cast<std::uint16_t>(held[turn - 1] * 150 + 50 + wave);
        const auto rank =
            static_cast<std::uint8_t>(std::max(1, 40 - static_cast<int>(held[turn - 1]) * 4 / 3));
        campaign.Figure(turn, kokudaka, rank);
    }
    return campaign;
}
