// The turnview binary under test, and a run of it through pipes.
#pragma once

#include <string>
#include <vector>

#include "process.h"

inline const std::string Turnview = TURNVIEW_BINARY;

// Runs turnview with `arguments` after its name.
inline ProcessResult RunTurnview(std::vector<std::string> arguments,
                                 const ProcessOptions& options = {}) {
    arguments.insert(arguments.begin(), Turnview);
    return RunProcess(arguments, options);
}
