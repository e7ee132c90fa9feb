// The viewer as a web page runs it, driven by the page's events rather than a blocking loop:
// a file handed over, the bytes its terminal sends for keys, a wait that ran out. Each event
// goes through the same loader, key decoder, key reader and turn steps as the console
// program, and what comes out is written to the page's terminal.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "io_error.h"
#include "key_decoder.h"
#include "key_reader.h"
#include "page_texts.h"
#include "program_texts.h"
#include "turn_display.h"
#include "turn_navigation.h"

struct PagePorts {
    std::function<void(std::string_view bytes)> write;  // to the page's terminal, UTF-8
    std::function<void()> bell;                         // the terminal flashes
    // Expire is to be called once this long has passed with no new bytes; a later call
    // replaces an earlier one.
    std::function<void(std::chrono::milliseconds)> wakeAfter;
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
    // The bytes the page's terminal sends for the keys typed.
    void Feed(std::string_view bytes);
    // The wait asked for through wakeAfter ran out: a lone ESC is the Esc key.
    void Expire();

    bool Viewing() const { return display_.has_value(); }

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
    // `line` on a cleared screen, then how to give the page a file.
    void ShowInsteadOfTheFile(std::string_view line);
    void TakeKeys();
    void EndViewing();

    PagePorts ports_;
    ProgramTexts texts_;
    PageTexts pageTexts_;
    KeyDecoder decoder_;
    DecodedEvents events_{decoder_};
    KeyReader reader_{events_};
    TurnRecord record_;
    ViewerState state_;
    std::optional<TurnDisplay> display_;
};

// Runs one of the page's events on `session`. A fault in the program itself is reported on
// the browser's console and on the page, which then waits for another file: nothing escapes
// into the page's script.
void RunPageEvent(PageSession& session, const std::function<void()>& event);

// A file name as it may be shown in the terminal: control characters, which would be taken
// as commands to the terminal, become '?'.
std::string PrintableName(std::string_view name);
