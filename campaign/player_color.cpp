/*
 * Reads the player's colour from typed text and sorts province changes by whether they gain or
 * lose that colour. Both are plain lookups that keep no state between calls.
 */
#include "player_color.h"

#include <algorithm>
#include <cctype>

#include "screen_control.h"

namespace {

struct ColorName {
    std::uint8_t color;
    std::string_view english;
    std::string_view kanji[3];  // UTF-8, Shift-JIS, EUC-JP
};
constexpr ColorName ColorNames[] = {
    {Blue, "blue", {"\xE9\x9D\x92", "\x90\xC2", "\xC0\xC4"}},      // 青
    {Yellow, "yellow", {"\xE9\xBB\x84", "\x89\xA9", "\xB2\xAB"}},  // 黄
    {White, "white", {"\xE7\x99\xBD", "\x94\x92", "\xC7\xF2"}},    // 白
};

bool SameLetters(std::string_view typed, std::string_view word) {
    // Only the typed side is lowered, so the table words must be lower case. Words of different
    // length never match, and the cast keeps bytes above 0x7F valid for tolower.
    return std::equal(typed.begin(), typed.end(), word.begin(), word.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

}  // namespace

std::optional<std::uint8_t> ParsePlayerColor(std::string_view word) {
    for (const ColorName& name : ColorNames) {
        if (SameLetters(word, name.english)) return name.color;
        for (std::string_view kanji : name.kanji) {
            if (word == kanji) return name.color;
        }
    }
    return std::nullopt;
}

GainsAndLosses SplitForPlayer(std::span<const ProvinceChange> changes, std::uint8_t me) {
    GainsAndLosses split;
    for (const ProvinceChange& change : changes) {
        // A change between two other colours goes into neither list.
        if (change.to == me) split.gained.push_back(change.province);
        if (change.from == me) split.lost.push_back(change.province);
    }
    return split;
}
