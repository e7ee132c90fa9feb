#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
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

constexpr std::size_t Failed = static_cast<std::size_t>(-1);

// Runs the whole input through `converter`, chunk by chunk, then ends any shift state.
bool Convert(iconv_t converter, std::string_view input, std::string& out) {
    std::string in(input);
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char chunk[256];
    while (true) {
        char* outPtr = chunk;
        std::size_t outLeft = sizeof chunk;
        const bool flushing = inLeft == 0;
        const std::size_t result = flushing ? iconv(converter, nullptr, nullptr, &outPtr, &outLeft)
                                            : iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(chunk, outPtr);
        // A full chunk only means there is more to come.
        if (result == Failed && errno != E2BIG) return false;
        if (flushing && result != Failed) return true;
    }
}

// CP932 rather than strict Shift_JIS keeps 0x5C a backslash and 0x7E a tilde. musl's iconv
// (Alpine, Emscripten) knows no CP932, only Shift_JIS, which holds every text of ours.
iconv_t OpenFromShiftJis(const char* codeset) {
    iconv_t converter = iconv_open(codeset, "CP932");
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open reports failure as (iconv_t)-1.
    if (converter == reinterpret_cast<iconv_t>(-1)) converter = iconv_open(codeset, "SHIFT_JIS");
    return converter;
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

std::optional<std::string> EncodeText(std::string_view shiftJis, const OutputCharset& charset) {
    if (charset == OutputCharset::ShiftJis) return std::string(shiftJis);
    iconv_t converter = OpenFromShiftJis(charset.codeset.c_str());
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open reports failure as (iconv_t)-1.
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out;
    const bool converted = Convert(converter, shiftJis, out);
    iconv_close(converter);
    if (!converted) return std::nullopt;
    return out;
}
