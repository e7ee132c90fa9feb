/*
 * Composes each showing in one reused string and passes it to the writeScreen port in a single
 * call. Show, ShowAfresh and ShowOwed all lead to Draw, which asks for the window's size, picks a
 * layout that fits, decides whether to clear first, and appends either the turn or a size notice.
 * The setters write nothing: they store what the next Draw reads, so status lines and marks have
 * to be set before the showing they belong to.
 */
#include "turn_display.h"

#include <algorithm>

#include "catalogue.h"
#include "screen_control.h"
#include "turn_screen.h"

namespace {

// Enough for the largest screen in any encoding, so drawing never allocates.
constexpr std::size_t ScreenCapacity = 32768;

// An exact match fits: the grid without status lines needs 56x20, and a 56x20 window is enough.
bool Fits(ScreenSize size, ScreenSize needed) {
    return size.columns >= needed.columns && size.rows >= needed.rows;
}

void AppendSize(std::string& screen, ScreenSize size) {
    AppendDecimal(screen, static_cast<unsigned>(size.columns));
    screen += 'x';
    AppendDecimal(screen, static_cast<unsigned>(size.rows));
}

}  // namespace

// The background is set before the clear, since erasing fills with the current one. White is what
// DrawTurnScreen expects to find: its tile map sends a colour only when it differs from the last,
// starting from white.
void StartAfresh(std::string& screen, bool blackBackground) {
    SetTextColor(screen, White);
    if (blackBackground) SetBlackBackground(screen);
    ClearScreen(screen);
}

void DrawSizeNotice(std::string& screen, const ProgramTexts& texts, ScreenSize needed,
                    ScreenSize size, bool blackBackground) {
    // Short lines, so that even a small window shows them unbroken.
    StartAfresh(screen, blackBackground);
    std::string sizes[2];
    AppendSize(sizes[0], needed);
    AppendSize(sizes[1], size);
    const Words lines[2] = {
        Say("notice.too_small"),
        Say("notice.needs", {{"needed", Same(sizes[0])}, {"now", Same(sizes[1])}})};
    // Both languages: the Japanese lines, then the English.
    const Writing writing = texts.Writer();
    // A writer set to Both gets four lines, a writer of one language only its own two. Each pass
    // writes in a single language but keeps the writer's charset.
    for (const Language language : {Language::Japanese, Language::English}) {
        if (writing.language != Language::Both && writing.language != language) continue;
        for (const Words& line : lines) {
            screen += Writing{language, writing.charset}(line);
            screen += LineBreak;
        }
    }
}

// `record` and `texts` are kept by reference and must outlive the display. The layout is chosen
// from `ports_`, not from the moved-from `ports`, which relies on `ports_` being declared before
// `layout_`, and `layout_` before `lastLayout_`.
TurnDisplay::TurnDisplay(const TurnRecord& record, const ProgramTexts& texts, DisplayPorts ports,
                         bool blackBackground, TurnLayout layout)
    : record_(record),
      texts_(texts),
      ports_(std::move(ports)),
      blackBackground_(blackBackground),
      layout_(layout == TurnLayout::Shapes && !ports_.drawShapes ? TurnLayout::Map : layout),
      lastLayout_(layout_) {
    screen_.reserve(ScreenCapacity);
}

void TurnDisplay::Show(std::uint16_t year, std::uint8_t season) {
    Draw(year, season, false);
}

TurnLayout TurnDisplay::LayoutAt(const std::optional<ScreenSize>& size, std::size_t lines) const {
    if (!size || layout_ == TurnLayout::Grid || Fits(*size, TurnScreenSize(layout_, lines))) {
        return layout_;
    }
    // The shapes that do not fit are the tiles where those do; a map that does not fit, the
    // grid, with a line for the note of what the map needs.
    if (layout_ == TurnLayout::Shapes && Fits(*size, TurnScreenSize(TurnLayout::Map, lines))) {
        return TurnLayout::Map;
    }
    // At least one line is counted because Draw adds one for the note when there is none. A map
    // asked for in a 60x24 window needs 77 columns, so the grid is tried at 56x21 and fits; in
    // 60x20 it does not.
    if (Fits(*size, TurnScreenSize(TurnLayout::Grid, std::max<std::size_t>(lines, 1)))) {
        return TurnLayout::Grid;
    }
    // Nothing fits, so the layout asked for is returned and Draw's own check turns it into the
    // notice.
    return layout_;
}

