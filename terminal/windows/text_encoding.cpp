#include <windows.h>

#include <string>

#include "text_encoding.h"
#include "windows_console.h"

namespace {

constexpr UINT ShiftJisCodePage = 932;

}  // namespace

// A console shows Shift-JIS when its output code page is 932; any other console is switched
// to UTF-8 for the run. Output that is not a console gets the texts as they stand.
OutputCharset ChooseOutputCharset() {
    DWORD mode = 0;
    if (!GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode)) return OutputCharset::ShiftJis;
    if (GetConsoleOutputCP() == ShiftJisCodePage) return OutputCharset::ShiftJis;
    SwitchConsoleOutputToUtf8();
    return OutputCharset::Utf8;
}

// Windows consoles get Shift-JIS or UTF-8 only, so any charset but Shift-JIS means UTF-8.
std::optional<std::string> EncodeText(std::string_view shiftJis, const OutputCharset& charset) {
    if (charset == OutputCharset::ShiftJis || shiftJis.empty()) return std::string(shiftJis);
    const int inLength = static_cast<int>(shiftJis.size());
    const int wideLength = MultiByteToWideChar(ShiftJisCodePage, MB_ERR_INVALID_CHARS,
                                               shiftJis.data(), inLength, nullptr, 0);
    if (wideLength <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(ShiftJisCodePage, 0, shiftJis.data(), inLength, wide.data(), wideLength);
    const int outLength =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(outLength), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, out.data(), outLength, nullptr,
                        nullptr);
    return out;
}

// Shift-JIS or UTF-8 again; a character Shift-JIS lacks fails rather than becoming '?'.
std::optional<std::string> EncodeUnicodeText(std::string_view utf8, const OutputCharset& charset) {
    if (charset != OutputCharset::ShiftJis || utf8.empty()) return std::string(utf8);
    const int inLength = static_cast<int>(utf8.size());
    const int wideLength =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), inLength, nullptr, 0);
    if (wideLength <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), inLength, wide.data(), wideLength);
    BOOL usedDefault = FALSE;
    const int outLength = WideCharToMultiByte(ShiftJisCodePage, WC_NO_BEST_FIT_CHARS, wide.data(),
                                              wideLength, nullptr, 0, nullptr, &usedDefault);
    if (outLength <= 0 || usedDefault) return std::nullopt;
    std::string out(static_cast<std::size_t>(outLength), '\0');
    WideCharToMultiByte(ShiftJisCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, out.data(),
                        outLength, nullptr, nullptr);
    return out;
}
