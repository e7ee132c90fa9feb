#include <windows.h>

#include <string>

#include "command_line.h"
#include "program_arguments.h"

namespace {

std::string Utf8(const wchar_t* wide) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), length, nullptr, nullptr);
    text.resize(static_cast<std::size_t>(length - 1));
    return text;
}

}  // namespace

// Windows hands the program one command line; it is split by the program's own rules rather
// than the C runtime's, and kept as UTF-8 so any path survives.
std::vector<std::string> ProgramArguments(int, char**) {
    std::vector<std::string> arguments = SplitCommandLine(Utf8(GetCommandLineW()));
    if (!arguments.empty()) arguments.erase(arguments.begin());
    return arguments;
}

bool SlashHelpIsHelp() {
    return true;
}
