// The program's texts converted with iconv: the C library's own on Linux and in Emscripten
// (musl), libiconv on macOS and the BSDs.
#include <iconv.h>

#include <array>
#include <cerrno>
#include <string>
#include <type_traits>

#include "text_encoding.h"

namespace {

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

// The whole of `input` through a converter just opened, which is closed again; nullopt when
// it could not be opened or the text does not convert.
std::optional<std::string> ConvertWith(iconv_t converter, std::string_view input) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open reports failure as (iconv_t)-1.
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out;
    const bool converted = Convert(converter, input, out);
    iconv_close(converter);
    if (!converted) return std::nullopt;
    return out;
}

// The converter from the program's Shift-JIS to one codeset, opened once for each thread and
// kept: every text of a screen, a timeline or a step of the page goes through it. Nothing in
// it needs destroying, so a text converted while the program ends finds it still there; the
// process's end closes it.
class ShiftJisConverter {
  public:
    std::optional<std::string> Encode(std::string_view codeset, std::string_view input) {
        if (!Holds(codeset)) Open(codeset);
        if (!Opened()) return ConvertWith(OpenFromShiftJis(std::string(codeset).c_str()), input);
        // From the initial state, whatever a text that failed before left behind.
        iconv(converter_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        if (!Convert(converter_, input, out)) return std::nullopt;
        return out;
    }

  private:
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open reports failure as (iconv_t)-1.
    bool Opened() const { return converter_ != reinterpret_cast<iconv_t>(-1); }

    bool Holds(std::string_view codeset) const {
        return Opened() && codeset == std::string_view(codeset_.data(), length_);
    }

    // A codeset's name too long to keep is converted with a converter of its own each time.
    void Open(std::string_view codeset) {
        if (Opened()) iconv_close(converter_);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open reports failure as (iconv_t)-1.
        converter_ = reinterpret_cast<iconv_t>(-1);
        if (codeset.size() >= codeset_.size()) return;
        length_ = codeset.copy(codeset_.data(), codeset.size());
        codeset_[length_] = '\0';
        converter_ = OpenFromShiftJis(codeset_.data());
    }

    std::array<char, 64> codeset_{};
    std::size_t length_ = 0;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open reports failure as (iconv_t)-1.
    iconv_t converter_ = reinterpret_cast<iconv_t>(-1);
};
static_assert(std::is_trivially_destructible_v<ShiftJisConverter>);

}  // namespace

std::optional<std::string> EncodeText(std::string_view shiftJis, const OutputCharset& charset) {
    if (charset == OutputCharset::ShiftJis) return std::string(shiftJis);
    thread_local ShiftJisConverter converter;
    return converter.Encode(charset.codeset, shiftJis);
}

std::optional<std::string> EncodeUnicodeText(std::string_view utf8, const OutputCharset& charset) {
    if (charset == OutputCharset::Utf8) return std::string(utf8);
    return ConvertWith(iconv_open(charset.codeset.c_str(), "UTF-8"), utf8);
}
