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
constexpr const char* Stop = "\x81\x42";  // 。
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

// UTF-8, for texts of the page alone: the middle dot has no Shift-JIS form.
constexpr const char* TurnsUtf8 = " \xE5\xAD\xA3 \xC2\xB7 ";  // " 季 · "
constexpr const char* LastRecordedUtf8 =
    " \xC2\xB7 \xE6\x9C\x80\xE5\xBE\x8C\xE3\x81\xAE\xE8\xA8\x98\xE9\x8C\xB2";  // " · 最後の記録"

TurnInWords InUtf8(const Words& words) {
    return {InUtf8(words.japanese), words.english};
}

std::string Number(unsigned value) {
    std::string text;
    AppendDecimal(text, value);
    return text;
}

}  // namespace

TurnInWords DescribeTurn(const TurnRecord& record, std::uint16_t year, std::uint8_t season) {
    const Words figures = FigureWords(static_cast<int>(KokudakaAt(record, year, season)),
                                      RankAt(record, year, season));
    const Words date = DateWords(TurnOf(year, season));
    const ColorCounts counts = CountColors(ShownProvinceColors(record, year, season));
    TurnInWords words;
    words.japanese = InUtf8(date.japanese) + InUtf8(Stop) + InUtf8(figures.japanese) +
                     InUtf8(YellowText) + Number(static_cast<unsigned>(counts.yellow)) +
                     InUtf8(WhiteText) + Number(static_cast<unsigned>(counts.white)) +
                     InUtf8(BlueText) + Number(static_cast<unsigned>(counts.blue));
    words.english = date.english + ", " + figures.english + "; yellow " +
                    Number(static_cast<unsigned>(counts.yellow)) + ", white " +
                    Number(static_cast<unsigned>(counts.white)) + ", blue " +
                    Number(static_cast<unsigned>(counts.blue));
    return words;
}

TurnInWords DescribePosition(std::uint16_t turn, std::uint16_t recordedTurns) {
    if (recordedTurns == 0) return InUtf8(NoTurnRecordedWords());
    const TurnInWords date = InUtf8(DateWords(turn));
    const std::string of = Number(turn) + " / " + Number(recordedTurns);
    TurnInWords words{
        of + TurnsUtf8 + date.japanese,
        "turn " + Number(turn) + " of " + Number(recordedTurns) + ", " + date.english};
    if (turn >= recordedTurns) {
        words.japanese += LastRecordedUtf8;
        words.english += ", last recorded turn";
    }
    return words;
}

TurnInWords DescribeColorSince(std::uint8_t province, std::uint8_t color, std::uint16_t since) {
    return InUtf8(ColorSinceWords(province, color, since));
}
