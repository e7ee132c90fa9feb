/*
 * Takes the locale name for messages from the environment.
 */
#include <cstdlib>

#include "user_locale.h"

std::string MessagesLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty value counts as unset.
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}
