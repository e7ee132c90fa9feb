#include "page_session.h"

#include <algorithm>
#include <utility>

#include "failure_report.h"
#include "failure_writer.h"
#include "history_csv.h"
#include "io_error.h"
#include "screen_control.h"
#include "second_campaign.h"
#include "start_turn.h"
#include "turn_queries.h"
#include "turn_record.h"
#include "typed_text.h"

namespace {

// The campaign view's position, player and keys lines.
constexpr std::size_t PageStatusLines = 3;

}  // namespace

// Room for the grid layout and the three lines below it; SetLines hands over three lines in its
// ended form for the same reason.
ScreenSize PageScreenSize() {
    return TurnScreenSize(TurnLayout::Grid, PageStatusLines);
}

PageSession::PageSession(PagePorts ports) : ports_(std::move(ports)), pageTexts_(MakePageTexts()) {}

void PageSession::MakeProgramTextsOnce() {
    if (texts_) return;
    texts_ = MakeProgramTexts(OutputCharset::Utf8, language_);
    autoplay_ = Autoplay(playInterval_, 1, *texts_);
}

// The page's texts (UTF-8 on both sides) in the reader's languages, Japanese first.
std::vector<std::string> PageSession::InLanguage(const Words& words) const {
    std::vector<std::string> told;
    if (language_ != Language::English) told.push_back(words.japanese);
    if (language_ != Language::Japanese) told.push_back(words.english);
    return told;
}

void PageSession::AppendInstructions(std::string& screen) const {
    SetTextColor(screen, White);
    for (const std::string& instruction : InLanguage(pageTexts_.dropInstruction)) {
        screen += instruction;
        screen += LineBreak;
    }
    screen += LineBreak;
    SetTextColor(screen, Green);
    const std::vector<std::string> hint = InLanguage(pageTexts_.demoHint);
    screen += hint.front();
    if (hint.size() > 1) screen += "  (" + hint.back() + ")";
    screen += LineBreak;
}

void PageSession::SetLanguage(Language language) {
    language_ = language;
    if (texts_) {
        // In place: the display and the campaign view keep a reference to the texts.
        *texts_ = MakeProgramTexts(OutputCharset::Utf8, language_);
        autoplay_.SetTexts(*texts_);
    }
    if (display_) {
        SetLines();
        display_->Show(state_.Year, state_.Season);
    } else if (shownInstead_) {
        ShowInsteadOfTheFile(std::string(*shownInstead_));
    }
}

void PageSession::ShowWelcome() {
    display_.reset();
    shownInstead_ = std::string();
    std::string screen;
    SetTextColor(screen, White);
    ClearScreen(screen);
    AppendInstructions(screen);
    ports_.write(screen);
}

void PageSession::Open(std::span<const std::uint8_t> bytes, std::string_view name) {
    MakeProgramTextsOnce();
    display_.reset();
    if (ports_.tickAfter) ports_.tickAfter(std::nullopt);
    try {
        record_ = DecodeTurnRecord(bytes);
    } catch (const InOutError& error) {
        return ShowFailure(name, error);
    }
    shownInstead_.reset();
    // As the console program starts: white, a cleared screen, then the first turn.
    std::string start;
    SetTextColor(start, White);
    ClearScreen(start);
    ports_.write(start);
    state_ = StartViewerState(record_);
    analysis_.emplace(record_);
    // No size port: the page's terminal has a fixed size that holds the turn screen and the
    // lines below it, and a background that is always dark.
    display_.emplace(record_, *texts_,
                     DisplayPorts{[this](std::string_view screen) { Write(screen); }, {}}, false);
    campaign_.emplace(record_, *texts_, me_);
    autoplay_.Pause();
    autoplay_.SetStartTurn(1);
    ended_ = false;
    SetLines();
    display_->Show(state_.Year, state_.Season);
    Report();
}

void PageSession::SetPlayerColor(std::optional<std::uint8_t> me) {
    me_ = me;
    if (!display_) return;
    campaign_.emplace(record_, *texts_, me_);
    SetLines();
    display_->Show(state_.Year, state_.Season);
}

void PageSession::SetLines() {
    if (ended_) {
        std::vector<std::string> lines = InLanguage(pageTexts_.chooseAnother);
        lines.resize(3);
        display_->SetStatusLines(std::move(lines));
    } else {
        SetStatusLines(*display_, state_, autoplay_, &*campaign_);
    }
}

void PageSession::ShowFailure(std::string_view name, const InOutError& error) {
    const std::string line = PrintableName(name) + ": EInOutError: " + InOutMessage(error);
    ShowInsteadOfTheFile(line);
    if (ports_.failed) ports_.failed(error.code, line);
}

