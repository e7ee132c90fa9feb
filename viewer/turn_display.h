// What the terminal shows of the current turn: the turn screen (as the grid or the map, with
// a status line when playing), drawn in place after a key or from a cleared screen after a
// resize or a resume; while the window is too small for it, a notice of the size it needs. A
// map that does not fit where the grid would is shown as the grid, with a note of the size the
// map needs in place of the last status line. One write per showing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "program_texts.h"
#include "screen_output.h"
#include "turn_record.h"
#include "turn_screen.h"

struct DisplayPorts {
    std::function<void(std::string_view screen)> writeScreen;
    // nullopt when the size is not known (output to a pipe): the turn screen is drawn as is.
    std::function<std::optional<ScreenSize>()> screenSize;
    // The shapes layout's map, where the program offers it; without it, the tiles.
    ShapesMapDrawer drawShapes = nullptr;
};

// White, then on a light terminal a black background, then a cleared screen: what every
// screen drawn from scratch starts with, so erasing fills with the screen's background.
void StartAfresh(std::string& screen, bool blackBackground);

// The notice shown instead of the turn while the window (`size`) is smaller than `needed`.
void DrawSizeNotice(std::string& screen, const ProgramTexts& texts, ScreenSize needed,
                    ScreenSize size, bool blackBackground);

class TurnDisplay {
  public:
    TurnDisplay(const TurnRecord& record, const ProgramTexts& texts, DisplayPorts ports,
                bool blackBackground, TurnLayout layout = TurnLayout::Grid);

    // After a key: in place over the last drawing, or afresh when the window changed.
    void Show(std::uint16_t year, std::uint8_t season);
    // As Show, but only once ShowOwed is called or another showing comes first: a key that
    // more keys already follow need not be drawn.
    void ShowLater(std::uint16_t year, std::uint8_t season);
    void ShowOwed();
    // From a cleared screen: after a resize, or when the program was continued.
    void ShowAfresh(std::uint16_t year, std::uint8_t season);
    // The terminal turned out to be light after the first screen: the next showing clears
    // the screen to black.
    void UseBlackBackground();
    // The next showing starts from a cleared screen, whatever was written below the turn.
    void ClearNextTime() { clearNextTime_ = true; }
    // The line under the key line from the next showing on; empty for none.
    void SetStatusLine(std::string_view line);
    // The lines under the key line from the next showing on.
    void SetStatusLines(std::vector<std::string> lines);
    // What the map marks from the next showing on.
    void SetMarks(const MapMarks& marks) { marks_ = marks; }
    // How wide the lines under the key line may be: the terminal's width but its last column
    // (a line that fills it leaves some terminals' cursor past its end), and never narrower
    // than the turn screen drawn at that size (the grid where the map does not fit); the
    // screen's width where the terminal's is not known.
    std::size_t StatusColumns() const;
    // The last showing was the too-small notice rather than the turn.
    bool ShowingNotice() const { return showingNotice_; }

  private:
    void Draw(std::uint16_t year, std::uint8_t season, bool afresh);
    // The layout drawn in a window of `size` with `lines` under the key line: the one asked
    // for, or the grid where the map does not fit and the grid does.
    TurnLayout LayoutAt(const std::optional<ScreenSize>& size, std::size_t lines) const;

    const TurnRecord& record_;
    const ProgramTexts& texts_;
    DisplayPorts ports_;
    bool blackBackground_;
    TurnLayout layout_;
    std::vector<std::string> statusLines_;
    MapMarks marks_;
    std::optional<ScreenSize> lastSize_;
    TurnLayout lastLayout_;
    bool showingNotice_ = false;
    bool first_ = true;
    bool clearNextTime_ = false;
    struct Owed {
        std::uint16_t year;
        std::uint8_t season;
    };
    std::optional<Owed> owed_;
    std::string screen_;
};
