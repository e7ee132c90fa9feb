#include "review_words.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "player_color.h"
#include "screen_control.h"

namespace {

// Shift-JIS; the comments give the text.
constexpr std::string_view RegionNames[RegionCount] = {
    "\x8B\x45\x93\xE0",          // 畿内
    "\x93\x8C\x8A\x43\x93\xB9",  // 東海道
    "\x93\x8C\x8E\x52\x93\xB9",  // 東山道
    "\x96\x6B\x97\xA4\x93\xB9",  // 北陸道
    "\x8E\x52\x89\x41\x93\xB9",  // 山陰道
    "\x8E\x52\x97\x7A\x93\xB9",  // 山陽道
    "\x93\xEC\x8A\x43\x93\xB9",  // 南海道
    "\x90\xBC\x8A\x43\x93\xB9",  // 西海道
};
constexpr std::string_view EnglishRegionNames[RegionCount] = {
    "Kinai", "Tokaido", "Tosando", "Hokurikudo", "San'indo", "San'yodo", "Nankaido", "Saikaido",
};
constexpr std::string_view Dot = "\x81\x45";                   // ・
constexpr std::string_view Comma = "\x81\x41";                 // 、
constexpr std::string_view More = "\x82\xD9\x82\xA9";          // ほか
constexpr std::string_view Provinces = "\x8D\x91";             // 国
constexpr std::string_view Gain = "\x82\xF0\x93\xBE\x82\xE9";  // を得る
constexpr std::string_view Lose = "\x82\xF0\x8E\xB8\x82\xA4";  // を失う
constexpr std::string_view Into = "\x82\xAA";                  // が
constexpr std::string_view IntoEnd = "\x82\xC9";               // に
constexpr std::string_view All = "\x91\x53\x88\xE6";           // 全域
constexpr std::string_view NoLongerAll =
    "\x91\x53\x88\xE6\x82\xF0\x95\xDB\x82\xC4\x82\xB8";                    // 全域を保てず
constexpr std::string_view Kokudaka = "\x90\xCE\x8D\x82";                  // 石高
constexpr std::string_view Open = "\x81\x69";                              // （
constexpr std::string_view Close = "\x81\x6A";                             // ）
constexpr std::string_view Arrow = "\x81\xA8";                             // →
constexpr std::string_view EnglishArrow = "\xE2\x86\x92";                  // → in UTF-8
constexpr std::string_view Gained = "\x93\xBE\x82\xE9";                    // 得る
constexpr std::string_view Lost = "\x8E\xB8\x82\xA4";                      // 失う
constexpr std::string_view KeyMomentWord = "\x93\x5D\x8B\x40";             // 転機
constexpr std::string_view Place = "\x88\xCA";                             // 位
constexpr std::string_view From = "\x82\xA9\x82\xE7";                      // から
constexpr std::string_view Until = "\x82\xDC\x82\xC5";                     // まで
constexpr std::string_view CameInto = "\x82\xC9\x82\xC8\x82\xC1\x82\xBD";  // になった
constexpr std::string_view Left =
    "\x82\xC5\x82\xC8\x82\xAD\x82\xC8\x82\xC1\x82\xBD";                       // でなくなった
constexpr std::string_view NoKeyMoment = "\x93\x5D\x8B\x40\x82\xC8\x82\xB5";  // 転機なし

Words CountWords(int value) {
    const std::string text = std::to_string(value);
    return {text, text};
}

// Each turning point's name, in TurningKind's order: before its value, and in Japanese its
// unit after it.
struct TurningName {
    std::string_view japanese, english, japaneseUnit;
    Words (*value)(int);
};
constexpr TurningName TurningNames[] = {
    // 最高の石高, 最高の順位, 最大の増加, 最大の減少, 最多の変化
    {"\x8D\xC5\x8D\x82\x82\xCC\x90\xCE\x8D\x82", "peak kokudaka ", "", KokudakaWords},
    {"\x8D\xC5\x8D\x82\x82\xCC\x8F\x87\x88\xCA", "best rank ", Place, CountWords},
    {"\x8D\xC5\x91\xE5\x82\xCC\x91\x9D\x89\xC1", "largest rise ", "", KokudakaChangeWords},
    {"\x8D\xC5\x91\xE5\x82\xCC\x8C\xB8\x8F\xAD", "largest fall ", "", KokudakaChangeWords},
    {"\x8D\xC5\x91\xBD\x82\xCC\x95\xCF\x89\xBB", "most provinces changed: ", Provinces, CountWords},
};

// 最高の石高 and the rest, in Shift-JIS.
std::string_view NameOf(TurningKind kind) {
    return TurningNames[static_cast<std::size_t>(kind)].japanese;
}

struct TrendName {
    std::string_view japanese, english;
};
constexpr TrendName TrendNames[] = {
    {"\x90\xAC\x92\xB7", "growth"},                         // 成長
    {"\x92\xE2\x91\xD8", "standstill"},                     // 停滞
    {"\x90\x8A\x91\xDE", "decline"},                        // 衰退
    {"\x95\x82\x82\xAB\x92\xBE\x82\xDD", "ups and downs"},  // 浮き沈み
};

std::string Decimal(unsigned long long value) {
    return std::to_string(value);
}

// Adds `part` after `separator` (Japanese, English) when `words` already says something.
void Join(Words& words, const Words& part, std::string_view japaneseSeparator,
          std::string_view englishSeparator) {
    if (part.english.empty()) return;
    if (!words.english.empty()) {
        words.japanese += japaneseSeparator;
        words.english += englishSeparator;
    }
    words.japanese += part.japanese;
    words.english += part.english;
}

// "Owari", "Owari and Mino", "Owari, Mino and Ise".
void AppendEnglishList(std::string& text, const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
}

Words Phrase(const Words& subject, std::string_view japaneseAfter, std::string_view englishBefore,
             std::string_view englishAfter = "") {
    Words words;
    words.japanese += subject.japanese;
    words.japanese += japaneseAfter;
    words.english += englishBefore;
    words.english += subject.english;
    words.english += englishAfter;
    return words;
}

// "が黄に" / " into yellow".
Words IntoColor(const Words& subject, std::uint8_t color) {
    const Words colour = ColorWords(color);
    Words words = Phrase(subject, Into, "", " into ");
    words.japanese += colour.japanese;
    words.japanese += IntoEnd;
    words.english += colour.english;
    return words;
}

long long Difference(unsigned to, unsigned from) {
    return static_cast<long long>(to) - static_cast<long long>(from);
}

// Why the moment matters besides its figures: the campaign's records it sets, and whether its
// change of kokudaka still stood a year later.
Words Reasons(const CampaignAnalysis& analysis, std::uint16_t turn) {
    Words reasons;
    const auto add = [&](std::string_view japanese, std::string_view english) {
        Join(reasons, {std::string(japanese), std::string(english)}, Comma, ", ");
    };
    const std::optional<TurningPoints> points = analysis.Turning();
    if (points->largestRise && points->largestRise->turn == turn) {
        add(NameOf(TurningKind::LargestRise), "the largest rise");
    }
    if (points->largestFall && points->largestFall->turn == turn) {
        add(NameOf(TurningKind::LargestFall), "the largest fall");
    }
    if (points->peakKokudaka.turn == turn) {
        add(NameOf(TurningKind::PeakKokudaka), "the peak kokudaka");
    }
    if (points->bestRank.turn == turn) {
        add(NameOf(TurningKind::BestRank), "the best rank");
    }
    const auto before = static_cast<std::uint16_t>(turn - 1);
    const long long change = Difference(analysis.KokudakaAt(turn), analysis.KokudakaAt(before));
    if (change == 0) return reasons;
    // Nothing follows the last turn to say whether it held.
    const std::uint16_t last = analysis.RecordedTurns();
    if (turn == last) return reasons;
    // Judged on the seasons recorded: undone when one within the year after it stood where the
    // season before it did, or beyond.
    const unsigned start = analysis.KokudakaAt(before);
    const auto yearOn = static_cast<std::uint16_t>(turn + SeasonsAYear);
    bool undone = false;
    for (std::uint16_t later = turn + 1; later <= std::min(yearOn, last); ++later) {
        const unsigned then = analysis.KokudakaAt(later);
        undone = undone || (change > 0 ? then <= start : then >= start);
    }
    if (undone) {
        if (change > 0) {
            add("\x88\xEA\x94\x4E\x88\xC8\x93\xE0\x82\xC9\x8E\xB8\x82\xA4",  // 一年以内に失う
                "lost again within a year");
        } else {
            add("\x88\xEA\x94\x4E\x88\xC8\x93\xE0\x82\xC9\x89\xF1\x95\x9C",  // 一年以内に回復
                "won back within a year");
        }
    } else if (yearOn > last) {
        // 一年を待たずに記録が終わる
        add("\x88\xEA\x94\x4E\x82\xF0\x91\xD2\x82\xBD\x82\xB8\x82\xC9\x8B\x4C\x98\x5E\x82\xAA"
            "\x8F\x49\x82\xED\x82\xE9",
            "the record ends before a year has passed");
    } else if (HeldShare(analysis, turn) >= 750) {
        if (change > 0) {
            add("\x88\xEA\x94\x4E\x8C\xE3\x82\xE0\x95\xDB\x82\xC2",
                "held a year later");  // 一年後も保つ
        } else {
            add("\x88\xEA\x94\x4E\x88\xC8\x93\xE0\x82\xC9\x96\xDF\x82\xE7\x82\xB8",  // 一年以内に戻らず
                "not won back within a year");
        }
    }
    return reasons;
}

constexpr std::array<std::uint8_t, 3> ColorOrder = {Blue, Yellow, White};

// A part of the words in each language.
struct Part {
    std::string_view japanese, english;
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

Words RegionWords(Region region) {
    const auto index = static_cast<std::size_t>(region);
    return {std::string(RegionNames[index]), std::string(EnglishRegionNames[index])};
}

Words ProvinceListWords(std::span<const std::uint8_t> provinces) {
    constexpr std::size_t MostNamed = 4;
    const std::size_t named = provinces.size() > MostNamed + 1 ? MostNamed : provinces.size();
    Words words;
    std::vector<std::string> english;
    for (std::size_t i = 0; i < named; ++i) {
        const Words name = ProvinceWords(provinces[i]);
        if (i > 0) words.japanese += Dot;
        words.japanese += name.japanese;
        english.push_back(name.english);
    }
    if (named < provinces.size()) {
        const std::string rest = Decimal(provinces.size() - named);
        words.japanese += More;
        words.japanese += rest;
        words.japanese += Provinces;
        english.push_back(rest + " more");
    }
    AppendEnglishList(words.english, english);
    return words;
}

Words ChangeWords(const ProvinceChange& change, std::optional<std::uint8_t> me) {
    const Words name = ProvinceWords(change.province);
    const Words from = ColorWords(change.from);
    const Words to = ColorWords(change.to);
    Words words{name.japanese + " " + from.japanese + std::string(Arrow) + to.japanese,
                name.english + " " + from.english + std::string(EnglishArrow) + to.english};
    if (me && (change.to == *me || change.from == *me)) {
        const bool gained = change.to == *me;
        words.japanese +=
            std::string(Open) + std::string(gained ? Gained : Lost) + std::string(Close);
        words.english += gained ? " (gained)" : " (lost)";
    }
    return words;
}

Words ProvinceMovesWords(std::span<const ProvinceChange> changes, std::optional<std::uint8_t> me) {
    Words words;
    if (me) {
        const GainsAndLosses split = SplitForPlayer(changes, *me);
        if (!split.gained.empty()) {
            Join(words, Phrase(ProvinceListWords(split.gained), Gain, "gained "), Comma, ", ");
        }
        if (!split.lost.empty()) {
            Join(words, Phrase(ProvinceListWords(split.lost), Lose, "lost "), Comma, ", ");
        }
        return words;
    }
    for (std::uint8_t color : {Blue, Yellow, White}) {
        std::vector<std::uint8_t> reached;
        for (const ProvinceChange& change : changes) {
            if (change.to == color) reached.push_back(change.province);
        }
        if (!reached.empty()) {
            Join(words, IntoColor(ProvinceListWords(reached), color), Comma, ", ");
        }
    }
    return words;
}

Words RegionMovesWords(const ProvinceColors& before, const ProvinceColors& after,
                       std::optional<std::uint8_t> me) {
    Words words;
    for (Region region : Regions) {
        const std::optional<std::uint8_t> was = WholeRegionColor(before, region);
        const std::optional<std::uint8_t> is = WholeRegionColor(after, region);
        const Words name = RegionWords(region);
        if (is && is != was) {
            const Words whole = Phrase(name, All, "all of ");
            if (!me) {
                Join(words, IntoColor(whole, *is), Comma, ", ");
            } else if (*is == *me) {
                Join(words, Phrase(name, std::string(All) + std::string(Gain), "won all of "),
                     Comma, ", ");
            }
        }
        if (me && was == me && is != me) {
            Join(words, Phrase(name, NoLongerAll, "no longer held all of "), Comma, ", ");
        }
    }
    return words;
}

Words KeyMomentWords(const CampaignAnalysis& analysis, const KeyMoment& moment,
                     std::optional<std::uint8_t> me) {
    const std::uint16_t turn = moment.turn;
    const auto before = static_cast<std::uint16_t>(turn - 1);
    Words facts;
    const long long difference = Difference(analysis.KokudakaAt(turn), analysis.KokudakaAt(before));
    if (difference != 0) {
        const Words change = KokudakaChangeWords(static_cast<int>(difference));
        facts.japanese += Kokudaka;
        facts.japanese += ' ';
        facts.japanese += change.japanese;
        facts.english += "kokudaka ";
        facts.english += change.english;
    }
    if (analysis.RankAt(turn) != analysis.RankAt(before)) {
        Join(facts, RankChangeWords(analysis.RankAt(before), analysis.RankAt(turn)), Comma, ", ");
    }
    Join(facts, ProvinceMovesWords(analysis.ChangesAt(turn), me), Comma, ", ");
    Join(facts, RegionMovesWords(analysis.ColorsAt(before), analysis.ColorsAt(turn), me), Comma,
         ", ");
    const Words date = DateWords(turn);
    Words words = date;
    words.japanese += ": ";
    words.japanese += facts.japanese;
    words.english += ": ";
    words.english += facts.english;
    const Words reasons = Reasons(analysis, turn);
    if (!reasons.english.empty()) {
        words.japanese += Open;
        words.japanese += reasons.japanese;
        words.japanese += Close;
        words.english += " (";
        words.english += reasons.english;
        words.english += ")";
    }
    return words;
}

Words KeyMomentPlaceWords(std::size_t index, std::size_t count, unsigned place) {
    Words words;
    words.japanese += KeyMomentWord;
    words.japanese += ' ';
    words.japanese += Decimal(index);
    words.japanese += '/';
    words.japanese += Decimal(count);
    words.japanese += Open;
    words.japanese += Decimal(place);
    words.japanese += Place;
    words.japanese += Close;
    words.english += "key moment ";
    words.english += Decimal(index);
    words.english += " of ";
    words.english += Decimal(count);
    words.english += ", ranked ";
    words.english += Decimal(place);
    return words;
}

Words PeriodWords(const CampaignAnalysis& analysis, const Period& period) {
    const Words first = DateWords(period.firstTurn);
    const Words last = DateWords(period.lastTurn);
    Words words = first;
    if (period.lastTurn != period.firstTurn) {
        words.japanese += From;
        words.japanese += ' ';
        words.japanese += last.japanese;
        words.japanese += Until;
        words.english += " to ";
        words.english += last.english;
    }
    const TrendName& trend = TrendNames[static_cast<std::size_t>(period.trend)];
    const Words from = KokudakaWords(static_cast<int>(analysis.KokudakaAt(period.firstTurn)));
    const Words to = KokudakaWords(static_cast<int>(analysis.KokudakaAt(period.lastTurn)));
    words.japanese += ": ";
    words.japanese += trend.japanese;
    words.japanese += Comma;
    words.japanese += Kokudaka;
    words.japanese += ' ';
    words.japanese += from.japanese;
    words.japanese += Arrow;
    words.japanese += to.japanese;
    words.english += ": ";
    words.english += trend.english;
    words.english += ", kokudaka ";
    // "100,000 to 1,200,000 koku": the unit once.
    std::string_view fromKoku = from.english;
    if (fromKoku.ends_with(" koku")) fromKoku.remove_suffix(5);
    words.english += fromKoku;
    words.english += " to ";
    words.english += to.english;
    return words;
}

Words GainedLostWords(std::size_t gained, std::size_t lost) {
    Words words;
    words.japanese += "\x8E\xA9\x95\xAA\x82\xCC\x8D\x91: ";  // 自分の国:
    words.japanese += Decimal(gained);
    words.japanese += "\x8D\x91\x82\xF0\x93\xBE\x82\xC4 ";  // 国を得て
    words.japanese += Decimal(lost);
    words.japanese += "\x8D\x91\x82\xF0\x8E\xB8\x82\xA4";  // 国を失う
    words.english += "yours: gained ";
    words.english += Decimal(gained);
    words.english += ", lost ";
    words.english += Decimal(lost);
    return words;
}

Words TurningPointWords(TurningKind kind, const TurningPoint& point) {
    const TurningName& name = TurningNames[static_cast<std::size_t>(kind)];
    const Words value = name.value(point.value);
    const Words date = DateWords(point.turn);
    return {std::string(name.japanese) + " " + value.japanese + std::string(name.japaneseUnit) +
                std::string(Open) + date.japanese + std::string(Close),
            std::string(name.english) + value.english + ", " + date.english};
}

Words NoKeyMomentWords() {
    return {std::string(NoKeyMoment), "no turning point"};
}

Words ComparisonSummaryWords(const TurnComparison& comparison) {
    const auto kokudaka = [](unsigned thousands) {
        return KokudakaWords(static_cast<int>(thousands));
    };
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
                KokudakaChangeBetweenWords(static_cast<int>(comparison.fromKokudaka),
                                           static_cast<int>(comparison.toKokudaka)),
                {Close, ")"},
                {Comma, ", "},
                RankChangeWords(comparison.fromRank, comparison.toRank)});
    const std::array<int, 3> before = {comparison.fromCounts.blue, comparison.fromCounts.yellow,
                                       comparison.fromCounts.white};
    const std::array<int, 3> after = {comparison.toCounts.blue, comparison.toCounts.yellow,
                                      comparison.toCounts.white};
    for (std::size_t i = 0; i < ColorOrder.size(); ++i) {
        Add(words, {{Comma, ", "}});
        AddCount(words, ColorOrder[i], before[i], after[i]);
    }
    return words;
}

std::vector<Words> ComparisonMovesWords(const TurnComparison& comparison) {
    std::vector<Words> moves;
    for (const std::uint8_t color : ColorOrder) {
        std::vector<std::uint8_t> into, out;
        for (const ProvinceChange& change : comparison.changed) {
            if (change.to == color) into.push_back(change.province);
            if (change.from == color) out.push_back(change.province);
        }
        if (!into.empty()) moves.push_back(MoveWords(color, true, into));
        if (!out.empty()) moves.push_back(MoveWords(color, false, out));
    }
    return moves;
}
