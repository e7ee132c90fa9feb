/*
 * Pins the report's wording to the character: the message for each table entry, the line for
 * unknown codes, and the layout with and without frames. The Error helper builds the InOutError
 * values for the first two tests, while the last calls FormatReport directly.
 */
#include "failure_report.h"

#include <gtest/gtest.h>

namespace {

// The frames passed must fit the fixed array in InOutError, as nothing here checks their number.
InOutError Error(int code, bool known, std::vector<std::uintptr_t> frames) {
    InOutError error;
    error.code = code;
    error.known = known;
    for (const std::uintptr_t frame : frames) error.frames[error.frameCount++] = frame;
    return error;
}

TEST(InOutMessage, TheTableAndTheUnknownRest) {
    // Plain numbers instead of the named constants, so a changed constant fails here too.
    const std::pair<int, const char*> table[] = {
        {2, "File not found"},          {3, "Invalid filename"},    {4, "Too many open files"},
        {5, "Access denied"},           {6, "Invalid file handle"}, {15, "Invalid drive specified"},
        {100, "Read past end of file"}, {101, "Disk Full"},
    };
    for (const auto& [code, message] : table)
        EXPECT_EQ(InOutMessage(Error(code, true, {})), message);
    // 5 is in the table, but with known false the number is printed instead.
    EXPECT_EQ(InOutMessage(Error(5, false, {})), "Unknown Run-Time error : 005");
    EXPECT_EQ(InOutMessage(Error(32, false, {})), "Unknown Run-Time error : 032");
    // Three digits are a minimum, so 1234 is not cut.
    EXPECT_EQ(InOutMessage(Error(1234, false, {})), "Unknown Run-Time error : 1234");
}

TEST(FormatFailureReport, NamesTheFailingAddressThenEveryFrame) {
    // The first frame appears twice, in the heading and in the list.
    EXPECT_EQ(FormatFailureReport(Error(2, true, {0x1A2B, 0xC0DE, 0x12345678})),
              "An unhandled exception occurred at $00001A2B:\n"
              "EInOutError: File not found\n"
              "  $00001A2B\n"
              "  $0000C0DE\n"
              "  $12345678\n"
              "\n");
}

}  // namespace

namespace {

// A fault of the program itself reaches the top as another exception: the same report, with
// its own kind and message.
TEST(FormatReport, AnyKindInTheSameForm) {
    const std::uintptr_t frames[] = {0x2468, 0x1357};
    EXPECT_EQ(FormatReport("Exception", "no converter from Shift-JIS to UTF-8", frames),
              "An unhandled exception occurred at $00002468:\n"
              "Exception: no converter from Shift-JIS to UTF-8\n"
              "  $00002468\n"
              "  $00001357\n"
              "\n");
    // Without frames the address is all zeros and the blank line follows the message directly.
    EXPECT_EQ(FormatReport("Exception", "lost", {}),
              "An unhandled exception occurred at $00000000:\nException: lost\n\n");
}

}  // namespace
