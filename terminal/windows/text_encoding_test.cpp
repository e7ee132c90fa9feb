#include <gtest/gtest.h>
#include <windows.h>

#include "text_encoding.h"

namespace {

// Output that is no console (here: captured by the test runner) gets the texts as they stand.
TEST(ChooseOutputCharset, OutputThatIsNoConsoleGetsShiftJis) {
    DWORD mode = 0;
    if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode)) GTEST_SKIP() << "a console";
    EXPECT_EQ(ChooseOutputCharset(), OutputCharset::ShiftJis);
}

}  // namespace
