// The viewer as a web page runs it, driven by the page's events rather than a blocking loop:
// a file handed over, the bytes its terminal sends for keys, the page's controls (a turn to
// go to, play and pause), a wait that ran out. Each event goes through the same loader, key
// decoder, key reader and turn steps as the console program's campaign views (their keys, and
// their lines under the key line); what comes out is written to the page's terminal, and what
// the page shows around it is reported after every showing.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay.h"
#include "campaign_analysis.h"
#include "campaign_view.h"
#include "io_error.h"
#include "key_decoder.h"
#include "key_reader.h"
#include "page_texts.h"
#include "program_texts.h"
#include "province_colors.h"
#include "turn_display.h"
#include "turn_navigation.h"
#include "turn_words.h"

// Playing goes a step a second unless the page chooses another pace.
inline constexpr std::chrono::milliseconds PagePlayInterval{1000};

// What the page shows around the terminal after a showing: where the turn lies among the
// recorded ones, its figures and colours, the turn in words, and whether it is playing.
struct PageTurn {
    std::uint16_t turn = 1;
    std::uint16_t recordedTurns = 0;
    std::uint16_t year = FirstYear;
    std::uint8_t season = 0;
    ColorCounts colors;
    ProvinceColors provinceColors{};  // each province's colour on the screen
    // The first turn of the run of turns up to this one in which each province had its colour:
    // this turn itself where the colour changed here.
    std::array<std::uint16_t, ProvinceCount> colorSince{};
    TurnInWords words;
    TurnInWords position;                            // the turn's place in the history
    std::array<TurnInWords, ProvinceCount> tiles{};  // each province's colour since when
    bool playing = false;
    bool ended = false;  // Esc was pressed: the invitation to choose another file shows
};

// The page's terminal: the turn screen and the campaign views' lines under its key line.
ScreenSize PageScreenSize();

struct PagePorts {
    std::function<void(std::string_view bytes)> write;  // to the page's terminal, UTF-8
    std::function<void()> bell;                         // the terminal flashes
    // Expire is to be called once this long has passed with no new bytes; a later call
    // replaces an earlier one.
    std::function<void(std::chrono::milliseconds)> wakeAfter;
    // Tick is to be called once this long has passed; nullopt cancels the call asked for.
    std::function<void(std::optional<std::chrono::milliseconds>)> tickAfter = {};
    std::function<void(const PageTurn&)> shown = {};
    // A file that could not be loaded: its error number and the console program's line.
    std::function<void(int code, std::string_view line)> failed = {};
};

class PageSession {
  public:
    explicit PageSession(PagePorts ports);

    // The screen without a file: how to give the page one.
    void ShowWelcome();
    // Reads the history from `bytes`, the contents of the user's file `name`, and shows its
    // first turn; when they are no history, shows why and waits for another file.
    void Open(std::span<const std::uint8_t> bytes, std::string_view name);
    // The file could not even be read by the page (a folder, a file gone): shown like a
    // failed load.
    void ShowFailure(std::string_view name, const InOutError& error);
    // A fault in the program itself (`what` says which): shown in place of the file, and the
    // page waits for another.
    void ShowFault(std::string_view what);
    // The bytes the page's terminal sends for the keys typed; `more` where the page has more of
    // the same keys to give (a paste handed over in pieces), so that they make one batch. Taken
    // a piece at a time: what is held stays the same size whatever the paste's.
    void Feed(std::string_view bytes, bool more = false);
    // The wait asked for through wakeAfter ran out: a lone ESC is the Esc key.
    void Expire();
    // A control that stands for a key: next (Space), previous (Backspace), play (P).
    void PressKey(std::uint8_t key);
    // A control that names a turn: the slider, first, last; kept within the recorded turns.
    void GoTo(std::uint16_t turn);
    // The wait asked for through tickAfter ran out: the next step of playing.
    void Tick();
    void SetPlayInterval(std::chrono::milliseconds interval);
    // The player's colour (province_colors.h), or none: the terminal's lines speak of it.
    void SetPlayerColor(std::optional<std::uint8_t> me);
    // The language of the terminal's lines and of the page's own texts in it; what is shown
    // is drawn again in it.
    void SetLanguage(Language language);

