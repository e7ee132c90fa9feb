// The review's words, in Japanese (Shift-JIS) and English: the provinces and regions a season
// moved, each key moment in a sentence, each period by what it was, the turning points, and
// two turns compared. With the player's colour said, provinces are gained and lost; without
// it, they go into a colour.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "campaign_analysis.h"
#include "campaign_review.h"
#include "regions.h"
#include "wording.h"

// Adds `part` to the list of facts `words`, after the list's separator ("、" / ", "), when it
// says something.
void JoinFacts(Words& words, const Words& part);
// "畿内" / "Kinai", "東海道" / "Tokaido".
Words RegionWords(Region region);
// "尾張・美濃" / "Owari and Mino"; past four names, "尾張・美濃・伊勢・甲斐ほか3国" / "Owari, Mino,
// Ise, Kai and 3 more"; the capital (山城) first wherever it is in the list.
Words ProvinceListWords(std::span<const std::uint8_t> provinces);
// "尾張 白→黄" / "Owari white→yellow" (the English arrow in UTF-8): a province's change of
// colour; with `me`, one into or out of the player's colour says so, "尾張 白→黄（得る）" /
// "Owari white→yellow (gained)", "尾張 黄→白（失う）" / "Owari yellow→white (lost)".
Words ChangeWords(const ProvinceChange& change, std::optional<std::uint8_t> me);
// With `me`: "尾張・美濃を得る、伊勢を失う" / "gained Owari and Mino, lost Ise"; without, by the
// colour each went into: "尾張・美濃が黄に" / "Owari and Mino into yellow". Empty for none.
Words ProvinceMovesWords(std::span<const ProvinceChange> changes, std::optional<std::uint8_t> me);
// The regions that came to be all of one colour between two turns: "畿内全域が黄に" / "all of
// Kinai into yellow"; with `me`, "畿内全域を得る" / "won all of Kinai", and for a region that was
// all the player's and is no longer, "畿内全域を保てず" / "no longer held all of Kinai".
Words RegionMovesWords(const ProvinceColors& before, const ProvinceColors& after,
                       std::optional<std::uint8_t> me);
// "1573年 秋: 最大の増加 +39万石 — 石高 +39万石、順位 9→6 (↑3)、尾張・美濃を得る（一年後も保つ）"
// / "autumn 1573: largest gain in a season +390,000 koku — kokudaka +390,000 koku, rank 9 to 6
// (up 3), gained Owari and Mino (held a year later)": the milestones the season reached lead,
// the most telling first (the capital, rank 1, ...), then its figures and what followed.
Words KeyMomentWords(const CampaignAnalysis& analysis, const CampaignReview& review,
                     const KeyMoment& moment, std::optional<std::uint8_t> me);
// The same in short, where a line has no room for it all: its season and what it reached
// ("1585年 冬: 順位 1 位に届く" / "winter 1585: rank 1 reached"), or the first of its figures.
Words KeyMomentHeadlineWords(const CampaignAnalysis& analysis, const CampaignReview& review,
                             const KeyMoment& moment, std::optional<std::uint8_t> me);
// "転機 2/5（1位）" / "key moment 2 of 5, ranked 1": the moment's place in time and in rank.
Words KeyMomentPlaceWords(std::size_t index, std::size_t count, unsigned place);
// "自分の国: 15国を得て 2国を失う" / "yours: gained 15, lost 2": the player's provinces
// between two turns, counted.
Words GainedLostWords(std::size_t gained, std::size_t lost);
// Which turning point (campaign_analysis.h).
enum class TurningKind { PeakKokudaka, BestRank, LargestRise, LargestFall, MostChanges };
// A turning point with its value and season: "最高の石高 472万石（1570年 春）" / "peak kokudaka
// 4,729,000 koku, spring 1570"; "最高の順位 1位（…）" / "best rank 1, …"; "最大の増加 +39万石
// （…）" / "largest rise +390,000 koku, …", "最大の減少 …" / "largest fall …"; "最多の変化 4国
// （…）" / "most provinces changed: 4, …".
Words TurningPointWords(TurningKind kind, const TurningPoint& point);
// "1562年 春 → 1570年 春: 石高 300万石→472万石（+172万石）、順位 21→21、青 30→31（+1）、黄 12→13
// （+1）、白 25→23（-2）" / "spring 1562 → spring 1570: kokudaka 3,005,000 koku→4,729,000 koku
// (+1,724,000 koku), rank 21 to 21, blue 30→31 (+1), yellow 12→13 (+1), white 25→23 (-2)",
// the arrows of the English in UTF-8.
Words ComparisonSummaryWords(const TurnComparison& comparison);
// A line for each colour into which provinces came and each they left, blue, yellow, white:
// "黄になった 2: 尾張、美濃" / "into yellow, 2: Owari, Mino", "白でなくなった 2: 尾張、美濃" /
// "out of white, 2: Owari, Mino". None where no province differs.
std::vector<Words> ComparisonMovesWords(const TurnComparison& comparison);
// "転機なし" / "no turning point".
Words NoKeyMomentWords();
