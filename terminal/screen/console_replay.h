// Replays the escape sequences the program draws with (ECMA-48 as xterm's ctlseqs describe
// them: SGR colours, including the 256-colour form, reverse video, CUP, ED 2 and EL 0) as calls
// on a console that only knows cells and their Windows character attributes: the legacy Windows
// console, where virtual-terminal processing cannot be turned on. Pure: the calls go to an
// interface.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Windows console character attributes: foreground in bits 0-3, background in bits 4-7, each
// blue 1, green 2, red 4, intensity 8.
using CellAttributes = std::uint16_t;

// The console as the replay draws on it.
class CellConsole {
  public:
    virtual ~CellConsole() = default;
    // Text in the console's output code page; CR and LF move the cursor as usual.
    virtual void WriteText(std::string_view text, CellAttributes attributes) = 0;
    // 0-based, from the top left corner of the window.
    virtual void MoveCursor(int column, int row) = 0;
    virtual void ClearWindow(CellAttributes attributes) = 0;
    virtual void ClearToLineEnd(CellAttributes attributes) = 0;
};

class ConsoleReplay {
  public:
    // `defaults` are the attributes the console had before the program: what a reset restores.
    explicit ConsoleReplay(CellAttributes defaults)
        : defaults_(defaults), foreground_(defaults & 0x0F), background_(defaults & 0xF0) {}

    // Draws `bytes` on `console`; a sequence cut at the end waits for the next call.
    void Replay(std::string_view bytes, CellConsole& console);
    CellAttributes Attributes() const;

  private:
    void Run(char finalByte, CellConsole& console);
    void SelectGraphicRendition(std::string_view parameters);

    CellAttributes defaults_;
    CellAttributes foreground_;
    CellAttributes background_;
    bool bold_ = false;
    // Bold brightens the eight basic colours, as the console itself shows it, and no other.
    bool basicForeground_ = true;
    bool reverse_ = false;  // the colours swapped as they are written
    std::string sequence_;  // an escape sequence being read, from its ESC
};

// The console colour nearest to entry `index` of xterm's 256-colour palette.
CellAttributes NearestConsoleColour(unsigned index);