    bool Viewing() const { return display_.has_value(); }
    // The history shown, as the console program's --csv writes it in UTF-8; empty when none.
    std::string HistoryCsv() const;
    // For the charts, five figures a recorded turn: the kokudaka as shown (万石), the rank, and
    // how many provinces the screen shows blue, yellow and white.
    std::vector<std::uint16_t> HistoryFigures() const;
    // The recorded turn `text` (UTF-8) names in any form g and --at read ("1570年 夏",
    // "summer 1570", "99", ...); nullopt where it names none of them.
    std::optional<std::uint16_t> TurnNamed(std::string_view text) const;
    // For the timelapse, each recorded turn's 67 province colours as the screen shows them,
    // turn after turn; empty when no history is shown.
    std::vector<std::uint8_t> HistoryColors() const;
    // The campaign's analysis of the history shown, for the page's story; null when none.
    const CampaignAnalysis* Analysis() const { return display_ ? &*analysis_ : nullptr; }

  private:
    // The decoder's events, as the key reader takes them; never waits, since the page only
    // asks for keys already typed.
    class DecodedEvents : public ConsoleEventSource {
      public:
        explicit DecodedEvents(KeyDecoder& decoder) : decoder_(decoder) {}
        bool TakeEvent(ConsoleEvent& event) override { return decoder_.TakeEvent(event); }
        WaitOutcome Wait(std::optional<std::chrono::milliseconds>) override {
            return WaitOutcome::Ended;
        }

      private:
        KeyDecoder& decoder_;
    };

    void AppendInstructions(std::string& screen) const;
    std::vector<std::string> InLanguage(const Words& words) const;
    // The program's texts and the autoplay worded from them, made when a history is first
    // given: the welcome screen needs only the page's own texts, and making the rest before
    // it would hold up the page's first screen.
    void MakeProgramTextsOnce();
    // The terminal's and the bell's ways out, held back while a batch of keys is taken.
    void Write(std::string_view bytes);
    void Bell();
    // The turn shown with the campaign view's lines, or after Esc the invitation in their
    // place.
    void SetLines();
    // `line` on a cleared screen, then how to give the page a file.
    void ShowInsteadOfTheFile(std::string_view line);
    // The keys decoded so far. The first is held until another comes with it or the keys end:
    // keys that came together are a batch, every step taken and the screen drawn and reported
    // once, as a paste or a key held down should be.
    void TakeKeys(bool more);
    void BeginBatch();
    void EndBatch();
    void Step(const InputEvent& event);
    void EndViewing();
    // Tells the page what is shown now, and when playing goes on.
    void Report();

    PagePorts ports_;
    std::optional<ProgramTexts> texts_;
    PageTexts pageTexts_;
    KeyDecoder decoder_;
    DecodedEvents events_{decoder_};
    KeyReader reader_{events_};
    TurnRecord record_;
    ViewerState state_;
    std::optional<TurnDisplay> display_;
    std::optional<CampaignAnalysis> analysis_;  // of record_, made as it is loaded
    std::optional<CampaignView> campaign_;      // of record_, for the player's colour
    std::optional<std::uint8_t> me_;
    Language language_ = Language::Both;
    // What the terminal shows in place of a history: the welcome (empty) or a failure's line;
    // none while a history is shown or before anything is.
    std::optional<std::string> shownInstead_;
    std::chrono::milliseconds playInterval_ = PagePlayInterval;
    Autoplay autoplay_;  // off until the texts are made
    bool ended_ = false;
    bool batching_ = false;
    bool rangInBatch_ = false;
    std::optional<std::uint8_t> heldKey_;  // the first key of what may be a batch
};

// Runs one of the page's events on `session`. A fault in the program itself is reported on
// the browser's console and on the page, which then waits for another file: nothing escapes
// into the page's script.
void RunPageEvent(PageSession& session, const std::function<void()>& event);

// A file name as it may be shown in the terminal: control characters, which would be taken
// as commands to the terminal, and bidirectional controls, which would turn the text around
// it, become '?'.
std::string PrintableName(std::string_view name);