std::size_t TurnDisplay::StatusColumns() const {
    const std::optional<ScreenSize> size = ports_.screenSize ? ports_.screenSize() : std::nullopt;
    const TurnLayout layout = LayoutAt(size, statusLines_.size());
    const auto screen = static_cast<std::size_t>(TurnScreenSize(layout, 0).columns);
    // For the grid's 56 columns, windows up to 57 wide give 56, and a window of 100 gives 99.
    if (!size || static_cast<std::size_t>(size->columns) <= screen + 1) return screen;
    return static_cast<std::size_t>(size->columns) - 1;
}

// A later call replaces the turn owed, so a burst of keys leaves only its last turn to draw.
void TurnDisplay::ShowLater(std::uint16_t year, std::uint8_t season) {
    owed_ = Owed{year, season};
}

void TurnDisplay::ShowOwed() {
    // Draw clears `owed_`, so a second call without a new ShowLater does nothing.
    if (owed_) Show(owed_->year, owed_->season);
}

void TurnDisplay::ShowAfresh(std::uint16_t year, std::uint8_t season) {
    Draw(year, season, true);
}

void TurnDisplay::UseBlackBackground() {
    // RunViewer calls this after every event while the background is light; without this return
    // each showing would clear the screen again.
    if (blackBackground_) return;
    blackBackground_ = true;
    clearNextTime_ = true;
}

void TurnDisplay::SetStatusLine(std::string_view line) {
    statusLines_.clear();
    // An empty line is dropped rather than kept as a blank row, which would raise the height the
    // screen needs.
    if (!line.empty()) statusLines_.emplace_back(line);
}

void TurnDisplay::SetStatusLines(std::vector<std::string> lines) {
    statusLines_ = std::move(lines);
}

void TurnDisplay::Draw(std::uint16_t year, std::uint8_t season, bool afresh) {
    const std::optional<ScreenSize> size = ports_.screenSize ? ports_.screenSize() : std::nullopt;
    // The first showing follows the start's own clear; a window that changed since the last
    // one has rows of that drawing in other places.
    const bool changed = (!first_ && size != lastSize_) || clearNextTime_;
    first_ = false;
    clearNextTime_ = false;
    owed_.reset();
    lastSize_ = size;
    screen_.clear();
    // This is the size of the layout asked for, not of the one drawn, so the note and the notice
    // both tell what would bring it back.
    const ScreenSize needed = TurnScreenSize(layout_, statusLines_.size());
    const TurnLayout layout = LayoutAt(size, statusLines_.size());
    // The note goes into a copy, so the caller's last status line returns once the layout fits
    // again.
    std::vector<std::string> lines = statusLines_;
    if (layout != layout_) {
        if (lines.empty()) lines.emplace_back();
        std::string& note = lines.back();
        std::string size;
        AppendSize(size, needed);
        note = texts_.Writer()(Say("view.map_needs", {{"size", Same(size)}}));
    }
    // The line count now includes an added note. An unknown window size never leads to the notice.
    showingNotice_ = size && !Fits(*size, TurnScreenSize(layout, lines.size()));
    if (showingNotice_) {
        DrawSizeNotice(screen_, texts_, needed, *size, blackBackground_);
    } else {
        // The other layout's rows lie elsewhere.
        if (afresh || changed || layout != lastLayout_) StartAfresh(screen_, blackBackground_);
        // Set only when a turn is drawn, so a notice leaves the last turn's layout remembered.
        lastLayout_ = layout;
        DrawTurnScreen(screen_, record_, texts_, year, season, layout, lines, marks_,
                       ports_.drawShapes, blackBackground_);
    }
    ports_.writeScreen(screen_);
}
