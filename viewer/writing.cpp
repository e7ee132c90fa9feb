/*
 * Turns a text's Japanese and English forms into one string in the output charset. Japanese
 * arrives as Shift-JIS and English as UTF-8, so each is converted by its own method before they
 * are joined. MakeWriting settles the charset beforehand by a trial conversion.
 */
#include "writing.h"

#include <algorithm>

#include "wording.h"

std::string Writing::operator()(const Words& words) const {
    if (language == Language::English) return English(words.english);
    std::string text = Encoded(words.japanese);
    // What reads alike in both (a number, a name) is written once.
    if (language == Language::Japanese || words.japanese == words.english) return text;
    text += " / ";
    text += English(words.english);
    return text;
}

std::string Writing::Line(const Words& words, std::string_view indent) const {
    // With one language or two equal texts a single line is enough, so the call below never yields
    // the " / " form.
    if (language != Language::Both || words.japanese == words.english) {
        return (*this)(words) + '\n';
    }
    std::string line = Encoded(words.japanese);
    line += '\n';
    line += indent;
    line += English(words.english);
    line += '\n';
    return line;
}

std::string Writing::Encoded(std::string_view shiftJis) const {
    return EncodeTextOrMarks(shiftJis, charset);
}

std::string Writing::English(std::string_view utf8) const {
    const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // ASCII bytes go out unconverted, which relies on the charset sharing them.
    if (ascii || charset == OutputCharset::Utf8) return std::string(utf8);
    if (std::optional<std::string> whole = EncodeUnicodeText(utf8, charset)) return *whole;
    // Character by character, '?' for each the charset has not.
    std::string text;
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t length = 1;
        // Bytes 10xxxxxx continue a character: "é" (C3 A9) gives length 2 and is converted whole.
        while (at + length < utf8.size() &&
               (static_cast<unsigned char>(utf8[at + length]) & 0xC0) == 0x80) {
            ++length;
        }
        text += EncodeUnicodeText(utf8.substr(at, length), charset).value_or("?");
        at += length;
    }
    return text;
}

Writing MakeWriting(const OutputCharset& charset, Language language) {
    const bool holdsJapanese = EncodeText(KokudakaWords(0).japanese, charset).has_value();
    // English alone can keep a charset without Japanese, since English() puts '?' for what it
    // lacks.
    if (language == Language::English || holdsJapanese) return {language, charset};
    return {language, OutputCharset::Utf8};
}
