#include "program.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "campaign_chronicle.h"
#include "campaign_compare.h"
#include "campaign_summary.h"
#include "campaign_timeline.h"
#include "console_input.h"
#include "failure_report.h"
#include "history_csv.h"
#include "line_input.h"
#include "load_problem.h"
#include "program_arguments.h"
#include "program_texts.h"
#include "record_loader.h"
#include "report_output.h"
#include "screen_control.h"
#include "screen_output.h"
#include "shown_names.h"
#include "start_turn.h"
#include "turn_loop.h"
#include "turn_queries.h"
#include "usage_text.h"
#include "user_locale.h"

namespace {

// --lang, else the user's locale.
Language ChosenLanguage(const Command& command) {
    return command.language.value_or(LanguageOfLocaleName(MessagesLocaleName()));
}

void ShowInstructionScreen(const ProgramTexts& texts) {
    std::string screen;
    ClearScreen(screen);
    screen += texts.instruction;
    screen += LineBreak;
    screen += LineBreak;
    SetTextColor(screen, Green);
    screen += texts.pressEnter;
    screen += LineBreak;
    WriteScreen(screen);
    ReadAndDiscardLine();
}

// Loads `path` for an option that writes text; false where the file cannot be used, said in
// one line on standard error that names the file and what is wrong with it.
bool LoadForText(const std::string& path, Language language) {
    try {
        LoadTurnRecord(path.c_str());
        return true;
    } catch (const InOutError& error) {
        std::error_code sizeError;
        std::error_code folderError;
        const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
        const bool folder = std::filesystem::is_directory(path, folderError);
        WriteReport(LoadProblemLine(ShownWord(path), error,
                                    sizeError ? std::nullopt : std::optional(size), folder,
                                    MakeWriting(ChooseOutputCharset(), language)));
        return false;
    }
}

// The history as data: no screen, so no colour, only the load's own failures.
int ExportCsv(const std::string& path, Language language) {
    const ProgramTexts texts = MakeProgramTexts(ChooseOutputCharset());
    if (!LoadForText(path, language)) return FailureExitStatus;
    // A reader that stops early (| head) has all it wanted.
    WriteText(FormatHistoryCsv(LoadedTurnRecord(), texts));
    return 0;
}

// Each campaign in a few lines, in the locale's characters: text, no screen. Several files
// each under their name; one that cannot be used is said so, and the others still told.
int ExportSummary(const std::vector<std::string>& paths, std::optional<std::uint8_t> me,
                  Language language) {
    const SummaryTexts texts = MakeSummaryTexts(ChooseOutputCharset(), language);
    const std::vector<std::string> names = ShownNames(paths);
    int status = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (!LoadForText(paths[i], language)) {
            status = FailureExitStatus;
            continue;
        }
        std::string text;
        if (paths.size() > 1) {
            if (i > 0) text += '\n';
            text += "== ";
            text += names[i];
            text += " ==\n";
        }
        text += FormatCampaignSummary(LoadedTurnRecord(), texts, me);
        WriteText(text);
    }
    return status;
}

// Two campaigns side by side, a figure a row, tab-separated: nothing when either file cannot
// be used.
int ExportComparison(const std::vector<std::string>& paths, std::optional<std::uint8_t> me,
                     Language language) {
    const Writing writing = MakeWriting(ChooseOutputCharset(), language);
    // Each record kept whole: the loader holds one file at a time, and an analysis reads the
    // record it was made of.
    std::vector<TurnRecord> records;
    for (const std::string& path : paths) {
        if (!LoadForText(path, language)) return FailureExitStatus;
        records.push_back(LoadedTurnRecord());
    }
    const std::vector<CampaignAnalysis> analyses(records.begin(), records.end());
    const std::vector<std::string> names = ShownNames(paths);
    WriteText(FormatCampaignComparison(
        {ComparedCampaign{names[0], &analyses[0]}, ComparedCampaign{names[1], &analyses[1]}},
        writing, me));
    return 0;
}

// Each picture in `folder`, made where it is missing; false, with the one line said, where one
// cannot be written whole.
bool WritePictures(const std::string& folder, const std::vector<ChroniclePicture>& pictures) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(folder), error);
    for (const ChroniclePicture& picture : pictures) {
        const std::filesystem::path path = std::filesystem::path(folder) / picture.fileName;
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(picture.svg.data(), static_cast<std::streamsize>(picture.svg.size()));
        file.close();
        if (!file) {
            WriteReport("turnview: cannot write the picture '" +
                        ShownWord((std::filesystem::path(folder) / picture.fileName).string()) +
                        "'\n");
            return false;
        }
    }
    return true;
}

// The campaign told in paragraphs of Markdown in the reader's language, in the locale's
// characters (UTF-8 where they cannot hold Japanese), under the file's name; with a folder for
// them, each chapter's picture written there first.
int ExportChronicle(const std::string& path, std::optional<std::uint8_t> me, Language language,
                    const std::optional<std::string>& pictures) {
    const Writing writing = MakeWriting(ChooseOutputCharset(), language);
    if (!LoadForText(path, language)) return FailureExitStatus;
    const std::string name = ShownNames({path}).front();
    const ChronicleOutput chronicle =
        FormatChronicle(CampaignAnalysis(LoadedTurnRecord()), name, writing, me, pictures);
    if (pictures && !WritePictures(*pictures, chronicle.pictures)) return 1;
    WriteText(chronicle.text);
    return 0;
}

// The usage error in the reader's language, on standard error.
int UsageError(const UsageMessage& usage, Language language) {
    WriteReport(usage.Written(MakeWriting(ChooseOutputCharset(), language)));
    return UsageExitStatus;
}

