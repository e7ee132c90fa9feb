// The platform's side of the command line: the arguments after the program's name (POSIX
// hands them over already split; Windows splits its own command line with SplitCommandLine),
// and whether "/?" asks for help, as it does on Windows.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> ProgramArguments(int argc, char** argv);

bool SlashHelpIsHelp();
