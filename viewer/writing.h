// How a view writes words for its reader: in the language chosen (one, or both together) and
// in the charset of the output.
#pragma once

#include <string>
#include <string_view>

#include "language.h"
#include "text_encoding.h"
#include "words.h"

struct Writing {
    Language language = Language::Both;
    OutputCharset charset = OutputCharset::Utf8;

    // The words in the reader's language: "石高 842万石" / "kokudaka 8,425,000 koku", or both
    // as "石高 842万石 / kokudaka 8,425,000 koku" (once where they read alike: "12").
    std::string operator()(const Words& words) const;
    // The words as a line of their own, ending in "\n"; both languages as the Japanese line
    // and the English under it, `indent` in.
    std::string Line(const Words& words, std::string_view indent = "") const;
    // A Shift-JIS text of the program's in the output's charset.
    std::string Encoded(std::string_view shiftJis) const;
    // An English text (UTF-8, ASCII mostly) in the output's charset.
    std::string English(std::string_view utf8) const;
};

// `text` after `before`, built apart: GCC 12 at -O3 takes inserting before a string for an
// overlapping copy.
inline std::string After(std::string_view before, const std::string& text) {
    std::string joined(before);
    joined += text;
    return joined;
}

// `charset` where it holds the program's Japanese (or only English is written), else UTF-8.
Writing MakeWriting(const OutputCharset& charset, Language language);
