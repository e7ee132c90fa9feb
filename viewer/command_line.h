// The command line: Windows' own split of a raw command line, and what the arguments ask the
// program to do.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits a raw command line: bytes 1..32 outside quotes separate arguments, a double quote
// toggles quoting and is dropped, two quotes in a row add nothing, a backslash is literal.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

enum class CommandKind {
    View,  // the turns of `path`; the instruction screen when it is empty
    Csv,   // the history of `path` as CSV
    Help,
    Version,
    UsageError,  // `message` says what was wrong
};

struct Command {
    CommandKind kind = CommandKind::View;
    std::string path;
    std::string message;
};

// Only the first argument can be an option; `--` ends them, so the next argument is the path
// whatever it begins with. Arguments after the path are ignored. `slashHelp` takes "/?" as
// --help, as Windows programs do.
Command ParseCommand(const std::vector<std::string>& arguments, bool slashHelp);
