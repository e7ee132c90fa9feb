// The screen of one turn: date, kokudaka and rank, the provinces coloured by state (as the
// grid, or as a map of Japan) and the key line, drawn in place from the home position as one
// string of bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "program_texts.h"
#include "province_colors.h"
#include "screen_output.h"
#include "turn_record.h"

enum class TurnLayout : std::uint8_t {
    Grid,    // seven provinces a row, in the order of the record
    Map,     // each province where it lies, on the tile map
    Shapes,  // the provinces in their real shapes, in half blocks, with a legend beside
};

// What the map marks: the tiles whose colour differs from the season before, or from the
// turn `against` (a recorded turn) where one is kept to compare with, underlined; with the
// player's colour `me` said, only the player's gains, underlined, and losses, in reverse video.
struct MapMarks {
    std::optional<std::uint16_t> against;
    std::optional<std::uint8_t> me;
};

// How a province shows against the turn the map compares with: changed, or with the player's
// colour said, gained or lost (and nothing for a change between two others).
enum class ProvinceMark : std::uint8_t { None, Changed, Gained, Lost };
ProvinceMark MarkOf(std::uint8_t before, std::uint8_t now, std::optional<std::uint8_t> me);
// The colours the map compares (year, season) with: the turn kept, or the season before.
ProvinceColors MarkedAgainst(const TurnRecord& record, std::uint16_t year, std::uint8_t season,
                             const MapMarks& marks);

// Draws the map of the shapes layout, from the cursor's row on (shapes_map.h). Passed in by the
// programs that offer it, so that a build without it (the page's) holds none of its code.
using ShapesMapDrawer = void (*)(std::string& screen, const TurnRecord& record,
                                 const ProgramTexts& texts, std::uint16_t year, std::uint8_t season,
                                 const MapMarks& marks, bool blackBackground);

// The smallest window a turn screen fits: the provinces' width, and rows down to the one the
// cursor rests on (one more for each status line under the key line).
ScreenSize TurnScreenSize(TurnLayout layout, std::size_t statusLines);

// Appends the whole screen of (year, season) in `layout` to `screen`; `statusLines` go on the
// rows under the key line, in green. On the map, the tiles `marks` names are marked, so the
// change reads without colour too. The shapes are drawn by `drawShapes` (the tiles where there
// is none), their sea the screen's background, black where `blackBackground`. Expects white to
// be the current colour, and leaves it white.
void DrawTurnScreen(std::string& screen, const TurnRecord& record, const ProgramTexts& texts,
                    std::uint16_t year, std::uint8_t season, TurnLayout layout,
                    std::span<const std::string> statusLines, const MapMarks& marks = {},
                    ShapesMapDrawer drawShapes = nullptr, bool blackBackground = false);
void DrawTurnScreen(std::string& screen, const TurnRecord& record, const ProgramTexts& texts,
                    std::uint16_t year, std::uint8_t season, TurnLayout layout = TurnLayout::Grid,
                    std::string_view statusLine = {});
