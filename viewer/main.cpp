#include <exception>

#include "command_line.h"
#include "failure_report.h"
#include "failure_writer.h"
#include "program.h"
#include "program_arguments.h"
#include "report_output.h"
#include "screen_output.h"
#include "stack_capture.h"

namespace {

// Every way out of the program after a failure: the terminal gets its colours back, the
// report goes to standard error, and the status is 217.
int Fail(const InOutError* error, const char* message) {
    EndScreenOutput();
    if (error != nullptr) {
        WriteFailureReport(*error);
    } else {
        WriteUnexpectedFailureReport(message);
    }
    KeepReportVisible();
    return FailureExitStatus;
}

}  // namespace

int main(int argc, char** argv) {
    NoteProgramEntry();
    try {
        PrepareScreenOutput();
        const int status =
            RunProgram(ParseCommand(ProgramArguments(argc, argv), SlashHelpIsHelp()));
        EndScreenOutput();
        return status;
    } catch (const InOutError& error) {
        return Fail(&error, nullptr);
    } catch (const std::exception& error) {
        return Fail(nullptr, error.what());
    } catch (...) {
        return Fail(nullptr, "unknown exception");
    }
}
