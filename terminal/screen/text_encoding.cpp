/*
 * Turns the codeset name found in a locale into an output charset. Names are compared in a folded
 * form, lower-case letters and digits alone, so Shift_JIS and SHIFT-JIS both become shiftjis. The
 * table entries must be stored folded too, or they would not match.
 */
#include "text_encoding.h"

#include <array>
#include <cctype>

namespace {

// Names compared with case and punctuation dropped.
constexpr std::array<std::string_view, 8> ShiftJisNames = {
    "shiftjis", "sjis", "cp932", "windows31j", "mskanji", "ibm943", "ms932", "pck",
};

// Codesets that locales name differently from the converters.
struct CodesetAlias {
    std::string_view folded;
    std::string_view codeset;
};
constexpr CodesetAlias CodesetAliases[] = {
    {"eucjp", "EUC-JP"},
    {"ujis", "EUC-JP"},
    {"utf8", "UTF-8"},
};

std::string Folded(std::string_view name) {
    std::string folded;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte)) folded += static_cast<char>(std::tolower(byte));
    }
    return folded;
}

}  // namespace

bool IsShiftJisCodeset(std::string_view codeset) {
    const std::string folded = Folded(codeset);
    for (const std::string_view name : ShiftJisNames) {
        if (folded == name) return true;
    }
    return false;
}

// The result points into localeName and is valid only as long as that text is.
std::string_view CodesetOfLocaleName(std::string_view localeName) {
    const std::size_t dot = localeName.find('.');
    if (dot == std::string_view::npos) return {};
    const std::string_view rest = localeName.substr(dot + 1);
    // With no @ the search gives npos, and substr then takes all the rest: C.UTF-8 gives UTF-8.
    return rest.substr(0, rest.find('@'));
}

OutputCharset CharsetForCodeset(std::string_view codeset) {
    if (codeset.empty()) return OutputCharset::Utf8;
    if (IsShiftJisCodeset(codeset)) return OutputCharset::ShiftJis;
    const std::string folded = Folded(codeset);
    for (const CodesetAlias& alias : CodesetAliases) {
        if (folded == alias.folded) return OutputCharset{std::string(alias.codeset)};
    }
    // A name in neither table keeps its own spelling, for the converter to accept or refuse.
    return OutputCharset{std::string(codeset)};
}
