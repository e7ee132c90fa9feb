/*
 * Puts a turn, its place in the history and the start of a province's colour into words in both
 * languages. Each function fills in a message first and converts the finished result last, so the
 * parts put into a message must still be Shift-JIS in their Japanese half.
 */
#include "turn_words.h"

#include <stdexcept>
#include <string_view>

#include "catalogue.h"
#include "province_colors.h"
#include "screen_control.h"
#include "text_encoding.h"
#include "turn_queries.h"
#include "wording.h"

namespace {

std::string InUtf8(std::string_view shiftJis) {
    std::optional<std::string> text = EncodeText(shiftJis, OutputCharset::Utf8);
    if (!text) throw std::runtime_error("no Shift-JIS to UTF-8 conversion");
    return *text;
}

// Only the Japanese half is converted; the English passes through unchanged.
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
    // Counts the colours as shown on the turn screen, so the words agree with the picture.
    const ColorCounts counts = CountColors(ShownProvinceColors(record, year, season));
    return InUtf8(Say("page.turn",
                      {{"date", DateWords(TurnOf(year, season))},
                       {"figures", FigureWords(static_cast<int>(KokudakaAt(record, year, season)),
                                               RankAt(record, year, season))},
                       {"yellow", Same(Number(static_cast<unsigned>(counts.yellow)))},
                       {"white", Same(Number(static_cast<unsigned>(counts.white)))},
                       {"blue", Same(Number(static_cast<unsigned>(counts.blue)))}}));
}

TurnInWords DescribePosition(std::uint16_t turn, std::uint16_t recordedTurns) {
    // Must come before the comparison below, since any turn is at or past a count of zero and
    // would be called the last one.
    if (recordedTurns == 0) return InUtf8(NoTurnRecordedWords());
    return InUtf8(
        Say(turn >= recordedTurns ? MessageId("page.position_last") : MessageId("page.position"),
            {{"turn", Same(Number(turn))},
             {"turns", Same(Number(recordedTurns))},
             {"date", DateWords(turn)}}));
}

// The since argument is a turn number, not a year: 5 reads as spring 1552.
TurnInWords DescribeColorSince(std::uint8_t province, std::uint8_t color, std::uint16_t since) {
    return InUtf8(ColorSinceWords(province, color, since));
}
