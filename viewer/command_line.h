// The command line: Windows' own split of a raw command line, and what the arguments ask the
// program to do.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language.h"
#include "usage_message.h"

// Splits a raw command line: bytes 1..32 outside quotes separate arguments, a double quote
// toggles quoting and is dropped, two quotes in a row add nothing, a backslash is literal.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

enum class CommandKind {
    View,       // the turns of `path`; the instruction screen when it is empty
    Csv,        // the history of `path` as CSV
    Summary,    // the campaign of each of `paths` in a few lines
    Compare,    // the campaigns of the two `paths` side by side
    Timeline,   // every change of the campaign of `path`, one a line
    Chronicle,  // the campaign of `path` told in paragraphs of Markdown
    Help,
    Version,
    UsageError,  // `message` says what was wrong
};

// How the turns are viewed; the defaults view them as the game itself did.
struct ViewOptions {
    bool map = false;     // the map of Japan in place of the grid
    bool shapes = false;  // with `map`, the provinces in their real shapes rather than tiles
    std::string at;       // the turn to start at, as given; empty: the first
    std::optional<std::chrono::milliseconds> play;  // a step every so long, from the start

    bool Any() const { return map || !at.empty() || play.has_value(); }
    bool operator==(const ViewOptions&) const = default;
};

inline constexpr std::chrono::milliseconds DefaultPlayInterval{1000};
inline constexpr std::chrono::milliseconds ShortestPlayInterval{50};

struct Command {
    CommandKind kind = CommandKind::View;
    std::string path;
    std::string message;
    ViewOptions view;
    // --me: the colour the player says is theirs (Blue, Yellow, White), for every view.
    std::optional<std::uint8_t> me;
    // --summary and --compare: every path given, `path` first.
    std::vector<std::string> paths;
    // --timeline: the two turns to compare, as given after the path (forms of --at); none
    // for every change.
    std::vector<std::string> turns;
    // --lang: the language of every text the program adds; none to follow the user's locale.
    std::optional<Language> language;
    // --pictures with --chronicle: the folder for each chapter's picture, as given.
    std::optional<std::string> pictures{};
    // A usage error in every language; `message` is its English.
    std::optional<UsageMessage> usage{};
};

// Options and paths in any order, as GNU programs take them; `--` ends the options, so every
// argument after it is a path whatever it begins with. Paths after the first are ignored, but
// by --summary, which takes each as another file, --compare, which takes exactly two, and
// --timeline, which takes none or two turns to compare. `slashHelp` takes "/?" first as
// --help, as Windows programs do.
Command ParseCommand(const std::vector<std::string>& arguments, bool slashHelp);

// "0.5" as 500 ms: a decimal number of seconds (any number of decimals, rounded to the
// millisecond), at least 0.05 and at most an hour; nullopt for anything else.
std::optional<std::chrono::milliseconds> ParsePlayInterval(std::string_view seconds);

// A word of the user's as an error message may show it: controls (C0, C1 and bidirectional),
// and every byte past ASCII when the word is not UTF-8, as '?', so no message writes a
// sequence to the terminal or turns the text around it.
std::string ShownWord(std::string_view word);
bool IsUtf8(std::string_view text);
