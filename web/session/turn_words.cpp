#include "turn_words.h"

#include <stdexcept>
#include <string_view>

#include "province_colors.h"
#include "screen_control.h"
#include "season_names.h"
#include "start_turn.h"
#include "text_encoding.h"
#include "turn_queries.h"

namespace {

// Shift-JIS bytes; the comments give the text.
constexpr const char* YearAndSpace = "\x94N ";  // 年
constexpr const char* Kokudaka =
    "\x81"
    "B\x90\xCE\x8D\x82 ";  // 。石高
constexpr const char* ManAndRank =
    "\x96\x9C\x90\xCE\x81"
    "A\x8F\x87\x88\xCA ";  // 万石、順位
constexpr const char* YellowText =
    "\x81"
    "B\x89\xA9 ";  // 。黄
constexpr const char* WhiteText =
    "\x81"
    "A\x94\x92 ";  // 、白
constexpr const char* BlueText =
    "\x81"
    "A\x90\xC2 ";  // 、青

std::string InUtf8(std::string_view shiftJis) {
    std::optional<std::string> text = EncodeText(shiftJis, OutputCharset::Utf8);
    if (!text) throw std::runtime_error("no Shift-JIS to UTF-8 conversion");
    return *text;
}

std::string Number(unsigned value) {
    std::string text;
    AppendDecimal(text, value);
    return text;
}

// 472 (万石) as "4.72 million".
std::string Millions(unsigned man) {
    std::string text = Number(man / 100) + ".";
    const unsigned hundredths = man % 100;
    if (hundredths < 10) text += '0';
    return text + Number(hundredths) + " million";
}

}  // namespace

TurnInWords DescribeTurn(const TurnRecord& record, std::uint16_t year, std::uint8_t season) {
    const unsigned man = KokudakaAt(record, year, season) / 10U;
    const unsigned rank = RankAt(record, year, season);
    const ColorCounts counts = CountColors(ShownProvinceColors(record, year, season));
    TurnInWords words;
    words.japanese = Number(year) + InUtf8(YearAndSpace) + InUtf8(SeasonNamesShiftJis[season]) +
                     InUtf8(Kokudaka) + Number(man) + InUtf8(ManAndRank) + Number(rank) +
                     InUtf8(YellowText) + Number(static_cast<unsigned>(counts.yellow)) +
                     InUtf8(WhiteText) + Number(static_cast<unsigned>(counts.white)) +
                     InUtf8(BlueText) + Number(static_cast<unsigned>(counts.blue));
    words.english = EnglishTurnName(TurnOf(year, season)) + ", kokudaka " + Millions(man) +
                    " koku, rank " + Number(rank) + "; yellow " +
                    Number(static_cast<unsigned>(counts.yellow)) + ", white " +
                    Number(static_cast<unsigned>(counts.white)) + ", blue " +
                    Number(static_cast<unsigned>(counts.blue));
    return words;
}
