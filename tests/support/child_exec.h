// The last step of starting a program under test in a forked child: default signal actions,
// a known UTF-8 locale with the test's own variables on top, and exec.
#pragma once

#include <string>
#include <utility>
#include <vector>

using Environment = std::vector<std::pair<std::string, std::string>>;

// Never returns: exits with 127 when the program cannot be started.
[[noreturn]] void ExecInCleanLocale(const std::vector<std::string>& argv, const Environment& env);
