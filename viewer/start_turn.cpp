#include "start_turn.h"

#include "season_names.h"
#include "turn_queries.h"
#include "turn_record.h"

namespace {

struct SeasonWord {
    std::string_view word;
    std::uint8_t season;
};
constexpr SeasonWord SeasonWords[] = {
    {"spring", 0}, {"summer", 1}, {"autumn", 2}, {"fall", 2}, {"winter", 3},
    {"1", 0},      {"2", 1},      {"3", 2},      {"4", 3},
};

bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char c = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (c != b[i]) return false;
    }
    return true;
}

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

std::optional<StartTurn> ParseStartTurn(std::string_view text, const ProgramTexts& texts) {
    if (SameWord(text, "first")) return StartTurn{StartTurn::Kind::First};
    if (SameWord(text, "last")) return StartTurn{StartTurn::Kind::Last};
    if (text.size() < 4) return std::nullopt;
    unsigned year = 0;
    for (char c : text.substr(0, 4)) {
        if (c < '0' || c > '9') return std::nullopt;
        year = year * 10 + static_cast<unsigned>(c - '0');
    }
    std::string_view rest = text.substr(4);
    if (rest.starts_with('-')) {
        rest.remove_prefix(1);
        if (rest.empty()) return std::nullopt;
    } else if (!YearKanji(texts).empty() && rest.starts_with(YearKanji(texts))) {
        rest.remove_prefix(YearKanji(texts).size());
    } else if (!rest.empty() && rest[0] >= 0 && rest[0] < 0x7F) {
        return std::nullopt;  // "15701", "1570x": only a kanji season follows the year itself
    }
    const std::optional<std::uint8_t> season = SeasonNamed(rest, texts);
    if (!season) return std::nullopt;
    return StartTurn{StartTurn::Kind::Season, static_cast<std::uint16_t>(year), *season};
}

std::optional<std::uint16_t> ResolveStartTurn(const StartTurn& start, std::uint16_t recordedTurns) {
    const std::uint16_t last = recordedTurns > 0 ? recordedTurns : 1;
    switch (start.kind) {
        case StartTurn::Kind::First:
            return 1;
        case StartTurn::Kind::Last:
            return last;
        case StartTurn::Kind::Season:
            break;
    }
    if (start.year < FirstYear || start.year > LastYear) return std::nullopt;
    const std::uint16_t turn = TurnOf(start.year, start.season);
    if (turn > last) return std::nullopt;
    return turn;
}

std::string OutsideRecordedTurns(std::string_view text, std::uint16_t recordedTurns) {
    std::string message(text);
    if (recordedTurns == 0) return message + " is outside the recorded turns: none is recorded";
    message += " is outside the recorded turns, ";
    message += EnglishTurnName(1);
    message += " to ";
    message += EnglishTurnName(recordedTurns);
    return message;
}

std::string EnglishTurnName(std::uint16_t turn) {
    std::string name(SeasonNamesEnglish[SeasonOfTurn(turn)]);
    name += ' ';
    name += std::to_string(YearOfTurn(turn));
    return name;
}
