#include "turn_words.h"

#include <stdexcept>
#include <string_view>

#include "province_colors.h"
#include "screen_control.h"
#include "text_encoding.h"
#include "turn_queries.h"
#include "wording.h"

namespace {

// Shift-JIS bytes; the comments give the text.
constexpr const char* Kokudaka =
    "\x81"
    "B\x90\xCE\x8D\x82 ";  // 。石高
constexpr const char* AndRank =
    "\x81"
    "A\x8F\x87\x88\xCA ";  // 、順位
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

}  // namespace

TurnInWords DescribeTurn(const TurnRecord& record, std::uint16_t year, std::uint8_t season) {
    const Words kokudaka = KokudakaWords(static_cast<int>(KokudakaAt(record, year, season)));
    const Words date = DateWords(TurnOf(year, season));
    const unsigned rank = RankAt(record, year, season);
    const ColorCounts counts = CountColors(ShownProvinceColors(record, year, season));
    TurnInWords words;
    words.japanese = InUtf8(date.japanese) + InUtf8(Kokudaka) + InUtf8(kokudaka.japanese) +
                     InUtf8(AndRank) + Number(rank) + InUtf8(YellowText) +
                     Number(static_cast<unsigned>(counts.yellow)) + InUtf8(WhiteText) +
                     Number(static_cast<unsigned>(counts.white)) + InUtf8(BlueText) +
                     Number(static_cast<unsigned>(counts.blue));
    words.english = date.english + ", kokudaka " + kokudaka.english + ", rank " + Number(rank) +
                    "; yellow " + Number(static_cast<unsigned>(counts.yellow)) + ", white " +
                    Number(static_cast<unsigned>(counts.white)) + ", blue " +
                    Number(static_cast<unsigned>(counts.blue));
    return words;
}
