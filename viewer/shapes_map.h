// The map of Japan in the provinces' real shapes (campaign/province_shapes.h), for a terminal
// of 120 columns and more: half blocks ("▀", its upper half one cell of the raster and its
// lower half the next) in the state colours, the islands the history leaves out in dark grey;
// beside it a legend of the colours counted and the provinces that changed, and the map data's
// credit. Where the output's charset has no half blocks, a pair of blanks is one cell of a
// raster half as fine. A changed province's label point shows "*", or with the player's colour
// said "+" for a gain and "-" for a loss, so the change reads without colour too.
#pragma once

#include <cstdint>
#include <string>

#include "program_texts.h"
#include "turn_record.h"
#include "turn_screen.h"

// The map's rows and columns, as the grid's proportions make it at two cells a row; the
// legend's column (1-based), two blank columns past it; the screen's width, the terminal's
// last column left alone.
inline constexpr int ShapesMapRows = 30;
inline constexpr int ShapesMapColumns = 59;
inline constexpr int ShapesLegendColumn = ShapesMapColumns + 3;
inline constexpr int ShapesScreenColumns = 120;

// Appends the map's rows, from the cursor's row on, each ending in a line break; the sea in
// the screen's background (black where `blackBackground`, else the terminal's own). Leaves
// the colours as it found them: white on the screen's background.
void DrawShapesMap(std::string& screen, const TurnRecord& record, const ProgramTexts& texts,
                   std::uint16_t year, std::uint8_t season, const MapMarks& marks,
                   bool blackBackground);
