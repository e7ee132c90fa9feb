// Chooses the output character set at start and converts the program's Shift-JIS texts to it.
// Shift-JIS goes out untouched; any other character set (UTF-8, EUC-JP, GB18030, ...) gets the
// same characters with the same column widths (a kanji two columns).
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct OutputCharset {
    // A name the platform's converter knows ("UTF-8", "EUC-JP", ...).
    std::string codeset;

    static const OutputCharset ShiftJis;
    static const OutputCharset Utf8;

    bool operator==(const OutputCharset&) const = default;
};

inline const OutputCharset OutputCharset::ShiftJis{"SHIFT_JIS"};
inline const OutputCharset OutputCharset::Utf8{"UTF-8"};

// True for the names Shift-JIS goes by (Shift_JIS, SJIS, CP932, Windows-31J, PCK, ...), in any
// case and with any punctuation.
bool IsShiftJisCodeset(std::string_view codeset);

// The codeset part of a locale name: "SJIS" from "ja_JP.SJIS@cjk"; empty when it has none.
std::string_view CodesetOfLocaleName(std::string_view localeName);

// The charset for a locale's codeset, by the names locales give them even where the locale is
// not installed ("ujis" and "eucJP" are EUC-JP); UTF-8 when there is none.
OutputCharset CharsetForCodeset(std::string_view codeset);

// The charset the user's terminal shows, from the locale (POSIX) or the console (Windows).
// On Windows this also switches a console whose code page is not Shift-JIS to UTF-8 for the
// run (given back at the end): call it once, where the program starts drawing.
OutputCharset ChooseOutputCharset();

// `shiftJis` in `charset`, converted by the platform's own converter; nullopt when the charset
// cannot hold the text or the platform has no converter for it.
std::optional<std::string> EncodeText(std::string_view shiftJis, const OutputCharset& charset);

// `shiftJis` in `charset`, each character the charset cannot hold written as '?': the one rule
// for a text that must be written whatever the charset holds. Inline, above the platform's
// converter, which the portable part of this folder does not link.
inline std::string EncodeTextOrMarks(std::string_view shiftJis, const OutputCharset& charset) {
    if (std::optional<std::string> whole = EncodeText(shiftJis, charset)) return *std::move(whole);
    std::string text;
    for (std::size_t at = 0; at < shiftJis.size();) {
        const auto lead = static_cast<unsigned char>(shiftJis[at]);
        const bool twoBytes = ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) &&
                              at + 1 < shiftJis.size();
        const std::size_t length = twoBytes ? 2 : 1;
        text += EncodeText(shiftJis.substr(at, length), charset).value_or("?");
        at += length;
    }
    return text;
}

// The same for a text outside Shift-JIS's repertoire (block elements, say), given in UTF-8.
std::optional<std::string> EncodeUnicodeText(std::string_view utf8, const OutputCharset& charset);