void PageSession::ShowFault(std::string_view what) {
    ShowInsteadOfTheFile("turnview: " + PrintableName(what));
}

void PageSession::ShowInsteadOfTheFile(std::string_view line) {
    display_.reset();
    shownInstead_ = std::string(line);
    if (ports_.tickAfter) ports_.tickAfter(std::nullopt);
    std::string screen;
    SetTextColor(screen, White);
    ClearScreen(screen);
    screen += line;
    screen += LineBreak;
    screen += LineBreak;
    AppendInstructions(screen);
    ports_.write(screen);
}

namespace {

// How many bytes are decoded before their keys are taken.
constexpr std::size_t FeedPiece = 512;

}  // namespace

void PageSession::Feed(std::string_view bytes, bool more) {
    try {
        while (!bytes.empty()) {
            const std::string_view piece = bytes.substr(0, FeedPiece);
            bytes.remove_prefix(piece.size());
            for (const char byte : piece) decoder_.Feed(static_cast<std::uint8_t>(byte));
            TakeKeys(more || !bytes.empty());
        }
        if (!more) TakeKeys(false);
    } catch (...) {
        // A fault midway leaves no batch open to swallow what is drawn next.
        batching_ = false;
        heldKey_.reset();
        throw;
    }
    if (const std::optional<std::chrono::milliseconds> wait = decoder_.PendingTimeout()) {
        ports_.wakeAfter(*wait);
    }
}

void PageSession::Expire() {
    decoder_.Expire();
    TakeKeys(false);
}

void PageSession::Write(std::string_view bytes) {
    // In a batch the display's output is dropped here; TakeBatch makes up for it with one full
    // screen at the end.
    if (!batching_) ports_.write(bytes);
}

void PageSession::Bell() {
    if (batching_) {
        rangInBatch_ = true;
    } else {
        ports_.bell();
    }
}

void PageSession::TakeKeys(bool more) {
    while (reader_.KeyPressed()) {
        const std::optional<std::uint8_t> key = reader_.ReadKey();
        // Keys typed while no history is shown have nothing to act on.
        if (!key || !display_) continue;
        if (!batching_ && !heldKey_) {
            heldKey_ = key;
            continue;
        }
        if (!batching_) BeginBatch();
        PressKey(*key);
    }
    if (more) return;
    if (batching_) {
        EndBatch();
    } else if (const std::optional<std::uint8_t> key = std::exchange(heldKey_, std::nullopt)) {
        if (display_) PressKey(*key);
    }
}

// A paste, a key held down or a burst: drawing a screen a key would flood the terminal with
// screens nobody sees. The steps are the same; the screen is drawn once from a cleared
// screen, which leaves the cells as the screens in turn would have, and the bell rings once.
void PageSession::BeginBatch() {
    batching_ = true;
    rangInBatch_ = false;
    const std::uint8_t first = *std::exchange(heldKey_, std::nullopt);
    PressKey(first);
}

void PageSession::EndBatch() {
    batching_ = false;
    if (!display_) return;
    SetLines();
    display_->ShowAfresh(state_.Year, state_.Season);
    if (rangInBatch_) ports_.bell();
    Report();
}

void PageSession::PressKey(std::uint8_t key) {
    // Within a batch more keys follow: the screen is owed, and drawn once at its end.
    Step({InputEvent::Kind::Key, key, batching_});
}

void PageSession::GoTo(std::uint16_t turn) {
    if (!display_) return;
    // With no recorded turns the upper bound is still 1, because std::clamp requires it not to lie
    // below the lower one. With 9 recorded, 0 becomes 1 and 12 becomes 9.
    const std::uint16_t last = state_.RecordedTurns > 0 ? state_.RecordedTurns : 1;
    GoToTurn(state_, std::clamp<std::uint16_t>(turn, 1, last));
    ended_ = false;
    SetLines();
    display_->Show(state_.Year, state_.Season);
    Report();
}

void PageSession::Tick() {
    Step({InputEvent::Kind::Tick});
}

void PageSession::SetPlayInterval(std::chrono::milliseconds interval) {
    playInterval_ = interval;
    autoplay_.SetInterval(interval);
    if (display_) Report();
}

void PageSession::Step(const InputEvent& event) {
    if (!display_) return;
    const bool esc = event.kind == InputEvent::Kind::Key && event.key == EscapeKeyCode;
    // A second Esc has nothing more to end.
    if (esc && ended_) return;
    // A key brings the viewer back from the ended state; a tick leaves that state as it is.
    if (event.kind == InputEvent::Kind::Key) ended_ = false;
    // False means the viewing is to end. EndViewing reports for itself, so this path must not
    // report a second time.
    if (!StepViewer(
            state_, *display_, event, [this] { Bell(); }, autoplay_, &*campaign_))
        return EndViewing();
    Report();
}

