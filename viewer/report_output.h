// Where the failure report goes: standard error, written whole, its result not looked at
// (nothing is left to report a failure to).
#pragma once

#include <string>
#include <string_view>

void WriteReport(std::string_view report);

// The executable's GNU build id in hex, the name of its debug file; empty where there is none.
std::string ProgramBuildId();
