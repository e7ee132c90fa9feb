// The one writer of standard output. A screen is built as one string and written with a
// single call; a failed write raises an InOutError ("Disk Full", "Invalid file handle", ...).
#pragma once

#include <string_view>

// Readies standard output for the program's screens. A reader that goes away (a closed pipe)
// then shows up as a failed write, reported like any other, not as a silent death.
void PrepareScreenOutput();

// Writes all of `bytes` to standard output, retrying partial and interrupted writes.
void WriteScreen(std::string_view bytes);
