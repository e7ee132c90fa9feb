#include <iconv.h>
#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <stdexcept>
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
    return IsShiftJisCodeset(codeset) ? OutputCharset::ShiftJis : OutputCharset::Utf8;
}

std::string EncodeText(std::string_view shiftJis, OutputCharset charset) {
    if (charset == OutputCharset::ShiftJis) return std::string(shiftJis);
    // CP932 rather than strict Shift_JIS keeps 0x5C a backslash and 0x7E a tilde.
    iconv_t converter = iconv_open("UTF-8", "CP932");
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open reports failure as (iconv_t)-1.
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error("no CP932 to UTF-8 converter");
    }
    std::string in(shiftJis);
    std::string out(in.size() * 3 / 2 + 4, '\0');
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1)) throw std::runtime_error("text not in CP932");
    out.resize(out.size() - outLeft);
    return out;
}
