/*
 * Turns typed text into a turn in two stages. ParseStartTurn only reads the wording, trying
 * "first" and "last", then a turn number, then a season before a year, then a year with whatever
 * follows it, and the first form that fits wins. ResolveStartTurn then holds the result against
 * the number of recorded turns, so a well-formed date can still give no turn. OutsideRecordedTurns
 * words the message for that second case.
 */
#include "start_turn.h"

#include <algorithm>

#include "turn_queries.h"
#include "turn_record.h"
#include "wording.h"

namespace {

struct SeasonWord {
    std::string_view word;
    std::uint8_t season;
};
// Words are in lower case, as SameWord needs them. Typed numbers count from 1 and seasons from 0,
// so "2" is season 1, summer.
constexpr SeasonWord SeasonWords[] = {
    {"spring", 0}, {"summer", 1}, {"autumn", 2}, {"fall", 2}, {"winter", 3},
    {"1", 0},      {"2", 1},      {"3", 2},      {"4", 3},
};

// Folds ASCII capitals in `a` only, so `b` must already be lower case: ("FALL", "fall") match,
// ("fall", "FALL") do not.
bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char c = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (c != b[i]) return false;
    }
    return true;
}

// An empty name is spring, which lets a year with only its kanji stand for its spring. Callers for
// which an empty name is an error must check before calling. The screen's season names are
// compared byte for byte, in the charset of `texts`.
std::optional<std::uint8_t> SeasonNamed(std::string_view name, const ProgramTexts& texts) {
    if (name.empty()) return 0;
    for (const SeasonWord& word : SeasonWords) {
        if (SameWord(name, word.word)) return word.season;
    }
    for (std::uint8_t season = 0; season < 4; ++season) {
        if (name == texts.seasonNames[season]) return season;
    }
    return std::nullopt;
}

// The year's kanji as the screen writes it, without the spaces that follow it there.
std::string_view YearKanji(const ProgramTexts& texts) {
    std::string_view suffix = texts.yearSuffix;
    while (!suffix.empty() && suffix.back() == ' ') suffix.remove_suffix(1);
    return suffix;
}

}  // namespace

namespace {

std::string_view TrimmedSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// False for empty text, so a missing number or count, as in "/228" or "99/", is refused.
bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Does not check for overflow or non-digits: callers pass text that AllDigits accepted, of four
// digits at most.
unsigned Decimal(std::string_view digits) {
    unsigned value = 0;
    for (char c : digits) value = value * 10 + static_cast<unsigned>(c - '0');
    return value;
}

// "99", "99/228" as the status line writes it, "99 / 228" as the page's header does, and
// "turn 99" or "turn 99 of 228" as the header says it in English: a turn by its number.
std::optional<StartTurn> TurnNumber(std::string_view text) {
    constexpr std::string_view Turn = "turn ";
    std::string_view number = text;
    std::optional<std::string_view> count;  // of all the turns, after the number
    const auto splitAt = [&](std::string_view separator) {
        const std::size_t at = number.find(separator);
        if (at == std::string_view::npos) return;
        count = number.substr(at + separator.size());
        number = number.substr(0, at);
    };
    // "turn 99 of 228" loses its first word, then splits into "99" and "228". The slash is looked
    // for only without that word.
    if (number.size() > Turn.size() && SameWord(number.substr(0, Turn.size()), Turn)) {
        number = number.substr(Turn.size());
        splitAt(" of ");
    } else {
        splitAt("/");
    }
    number = TrimmedSpaces(number);
    // Three digits at most, so "1570" is left to be read as a year.
    if (!AllDigits(number) || number.size() > 3) return std::nullopt;
    // The count must be a number but is not compared with anything: "99/500" is still turn 99.
    if (count && !AllDigits(TrimmedSpaces(*count))) return std::nullopt;
    const unsigned turn = Decimal(number);
    if (turn == 0 || turn > MaxTurns) return std::nullopt;
    return StartTurn{StartTurn::Kind::Number, 0, 0, static_cast<std::uint16_t>(turn)};
}

StartTurn Season(unsigned year, std::uint8_t season) {
    return {StartTurn::Kind::Season, static_cast<std::uint16_t>(year), season};
}

// "autumn 1575", as the summary and the timeline write it in English.
std::optional<StartTurn> SeasonThenYear(std::string_view text, const ProgramTexts& texts) {
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view year = TrimmedSpaces(text.substr(space));
    const std::optional<std::uint8_t> season = SeasonNamed(text.substr(0, space), texts);
    // An all-digit first word is refused because SeasonNamed would take "1 1570" as spring 1570.
    if (!season || text.substr(0, space).empty() || year.size() != 4 || !AllDigits(year) ||
        AllDigits(text.substr(0, space))) {
        return std::nullopt;
    }
    return Season(Decimal(year), *season);
}

// What follows a year: nothing (its spring), "-" and a season by name or number, the year's
// kanji and a season kanji (with or without the screen's spaces), or a space and a season's
// name.
std::optional<std::uint8_t> SeasonAfterYear(std::string_view rest, const ProgramTexts& texts) {
    if (rest.empty()) return 0;
    // "1570-" is refused here, since SeasonNamed would read the empty rest as spring.
    if (rest.starts_with('-'))
        return rest.size() > 1 ? SeasonNamed(rest.substr(1), texts) : std::nullopt;
    // Every text starts with an empty one, so without the first test an empty kanji would claim
    // every rest, those starting with a space included.
    if (!YearKanji(texts).empty() && rest.starts_with(YearKanji(texts))) {
        return SeasonNamed(TrimmedSpaces(rest.substr(YearKanji(texts).size())), texts);
    }
    if (rest.starts_with(' ')) {
        const std::string_view name = TrimmedSpaces(rest);
        if (AllDigits(name)) return std::nullopt;  // "1570 1": a number is a season after "-"
        return name.empty() ? std::nullopt : SeasonNamed(name, texts);
    }
    // "15701", "1570x": only a kanji season follows the year itself.
    if (static_cast<unsigned char>(rest[0]) < 0x80) return std::nullopt;
    return SeasonNamed(rest, texts);
}

}  // namespace

