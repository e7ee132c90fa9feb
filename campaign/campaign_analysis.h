// The campaign as a story: for every recorded turn, the provinces the screen shows in another
// colour than at the turn before (state 3 resolved as the grid resolves it); every province's
// history as runs of one colour; the turning points (the peak kokudaka, the first turn at the
// best rank, the largest rise and fall of the kokudaka in one season, the season with the most
// provinces changed); and any two turns compared. Pure; the terminal's timeline, status line
// and summary and the page's story all read it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "province_colors.h"
#include "turn_record.h"

struct ProvinceChange {
    std::uint8_t province;
    std::uint8_t from;  // palette colours: Blue, Yellow, White
    std::uint8_t to;
    bool operator==(const ProvinceChange&) const = default;
};

// A run of turns, first to last inclusive, in which a province kept one colour.
struct ColorRun {
    std::uint16_t firstTurn;
    std::uint16_t lastTurn;
    std::uint8_t color;
    bool operator==(const ColorRun&) const = default;
};

// A turn and the figure that makes it a turning point: a kokudaka in thousands of koku (as
// stored), a rank, a change of kokudaka from the turn before, or a number of provinces.
struct TurningPoint {
    std::uint16_t turn;
    int value;
    bool operator==(const TurningPoint&) const = default;
};

struct TurningPoints {
    TurningPoint peakKokudaka;                // the first turn at the highest kokudaka
    TurningPoint bestRank;                    // the first turn at the best (lowest) rank
    std::optional<TurningPoint> largestRise;  // none where the kokudaka never rose
    std::optional<TurningPoint> largestFall;  // none where it never fell; value negative
    std::optional<TurningPoint> mostChanges;  // none where no province ever changed
};

// Two turns side by side: each province's colour at both, and the figures at both.
struct TurnComparison {
    std::uint16_t fromTurn;
    std::uint16_t toTurn;
    std::vector<ProvinceChange> changed;  // the provinces whose colour differs, in order
    ColorCounts fromCounts;
    ColorCounts toCounts;
    unsigned fromKokudaka;  // thousands of koku, as stored
    unsigned toKokudaka;
    unsigned fromRank;
    unsigned toRank;
};

// Four seasons: how far on a change is judged, held or undone, and what a year's change spans.
inline constexpr std::uint16_t SeasonsAYear = 4;

class CampaignAnalysis {
  public:
    explicit CampaignAnalysis(const TurnRecord& record);

    std::uint16_t RecordedTurns() const { return recordedTurns_; }
    // Turns count from 1; each query takes a recorded turn.
    const ProvinceColors& ColorsAt(std::uint16_t turn) const;
    unsigned KokudakaAt(std::uint16_t turn) const;
    unsigned RankAt(std::uint16_t turn) const;
    // The changes from the turn before; none at the first turn.
    std::span<const ProvinceChange> ChangesAt(std::uint16_t turn) const;
    std::vector<ColorRun> HistoryOf(std::uint8_t province) const;
    // Nothing without a recorded turn.
    std::optional<TurningPoints> Turning() const { return turning_; }
    TurnComparison Compare(std::uint16_t fromTurn, std::uint16_t toTurn) const;

  private:
    void FindTurningPoints();

    const TurnRecord& record_;
    std::uint16_t recordedTurns_;
    std::vector<ProvinceColors> colors_;                // by turn - 1
    std::vector<std::vector<ProvinceChange>> changes_;  // by turn - 1
    std::optional<TurningPoints> turning_;
};
