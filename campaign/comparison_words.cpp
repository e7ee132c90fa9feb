/*
 * Turns a TurnComparison into bilingual text by passing lists of fragments to Add, which appends
 * each fragment's two halves to the two strings. ComparisonSummaryWords makes one line of figures
 * and colour counts, while ComparisonMovesWords sorts the changed provinces by colour and makes a
 * line for each group that isn't empty. Both walk Colors, so blue, yellow, white is the order in
 * each. The Japanese is Shift-JIS and the English arrow UTF-8, so the two strings can't share one
 * decoding.
 */
#include "comparison_words.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "province_colors.h"

namespace {

// Shift-JIS; the comments give the text.
constexpr std::string_view Arrow = "\x81\xA8";                             // →
constexpr std::string_view Open = "\x81\x69";                              // （
constexpr std::string_view Close = "\x81\x6A";                             // ）
constexpr std::string_view Comma = "\x81\x41";                             // 、
constexpr std::string_view Kokudaka = "\x90\xCE\x8D\x82";                  // 石高
constexpr std::string_view CameInto = "\x82\xC9\x82\xC8\x82\xC1\x82\xBD";  // になった
constexpr std::string_view Left =
    "\x82\xC5\x82\xC8\x82\xAD\x82\xC8\x82\xC1\x82\xBD";    // でなくなった
constexpr std::string_view EnglishArrow = "\xE2\x86\x92";  // → in UTF-8

constexpr std::array<std::uint8_t, 3> Colors = {Blue, Yellow, White};

// A part of the words in each language.
struct Part {
    // Views only: a Part owns no text, so it must not outlive the call it is written in.
    // Temporaries such as DateWords(...) in a list given to Add live until that call's full
    // expression ends, which is long enough.
    std::string_view japanese, english;
    // The constructors are implicit so that a list can mix plain strings, Words and pairs in
    // braces; a single string goes to both languages.
    Part(const char* both) : japanese(both), english(both) {}
    Part(const std::string& both) : japanese(both), english(both) {}
    Part(std::string_view japanese, std::string_view english)
        : japanese(japanese), english(english) {}
    Part(const Words& words) : japanese(words.japanese), english(words.english) {}
};

void Add(Words& words, std::initializer_list<Part> parts) {
    for (const Part& part : parts) {
        words.japanese += part.japanese;
        words.english += part.english;
    }
}

// "青 30→31（+1）" / "blue 30→31 (+1)".
void AddCount(Words& words, std::uint8_t color, int from, int to) {
    const std::string before = std::to_string(from);
    const std::string after = std::to_string(to);
    const std::string change = SignedCount(to - from);
    Add(words, {ColorWords(color),
                " ",
                before,
                {Arrow, EnglishArrow},
                after,
                {Open, " ("},
                change,
                {Close, ")"}});
}

// "黄になった 2: 尾張、美濃" / "into yellow, 2: Owari, Mino".
Words MoveWords(std::uint8_t color, bool into, const std::vector<std::uint8_t>& provinces) {
    const Words colour = ColorWords(color);
    const std::string count = std::to_string(provinces.size());
    Words words;
    if (into) {
        // The colour comes first in Japanese and last in English, so each pair crosses the two: 黄
        // with "into ", then になった with "yellow".
        Add(words, {{colour.japanese, "into "}, {CameInto, colour.english}});
    } else {
        Add(words, {{colour.japanese, "out of "}, {Left, colour.english}});
    }
    Add(words, {{" ", ", "}, count, ": "});
    for (std::size_t i = 0; i < provinces.size(); ++i) {
        if (i > 0) Add(words, {{Comma, ", "}});
        Add(words, {ProvinceWords(provinces[i])});
    }
    return words;
}

}  // namespace

Words ComparisonSummaryWords(const TurnComparison& comparison) {
    const auto kokudaka = [](unsigned thousands) {
        return KokudakaWords(static_cast<int>(thousands));
    };
    // Both figures become int before the subtraction, so a fall from 800 to 300 gives -500
    // whatever the fields' own type.
    const int change =
        static_cast<int>(comparison.toKokudaka) - static_cast<int>(comparison.fromKokudaka);
    Words words;
    Add(words, {DateWords(comparison.fromTurn),
                {" ", " "},
                {Arrow, EnglishArrow},
                " ",
                DateWords(comparison.toTurn),
                ": ",
                {Kokudaka, "kokudaka"},
                " ",
                kokudaka(comparison.fromKokudaka),
                {Arrow, EnglishArrow},
                kokudaka(comparison.toKokudaka),
                {Open, " ("},
                KokudakaChangeWords(change),
                {Close, ")"},
                {Comma, ", "},
                RankChangeWords(comparison.fromRank, comparison.toRank)});
    // Same order as Colors, which the loop below indexes along with these.
    const std::array<int, 3> before = {comparison.fromCounts.blue, comparison.fromCounts.yellow,
                                       comparison.fromCounts.white};
    const std::array<int, 3> after = {comparison.toCounts.blue, comparison.toCounts.yellow,
                                      comparison.toCounts.white};
    for (std::size_t i = 0; i < Colors.size(); ++i) {
        Add(words, {{Comma, ", "}});
        AddCount(words, Colors[i], before[i], after[i]);
    }
    return words;
}

std::vector<Words> ComparisonMovesWords(const TurnComparison& comparison) {
    std::vector<Words> moves;
    for (const std::uint8_t color : Colors) {
        std::vector<std::uint8_t> into, out;
        for (const ProvinceChange& change : comparison.changed) {
            // A province going from white to yellow is listed twice: on the yellow pass under
            // into, and on the white pass under out.
            if (change.to == color) into.push_back(change.province);
            if (change.from == color) out.push_back(change.province);
        }
        if (!into.empty()) moves.push_back(MoveWords(color, true, into));
        if (!out.empty()) moves.push_back(MoveWords(color, false, out));
    }
    return moves;
}
