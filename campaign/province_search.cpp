/*
 * Matches typed text to provinces by folding both sides the same way. NameWords turns English into
 * plain lower-case words and their joined form; AllNames keeps that for every province, and
 * FindProvinces puts the typed text through it too. A joined form all in ASCII is compared with
 * the English words, anything else with the Japanese. A region's name is tried first, then each
 * province.
 */
#include "province_search.h"

#include <array>
#include <optional>
#include <string>

#include "province_names.h"
#include "regions.h"
#include "review_words.h"
#include "text_encoding.h"
#include "turn_record.h"
#include "wording.h"

namespace {

// Latin letters with a long-vowel mark, in UTF-8, and the plain letter each stands for.
struct Folded {
    std::string_view marked;
    char plain;
};
// Both cases are listed because the lower-casing in NameWords touches only A to Z.
constexpr Folded LongVowels[] = {
    {"ā", 'a'}, {"Ā", 'a'}, {"ē", 'e'}, {"Ē", 'e'}, {"ī", 'i'}, {"Ī", 'i'}, {"ō", 'o'}, {"Ō", 'o'},
    {"ū", 'u'}, {"Ū", 'u'}, {"ô", 'o'}, {"Ô", 'o'}, {"û", 'u'}, {"Û", 'u'}, {"â", 'a'}, {"î", 'i'},
};

bool Separator(char c) {
    return c == '-' || c == ' ' || c == '(' || c == ')' || c == '\'';
}

// `text` in lower case without long-vowel marks, split into words at its separators; the
// words joined as the last entry, so "Kita-Omi" is {"kita", "omi", "kitaomi"}.
std::vector<std::string> NameWords(std::string_view text) {
    std::vector<std::string> words(1);
    std::string whole;
    for (std::size_t i = 0; i < text.size();) {
        char letter = text[i];
        std::size_t length = 1;
        for (const Folded& vowel : LongVowels) {
            if (text.substr(i).starts_with(vowel.marked)) {
                letter = vowel.plain;
                length = vowel.marked.size();
            }
        }
        i += length;
        if (Separator(letter)) {
            // A run of separators starts one word only: in "Awa (Chiba)" the space opens a word,
            // and the bracket finds it still empty.
            if (!words.back().empty()) words.emplace_back();
            continue;
        }
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
        words.back() += letter;
        whole += letter;
    }
    // A closing separator leaves an empty word at the end. Once it is gone, back() is the whole
    // name, whether of one word or several, and the list is empty where the text held only
    // separators.
    if (words.back().empty()) words.pop_back();
    if (words.size() > 1) words.push_back(whole);
    return words;
}

struct Names {
    std::string japanese;              // UTF-8
    std::vector<std::string> english;  // its words, and all of them joined
};

const std::array<Names, ProvinceCount>& AllNames() {
    static const std::array<Names, ProvinceCount> names = [] {
        std::array<Names, ProvinceCount> all;
        for (std::uint8_t province = 0; province < ProvinceCount; ++province) {
            const Words words = ProvinceWords(province);
            all[province] = {EncodeTextOrMarks(words.japanese, OutputCharset::Utf8),
                             NameWords(words.english)};
        }
        return all;
    }();
    return names;
}

bool Ascii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// The region `wanted` names whole (in Japanese, or its English folded as NameWords folds it).
std::optional<Region> NamedRegion(const std::string& wanted, bool english) {
    for (Region region : Regions) {
        const Words words = RegionWords(region);
        const std::vector<std::string> englishWords = NameWords(words.english);
        // Only the last entry counts, so one word of a longer region name does not name the
        // region.
        const bool named = english
                               ? !englishWords.empty() && englishWords.back() == wanted
                               : EncodeTextOrMarks(words.japanese, OutputCharset::Utf8) == wanted;
        if (named) return region;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> FindProvinces(std::string_view typed) {
    while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
    while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
    const std::vector<std::string> typedWords = NameWords(typed);
    // Latin letters (long vowels folded) are English; anything else is Japanese.
    const bool english = !typedWords.empty() && Ascii(typedWords.back());
    // Japanese is compared as typed, so the spaces round it had to be cut off first; NameWords
    // drops them from English by itself.
    const std::string wanted = english ? typedWords.back() : std::string(typed);
    std::vector<std::uint8_t> exact;
    std::vector<std::uint8_t> partial;
    // Every name contains the empty string, so without this an empty text would find all the
    // provinces.
    if (wanted.empty()) return exact;
    if (const std::optional<Region> region = NamedRegion(wanted, english)) {
        const std::span<const std::uint8_t> provinces = ProvincesOf(*region);
        return {provinces.begin(), provinces.end()};
    }
    for (std::uint8_t province = 0; province < ProvinceCount; ++province) {
        const Names& names = AllNames()[province];
        bool whole = false;
        bool part = false;
        if (english) {
            for (const std::string& word : names.english) {
                // Typed words arrive joined: "awa tokushima" is sought as "awatokushima" and
                // equals the joined entry, while "omi" equals one word of both Kita-Omi and
                // Minami-Omi.
                whole = whole || word == wanted;
                part = part || word.starts_with(wanted);
            }
        } else {
            whole = names.japanese == wanted;
            part = names.japanese.find(wanted) != std::string::npos;
        }
        if (whole) exact.push_back(province);
        if (part) partial.push_back(province);
    }
    // A whole match is a partial one too, so `partial` holds every find; "Owa" equals no word and
    // falls back to it, giving Owari.
    return exact.empty() ? partial : exact;
}
