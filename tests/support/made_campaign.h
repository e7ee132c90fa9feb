// A campaign made in a test: a history of some recorded turns, every province blue (state 0)
// with kokudaka 0 and rank 1, unless a test sets them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "history_fixture.h"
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
