// Two turns compared, in words, as the page's comparison box and its picture tell them: the
// figures and each colour's count at both ends with their changes, and the provinces that came
// into or left each colour, by name. Japanese is Shift-JIS, as in wording.h; these words are
// the page's alone.
#pragma once

#include <vector>

#include "campaign_analysis.h"
#include "wording.h"

// "1562年 春 → 1570年 春: 石高 300万石→472万石（+172万石）、順位 21→21、青 30→31（+1）、黄 12→13
// （+1）、白 25→23（-2）" / "spring 1562 → spring 1570: kokudaka 3,005,000 koku→4,729,000 koku
// (+1,724,000 koku), rank 21 to 21, blue 30→31 (+1), yellow 12→13 (+1), white 25→23 (-2)",
// the arrows of the English in UTF-8.
Words ComparisonSummaryWords(const TurnComparison& comparison);
// A line for each colour into which provinces came and each they left, blue, yellow, white:
// "黄になった 2: 尾張、美濃" / "into yellow, 2: Owari, Mino", "白でなくなった 2: 尾張、美濃" /
// "out of white, 2: Owari, Mino". None where no province differs.
std::vector<Words> ComparisonMovesWords(const TurnComparison& comparison);
