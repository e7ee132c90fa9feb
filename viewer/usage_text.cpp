#include "usage_text.h"

namespace {

constexpr const char* Synopsis =
    "Usage: turnview [--map] [--at WHEN] [--play[=SECONDS]] [PATH]\n"
    "       turnview --csv PATH | --summary PATH\n"
    "       turnview --help | --version\n"
    "\n"
    "Replays PATH, the TURN.BIN turn history of a Sengoku-period strategy game,\n"
    "season by season: the year and season, the player's kokudaka and rank, and\n"
    "Japan's 67 provinces coloured by state. Without PATH, it says how to start it\n"
    "and waits for Enter.\n"
    "\n"
    "Keys:\n"
    "  Space          next recorded season (a beep at the last one)\n"
    "  Backspace      previous season (a beep at spring 1551)\n"
    "  Esc            quit, leaving the last screen as it is\n"
    "  P              pause or play on, with --play\n"
    "\n"
    "Options (before PATH):\n"
    "  --map          show the provinces on a map of Japan (needs 77x20)\n"
    "  --at WHEN      start at WHEN: a year (1570, its spring), a season of it\n"
    "                 (1570-summer, 1570-2, or the year and the season in kanji),\n"
    "                 first or last\n"
    "  --play[=SECONDS]\n"
    "                 step forward on its own every SECONDS (default 1, at least\n"
    "                 0.05) to the last recorded season\n"
    "  --csv PATH     write the whole history as CSV to standard output\n"
    "  --summary PATH write the campaign in a few lines to standard output\n"
    "  -h, --help     show this help and exit\n";

constexpr const char* SlashHelp = "  /?             the same\n";

constexpr const char* Rest =
    "  -V, --version  show the version and exit\n"
    "  --             end of options: the next argument is the path, even '-x'\n"
    "\n"
    "The screen needs a terminal of at least 56 columns and 20 rows (one row more\n"
    "with --play).\n"
    "\n"
    "Exit status: 0 after Esc, the end of input or the instruction screen; 2 for a\n"
    "wrong option; 217 when a file or console operation fails, with a report on\n"
    "standard error.\n"
    "\n"
    "More: man turnview\n";

}  // namespace

std::string UsageText(bool slashHelp) {
    std::string text = Synopsis;
    if (slashHelp) text += SlashHelp;
    return text + Rest;
}

std::string VersionText(std::string_view buildId) {
    std::string text = "turnview " TURNVIEW_VERSION;
    if (!buildId.empty()) text.append(" (build id ").append(buildId).append(")");
    return text + "\n";
}
