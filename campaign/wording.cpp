#include "wording.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "province_names.h"
#include "screen_control.h"
#include "season_names.h"
#include "turn_queries.h"

namespace {

// Shift-JIS; the comments give the text.
constexpr std::string_view Man = "\x96\x9C\x90\xCE";                             // 万石
constexpr std::string_view KokuWord = "\x90\xCE";                                // 石
constexpr std::string_view Year = "\x94\x4E";                                    // 年
constexpr std::string_view RankWord = "\x8F\x87\x88\xCA";                        // 順位
constexpr std::string_view KokudakaWord = "\x90\xCE\x8D\x82";                    // 石高
constexpr std::string_view Comma = "\x81\x41";                                   // 、
constexpr std::string_view Arrow = "\x81\xA8";                                   // →
constexpr std::string_view Up = "\x81\xAA";                                      // ↑
constexpr std::string_view Down = "\x81\xAB";                                    // ↓
constexpr std::string_view ColorNames[] = {"\x90\xC2", "\x89\xA9", "\x94\x92"};  // 青 黄 白
constexpr std::string_view EnglishColorNames[] = {"blue", "yellow", "white"};

std::string Decimal(unsigned value) {
    std::string text;
    AppendDecimal(text, value);
    return text;
}

std::string_view Sign(int value) {
    return value > 0 ? "+" : value < 0 ? "-" : "";
}

unsigned Magnitude(int value) {
    return static_cast<unsigned>(value < 0 ? -static_cast<long long>(value) : value);
}

std::size_t ColorIndex(std::uint8_t color) {
    if (color == Blue) return 0;
    if (color == Yellow) return 1;
    return 2;
}

}  // namespace

