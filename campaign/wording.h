// The one place where a figure, a date, a colour or a province becomes words, in Japanese and in
// English, for everything the program writes besides the turn screen (whose bytes are its own):
// the summary, the timeline, the status lines, the page and its pictures all take their words
// from here, in the catalogues' words (catalogue.h). Japanese is Shift-JIS, as every text of the
// program stands; each view converts it to the charset it writes. The rule for figures, as stored
// in thousands of koku:
//   - 万石 are the thousands divided by ten, toward zero, as the turn screen shows them
//     (8,425 is 842万石; a change of -386 is -38万石);
//   - koku are the thousands times 1,000, with commas (8,425,000 koku);
//   - a change is the difference of the stored figures, worded by the same rule, with its sign,
//     and in koku where it is under ten thousand (-9,000石, never -0万石);
//   - a change between two figures shown beside it is the difference of the figures as shown
//     (90万石→472万石 is +382万石), in koku where they show alike.
#pragma once

#include <cstdint>
#include <string>

#include "words.h"

// 8425000 as "8,425,000": a count in English, its thousands set apart with commas.
std::string WithCommas(unsigned long long value);

// 842 for 8,425: the figure in 万石 (ten thousand koku).
int ManKoku(int thousands);

// "842万石" / "8,425,000 koku".
Words KokudakaWords(int thousands);
// "石高 842万石、順位 21" / "kokudaka 8,425,000 koku, rank 21": a turn's figures in one line,
// as every view words them.
Words FigureWords(int thousands, unsigned rank);
// "+39万石" / "+390,000 koku", "-38万石" / "-386,000 koku", "-9,000石" / "-9,000 koku",
// "0石" / "0 koku".
Words KokudakaChangeWords(int thousands);
// The change from one figure to another where both are shown: "+382万石" / "+3,816,000 koku"
// for 905 to 4,721 (90万石→472万石), "+4,000石" / "+4,000 koku" for 905 to 909.
Words KokudakaChangeBetweenWords(int fromThousands, int toThousands);
// "+3", "-2", "0": a count's change, signed as the kokudaka's is.
std::string SignedCount(int change);
// "春" / "spring": a season (0 is spring) as the program's texts name it.
Words SeasonWords(std::uint8_t season);
// "1580年 春" / "spring 1580" for a turn (1 is spring 1551).
Words DateWords(std::uint16_t turn);
// "記録なし" / "no turn recorded": where a history's position would be, when it has none.
Words NoTurnRecordedWords();
// "青" / "blue" for a palette colour (Blue, Yellow, White).
Words ColorWords(std::uint8_t color);
// "尾張" / "Owari": the name without the screen's padding.
Words ProvinceWords(std::uint8_t province);
// A run of one colour from turn `first` to `last`: "黄 1562年 夏から 1570年 春まで（32季）" /
// "yellow from summer 1562 to spring 1570 (32 seasons)"; one that lasts `toTheEnd`,
// "黄 1562年 夏から（46季）" / "yellow since summer 1562 (46 seasons)"; a single season that did
// not last, "黄 1562年 夏（1季）" / "yellow in summer 1562 (1 season)".
Words RunWords(std::uint8_t color, std::uint16_t first, std::uint16_t last, bool toTheEnd);
// "3 季、5 件の変化" / "3 seasons, 5 changes" ("1 season, 1 change"): a list of changes
// counted, as the page's timeline says how much it holds.
Words ChangeCountWords(unsigned seasons, unsigned changes);
// A province's colour and since when it has had it, as its tile on the page's map says:
// "尾張: 黄（1562年 夏から）" / "Owari: yellow since summer 1562".
Words ColorSinceWords(std::uint8_t province, std::uint8_t color, std::uint16_t since);
// "順位 21→7 (↑14)" / "rank 21 to 7 (up 14)": a better rank is a lower number, said as up.
Words RankChangeWords(unsigned from, unsigned to);
