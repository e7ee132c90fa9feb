// A chapter in words, Japanese (Shift-JIS) and English, as every view names it:
// "1573年 秋から 1585年 冬まで: 上昇（順位 1 位に届く） — 石高 472万石→1541万石、順位 9→1、
// 30国を得て 3国を失う（差し引き +27）" / "autumn 1573 to winter 1585: a rise (rank 1 reached) —
// kokudaka 4,720,000 to 15,410,000 koku, rank 9 to 1, gained 30 provinces, lost 3 (net +27)".
#pragma once

#include "chapters.h"
#include "wording.h"

// "上昇" / "a rise".
Words ChapterKindWords(ChapterKind kind);
// "1573年 秋から 1585年 冬まで: 上昇（順位 1 位に届く）": its seasons, its kind, its main
// milestone.
Words ChapterNameWords(const Chapter& chapter);
// Its figures at both ends, and the provinces it gained and lost (with the player's colour
// known) or that changed colour (without).
Words ChapterFactsWords(const Chapter& chapter, bool playerKnown);
// The name, then the facts.
Words ChapterWords(const Chapter& chapter, bool playerKnown);
