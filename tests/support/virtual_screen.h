// A terminal emulator (libvterm) fed with a program's output: the screen as a user sees it,
// its text, colours, cursor and bells.
#pragma once

#include <string>
#include <utility>

struct VTerm;

class VirtualScreen {
  public:
    static constexpr int Rows = 25;
    static constexpr int Columns = 80;

    VirtualScreen(int rows = Rows, int columns = Columns);
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    void Feed(const std::string& utf8Bytes);
    // As a terminal window resized by its user; the program learns of it by SIGWINCH.
    void Resize(int rows, int columns);
    int RowCount() const { return rows_; }

    // Row `row` (0-based) as UTF-8 from column `from` on, trailing blanks removed.
    std::string RowText(int row, int from = 0) const;
    // The character in a cell (its first code point); a blank for an empty cell.
    char32_t Character(int row, int column) const;
    // The palette index of the cell's foreground colour; -1 for the default colour.
    int ForegroundIndex(int row, int column) const;
    // The same for the background; -1 for the terminal's own.
    int BackgroundIndex(int row, int column) const;
    bool Bold(int row, int column) const;
    bool Underline(int row, int column) const;
    std::pair<int, int> Cursor() const;  // row, column, 0-based
    int Bells() const { return bells_; }

  private:
    VTerm* vterm_ = nullptr;
    int bells_ = 0;
    int rows_;
    int columns_;
};

// Palette indexes of the colours the viewer uses, as a VT terminal numbers them.
inline constexpr int PaletteBlack = 0;
inline constexpr int PaletteBlue = 4;
inline constexpr int PaletteGreen = 2;
inline constexpr int PaletteBrightYellow = 11;
inline constexpr int PaletteBrightWhite = 15;
