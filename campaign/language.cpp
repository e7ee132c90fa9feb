/*
 * Reads a Language from a --lang value, matched whole and in lower case, or from a locale name's
 * first letters.
 */
#include "language.h"

std::optional<Language> ParseLanguage(std::string_view name) {
    if (name == "ja") return Language::Japanese;
    if (name == "en") return Language::English;
    if (name == "ja+en" || name == "en+ja") return Language::Both;
    return std::nullopt;
}

Language LanguageOfLocaleName(std::string_view localeName) {
    return localeName.starts_with("ja") ? Language::Japanese : Language::English;
}
