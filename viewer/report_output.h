// The platform's side of the failure report: where it goes (standard error, written whole,
// its result not looked at: nothing is left to report a failure to), keeping it on screen,
// and what names the executable.
#pragma once

#include <string>
#include <string_view>

void WriteReport(std::string_view report);

// Where the console window would close with the program (started from Explorer), waits for
// Enter so the report can be read; elsewhere returns at once.
void KeepReportVisible();

// The executable's GNU build id in hex, the name of its debug file; empty where there is none.
std::string ProgramBuildId();
