/*
 * Splits a byte stream into text runs and escape sequences and turns them into console calls.
 * Replay writes out the text before an ESC with the attributes then in force, gathers the sequence
 * byte by byte, and hands a finished CSI sequence to Run. Run moves the cursor, clears, or passes
 * colour codes to SelectGraphicRendition, which only changes state. That state becomes console
 * attributes when Attributes is called, at each write or clear. Both the colours and a half-read
 * sequence last from one Replay call to the next, so a stream needs one ConsoleReplay, fed in
 * order.
 */
#include "console_replay.h"

#include <charconv>
#include <vector>

namespace {

constexpr char Esc = '\x1B';
constexpr CellAttributes Intensity = 0x08;

// ANSI colour order (black, red, green, yellow, blue, magenta, cyan, white) to the console's
// bits (blue 1, green 2, red 4).
constexpr CellAttributes AnsiToConsole[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Signed, so that the differences between two colours may be negative before they are squared.
struct Rgb {
    int red, green, blue;
};

// The console's sixteen colours as its default palette shows them, in console order.
constexpr Rgb ConsolePalette[16] = {
    {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0}, {128, 0, 128},
    {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},     {0, 255, 0}, {0, 255, 255},
    {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
};

// xterm's palette above the first sixteen: a 6x6x6 cube, then 24 greys.
Rgb XtermColour(unsigned index) {
    // Greys run from 8 at index 232 to 238 at index 255.
    if (index >= 232) {
        const int grey = 8 + 10 * static_cast<int>(index - 232);
        return {grey, grey, grey};
    }
    constexpr int Levels[6] = {0, 95, 135, 175, 215, 255};
    // Needs an index of 16 or more, or the subtraction wraps. Index 94 gives 78, whose base-6
    // digits are 2, 1, 0, so the colour is {135, 95, 0}.
    const unsigned cube = index - 16;
    return {Levels[cube / 36], Levels[cube / 6 % 6], Levels[cube % 6]};
}

// Holds at least one number on return, so callers may read the first unchecked. An empty field, or
// one from_chars cannot read, counts as 0: "" gives {0} and "3;12" gives {3, 12}.
std::vector<unsigned> Parameters(std::string_view text) {
    std::vector<unsigned> numbers;
    while (true) {
        const std::size_t semicolon = text.find(';');
        const std::string_view field = text.substr(0, semicolon);
        unsigned value = 0;
        std::from_chars(field.data(), field.data() + field.size(), value);
        numbers.push_back(value);
        if (semicolon == std::string_view::npos) return numbers;
        text.remove_prefix(semicolon + 1);
    }
}

}  // namespace

// The first sixteen entries map by order, not by distance: 9 is bright red, 4 | 8 = 12. Indexes
// above 255 are taken as 255. For 94, {135, 95, 0} is 1138 from {128, 128, 0} and farther from the
// rest, so the result is 6.
CellAttributes NearestConsoleColour(unsigned index) {
    if (index < 8) return AnsiToConsole[index];
    if (index < 16) return AnsiToConsole[index - 8] | Intensity;
    const Rgb wanted = XtermColour(index > 255 ? 255 : index);
    CellAttributes nearest = 0;
    int best = -1;
    for (CellAttributes colour = 0; colour < 16; ++colour) {
        const Rgb& have = ConsolePalette[colour];
        const int distance = (have.red - wanted.red) * (have.red - wanted.red) +
                             (have.green - wanted.green) * (have.green - wanted.green) +
                             (have.blue - wanted.blue) * (have.blue - wanted.blue);
        // A negative best means nothing has been compared yet. On a tie the lower colour number
        // stays.
        if (best < 0 || distance < best) {
            best = distance;
            nearest = colour;
        }
    }
    return nearest;
}

// Bold and reverse are applied here and not stored in the colours, so ending either needs no
// undoing. Brightening comes before the swap, so with reverse on the brightened colour becomes the
// background: yellow on black, 0x0E, turns into 0xE0.
CellAttributes ConsoleReplay::Attributes() const {
    const bool brightened = bold_ && basicForeground_;
    const auto foreground = static_cast<CellAttributes>(foreground_ | (brightened ? Intensity : 0));
    if (reverse_) return static_cast<CellAttributes>((foreground << 4) | (background_ >> 4));
    return static_cast<CellAttributes>(foreground | background_);
}

void ConsoleReplay::Replay(std::string_view bytes, CellConsole& console) {
    std::size_t textStart = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (sequence_.empty() && byte != Esc) continue;
        if (sequence_.empty()) {
            // The text must go out before the sequence can change the attributes. The test avoids
            // an empty write when two sequences adjoin.
            if (i > textStart)
                console.WriteText(bytes.substr(textStart, i - textStart), Attributes());
            sequence_ = byte;
            continue;
        }
        sequence_ += byte;
        const bool csi = sequence_.size() >= 2 && sequence_[1] == '[';
        // The size test keeps '[' itself, which lies within 0x40 to 0x7E, from ending the
        // sequence. An escape without '[' ends at its second byte and is dropped.
        const bool finished = !csi || (sequence_.size() > 2 && byte >= 0x40 && byte <= 0x7E);
        if (!finished) continue;
        if (csi) Run(byte, console);
        sequence_.clear();
        textStart = i + 1;
    }
    // With a sequence still open, its preceding text is already written and textStart is out of
    // date, so nothing may be written here.
    if (sequence_.empty() && textStart < bytes.size()) {
        console.WriteText(bytes.substr(textStart), Attributes());
    }
}

void ConsoleReplay::Run(char finalByte, CellConsole& console) {
    // Drops ESC, '[' and the final byte: "3;12" is left of a seven-byte cursor move. The view
    // points into sequence_, which Replay clears only after Run returns.
    const std::string_view parameters = std::string_view(sequence_).substr(2, sequence_.size() - 3);
    switch (finalByte) {
        case 'm':
            return SelectGraphicRendition(parameters);
        case 'H': {
            const std::vector<unsigned> position = Parameters(parameters);
            // The sequence counts from 1 with the row first, the console from 0 with the column
            // first. "3;12" becomes column 11, row 2; a missing or zero number means the first row
            // or column.
            const int row = position[0] > 0 ? static_cast<int>(position[0]) - 1 : 0;
            const int column =
                position.size() > 1 && position[1] > 0 ? static_cast<int>(position[1]) - 1 : 0;
            return console.MoveCursor(column, row);
        }
        case 'J':
            if (parameters == "2") console.ClearWindow(Attributes());
            return;
        case 'K':
            if (parameters.empty() || parameters == "0") console.ClearToLineEnd(Attributes());
            return;
        default:
            return;
    }
}

void ConsoleReplay::SelectGraphicRendition(std::string_view parameters) {
    const std::vector<unsigned> codes = Parameters(parameters);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const unsigned code = codes[i];
        // Both following codes must be present before codes[i + 2] is read.
        const bool extended =
            (code == 38 || code == 48) && i + 2 < codes.size() && codes[i + 1] == 5;
        if (extended) {
            const CellAttributes colour = NearestConsoleColour(codes[i + 2]);
            if (code == 38) {
                foreground_ = colour;
                basicForeground_ = false;
            }
            if (code == 48) background_ = static_cast<CellAttributes>(colour << 4);
            // Skips the 5 and the palette index, which would otherwise be read as codes of their
            // own.
            i += 2;
        } else if (code == 0) {
            foreground_ = defaults_ & 0x0F;
            background_ = defaults_ & 0xF0;
            bold_ = false;
            reverse_ = false;
            basicForeground_ = true;
        } else if (code == 7 || code == 27) {
            reverse_ = code == 7;
        } else if (code == 1) {
            bold_ = true;
        } else if (code == 22) {
            bold_ = false;
        } else if (code >= 30 && code <= 37) {
            foreground_ = AnsiToConsole[code - 30];
            basicForeground_ = true;
        } else if (code >= 90 && code <= 97) {
            foreground_ = AnsiToConsole[code - 90] | Intensity;
            basicForeground_ = false;
        } else if (code == 39) {
            // Bold is left as it is, so it still brightens the default foreground.
            foreground_ = defaults_ & 0x0F;
            basicForeground_ = true;
        } else if (code >= 40 && code <= 47) {
            background_ = static_cast<CellAttributes>(AnsiToConsole[code - 40] << 4);
        } else if (code >= 100 && code <= 107) {
            // Code 101 gives (4 | 8) << 4 = 0xC0, bright red in the background bits.
            background_ = static_cast<CellAttributes>((AnsiToConsole[code - 100] | Intensity) << 4);
        } else if (code == 49) {
            background_ = defaults_ & 0xF0;
        }
    }
}
