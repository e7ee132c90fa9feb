// The one writer of standard output. A screen is built as one string and written with a
// single call; a failed write raises an InOutError ("Disk Full", "Invalid file handle", ...).
// On a terminal it draws only in the foreground and leaves the terminal's colours as found.
#pragma once

#include <optional>
#include <string_view>

// Readies standard output for the program's screens: a reader that goes away (a closed pipe)
// shows up as a failed write, reported like any other, and the signals that end or stop the
// program give the terminal back. A failure raises an InOutError.
void PrepareScreenOutput();

// Writes all of `bytes` to standard output, retrying partial and interrupted writes. A job in
// the background waits to be brought forward before it writes to the terminal.
void WriteScreen(std::string_view bytes);

// Plain text with no colour and no screen around it (help, version, CSV): written as it is,
// even by a background job. False when the reader has gone (a closed pipe, as `| head` leaves
// it), which ends the text quietly; any other failure raises an InOutError.
bool WriteText(std::string_view text);

// On every way out once screens went to a terminal or console: an attribute reset, so later
// text has the terminal's own colours; the screen stays as drawn. Writes nothing to a pipe or
// a file, and never fails.
void EndScreenOutput();

struct ScreenSize {
    int columns = 0;
    int rows = 0;
    bool operator==(const ScreenSize&) const = default;
};

// The size of the terminal or console window that standard output shows; nullopt when output
// is no terminal, or the terminal does not say.
std::optional<ScreenSize> OutputScreenSize();
