/*
 * Both functions hand the text to EncodeUnicodeText and turn a missing result into an exception
 * that quotes the text, so a mistyped expectation stops the test with its reason.
 */
#include "shift_jis.h"

#include <optional>
#include <stdexcept>

#include "text_encoding.h"

std::string ShiftJis(std::string_view utf8) {
    std::optional<std::string> text = EncodeUnicodeText(utf8, OutputCharset::ShiftJis);
    if (!text) throw std::invalid_argument("not in Shift-JIS: " + std::string(utf8));
    return *std::move(text);
}

std::string InCodeset(std::string_view utf8, const char* codeset) {
    std::optional<std::string> text = EncodeUnicodeText(utf8, OutputCharset{codeset});
    if (!text)
        throw std::invalid_argument("not in " + std::string(codeset) + ": " + std::string(utf8));
    return *std::move(text);
}
