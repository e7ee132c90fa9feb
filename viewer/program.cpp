#include "program.h"

#include <string>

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
    // White comes first on every path, before anything can fail but the write itself.
    std::string start;
    SetTextColor(start, White);
    WriteScreen(start);

    if (path == nullptr || *path == '\0') {
        ShowInstructionScreen(texts);
        return 0;
    }
    LoadTurnRecord(path);
    std::string clear;
    ClearScreen(clear);
    WriteScreen(clear);
    RunViewer(LoadedTurnRecord(), texts);
    return 0;
}
