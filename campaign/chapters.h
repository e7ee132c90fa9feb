// The campaign cut into chapters where its course changes, as a player would cut it.
//
// The course is the kokudaka on a logarithmic scale (a domain that doubles moves as far at 20万石
// as at 800万石) and, with the player's colour known, the share of the 67 provinces held (three
// times the share, so that all of Japan weighs about what a twenty-fold kokudaka does). The
// turns are cut into runs that a straight line fits well: the cut chosen is the one whose
// squared distances from each run's line, summed, plus ChapterPenalty for every chapter, is
// least (optimal partitioning, by dynamic programming over every run of turns). A steady
// climb fits one line; a fall of a third after a dozen quiet seasons pays for its own chapter.
//
// A history of fewer than five years has one or two chapters; a longer one two to eight, none
// longer than three fifths of it, unless nothing in it ever changes.
//
// A chapter runs from its first turn to its last, and begins where the chapter before it ended:
// its figures run from the turn before its first (the first turn itself for the first chapter)
// to its last, and its gains and losses count the changes of every season in it, its first
// included, so that gained minus lost is the change in provinces held.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "campaign_analysis.h"
#include "milestones.h"

inline constexpr double ChapterPenalty = 0.3;
inline constexpr std::size_t MostChapters = 8;
inline constexpr std::uint16_t ShortHistoryTurns = 5 * SeasonsAYear;

enum class ChapterKind : std::uint8_t {
    Rise,      // the kokudaka ends at least a tenth above where it began
    Plateau,   // within a tenth of it
    Fall,      // at least a tenth below
    Recovery,  // a rise after a fall
    Windfall,  // a rise of one season
    Disaster,  // a fall of one season
};

struct Chapter {
    std::uint16_t firstTurn;
    std::uint16_t lastTurn;
    ChapterKind kind;
    unsigned fromKokudaka;  // thousands of koku, where the chapter began and where it ended
    unsigned toKokudaka;
    unsigned fromRank;
    unsigned toRank;
    // With the player's colour: the provinces gained and lost, season by season, and held at
    // both ends. Without it, `changed` counts every province that changed colour.
    unsigned gained = 0;
    unsigned lost = 0;
    unsigned fromHeld = 0;
    unsigned toHeld = 0;
    unsigned changed = 0;
    std::optional<Milestone> milestone{};  // the chapter's main milestone, where it has one
    bool operator==(const Chapter&) const = default;
};

// The whole campaign in order; none without a recorded turn. `milestones` are the campaign's
// (FindMilestones with the same `me`).
std::vector<Chapter> FindChapters(const CampaignAnalysis& analysis, std::optional<std::uint8_t> me,
                                  const std::vector<Milestone>& milestones);
