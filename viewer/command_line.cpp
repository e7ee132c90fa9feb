#include "command_line.h"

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