// Esc: the last turn stays, and below its key line, in place of the campaign's lines, what
// to do next. Playing stops; every key and control still acts from this turn.
void PageSession::EndViewing() {
    autoplay_.Pause();
    ended_ = true;
    SetLines();
    display_->Show(state_.Year, state_.Season);
    Report();
}

namespace {

ProvinceColors ColorsOfTurn(const TurnRecord& record, std::uint16_t turn) {
    return ShownProvinceColors(record, YearOfTurn(turn), SeasonOfTurn(turn));
}

// Walks back from `turn` for as long as each province kept the colour it has there.
std::array<std::uint16_t, ProvinceCount> ColorSince(const TurnRecord& record, std::uint16_t turn,
                                                    const ProvinceColors& colors) {
    // Begins with `turn` for each province and moves it back one turn at a time. For blue, yellow,
    // blue, blue seen from turn 4, the result is 3: the yellow of turn 2 stops the walk.
    std::array<std::uint16_t, ProvinceCount> since;
    since.fill(turn);
    std::size_t running = ProvinceCount;
    for (std::uint16_t earlier = turn; earlier > 1 && running > 0; --earlier) {
        const ProvinceColors before = ColorsOfTurn(record, static_cast<std::uint16_t>(earlier - 1));
        running = 0;
        for (std::size_t p = 0; p < ProvinceCount; ++p) {
            // A province whose run broke at a later turn no longer equals `earlier`, so an older
            // stretch of the same colour, like the blue of turn 1 above, cannot extend it.
            if (since[p] != earlier || before[p] != colors[p]) continue;
            since[p] = static_cast<std::uint16_t>(earlier - 1);
            ++running;
        }
    }
    return since;
}

}  // namespace

std::string PageSession::HistoryCsv() const {
    return display_ ? FormatHistoryCsv(record_, *texts_) : std::string();
}

std::optional<std::uint16_t> PageSession::TurnNamed(std::string_view text) const {
    if (!display_) return std::nullopt;
    const std::optional<StartTurn> start = ParseStartTurn(text, *texts_);
    return start ? ResolveStartTurn(*start, state_.RecordedTurns) : std::nullopt;
}

std::vector<std::uint16_t> PageSession::HistoryFigures() const {
    return display_ ? TurnFigures(*analysis_) : std::vector<std::uint16_t>{};
}

// One flat list, turn after turn: province p at turn t stands at (t - 1) * ProvinceCount + p, so
// with 67 provinces, province 5 at turn 2 is at index 72.
std::vector<std::uint8_t> PageSession::HistoryColors() const {
    std::vector<std::uint8_t> colors;
    if (!display_) return colors;
    colors.reserve(std::size_t{state_.RecordedTurns} * ProvinceCount);
    for (std::uint16_t turn = 1; turn <= state_.RecordedTurns; ++turn) {
        const ProvinceColors ofTurn = ColorsOfTurn(record_, turn);
        colors.insert(colors.end(), ofTurn.begin(), ofTurn.end());
    }
    return colors;
}

void PageSession::Report() {
    if (batching_) return;
    if (ports_.tickAfter) ports_.tickAfter(autoplay_.Wait(state_));
    if (!ports_.shown) return;
    PageTurn turn;
    turn.turn = state_.Turn;
    turn.recordedTurns = state_.RecordedTurns;
    turn.year = state_.Year;
    turn.season = state_.Season;
    turn.provinceColors = ShownProvinceColors(record_, state_.Year, state_.Season);
    turn.colors = CountColors(turn.provinceColors);
    turn.colorSince = ColorSince(record_, state_.Turn, turn.provinceColors);
    turn.words = DescribeTurn(record_, state_.Year, state_.Season);
    turn.position = DescribePosition(state_.Turn, state_.RecordedTurns);
    for (std::uint8_t province = 0; province < ProvinceCount; ++province) {
        turn.tiles[province] =
            DescribeColorSince(province, turn.provinceColors[province], turn.colorSince[province]);
    }
    turn.playing = autoplay_.Playing(state_);
    turn.ended = ended_;
    ports_.shown(turn);
}

namespace {

void ShowFault(PageSession& session, std::string_view what) {
    WriteUnexpectedFailureReport(what);
    try {
        session.ShowFault(what);
    } catch (...) {
        WriteUnexpectedFailureReport("the failure screen failed too");
    }
}

}  // namespace

void RunPageEvent(PageSession& session, const std::function<void()>& event) {
    try {
        event();
    } catch (const std::exception& error) {
        ShowFault(session, error.what());
    } catch (...) {
        ShowFault(session, "unknown exception");
    }
}

std::string PrintableName(std::string_view name) {
    return PrintableUtf8(name);
}
