// The turnview binary under test, and a run of it through pipes.
#pragma once

#include <string>
#include <vector>

#include "process.h"

inline const std::string Turnview = TURNVIEW_BINARY;

// Runs turnview with `arguments` after its name.
inline ProcessResult RunTurnview(const std::vector<std::string>& arguments,
                                 const ProcessOptions& options = {}) {
    std::vector<std::string> argv = {Turnview};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return RunProcess(argv, options);
}
