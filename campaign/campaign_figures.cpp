/*
 * Builds a table in which each row is a name and a function, so that one function reads both
 * campaigns and their columns can't come to mean different things. Rows makes the list once a
 * comparison, largely from small makers that take a colour, an amount, a rank or a milestone's
 * kind and return the function. A function answers with an empty FigureValue where its campaign
 * has nothing to tell, and FigureValueWords turns that into a dash. The order of the list is the
 * order of the table.
 */
#include "campaign_figures.h"

#include <algorithm>
#include <functional>
#include <string>

#include "catalogue.h"
#include "found_color.h"
#include "milestones.h"
#include "province_colors.h"

namespace {

using Figure = std::function<FigureValue(const CampaignAnalysis&)>;

// Holds a function rather than a result, because the row is made before a campaign is handed to
// it.
struct Row {
    Words name;
    Figure figure;
};

// The first turn whose figure `reached` holds.
std::optional<std::uint16_t> FirstTurn(const CampaignAnalysis& analysis,
                                       const std::function<bool(std::uint16_t)>& reached) {
    // Turns count from 1, so a campaign without a recorded turn skips the loop and is never asked
    // for a figure it lacks.
    for (std::uint16_t turn = 1; turn <= analysis.RecordedTurns(); ++turn) {
        if (reached(turn)) return turn;
    }
    return std::nullopt;
}

// No turn goes with the number, so it is later written bare, without a season.
FigureValue Number(long long value) {
    return {value, std::nullopt};
}

// The makers capture by copy: the functions they return run after Rows has returned, when a
// reference to one of its locals or to `me` would dangle.
std::vector<Row> Rows(std::optional<std::uint8_t> me) {
    const auto last = [](const CampaignAnalysis& a) { return a.RecordedTurns(); };
    const auto recorded = [](const CampaignAnalysis& a) { return a.RecordedTurns() > 0; };
    const auto atLastTurn = [=](std::uint8_t color) {
        return Figure([=](const CampaignAnalysis& a) {
            // ColorsAt takes a recorded turn, so this check must come first. It also keeps "no
            // turn recorded" apart from a true count of 0.
            if (!recorded(a)) return FigureValue{};
            const ProvinceColors& colors = a.ColorsAt(last(a));
            return Number(std::count(colors.begin(), colors.end(), color));
        });
    };
    const auto kokudakaAt = [=](bool atLast) {
        return Figure([=](const CampaignAnalysis& a) {
            if (!recorded(a)) return FigureValue{};
            // Stored in thousands of koku and shown in 万石, so a stored 1,005 becomes 100.
            return Number(ManKoku(static_cast<int>(a.KokudakaAt(atLast ? last(a) : 1))));
        });
    };
    const auto firstAtKokudaka = [](unsigned man) {
        return Figure([=](const CampaignAnalysis& a) {
            return FigureValue{std::nullopt, FirstTurn(a, [&](std::uint16_t t) {
                                   // Compared in stored thousands: 100万石 is 1,000, so a turn at
                                   // 990 falls short and one at 1,005 counts.
                                   return a.KokudakaAt(t) >= man * 10;
                               })};
        });
    };
    const auto firstAtRank = [](unsigned rank) {
        return Figure([=](const CampaignAnalysis& a) {
            // A lower rank is better, hence <=: a jump from 12 straight to 8 counts as reaching
            // rank 10.
            return FigureValue{std::nullopt,
                               FirstTurn(a, [&](std::uint16_t t) { return a.RankAt(t) <= rank; })};
        });
    };
    std::vector<Row> rows = {
        {Say("figure.turns_recorded"),
         [](const CampaignAnalysis& a) { return Number(a.RecordedTurns()); }},
        {Say("figure.first_kokudaka"), kokudakaAt(false)},
        {Say("figure.last_kokudaka"), kokudakaAt(true)},
        {Say("figure.peak_kokudaka"),
         [](const CampaignAnalysis& a) {
             const std::optional<TurningPoints> points = a.Turning();
             if (!points) return FigureValue{};
             return FigureValue{ManKoku(points->peakKokudaka.value), points->peakKokudaka.turn};
         }},
        {Say("figure.best_rank"),
         [](const CampaignAnalysis& a) {
             const std::optional<TurningPoints> points = a.Turning();
             if (!points) return FigureValue{};
             return FigureValue{points->bestRank.value, points->bestRank.turn};
         }},
        {Say("figure.blue_at_end"), atLastTurn(Blue)},
        {Say("figure.yellow_at_end"), atLastTurn(Yellow)},
        {Say("figure.white_at_end"), atLastTurn(White)},
    };
    // The player's colour as said, else as found in each campaign: two campaigns may be
    // played in two colours.
    const auto yours =
        [=](const std::function<FigureValue(const CampaignAnalysis&, std::uint8_t)>& figure) {
            return Figure([=](const CampaignAnalysis& a) {
                const std::optional<std::uint8_t> color = ChoosePlayerColor(a, me).color;
                // Either lack gives an empty value, so `figure` can rely on both a recorded turn
                // and a colour.
                return recorded(a) && color ? figure(a, *color) : FigureValue{};
            });
        };
    const auto milestone = [=](MilestoneKind kind) {
        return yours([=](const CampaignAnalysis& a, std::uint8_t color) {
            // The first milestone of the kind in the list gives the turn; a kind not in it leaves
            // the row empty.
            for (const Milestone& m : FindMilestones(a, color)) {
                if (m.kind == kind) return FigureValue{std::nullopt, m.turn};
            }
            return FigureValue{};
        });
    };
    rows.push_back(
        {Say("figure.yours_at_end"), yours([=](const CampaignAnalysis& a, std::uint8_t color) {
             // Makes the count for this colour and calls it at once, so the row agrees with that
             // colour's own row above.
             return atLastTurn(color)(a);
         })});
    rows.push_back({Say("figure.capital_won"), milestone(MilestoneKind::CapitalWon)});
    rows.push_back({Say("figure.all_provinces"), milestone(MilestoneKind::AllProvinces)});
    for (const unsigned man : {100U, 500U, 1000U}) {
        rows.push_back(
            {Say("figure.first_at_kokudaka",
                 {{"man", Same(std::to_string(man))}, {"koku", Same(WithCommas(man * 10000ULL))}}),
             firstAtKokudaka(man)});
    }
    for (const unsigned rank : {10U, 1U}) {
        rows.push_back({Say("figure.first_at_rank", {{"rank", Same(std::to_string(rank))}}),
                        firstAtRank(rank)});
    }
    const auto change = [](bool rise) {
        return Figure([=](const CampaignAnalysis& a) {
            const std::optional<TurningPoints> points = a.Turning();
            // Empty for either of two reasons: no turn is recorded, or the kokudaka never moved
            // that way.
            const std::optional<TurningPoint> point =
                points ? (rise ? points->largestRise : points->largestFall) : std::nullopt;
            if (!point) return FigureValue{};
            return FigureValue{ManKoku(point->value), point->turn};
        });
    };
    rows.push_back({Say("figure.largest_gain"), change(true)});
    rows.push_back({Say("figure.largest_fall"), change(false)});
    return rows;
}

}  // namespace

std::vector<FigureRow> CompareCampaignFigures(const CampaignAnalysis& first,
                                              const CampaignAnalysis& second,
                                              std::optional<std::uint8_t> me) {
    std::vector<FigureRow> table;
    for (const Row& row : Rows(me)) {
        // The value for `first` goes in place 0 and that for `second` in place 1, in every row.
        table.push_back({row.name, {row.figure(first), row.figure(second)}});
    }
    return table;
}

Words FigureValueWords(const FigureValue& value) {
    // The order of the checks matters. Once the empty case is gone, a missing turn means there is
    // a number, and past the next check there is a turn, so each dereference below has a value.
    // {1541, 225} passes them all and is written with its season.
    if (!value.number && !value.turn) return Same("-");
    if (!value.turn) return Same(std::to_string(*value.number));
    const Words date = DateWords(*value.turn);
    if (!value.number) return date;
    return Say("figure.value_when",
               {{"value", Same(std::to_string(*value.number))}, {"date", date}});
}
