#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "text_encoding.h"

namespace {

// The locale name that decides LC_CTYPE, by the usual precedence.
std::string_view CharacterLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

}  // namespace

OutputCharset ChooseOutputCharset() {
    const std::string_view name = CharacterLocaleName();
    std::string codeset(CodesetOfLocaleName(name));
    // A name without a codeset ("ja_JP") leaves it to the installed locale to say.
    if (codeset.empty() && !name.empty() && std::setlocale(LC_CTYPE, "") != nullptr) {
        codeset = nl_langinfo(CODESET);
        std::setlocale(LC_CTYPE, "C");
    }
    return CharsetForCodeset(codeset);
}
