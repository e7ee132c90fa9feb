#include <windows.h>

#include <string>

#include "failure_report.h"
#include "line_input.h"
#include "program_texts.h"
#include "report_output.h"

namespace {

// Wine runs a program started from a Unix terminal alone on a console of its own, as if
// from Explorer; there the terminal stays open and scripts must not wait.
bool RunningUnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Started by a double-click or a drop onto the executable: no shell shares the console, and
// the window closes as soon as the program ends.
bool ConsoleClosesWithProgram() {
    DWORD processes[2] = {};
    DWORD mode = 0;
    return GetConsoleProcessList(processes, 2) == 1 &&
           GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) && !RunningUnderWine();
}

}  // namespace

void WriteReport(std::string_view report) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), report.data(), static_cast<DWORD>(report.size()),
              &written, nullptr);
}

void KeepReportVisible() {
    if (!ConsoleClosesWithProgram()) return;
    try {
        // Lines as typed, for the Enter asked for; without them, no prompt can be answered.
        const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
        if (!SetConsoleMode(input,
                            ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT)) {
            return;
        }
        const std::string prompt =
            MakeProgramTexts(ChooseOutputCharset()).pressEnter + std::string("\r\n");
        WriteReport(prompt);
        ReadAndDiscardLine();
    } catch (...) {
        // The report is out; a prompt that cannot be shown or answered changes nothing.
    }
}

// The addresses are offsets from the image base of this very executable: no id is needed.
std::string ProgramBuildId() {
    return {};
}