std::string WithCommas(unsigned long long value) {
    const std::string digits = std::to_string(value);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

int ManKoku(int thousands) {
    return thousands / 10;
}

namespace {

// "1,234,000 koku" for 1,234 thousand, after `sign`.
std::string Koku(std::string_view sign, int thousands) {
    std::string koku(sign);
    koku += WithCommas(Magnitude(thousands) * 1000ULL);
    koku += " koku";
    return koku;
}

}  // namespace

Words KokudakaWords(int thousands) {
    std::string man = std::to_string(ManKoku(thousands));
    man += Man;
    return {man, Koku(thousands < 0 ? "-" : "", thousands)};
}

Words FigureWords(int thousands, unsigned rank) {
    const Words kokudaka = KokudakaWords(thousands);
    std::string japanese(KokudakaWord);
    japanese += ' ';
    japanese += kokudaka.japanese;
    japanese += Comma;
    japanese += RankWord;
    japanese += ' ';
    japanese += Decimal(rank);
    return {japanese, "kokudaka " + kokudaka.english + ", rank " + Decimal(rank)};
}

Words KokudakaChangeWords(int thousands) {
    // Under ten thousand koku a change has no 万石 of its own: it is told in koku.
    if (Magnitude(thousands) < 10) {
        std::string koku(Sign(thousands));
        koku += WithCommas(Magnitude(thousands) * 1000ULL);
        koku += KokuWord;
        return {koku, Koku(Sign(thousands), thousands)};
    }
    std::string man(Sign(thousands));
    man += Decimal(Magnitude(ManKoku(thousands)));
    man += Man;
    return {man, Koku(Sign(thousands), thousands)};
}

Words KokudakaChangeBetweenWords(int fromThousands, int toThousands) {
    const int difference = toThousands - fromThousands;
    Words words = KokudakaChangeWords(difference);
    const int shown = ManKoku(toThousands) - ManKoku(fromThousands);
    if (shown != 0) {
        // Built apart and moved in: GCC 12 at -O3 takes assigning the sign in place for an
        // overlapping copy.
        std::string man(Sign(shown));
        man += Decimal(Magnitude(shown));
        man += Man;
        words.japanese = std::move(man);
    }
    return words;
}

std::string SignedCount(int change) {
    std::string text(Sign(change));
    text += Decimal(Magnitude(change));
    return text;
}

Words DateWords(std::uint16_t turn) {
    const std::uint8_t season = SeasonOfTurn(turn);
    const std::string year = Decimal(YearOfTurn(turn));
    return {year + std::string(Year) + " " + std::string(SeasonNamesShiftJis[season]),
            std::string(SeasonNamesEnglish[season]) + " " + year};
}

Words NoTurnRecordedWords() {
    return {"\x8B\x4C\x98\x5E\x82\xC8\x82\xB5", "no turn recorded"};  // 記録なし
}

Words ColorWords(std::uint8_t color) {
    return {std::string(ColorNames[ColorIndex(color)]),
            std::string(EnglishColorNames[ColorIndex(color)])};
}

Words ProvinceWords(std::uint8_t province) {
    std::string_view name = ProvinceName(province);
    name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    return {std::string(name), std::string(ProvinceEnglishName(province))};
}

Words RunWords(std::uint8_t color, std::uint16_t first, std::uint16_t last, bool toTheEnd) {
    // Shift-JIS; the comments give the text.
    constexpr std::string_view From = "\x82\xA9\x82\xE7";     // から
    constexpr std::string_view Until = "\x82\xDC\x82\xC5";    // まで
    constexpr std::string_view Open = "\x81\x69";             // （
    constexpr std::string_view Seasons = "\x8B\x47\x81\x6A";  // 季）
    const Words colour = ColorWords(color);
    const Words start = DateWords(first);
    const Words end = DateWords(last);
    const unsigned length = last - first + 1U;
    // A single season that did not last is that season alone.
    const bool single = length == 1 && !toTheEnd;
    Words words{colour.japanese + " " + start.japanese + (single ? "" : std::string(From)),
                colour.english +
                    (single     ? " in "
                     : toTheEnd ? " since "
                                : " from ") +
                    start.english};
    if (!toTheEnd && !single) {
        words.japanese += " " + end.japanese + std::string(Until);
        words.english += " to " + end.english;
    }
    words.japanese += std::string(Open) + Decimal(length) + std::string(Seasons);
    words.english += " (" + Decimal(length) + (length == 1 ? " season)" : " seasons)");
    return words;
}

Words ChangeCountWords(unsigned seasons, unsigned changes) {
    // Shift-JIS; the comments give the text.
    constexpr std::string_view SeasonsComma = " \x8B\x47\x81\x41";             // " 季、"
    constexpr std::string_view Changes = " \x8C\x8F\x82\xCC\x95\xCF\x89\xBB";  // " 件の変化"
    return {WithCommas(seasons) + std::string(SeasonsComma) + WithCommas(changes) +
                std::string(Changes),
            WithCommas(seasons) + (seasons == 1 ? " season, " : " seasons, ") +
                WithCommas(changes) + (changes == 1 ? " change" : " changes")};
}

Words ColorSinceWords(std::uint8_t province, std::uint8_t color, std::uint16_t since) {
    // Shift-JIS; the comments give the text.
    constexpr std::string_view Open = "\x81\x69";                       // （
    constexpr std::string_view FromClose = "\x82\xA9\x82\xE7\x81\x6A";  // から）
    const Words name = ProvinceWords(province);
    const Words colour = ColorWords(color);
    const Words date = DateWords(since);
    return {name.japanese + ": " + colour.japanese + std::string(Open) + date.japanese +
                std::string(FromClose),
            name.english + ": " + colour.english + " since " + date.english};
}

Words RankChangeWords(unsigned from, unsigned to) {
    Words words{std::string(RankWord) + " " + Decimal(from) + std::string(Arrow) + Decimal(to),
                "rank " + Decimal(from) + " to " + Decimal(to)};
    if (from == to) return words;
    const bool better = to < from;
    const std::string steps = Decimal(better ? from - to : to - from);
    words.japanese += " (" + std::string(better ? Up : Down) + steps + ")";
    words.english += " (" + std::string(better ? "up " : "down ") + steps + ")";
    return words;
}
