#include "command_line.h"

namespace {

struct Option {
    std::string_view name;
    CommandKind kind;
};

constexpr Option Options[] = {
    {"--help", CommandKind::Help}, {"-h", CommandKind::Help},   {"--version", CommandKind::Version},
    {"-V", CommandKind::Version},  {"--csv", CommandKind::Csv},
};

Command UsageError(const std::string& message) {
    return {CommandKind::UsageError, {}, message + " (see 'turnview --help')"};
}

}  // namespace

Command ParseCommand(const std::vector<std::string>& arguments, bool slashHelp) {
    if (arguments.empty()) return {};
    const std::string& first = arguments[0];
    if (first == "--") return {CommandKind::View, arguments.size() > 1 ? arguments[1] : "", ""};
    if (slashHelp && first == "/?") return {CommandKind::Help, "", ""};
    if (first.empty() || first[0] != '-') return {CommandKind::View, first, ""};
    for (const Option& option : Options) {
        if (first != option.name) continue;
        if (option.kind != CommandKind::Csv) return {option.kind, "", ""};
        if (arguments.size() < 2) return UsageError("option '--csv' needs the path of TURN.BIN");
        return {CommandKind::Csv, arguments[1], ""};
    }
    return UsageError("unknown option '" + first + "'");
}

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
    std::vector<std::string> arguments;
    std::size_t i = 0;
    while (true) {
        while (i < commandLine.size() && commandLine[i] >= 1 && commandLine[i] <= ' ') ++i;
        if (i >= commandLine.size() || commandLine[i] == '\0') return arguments;
        std::string argument;
        bool quoted = false;
        for (; i < commandLine.size() && commandLine[i] != '\0'; ++i) {
            const char c = commandLine[i];
            if (c == '"' && i + 1 < commandLine.size() && commandLine[i + 1] == '"') {
                ++i;  // "" adds nothing and leaves quoting as it was
            } else if (c == '"') {
                quoted = !quoted;
            } else if (!quoted && c >= 1 && c <= ' ') {
                break;
            } else {
                argument += c;
            }
        }
        arguments.push_back(std::move(argument));
    }
}