UsageMessage InvalidTurn(const std::string& text, std::string_view option) {
    return {
        "usage.invalid_turn", {{"option", Same(std::string(option))}}, {{"word", ShownWord(text)}}};
}

// The recorded turn `text` names, in a form --at takes; else the usage error's status.
std::variant<std::uint16_t, int> RecordedTurnNamed(const std::string& text,
                                                   const std::string& option,
                                                   std::uint16_t recordedTurns,
                                                   const ProgramTexts& texts, Language language) {
    const std::optional<StartTurn> named = ParseStartTurn(text, texts);
    if (!named) return UsageError(InvalidTurn(text, option), language);
    const std::optional<std::uint16_t> turn = ResolveStartTurn(*named, recordedTurns);
    if (!turn || *turn > recordedTurns) {
        return UsageError(OutsideRecordedTurns(ShownWord(text), recordedTurns), language);
    }
    return *turn;
}

// Every change of the campaign, one a line, in the locale's characters: text, no screen. With
// two turns, the provinces that differ between them in the same lines.
int ExportTimeline(const std::string& path, const std::vector<std::string>& turns,
                   std::optional<std::uint8_t> me, Language language) {
    const ProgramTexts texts = MakeProgramTexts(ChooseOutputCharset());
    if (!LoadForText(path, language)) return FailureExitStatus;
    const CampaignAnalysis analysis(LoadedTurnRecord());
    if (turns.empty()) {
        WriteText(FormatCampaignTimeline(analysis, texts, me));
        return 0;
    }
    std::array<std::uint16_t, 2> compared{};
    for (std::size_t i = 0; i < compared.size(); ++i) {
        const std::variant<std::uint16_t, int> turn =
            RecordedTurnNamed(turns[i], "--timeline", analysis.RecordedTurns(), texts, language);
        if (const int* status = std::get_if<int>(&turn)) return *status;
        compared[i] = std::get<std::uint16_t>(turn);
    }
    WriteText(FormatTurnsCompared(analysis, texts, compared[0], compared[1], me));
    return 0;
}

// The turn --at names, checked against the file before anything is written: a turn that is
// not recorded is the user's mistake, reported like any other.
std::variant<std::uint16_t, int> ChooseStartTurn(const std::string& path, const std::string& at,
                                                 const ProgramTexts& texts, Language language) {
    if (at.empty()) return std::uint16_t{1};
    const std::optional<StartTurn> start = ParseStartTurn(at, texts);
    if (!start) return UsageError(InvalidTurn(at, "--at"), language);
    LoadTurnRecord(path.c_str());
    const std::uint16_t recordedTurns = CountRecordedTurns(LoadedTurnRecord());
    const std::optional<std::uint16_t> turn = ResolveStartTurn(*start, recordedTurns);
    if (!turn) return UsageError(OutsideRecordedTurns(ShownWord(at), recordedTurns), language);
    return *turn;
}

int View(const std::string& path, const ViewOptions& options, std::optional<std::uint8_t> me,
         Language language) {
    const ProgramTexts texts = MakeProgramTexts(ChooseOutputCharset(), language);
    const std::variant<std::uint16_t, int> startTurn =
        ChooseStartTurn(path, options.at, texts, language);
    if (const int* status = std::get_if<int>(&startTurn)) return *status;
    // The console comes first: a background job waits here to be brought to the foreground
    // before it writes anything, and the terminal's background is known before any colour.
    std::unique_ptr<ConsoleInput> input = OpenConsoleInput();
    const bool blackBackground = input->LightBackground();
    // White comes before anything else is drawn. Without --at it also comes before the file is
    // loaded; with --at the file was loaded above, so that a turn it does not record is a
    // usage error with nothing written.
    std::string start;
    SetTextColor(start, White);
    if (blackBackground) SetBlackBackground(start);
    WriteScreen(start);

    if (path.empty()) {
        // The line is read as typed, echoed, in the terminal's own mode.
        input.reset();
        ShowInstructionScreen(texts);
        return 0;
    }
    if (options.at.empty()) LoadTurnRecord(path.c_str());
    std::string clear;
    ClearScreen(clear);
    WriteScreen(clear);
    const TurnLayout layout = options.shapes ? TurnLayout::Shapes
                              : options.map  ? TurnLayout::Map
                                             : TurnLayout::Grid;
    RunViewer(LoadedTurnRecord(), texts, *input,
              {layout, std::get<std::uint16_t>(startTurn), options.play, options.Any() || me, me});
    return 0;
}

}  // namespace

int RunProgram(const Command& command) {
    switch (command.kind) {
        case CommandKind::Help:
            WriteText(UsageText(SlashHelpIsHelp(),
                                MakeWriting(ChooseOutputCharset(), ChosenLanguage(command))));
            return 0;
        case CommandKind::Version:
            WriteText(VersionText(ProgramBuildId()));
            return 0;
        case CommandKind::UsageError:
            return UsageError(*command.usage, ChosenLanguage(command));
        case CommandKind::Csv:
            return ExportCsv(command.path, ChosenLanguage(command));
        case CommandKind::Summary:
            return ExportSummary(command.paths, command.me, ChosenLanguage(command));
        case CommandKind::Compare:
            return ExportComparison(command.paths, command.me, ChosenLanguage(command));
        case CommandKind::Timeline:
            return ExportTimeline(command.path, command.turns, command.me, ChosenLanguage(command));
        case CommandKind::Chronicle:
            return ExportChronicle(command.path, command.me, ChosenLanguage(command),
                                   command.pictures);
        case CommandKind::View:
            break;
    }
    return View(command.path, command.view, command.me, ChosenLanguage(command));
}
