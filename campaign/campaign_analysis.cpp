/*
 * Does its heavy work once, in the constructor: it resolves the shown colours of every recorded
 * turn, lists the provinces that differ from the turn before, and then scans those lists and the
 * record's figures for the turning points. The queries read the stored vectors, while kokudaka and
 * rank are looked up in the record on each call. The record is held by reference, so it must
 * outlive the analysis.
 */
#include "campaign_analysis.h"

#include "turn_queries.h"

CampaignAnalysis::CampaignAnalysis(const TurnRecord& record)
    : record_(record), recordedTurns_(CountRecordedTurns(record)) {
    colors_.reserve(recordedTurns_);
    changes_.reserve(recordedTurns_);
    for (std::uint16_t turn = 1; turn <= recordedTurns_; ++turn) {
        colors_.push_back(ShownProvinceColors(record, YearOfTurn(turn), SeasonOfTurn(turn)));
        // Added even for the first turn, where it stays empty, so that turn t is at index t - 1 in
        // both vectors.
        std::vector<ProvinceChange>& changes = changes_.emplace_back();
        if (turn == 1) continue;
        const ProvinceColors& before = colors_[turn - 2];
        const ProvinceColors& now = colors_[turn - 1];
        for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
            if (before[p] != now[p]) changes.push_back({p, before[p], now[p]});
        }
    }
    // Must come last: it reads the sizes of the lists in changes_.
    FindTurningPoints();
}

const ProvinceColors& CampaignAnalysis::ColorsAt(std::uint16_t turn) const {
    // Turn 0 wraps to the largest unsigned value, so at() throws for it as it does for a turn past
    // the last.
    return colors_.at(turn - 1U);
}

unsigned CampaignAnalysis::KokudakaAt(std::uint16_t turn) const {
    // The :: picks the free function, which the member of the same name would otherwise hide.
    return ::KokudakaAt(record_, YearOfTurn(turn), SeasonOfTurn(turn));
}

unsigned CampaignAnalysis::RankAt(std::uint16_t turn) const {
    return ::RankAt(record_, YearOfTurn(turn), SeasonOfTurn(turn));
}

std::span<const ProvinceChange> CampaignAnalysis::ChangesAt(std::uint16_t turn) const {
    return changes_.at(turn - 1U);
}

std::vector<ColorRun> CampaignAnalysis::HistoryOf(std::uint8_t province) const {
    std::vector<ColorRun> runs;
    for (std::uint16_t turn = 1; turn <= recordedTurns_; ++turn) {
        const std::uint8_t color = colors_[turn - 1][province];
        if (!runs.empty() && runs.back().color == color) {
            runs.back().lastTurn = turn;
        } else {
            runs.push_back({turn, turn, color});
        }
    }
    return runs;
}

void CampaignAnalysis::FindTurningPoints() {
    if (recordedTurns_ == 0) return;
    TurningPoints points{{1, static_cast<int>(KokudakaAt(1))},
                         {1, static_cast<int>(RankAt(1))},
                         std::nullopt,
                         std::nullopt,
                         std::nullopt};
    for (std::uint16_t turn = 2; turn <= recordedTurns_; ++turn) {
        // Signed, since a fall such as 250 - 300 would wrap in unsigned arithmetic.
        const int kokudaka = static_cast<int>(KokudakaAt(turn));
        const int rank = static_cast<int>(RankAt(turn));
        const int change = kokudaka - static_cast<int>(KokudakaAt(turn - 1));
        const int changed = static_cast<int>(changes_[turn - 1].size());
        // Each keeps the first turn at its figure: a later tie is no new turning point.
        if (kokudaka > points.peakKokudaka.value) points.peakKokudaka = {turn, kokudaka};
        if (rank < points.bestRank.value) points.bestRank = {turn, rank};
        // An unset optional takes the first rise whatever its size. With 100, 300, 250, 300 the
        // rises are 200 and 50, so turn 2 stays.
        if (change > 0 && (!points.largestRise || change > points.largestRise->value)) {
            points.largestRise = TurningPoint{turn, change};
        }
        if (change < 0 && (!points.largestFall || change < points.largestFall->value)) {
            points.largestFall = TurningPoint{turn, change};
        }
        if (changed > 0 && (!points.mostChanges || changed > points.mostChanges->value)) {
            points.mostChanges = TurningPoint{turn, changed};
        }
    }
    turning_ = points;
}

TurnComparison CampaignAnalysis::Compare(std::uint16_t fromTurn, std::uint16_t toTurn) const {
    TurnComparison comparison{
        fromTurn,         toTurn,        {}, {}, {}, KokudakaAt(fromTurn), KokudakaAt(toTurn),
        RankAt(fromTurn), RankAt(toTurn)};
    const ProvinceColors& from = ColorsAt(fromTurn);
    const ProvinceColors& to = ColorsAt(toTurn);
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
        // Only the two end points are compared, so a province that changed and changed back is not
        // listed. fromTurn may be the later turn.
        if (from[p] != to[p]) comparison.changed.push_back({p, from[p], to[p]});
    }
    comparison.fromCounts = CountColors(from);
    comparison.toCounts = CountColors(to);
    return comparison;
}