std::optional<StartTurn> ParseStartTurn(std::string_view text, const ProgramTexts& texts) {
    text = TrimmedSpaces(text);
    if (SameWord(text, "first")) return StartTurn{StartTurn::Kind::First};
    if (SameWord(text, "last")) return StartTurn{StartTurn::Kind::Last};
    if (const std::optional<StartTurn> number = TurnNumber(text)) return number;
    if (const std::optional<StartTurn> english = SeasonThenYear(text, texts)) return english;
    if (text.size() < 4 || !AllDigits(text.substr(0, 4))) return std::nullopt;
    const std::optional<std::uint8_t> season = SeasonAfterYear(text.substr(4), texts);
    if (!season) return std::nullopt;
    return Season(Decimal(text.substr(0, 4)), *season);
}

std::optional<std::uint16_t> ResolveStartTurn(const StartTurn& start, std::uint16_t recordedTurns) {
    // With nothing recorded, turn 1 still counts as the last, so "last" and "1" both give 1.
    const std::uint16_t last = recordedTurns > 0 ? recordedTurns : 1;
    switch (start.kind) {
        case StartTurn::Kind::First:
            return 1;
        case StartTurn::Kind::Last:
            return last;
        case StartTurn::Kind::Number:
            return start.turn <= last ? std::optional<std::uint16_t>(start.turn) : std::nullopt;
        case StartTurn::Kind::Season:
            break;
    }
    // A typed year can be anything from 0000 to 9999, so it is bounded before TurnOf works out a
    // turn from it.
    if (start.year < FirstYear || start.year > LastYear) return std::nullopt;
    const std::uint16_t turn = TurnOf(start.year, start.season);
    if (turn > last) return std::nullopt;
    return turn;
}

UsageMessage OutsideRecordedTurns(std::string shownText, std::uint16_t recordedTurns) {
    // With no turns there is no last date to name, so this message carries only the typed word.
    if (recordedTurns == 0)
        return {"usage.outside_none", {}, {{"word", std::move(shownText)}}, false};
    return {"usage.outside",
            {{"first", DateWords(1)}, {"last", DateWords(recordedTurns)}},
            {{"word", std::move(shownText)}},
            false};
}
