/*
 * Wraps a libvterm terminal: bytes fed in change the emulator's cells, and the queries read those
 * cells back through CellAt. Only the size and the bell count are kept on this side, so a query
 * shows the state after the latest Feed. Bells arrive by callback, through a pointer to the
 * counter.
 */
#include "virtual_screen.h"

#include <vterm.h>

#include <cstdint>

namespace {

int OnBell(void* user) {
    ++*static_cast<int*>(user);
    return 1;
}

// The fields are set by position, so OnBell must stay in the fifth place, where libvterm looks for
// the bell.
const VTermScreenCallbacks ScreenCallbacks = {nullptr, nullptr, nullptr, nullptr,
                                              OnBell,  nullptr, nullptr, nullptr};

// 年 (U+5E74), for example, takes the last branch: 5 goes into E5, 39 hex into B9 and 34 hex into
// B4.
void AppendUtf8(std::string& text, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

VTermScreenCell CellAt(VTerm* vterm, int row, int column) {
    VTermScreenCell cell{};
    vterm_screen_get_cell(vterm_obtain_screen(vterm), VTermPos{row, column}, &cell);
    return cell;
}

}  // namespace

VirtualScreen::VirtualScreen(int rows, int columns) : rows_(rows), columns_(columns) {
    vterm_ = vterm_new(rows, columns);
    // Without this, the bytes of a multi-byte character would be taken as separate characters.
    vterm_set_utf8(vterm_, 1);
    VTermScreen* screen = vterm_obtain_screen(vterm_);
    // libvterm keeps both pointers, so the table must outlive the terminal and this object must
    // stay where it is.
    vterm_screen_set_callbacks(screen, &ScreenCallbacks, &bells_);
    vterm_screen_reset(screen, 1);
}

VirtualScreen::~VirtualScreen() {
    vterm_free(vterm_);
}

void VirtualScreen::Feed(const std::string& utf8Bytes) {
    vterm_input_write(vterm_, utf8Bytes.data(), utf8Bytes.size());
}

void VirtualScreen::Resize(int rows, int columns) {
    rows_ = rows;
    columns_ = columns;
    vterm_set_size(vterm_, rows, columns);
}

std::string VirtualScreen::RowText(int row, int from) const {
    std::string text;
    for (int column = from; column < columns_; ++column) {
        const VTermScreenCell cell = CellAt(vterm_, row, column);
        // An empty cell still gives a blank, which keeps later text at its distance.
        if (cell.chars[0] == 0) {
            text += ' ';
            continue;
        }
        // A cell can hold a base character with combining marks; a 0 ends the list unless the cell
        // is full.
        for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
            AppendUtf8(text, cell.chars[i]);
        }
        if (cell.width == 2) ++column;  // the right half of a wide character
    }
    // In a blank row nothing is found, and npos + 1 wraps to 0, so the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

char32_t VirtualScreen::Character(int row, int column) const {
    const VTermScreenCell cell = CellAt(vterm_, row, column);
    return cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]);
}

int VirtualScreen::ForegroundIndex(int row, int column) const {
    const VTermScreenCell cell = CellAt(vterm_, row, column);
    // A colour given as RGB also yields -1, so -1 alone does not prove the default colour.
    if (VTERM_COLOR_IS_DEFAULT_FG(&cell.fg) || !VTERM_COLOR_IS_INDEXED(&cell.fg)) return -1;
    return cell.fg.indexed.idx;
}

int VirtualScreen::BackgroundIndex(int row, int column) const {
    const VTermScreenCell cell = CellAt(vterm_, row, column);
    if (VTERM_COLOR_IS_DEFAULT_BG(&cell.bg) || !VTERM_COLOR_IS_INDEXED(&cell.bg)) return -1;
    return cell.bg.indexed.idx;
}

bool VirtualScreen::Bold(int row, int column) const {
    return CellAt(vterm_, row, column).attrs.bold;
}

bool VirtualScreen::Underline(int row, int column) const {
    return CellAt(vterm_, row, column).attrs.underline != 0;
}

std::pair<int, int> VirtualScreen::Cursor() const {
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
    return {position.row, position.col};
}
