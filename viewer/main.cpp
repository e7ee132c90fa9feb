#include "command_line.h"
#include "failure_report.h"
#include "program.h"
#include "screen_output.h"

int main(int argc, char** argv) {
    PrepareScreenOutput();
    try {
        return RunProgram(FirstArgument(argc, argv));
    } catch (const InOutError& error) {
        WriteFailureReport(error);
        return FailureExitStatus;
    }
}
