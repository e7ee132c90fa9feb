/*
 * Checks the two steps from typed text to a turn: ParseStartTurn turns text into a StartTurn or
 * nullopt, knowing nothing of the record, and ResolveStartTurn places that in a given count of
 * recorded turns. Table tests cover each step alone, and a round trip runs both on the forms the
 * program writes. The last test covers the error worded for a start outside the record. Seasons
 * count from 0 for spring to 3 for winter, and turns from 1 at spring 1551.
 */
#include "start_turn.h"

#include <gtest/gtest.h>

#include "turn_queries.h"
#include "turn_record.h"
#include "wording.h"

namespace {

using Kind = StartTurn::Kind;

TEST(StartTurn, EveryFormNamesItsTurn) {
    for (const OutputCharset& charset : {OutputCharset::Utf8, OutputCharset::ShiftJis}) {
        const ProgramTexts texts = MakeProgramTexts(charset);
        // The season typed as a number counts from 1, but the one kept counts from 0: "1570-4"
        // becomes season 3. A year alone means its spring. In the Number cases year and season
        // stay 0, and the total after the slash or "of" is not kept.
        const std::pair<std::string, StartTurn> cases[] = {
            {"first", {Kind::First}},
            {"LAST", {Kind::Last}},
            {"1570", {Kind::Season, 1570, 0}},
            {"1570-spring", {Kind::Season, 1570, 0}},
            {"1570-Summer", {Kind::Season, 1570, 1}},
            {"1570-autumn", {Kind::Season, 1570, 2}},
            {"1570-fall", {Kind::Season, 1570, 2}},
            {"1570-winter", {Kind::Season, 1570, 3}},
            {"1570-1", {Kind::Season, 1570, 0}},
            {"1570-4", {Kind::Season, 1570, 3}},
            {"1570" + texts.seasonNames[1], {Kind::Season, 1570, 1}},
            {"1570" + texts.yearSuffix.substr(0, texts.yearSuffix.size() - 2) +
                 texts.seasonNames[3],
             {Kind::Season, 1570, 3}},
            {"1700", {Kind::Season, 1700, 0}},  // a year, if not a recorded one
            {"99", {Kind::Number, 0, 0, 99}},
            {"99/228", {Kind::Number, 0, 0, 99}},
            {"99 / 228", {Kind::Number, 0, 0, 99}},
            {"turn 99", {Kind::Number, 0, 0, 99}},
            {"Turn 99 of 228", {Kind::Number, 0, 0, 99}},
            {" 7 ", {Kind::Number, 0, 0, 7}},
            {"autumn 1575", {Kind::Season, 1575, 2}},
            {"Winter 1607", {Kind::Season, 1607, 3}},
            {"1575 autumn", {Kind::Season, 1575, 2}},
            {"1570" + texts.yearSuffix, {Kind::Season, 1570, 0}},
            {"1570" + texts.yearSuffix + texts.seasonNames[2], {Kind::Season, 1570, 2}},
        };
        // Each text is tried with both charsets, as the year suffix and season names are matched
        // in the bytes of `texts`.
        for (const auto& [text, start] : cases) {
            EXPECT_EQ(ParseStartTurn(text, texts), start) << text << " " << charset.codeset;
        }
    }
}

TEST(StartTurn, AnythingElseNamesNoTurn) {
    // The kanji below are written in this source's own bytes, so they are tried against the UTF-8
    // names.
    const ProgramTexts texts = MakeProgramTexts(OutputCharset::Utf8);
    // Many of these are one step from a form that is accepted: "1570-0" and "1570-5" lie on either
    // side of the seasons 1 to 4, "1570 1" lacks the hyphen, "1570summer" lacks a separator, and
    // "99 of 228" lacks the leading "turn".
    for (const char* text :
         {"",          "0",      "289",        "1000/228", "99/",          "99/x",
          "15700",     "1570-",  "1570-0",     "1570-5",   "1570-summers", "1570summer",
          "1570 1",    "summer", "summer 157", "1 1570",   "firsts",       "x570",
          "1570-春x",  "春",     "turn",       "turn x",   "turn 99 of",   "turn 99 of x",
          "99 of 228", "99 / ",  "turn 0"}) {
        EXPECT_EQ(ParseStartTurn(text, texts), std::nullopt) << text;
    }
}

// Every form the program writes a turn in, read back, lands on that turn: the wording's dates
// in both languages, the screen's date, the status line's and the timeline's number, the page
// header's number in both its forms, and the CSV's year and season.
TEST(StartTurn, EveryFormTheProgramWritesReadsBack) {
    for (const OutputCharset& charset :
         {OutputCharset::Utf8, OutputCharset::ShiftJis, OutputCharset{"EUC-JP"}}) {
        const ProgramTexts texts = MakeProgramTexts(charset);
        for (std::uint16_t turn = 1; turn <= MaxTurns; ++turn) {
            const Words date = DateWords(turn);
            const std::string year = std::to_string(YearOfTurn(turn));
            // Turn 78, for example, is summer 1570: its number forms start from "78", and its CSV
            // form is "1570-2", because the 0-based season 1 is written one higher.
            const std::string forms[] = {
                EncodeText(date.japanese, charset).value(),
                date.english,
                year + texts.yearSuffix + texts.seasonNames[SeasonOfTurn(turn)],
                std::to_string(turn),
                std::to_string(turn) + "/" + std::to_string(MaxTurns),
                std::to_string(turn) + " / " + std::to_string(MaxTurns),
                "turn " + std::to_string(turn) + " of " + std::to_string(MaxTurns),
                year + "-" + std::to_string(SeasonOfTurn(turn) + 1),
            };
            for (const std::string& form : forms) {
                const std::optional<StartTurn> start = ParseStartTurn(form, texts);
                // This must be an ASSERT: the next line dereferences `start`, which is undefined
                // when it is empty. A failure therefore ends the whole test, not just this form.
                ASSERT_TRUE(start) << form << " in " << charset.codeset;
                // Resolving against MaxTurns puts every turn of the loop within the record, so a
                // mismatch comes from the reading and not from the range.
                EXPECT_EQ(ResolveStartTurn(*start, MaxTurns), turn) << form;
            }
        }
    }
}

TEST(StartTurn, ResolvesWithinTheRecordedTurns) {
    // A season's turn is (year - 1551) * 4 + season + 1. Summer 1570 gives 19 * 4 + 1 + 1 = 78,
    // and winter 1607 gives 56 * 4 + 3 + 1 = 228, the last of 228. Spring 1608 would be 229, so it
    // resolves to nothing.
    const struct {
        StartTurn start;
        std::uint16_t recorded;
        std::optional<std::uint16_t> turn;
    } cases[] = {
        {{Kind::First}, 228, 1},
        {{Kind::Last}, 228, 228},
        {{Kind::Season, 1551, 0}, 228, 1},
        {{Kind::Season, 1570, 1}, 228, 78},
        {{Kind::Season, 1607, 3}, 228, 228},
        {{Kind::Season, 1608, 0}, 228, std::nullopt},
        {{Kind::Season, 1550, 3}, 228, std::nullopt},
        {{Kind::Season, 1622, 3}, 288, 288},
        {{Kind::Season, 1623, 0}, 288, std::nullopt},
        // Nothing recorded: the viewer shows spring 1551 all the same.
        {{Kind::Last}, 0, 1},
        {{Kind::Season, 1551, 0}, 0, 1},
        {{Kind::Season, 1551, 1}, 0, std::nullopt},
        {{Kind::Number, 0, 0, 99}, 228, 99},
        {{Kind::Number, 0, 0, 229}, 228, std::nullopt},
    };
    for (const auto& c : cases) {
        // The cast prints the season as a digit even if its type is a character-sized integer. The
        // Number cases show up here as "0-0".
        EXPECT_EQ(ResolveStartTurn(c.start, c.recorded), c.turn)
            << c.start.year << "-" << int(c.start.season) << " of " << c.recorded;
    }
}

TEST(StartTurn, TheErrorNamesTheRecordedRange) {
    EXPECT_EQ(OutsideRecordedTurns("1700", 228).English(),
              "1700 is outside the recorded turns, spring 1551 to winter 1607");
    // With one turn recorded, both ends of the range are the same turn. The word is quoted as
    // typed, not rewritten as a date.
    EXPECT_EQ(OutsideRecordedTurns("1551-summer", 1).English(),
              "1551-summer is outside the recorded turns, spring 1551 to spring 1551");
    // An empty record has no range to name, although ResolveStartTurn still accepts spring 1551
    // for it.
    EXPECT_EQ(OutsideRecordedTurns("1560", 0).English(),
              "1560 is outside the recorded turns: none is recorded");
    // In Japanese, the word as typed in the locale's bytes, put in after the conversion.
    const std::string eucJp = OutsideRecordedTurns("1700\xC7\xAF", 228)
                                  .Written({Language::Japanese, OutputCharset{"EUC-JP"}});
    EXPECT_TRUE(eucJp.starts_with("turnview: 1700\xC7\xAF ")) << eucJp;
}

}  // namespace
