// A milestone in words, Japanese (Shift-JIS) and English, as every view names it:
// "1560年 冬: 順位 10 位に届く" / "winter 1560: rank 10 reached".
#pragma once

#include "milestones.h"
#include "wording.h"

// What the milestone is, without its season: "順位 10 位に届く" / "rank 10 reached".
Words MilestoneWords(const Milestone& milestone);
// What a key moment names first, before its figures: a record without its value (the figures
// give it), "一季で最大の減少" / "the largest fall of a season"; any other as above.
Words MilestoneLeadWords(const Milestone& milestone);
// The same after its season: "1560年 冬: …" / "winter 1560: …".
Words DatedMilestoneWords(const Milestone& milestone);
