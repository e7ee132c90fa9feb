// A turn in words, for those who hear the page rather than see it: what the screen shows,
// in Japanese and then in English ("1570年 春。石高 472万石、順位 21。黄 12、白 30、青 25").
#pragma once

#include <cstdint>
#include <string>

#include "turn_record.h"

struct TurnInWords {
    std::string japanese;  // UTF-8
    std::string english;
};

TurnInWords DescribeTurn(const TurnRecord& record, std::uint16_t year, std::uint8_t season);
