#include <windows.h>

#include <stdexcept>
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

std::string EncodeText(std::string_view shiftJis, OutputCharset charset) {
    if (charset == OutputCharset::ShiftJis || shiftJis.empty()) return std::string(shiftJis);
    const int inLength = static_cast<int>(shiftJis.size());
    const int wideLength = MultiByteToWideChar(ShiftJisCodePage, MB_ERR_INVALID_CHARS,
                                               shiftJis.data(), inLength, nullptr, 0);
    if (wideLength <= 0) throw std::runtime_error("text not in code page 932");
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(ShiftJisCodePage, 0, shiftJis.data(), inLength, wide.data(), wideLength);
    const int outLength =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(outLength), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, out.data(), outLength, nullptr,
                        nullptr);
    return out;
}
