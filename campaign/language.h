// The language the program's own texts are written in: Japanese, English, or both together
// ("ja / en"), as --lang names it or the user's locale says. The turn screen is the game's
// and is never translated.
#pragma once

#include <optional>
#include <string_view>

enum class Language { Japanese, English, Both };

// "ja", "en" or "ja+en" (also "en+ja"), as --lang takes them; nullopt for anything else.
std::optional<Language> ParseLanguage(std::string_view name);

// Japanese for a locale name that starts with "ja" ("ja_JP.UTF-8", "ja"), English for every
// other name, "C" and "POSIX" included, and for none.
Language LanguageOfLocaleName(std::string_view localeName);
