/*
 * Pins which notes a loaded history gets, their order and their exact wording in both languages.
 * The Japanese is converted to UTF-8 first, as the expected literals are UTF-8.
 */
#include "load_notes.h"

#include <gtest/gtest.h>

#include "text_encoding.h"

namespace {

std::string Utf8(const std::string& shiftJis) {
    return EncodeTextOrMarks(shiftJis, OutputCharset::Utf8);
}

TEST(LoadNotes, WhatIsSaidOfAHistoryThatLoaded) {
    EXPECT_TRUE(LoadNotesWords(6264, 4, std::nullopt).empty());
    EXPECT_TRUE(LoadNotesWords(6264, 80, 80).empty());         // the link's turn is the last
    EXPECT_TRUE(LoadNotesWords(0, 80, std::nullopt).empty());  // the demo: no file

    // Too long and empty at once, so both notes come: the size first, then the missing turns.
    const std::vector<Words> longer = LoadNotesWords(76264, 0, std::nullopt);
    ASSERT_EQ(longer.size(), 2U);
    EXPECT_EQ(Utf8(longer[0].japanese),
              "このファイルは 76,264 バイトです。ターン記録は 6,264 "
              "バイトなので、最初の 6,264 バイトだけを表示します。");
    EXPECT_EQ(longer[0].english,
              "This file has 76,264 bytes; a turn history has 6,264: only the first 6,264 are "
              "shown.");
    EXPECT_EQ(Utf8(longer[1].japanese), "このファイルには記録された季がありません。");
    EXPECT_EQ(longer[1].english, "No turn is recorded in this file.");

    // Turn 1,200 against 80 recorded gives the link's note alone, since 6,264 bytes is exactly a
    // history's size.
    const std::vector<Words> past = LoadNotesWords(6264, 80, 1200);
    ASSERT_EQ(past.size(), 1U);
    EXPECT_EQ(Utf8(past[0].japanese),
              "リンクの季 1,200 は記録の最後（80 季）より後なので、最後の季を表示します。");
    EXPECT_EQ(past[0].english,
              "The link names turn 1,200, past the last recorded turn (80): the last is shown.");
}

}  // namespace
