#include "usage_text.h"

namespace {

constexpr const char* Synopsis =
    "Usage: turnview [--me COLOUR] [--map] [--at WHEN] [--play[=SECONDS]] [PATH]\n"
    "       turnview [--me COLOUR] --summary PATH... | --compare PATH PATH\n"
    "       turnview [--me COLOUR] --timeline PATH [WHEN WHEN] | --chronicle PATH\n"
    "       turnview --csv PATH\n"
    "       turnview --help | --version\n"
    "Each takes --lang LANG as well.\n"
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
    "With --map, --at, --play or --me (the campaign views), also:\n"
    "  Right, Left    next and previous season, as Space and Backspace\n"
    "  Down, Up       a year forward and back, the same season\n"
    "  PgDn, PgUp     the next and previous key moment of the campaign\n"
    "  Home, End      the first and last recorded season\n"
    "  g              go to a season, typed as for --at (Esc cancels)\n"
    "  c              compare the seasons after with this one; again to stop\n"
    "  P              play, pause, or at the end play again\n"
    "\n"
    "Options (before or after PATH):\n"
    "  --map          show the provinces on a map of Japan (needs 77x20)\n"
    "  --at WHEN      start at WHEN: a year (1570, its spring), a season of it\n"
    "                 (1570-summer, summer 1570, 1570-2 with seasons counted\n"
    "                 from 1 as the CSV counts them, or 1570年 夏 in kanji), a\n"
    "                 turn's number as the status line, --timeline and the\n"
    "                 page write it (99, 99/228, 99 / 228, turn 99 of 228),\n"
    "                 first or last\n"
    "  --play[=SECONDS]\n"
    "                 step forward on its own every SECONDS (default 1, at least\n"
    "                 0.05) to the last recorded season\n"
    "  --csv PATH     write the whole history as CSV to standard output (its\n"
    "                 seasons counted from 1 for spring since 1.5; 0 before)\n"
    "  --me COLOUR    say which colour is yours (blue, yellow or white; also\n"
    "                 青, 黄 or 白): every view then speaks of provinces you gained\n"
    "                 and lost, and of yours; --timeline adds two fields\n"
    "  --lang LANG    the language of all the program adds to the game's screen:\n"
    "                 ja (Japanese), en (English) or ja+en (both); else the\n"
    "                 locale's (LC_ALL, LC_MESSAGES, LANG: ja_JP.UTF-8 and any\n"
    "                 ja* is Japanese, any other English), on Windows the\n"
    "                 display language; --csv and --timeline keep both\n"
    "  --summary PATH...\n"
    "                 write each campaign in a few lines to standard output: its\n"
    "                 figures, the regions, its key moments ranked, its periods\n"
    "                 and its milestones (several files each under its name)\n"
    "  --compare PATH PATH\n"
    "                 write two campaigns side by side, a figure a line, tab-\n"
    "                 separated: peak, best rank, provinces at the end, and when\n"
    "                 each first reached 100, 500 and 1000 man-koku and ranks 10, 1\n"
    "  --chronicle PATH\n"
    "                 write the campaign told period by period, as Markdown, to\n"
    "                 standard output\n"
    "  --timeline PATH\n"
    "                 write every change of the campaign to standard output, one\n"
    "                 a line, tab-separated: turn, season (Japanese, English),\n"
    "                 province (Japanese, English), colours (Japanese, English):\n"
    "                   turnview --timeline TURN.BIN | grep Owari\n"
    "                   turnview --timeline TURN.BIN | cut -f 3,5,7\n"
    "                 with two turns after PATH, named as for --at, only the\n"
    "                 provinces whose colour differs between them, in the same\n"
    "                 fields under the second turn:\n"
    "                   turnview --timeline TURN.BIN 1562 1570\n"
    "  -h, --help     show this help and exit\n";

constexpr const char* SlashHelp = "  /?             the same\n";

constexpr const char* Rest =
    "  -V, --version  show the version and exit\n"
    "  --             end of options: every argument after it is a path, even '-x'\n"
    "\n"
    "The screen needs a terminal of at least 56 columns and 20 rows; the campaign\n"
    "views three rows more, and the map 77 columns (the grid, with a note, where\n"
    "only it fits).\n"
    "\n"
    "Exit status: 0 after Esc, the end of input or the instruction screen; 2 for a\n"
    "wrong option; 217 when a file or console operation fails: --csv, --summary,\n"
    "--compare, --timeline and --chronicle say in one line what is wrong with the\n"
    "file, the viewer writes a report on standard error (turnview --version names\n"
    "the build its addresses belong to).\n"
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
