/*
 * Finds the player's colour by setting each colour's province counts against the kokudaka, turn by
 * turn. FindPlayerColor builds the series, correlates their levels and their season-to-season
 * changes, and gives a colour only if it passes every threshold below. ChoosePlayerColor runs that
 * search only when no colour was said.
 */
#include "found_color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr double LeastLevels = 0.75;
constexpr double LeastChanges = 0.3;
constexpr double LeastLead = 0.25;
constexpr std::size_t LeastMovingSeasons = 4;
constexpr std::array<std::uint8_t, 3> Colors = {Blue, Yellow, White};

// Pearson's correlation of two series of one length; none where either never moves.
std::optional<double> Correlation(const std::vector<double>& a, const std::vector<double>& b) {
    // Both series must have the same length, since `b` is read by the indices of `a`.
    const auto n = static_cast<double>(a.size());
    if (a.size() < 2) return std::nullopt;
    double meanA = 0, meanB = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        meanA += a[i];
        meanB += b[i];
    }
    meanA /= n;
    meanB /= n;
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - meanA) * (b[i] - meanB);
        aa += (a[i] - meanA) * (a[i] - meanA);
        bb += (b[i] - meanB) * (b[i] - meanB);
    }
    // A flat series has no variance, and dividing by it would give no number.
    if (aa == 0 || bb == 0) return std::nullopt;
    return ab / std::sqrt(aa * bb);
}

// One shorter than the series; empty for a series of one or none.
std::vector<double> Changes(const std::vector<double>& series) {
    std::vector<double> changes;
    for (std::size_t i = 1; i < series.size(); ++i) changes.push_back(series[i] - series[i - 1]);
    return changes;
}

int Thousandths(double value) {
    return static_cast<int>(std::lround(value * 1000));
}

}  // namespace

std::optional<FoundColor> FindPlayerColor(const CampaignAnalysis& analysis) {
    const std::uint16_t turns = analysis.RecordedTurns();
    std::vector<double> kokudaka;
    std::array<std::vector<double>, Colors.size()> counts;
    for (std::uint16_t turn = 1; turn <= turns; ++turn) {
        kokudaka.push_back(analysis.KokudakaAt(turn));
        const ColorCounts colors = CountColors(analysis.ColorsAt(turn));
        for (std::size_t i = 0; i < Colors.size(); ++i) counts[i].push_back(colors.Of(Colors[i]));
    }
    std::array<double, Colors.size()> levels{}, changes{};
    for (std::size_t i = 0; i < Colors.size(); ++i) {
        // A colour without a correlation counts as -1, the lowest there is, so it cannot win. If
        // all three are flat they tie at -1 and the lead test below gives none.
        levels[i] = Correlation(counts[i], kokudaka).value_or(-1);
        changes[i] = Correlation(Changes(counts[i]), Changes(kokudaka)).value_or(-1);
    }
    const auto best =
        static_cast<std::size_t>(std::max_element(levels.begin(), levels.end()) - levels.begin());
    for (std::size_t other = 0; other < Colors.size(); ++other) {
        // For example, with the best at 0.90, another at 0.70 is above 0.65 and nothing is found.
        if (other != best && levels[other] > levels[best] - LeastLead) return std::nullopt;
    }
    if (levels[best] < LeastLevels || changes[best] < LeastChanges) return std::nullopt;
    const std::vector<double> moves = Changes(counts[best]);
    // Counts net changes: a season that wins one province and loses another leaves the number as
    // it was and does not count.
    const auto moving = std::count_if(moves.begin(), moves.end(), [](double m) { return m != 0; });
    if (static_cast<std::size_t>(moving) < LeastMovingSeasons) return std::nullopt;
    return FoundColor{Colors[best], Thousandths(levels[best]), Thousandths(changes[best])};
}

PlayerColor ChoosePlayerColor(const CampaignAnalysis& analysis, std::optional<std::uint8_t> said) {
    if (said) return {said, ColorSource::Said};
    if (const std::optional<FoundColor> found = FindPlayerColor(analysis)) {
        return {found->color, ColorSource::Found};
    }
    return {};
}
