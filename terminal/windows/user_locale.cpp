#include <windows.h>

#include "user_locale.h"

// The display language chosen for the user's account, not the system's code page: a Japanese
// Windows set to English speaks English.
std::string MessagesLocaleName() {
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE ? "ja" : "en";
}
