// What went wrong with a file that could not be used, in a player's words: the options that
// write text (--csv, --summary, --timeline) say it in one line on standard error, and the page
// says the same over its welcome screen. The viewer without options keeps its failure report.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "io_error.h"
#include "wording.h"
#include "writing.h"

// The words for `error` with a file of `size` bytes (nullopt where its size is not known);
// `folder` when the path names a folder. Sentences as a heading shows them: "The file is ...".
Words LoadProblemWords(const InOutError& error, std::optional<std::uintmax_t> size, bool folder);

// "turnview: SHORT.BIN: the file is too short for a turn history: 1,000 bytes, 6,264 needed",
// in the reader's language and charset (both: the Japanese line, then the English one); the
// path as shown, in the locale's bytes.
std::string LoadProblemLine(std::string_view shownPath, const InOutError& error,
                            std::optional<std::uintmax_t> size, bool folder,
                            const Writing& writing = {Language::English, OutputCharset::Utf8});
