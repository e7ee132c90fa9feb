#include "program.h"

#include <memory>
#include <string>

#include "console_input.h"
#include "history_csv.h"
#include "line_input.h"
#include "program_arguments.h"
#include "program_texts.h"
#include "record_loader.h"
#include "report_output.h"
#include "screen_control.h"
#include "screen_output.h"
#include "turn_loop.h"
#include "usage_text.h"

namespace {

void ShowInstructionScreen(const ProgramTexts& texts) {
    std::string screen;
    ClearScreen(screen);
    screen += texts.instruction;
    screen += LineBreak;
    screen += LineBreak;
    SetTextColor(screen, Green);
    screen += texts.pressEnter;
    screen += LineBreak;
    WriteScreen(screen);
    ReadAndDiscardLine();
}

// The history as data: no screen, so no colour, only the load's own failures.
int ExportCsv(const std::string& path) {
    const ProgramTexts texts = MakeProgramTexts(ChooseOutputCharset());
    LoadTurnRecord(path.c_str());
    // A reader that stops early (| head) has all it wanted.
    WriteText(FormatHistoryCsv(LoadedTurnRecord(), texts));
    return 0;
}

int View(const std::string& path) {
    const ProgramTexts texts = MakeProgramTexts(ChooseOutputCharset());
    // The console comes first: a background job waits here to be brought to the foreground
    // before it writes anything, and the terminal's background is known before any colour.
    std::unique_ptr<ConsoleInput> input = OpenConsoleInput();
    const bool blackBackground = input->LightBackground();
    // White comes first on every path, before anything can fail but the write itself.
    std::string start;
    SetTextColor(start, White);
    if (blackBackground) SetBlackBackground(start);
    WriteScreen(start);

    if (path.empty()) {
        // The line is read as typed, echoed, in the terminal's own mode.
        input.reset();
        ShowInstructionScreen(texts);
        return 0;
    }
    LoadTurnRecord(path.c_str());
    std::string clear;
    ClearScreen(clear);
    WriteScreen(clear);
    RunViewer(LoadedTurnRecord(), texts, *input);
    return 0;
}

}  // namespace

int RunProgram(const Command& command) {
    switch (command.kind) {
        case CommandKind::Help:
            WriteText(UsageText(SlashHelpIsHelp()));
            return 0;
        case CommandKind::Version:
            WriteText(VersionText());
            return 0;
        case CommandKind::UsageError:
            WriteReport("turnview: " + command.message + "\n");
            return UsageExitStatus;
        case CommandKind::Csv:
            return ExportCsv(command.path);
        case CommandKind::View:
            break;
    }
    return View(command.path);
}
