// A turn in the page's words, UTF-8: for those who hear the page rather than see it, what the
// screen shows, in Japanese and then in English ("1570年 春。石高 472万石、順位 21。黄 12、白 30、
// 青 25"); the turn's place in the history, as the header and the pictures give it; and each
// province's colour since when, as its tile on the map says.
#pragma once

#include <cstdint>
#include <string>

#include "turn_record.h"

struct TurnInWords {
    std::string japanese;  // UTF-8
    std::string english;
};

TurnInWords DescribeTurn(const TurnRecord& record, std::uint16_t year, std::uint8_t season);

// "12 / 228 季 · 1553年 冬" / "turn 12 of 228, winter 1553", and at the last recorded turn
// " · 最後の記録" / ", last recorded turn" after it; "記録なし" / "no turn recorded" where no turn
// is recorded.
TurnInWords DescribePosition(std::uint16_t turn, std::uint16_t recordedTurns);

// "尾張: 黄（1562年 夏から）" / "Owari: yellow since summer 1562".
TurnInWords DescribeColorSince(std::uint8_t province, std::uint8_t color, std::uint16_t since);
