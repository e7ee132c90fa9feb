/*
 * Turns a Milestone into words by choosing a catalogue message for its kind and filling in the
 * value, province or region that the kind uses. MilestoneWords is the full form, and the other two
 * build on it: MilestoneLeadWords falls back to it for kinds that are not records, and
 * DatedMilestoneWords puts the season before it.
 */
#include "milestone_words.h"

#include <string>
#include <string_view>

#include "catalogue.h"
#include "review_words.h"

namespace {

// In MilestoneKind's order, for those worded alike.
MessageId ChangeMessage(MilestoneKind kind) {
    if (kind == MilestoneKind::LargestGain) return "milestone.largest_gain";
    if (kind == MilestoneKind::LargestFall) return "milestone.largest_fall";
    if (kind == MilestoneKind::LargestYearGain) return "milestone.largest_year_gain";
    return "milestone.largest_year_fall";
}

}  // namespace

Words MilestoneWords(const Milestone& m) {
    const Words value = Same(std::to_string(m.value));
    switch (m.kind) {
        case MilestoneKind::RankReached:
            return Say("milestone.rank_reached", {{"value", value}});
        case MilestoneKind::BestRank:
            return Say("milestone.best_rank", {{"value", value}});
        case MilestoneKind::KokudakaReached:
            // The value is in man, 10,000 koku, while KokudakaWords takes thousands, hence the
            // ten: 500 man is 5000 thousands, 5,000,000 koku. The other kokudaka milestones hold
            // thousands already.
            return Say("milestone.kokudaka_reached",
                       {{"man", value}, {"kokudaka", KokudakaWords(m.value * 10)}});
        case MilestoneKind::Peak:
            return Say("milestone.peak", {{"kokudaka", KokudakaWords(m.value)}});
        case MilestoneKind::LargestGain:
        case MilestoneKind::LargestFall:
        case MilestoneKind::LargestYearGain:
        case MilestoneKind::LargestYearFall:
            // The value keeps its sign, so a fall of 500 is told as -500,000 koku.
            return Say(ChangeMessage(m.kind), {{"change", KokudakaChangeWords(m.value)}});
        case MilestoneKind::FirstProvince:
            return Say("milestone.first_province", {{"province", ProvinceWords(m.province)}});
        case MilestoneKind::CapitalWon:
            return Say("milestone.capital_won");
        case MilestoneKind::CapitalLost:
            return Say("milestone.capital_lost");
        case MilestoneKind::RegionWhole:
            return Say("milestone.region_whole", {{"region", RegionWords(m.region)}});
        case MilestoneKind::MostProvinces:
            return Say("milestone.most_provinces", {{"value", value}});
        case MilestoneKind::AllProvinces:
            return Say("milestone.all_provinces");
        case MilestoneKind::End:
            return Say("milestone.end", {{"kokudaka", KokudakaWords(m.value)}});
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new kind is left out.
    return {};
}

Words MilestoneLeadWords(const Milestone& milestone) {
    switch (milestone.kind) {
        case MilestoneKind::LargestGain:
            return Say("milestone.lead.largest_gain");
        case MilestoneKind::LargestFall:
            return Say("milestone.lead.largest_fall");
        case MilestoneKind::LargestYearGain:
            return Say("milestone.lead.largest_year_gain");
        case MilestoneKind::LargestYearFall:
            return Say("milestone.lead.largest_year_fall");
        case MilestoneKind::Peak:
            return Say("milestone.lead.peak");
        // These keep their value or name, which is what they have to say.
        default:
            return MilestoneWords(milestone);
    }
}

Words DatedMilestoneWords(const Milestone& milestone) {
    return Say("milestone.dated",
               {{"date", DateWords(milestone.turn)}, {"milestone", MilestoneWords(milestone)}});
}
