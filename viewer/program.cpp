#include "program.h"

#include <memory>
#include <string>

#include "console_input.h"
#include "line_input.h"
#include "program_texts.h"
#include "screen_control.h"
#include "screen_output.h"
#include "turn_loop.h"
#include "turn_record.h"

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

}  // namespace

int RunProgram(const char* path) {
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

    if (path == nullptr || *path == '\0') {
        // The line is read as typed, echoed, in the terminal's own mode.
        input.reset();
        ShowInstructionScreen(texts);
        return 0;
    }
    LoadTurnRecord(path);
    std::string clear;
    ClearScreen(clear);
    WriteScreen(clear);
    RunViewer(LoadedTurnRecord(), texts, *input);
    return 0;
}
