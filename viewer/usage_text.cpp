#include "usage_text.h"

namespace {

constexpr const char* Synopsis =
    "Usage: turnview [PATH]\n"
    "       turnview --csv PATH\n"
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
    "\n"
    "Options:\n"
    "  --csv PATH     write the whole history as CSV to standard output\n"
    "  -h, --help     show this help and exit\n";

constexpr const char* SlashHelp = "  /?             the same\n";

constexpr const char* Rest =
    "  -V, --version  show the version and exit\n"
    "  --             end of options: the next argument is the path, even '-x'\n"
    "\n"
    "The screen needs a terminal of at least 56 columns and 20 rows.\n"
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

std::string VersionText() {
    return "turnview " TURNVIEW_VERSION "\n";
}
