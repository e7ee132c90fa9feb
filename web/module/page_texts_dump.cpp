// Writes, in UTF-8, the characters beyond ASCII of the texts the page's module gives the page
// (each once, in order), for the page's font to be cut from. The texts: what its terminal is
// sent (the welcome, each turn's screen with the campaign's lines, g's question and its
// refusal, PgDn's reasons, the invitation after Esc, the failures) and every answer its
// queries give (the facts, the campaign and its review told of each colour, comparisons,
// figures in words, the CSV, each turn in words, the load problems), for the demo and for
// campaigns made here to reach every kind of sentence. Run by the page's build.
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "demo_history.h"
#include "load_notes.h"
#include "load_problem.h"
#include "page_json.h"
#include "page_session.h"
#include "province_colors.h"
#include "turn_record.h"
#include "wording.h"

namespace {

std::set<std::string> Characters;

// Keeps each character of `text` (UTF-8) beyond ASCII.
void Add(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (lead >= 0x80) Characters.emplace(text.substr(at, length));
        at += length;
    }
}

// A generator of the campaigns below: the same every run, so the font is.
class Seeded {
  public:
    explicit Seeded(std::uint32_t seed) : state_(seed) {}
    std::uint8_t Next(unsigned bound) {
        state_ = state_ * 1664525U + 1013904223U;
        return static_cast<std::uint8_t>((state_ >> 8) % bound);
    }

  private:
    std::uint32_t state_;
};

constexpr std::size_t KokudakaOffset = UnshownTurnWordsBytes;
constexpr std::size_t RankOffset = KokudakaOffset + KokudakaTableBytes;
constexpr std::size_t StateOffset = RankOffset + RankTableBytes;

// `turns` recorded turns; every province changing colour at random, or none at all.
std::vector<std::uint8_t> MadeHistory(std::size_t turns, std::uint32_t seed, bool steady) {
    Seeded random(seed);
    std::vector<std::uint8_t> bytes(TurnRecordFileBytes);
    for (std::size_t i = 0; i < RankOffset; ++i) bytes[i] = steady ? 10 : random.Next(256);
    for (std::size_t turn = 0; turn < turns; ++turn) {
        bytes[RankOffset + turn] = steady ? 5 : static_cast<std::uint8_t>(1 + random.Next(255));
    }
    for (std::size_t i = StateOffset; i < bytes.size(); ++i) {
        bytes[i] = steady ? 0 : random.Next(256);
    }
    return bytes;
}

// A campaign that takes whole regions and then loses them: the demo, with the turns after
// its middle handed back.
std::vector<std::uint8_t> RegionsWonAndLost() {
    std::vector<std::uint8_t> bytes = MakeDemoHistory();
    for (std::size_t i = StateOffset + (bytes.size() - StateOffset) / 2; i < bytes.size(); ++i) {
        bytes[i] = 0;
    }
    return bytes;
}

void DumpCampaign(PageSession& session, const std::vector<std::uint8_t>& bytes) {
    session.Open(bytes, "TURN.BIN");
    const CampaignAnalysis* analysis = session.Analysis();
    if (analysis == nullptr) return;
    const std::uint16_t turns = analysis->RecordedTurns();
    const std::array<std::optional<std::uint8_t>, 4> colors = {std::nullopt, Blue, Yellow, White};
    for (const std::optional<std::uint8_t> me : colors) {
        session.SetPlayerColor(me);
        Add(CampaignJson(*analysis, me));
        for (std::uint16_t turn = 1; turn <= turns; turn = static_cast<std::uint16_t>(turn + 7)) {
            Add(ComparisonJson(analysis->Compare(1, turn), me));
            Add(ComparisonJson(analysis->Compare(turn, turns), me));
        }
        // Every key moment, as PgDn reaches and explains it.
        session.GoTo(1);
        for (std::uint16_t i = 0; i < 6; ++i) session.Feed("\x1b[6~");
    }
    session.SetPlayerColor(std::nullopt);
    Add(FigureWordsJson(*analysis));
    Add(session.HistoryCsv());
    for (std::uint16_t turn = 1; turn <= turns; ++turn) session.GoTo(turn);
    // g's question, a refused answer and a kept one; P; Esc.
    session.Feed("g1551年 夏\r");
    session.Feed("gsummer 1551x\r");
    session.Feed("p");
    session.Tick();
    session.Feed("p\x1b");
    session.Expire();
}

void DumpLoadProblems() {
    for (const int code : {FileNotFound, InvalidFilename, TooManyOpenFiles, AccessDenied,
                           InvalidFileHandle, InvalidDrive, ReadPastEndOfFile, DiskFull, 999}) {
        InOutError error;
        error.code = code;
        for (const bool folder : {false, true}) {
            Add(WordsJson(LoadProblemWords(error, std::nullopt, folder)));
            for (const std::uintmax_t size : {std::uintmax_t{0}, std::uintmax_t{1000},
                                              std::uintmax_t{TurnRecordFileBytes + 1}}) {
                Add(WordsJson(LoadProblemWords(error, size, folder)));
            }
        }
    }
}

// What the page says of a history that loaded, and of a list of changes counted.
void DumpNotesAndCounts() {
    for (const std::uintmax_t size : {std::uintmax_t{0}, std::uintmax_t{TurnRecordFileBytes + 1}}) {
        for (const std::uint16_t recorded : {std::uint16_t{0}, std::uint16_t{80}}) {
            for (const std::optional<std::uint32_t> linked :
                 {std::optional<std::uint32_t>{}, std::optional<std::uint32_t>{900}}) {
                const std::vector<Words> notes = LoadNotesWords(size, recorded, linked);
                Add(WordsListJson(notes));
            }
        }
    }
    for (const unsigned count : {0U, 1U, 12829U}) Add(WordsJson(ChangeCountWords(count, count)));
}

}  // namespace

int main() {
    PageSession session({[](std::string_view bytes) { Add(bytes); }, [] {},
                         [](std::chrono::milliseconds) {},
                         [](std::optional<std::chrono::milliseconds>) {},
                         [](const PageTurn& turn) { Add(PageTurnJson(turn)); },
                         [](int, std::string_view line) { Add(line); }});
    Add(PageFactsJson());
    session.ShowWelcome();
    DumpCampaign(session, MakeDemoHistory());
    DumpCampaign(session, RegionsWonAndLost());
    DumpCampaign(session, MadeHistory(MaxTurns, 1, true));
    DumpCampaign(session, MadeHistory(1, 2, false));
    for (std::uint32_t seed = 3; seed < 9; ++seed) {
        DumpCampaign(session, MadeHistory(seed * 40, seed, false));
    }
    session.Open(std::vector<std::uint8_t>(100), "SHORT.BIN");
    session.ShowFault("a fault");
    DumpLoadProblems();
    DumpNotesAndCounts();
    for (const std::string& character : Characters) std::printf("%s\n", character.c_str());
    return 0;
}
