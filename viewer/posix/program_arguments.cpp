/*
 * Hands over the arguments that follow the program's name, unchanged.
 */
#include "program_arguments.h"

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    // With argc 0, argv + 1 would lie beyond the range's end.
    if (argc < 2) return {};
    return std::vector<std::string>(argv + 1, argv + argc);
}

bool SlashHelpIsHelp() {
    return false;
}
