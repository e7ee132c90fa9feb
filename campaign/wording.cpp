/*
 * Turns stored numbers (turns, thousands of koku, ranks, colour and province codes) into the same
 * statement in Japanese and English. The functions here do the arithmetic and choose the sign and
 * the message; Say and SayCount then fill that message with named arguments. Those arguments are
 * themselves Words, so larger statements are built from smaller ones: a run takes its colour and
 * dates from ColorWords and DateWords. Signs and magnitudes are worked out separately, so a sign
 * is written once, in front of digits that have none.
 */
#include "wording.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "catalogue.h"
#include "province_names.h"
#include "screen_control.h"
#include "season_names.h"
#include "turn_queries.h"

namespace {

std::string Decimal(unsigned value) {
    std::string text;
    AppendDecimal(text, value);
    return text;
}

// Zero has no sign, so an unchanged count reads "0".
std::string_view Sign(int value) {
    return value > 0 ? "+" : value < 0 ? "-" : "";
}

// Widened before negating, because the lowest int has no positive counterpart in int; its
// magnitude does fit in unsigned.
unsigned Magnitude(int value) {
    return static_cast<unsigned>(value < 0 ? -static_cast<long long>(value) : value);
}

}  // namespace

std::string WithCommas(unsigned long long value) {
    const std::string digits = std::to_string(value);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits still to come are a multiple of three: 8425000 has seven,
        // so before the second and the fifth. The test on i keeps 842000 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

int ManKoku(int thousands) {
    // Integer division drops the sign of a small fall (-9 gives 0), so the change functions take
    // the sign from the undivided figure.
    return thousands / 10;
}

namespace {

// "1,234,000" for 1,234 thousand, without its sign.
Words KokuFigure(int thousands) {
    // The ULL makes the product 64 bits wide; in 32 bits it would wrap from 4,294,968 thousand up.
    return Same(WithCommas(Magnitude(thousands) * 1000ULL));
}

}  // namespace

Words KokudakaWords(int thousands) {
    // Built apart, as GCC 12 at -O3 takes prepending the sign for an overlapping copy.
    std::string koku(thousands < 0 ? "-" : "");
    koku += KokuFigure(thousands).english;
    return Say("kokudaka.amount", {{"man", Same(std::to_string(ManKoku(thousands)))},
                                   {"koku", Same(std::move(koku))}});
}

Words FigureWords(int thousands, unsigned rank) {
    return Say("figures.of_turn",
               {{"kokudaka", KokudakaWords(thousands)}, {"rank", NumberWords(rank)}});
}

Words KokudakaChangeWords(int thousands) {
    const Words sign = Same(std::string(Sign(thousands)));
    // Under ten thousand koku a change has no 万石 of its own: it is told in koku.
    if (Magnitude(thousands) < 10) {
        return Say("kokudaka.small_change", {{"sign", sign}, {"koku", KokuFigure(thousands)}});
    }
    return Say("kokudaka.change", {{"sign", sign},
                                   {"man", NumberWords(Magnitude(ManKoku(thousands)))},
                                   {"koku", KokuFigure(thousands)}});
}

// The English half keeps the stored difference throughout; only the Japanese half may be replaced.
// From 909 to 910 the stored change is 1, told as +1,000石 by itself, but the figures show as 90
// and 91, so it becomes +1万石.
Words KokudakaChangeBetweenWords(int fromThousands, int toThousands) {
    const int difference = toThousands - fromThousands;
    Words words = KokudakaChangeWords(difference);
    const int shown = ManKoku(toThousands) - ManKoku(fromThousands);
    // In 万石 the change is the difference of the figures shown, even where the stored ones
    // differ by less (or more) than it.
    if (shown != 0) {
        words.japanese = Say("kokudaka.change", {{"sign", Same(std::string(Sign(shown)))},
                                                 {"man", NumberWords(Magnitude(shown))},
                                                 {"koku", KokuFigure(difference)}})
                             .japanese;
    }
    return words;
}

std::string SignedCount(int change) {
    std::string text(Sign(change));
    text += Decimal(Magnitude(change));
    return text;
}

Words SeasonWords(std::uint8_t season) {
    constexpr MessageId Seasons[] = {"season.spring", "season.summer", "season.autumn",
                                     "season.winter"};
    // The remainder keeps the index inside the four names whatever number is passed.
    return Say(Seasons[season % 4]);
}

Words DateWords(std::uint16_t turn) {
    return Say("date.season", {{"year", NumberWords(YearOfTurn(turn))},
                               {"season", SeasonWords(SeasonOfTurn(turn))}});
}

Words NoTurnRecordedWords() {
    return Say("turn.none_recorded");
}

// A code that is neither Blue nor Yellow is worded as white.
Words ColorWords(std::uint8_t color) {
    if (color == Blue) return Say("colour.blue");
    if (color == Yellow) return Say("colour.yellow");
    return Say("colour.white");
}

Words ProvinceWords(std::uint8_t province) {
    std::string_view name = ProvinceName(province);
    // For a name of nothing but spaces the search returns npos; the min cuts that to the length,
    // since removing more than the view holds is undefined.
    name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    return {std::string(name), std::string(ProvinceEnglishName(province))};
}

Words RunWords(std::uint8_t color, std::uint16_t first, std::uint16_t last, bool toTheEnd) {
    // Both ends count, so turns 46 to 77 make 32 seasons. The first turn must not come after the
    // last, or the unsigned sum can wrap to a huge count.
    const unsigned length = last - first + 1U;
    const std::initializer_list<Argument> run = {
        {"colour", ColorWords(color)}, {"from", DateWords(first)}, {"to", DateWords(last)}};
    // Tested before the length, so a run that began in the last season still reads as "since" that
    // season.
    if (toTheEnd) return SayCount("run.since", length, run);
    // A single season that did not last is that season alone.
    if (length == 1) return SayCount("run.single", length, run);
    return SayCount("run.between", length, run);
}

Words ChangeCountWords(unsigned seasons, unsigned changes) {
    // Each count is worded separately, so one can be singular while the other is plural.
    return Say("count.seasons_and_changes", {{"seasons", SayCount("count.seasons", seasons)},
                                             {"changes", SayCount("count.changes", changes)}});
}

Words ColorSinceWords(std::uint8_t province, std::uint8_t color, std::uint16_t since) {
    return Say("province.colour_since", {{"province", ProvinceWords(province)},
                                         {"colour", ColorWords(color)},
                                         {"since", DateWords(since)}});
}

Words RankChangeWords(unsigned from, unsigned to) {
    const std::initializer_list<Argument> ranks = {{"from", NumberWords(from)},
                                                   {"to", NumberWords(to)}};
    if (from == to) return Say("rank.change", ranks);
    const bool better = to < from;
    // The smaller is taken from the larger, as unsigned subtraction the other way would wrap: 21
    // to 7 gives 14 up, 6 to 9 gives 3 down.
    const Words steps = NumberWords(better ? from - to : to - from);
    return Say(better ? MessageId("rank.change_up") : MessageId("rank.change_down"),
               {{"from", NumberWords(from)}, {"to", NumberWords(to)}, {"steps", steps}});
}
