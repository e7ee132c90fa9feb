// The history file's path from the command line: the first argument after the program's
// name. POSIX hands the arguments over already split; Windows splits its own command line.
#pragma once

#include <string>
#include <vector>

// The first argument, or null when there is none.
const char* FirstArgument(int argc, char** argv);

// Splits a raw command line: bytes 1..32 outside quotes separate arguments, a double quote
// toggles quoting and is dropped, two quotes in a row add nothing, a backslash is literal.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);
