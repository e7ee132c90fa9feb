// The page's side of the WebAssembly module: the functions its script calls, and the six it
// provides in return (page_library.js). One session lives as long as the page.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "campaign_identity.h"
#include "campaign_review.h"
#include "chapter_picture.h"
#include "demo_history.h"
#include "found_color.h"
#include "load_notes.h"
#include "load_problem.h"
#include "page_json.h"
#include "page_session.h"
#include "province_search.h"
#include "second_campaign.h"

extern "C" {
// Provided by the page's script.
void turnview_page_write(const char* bytes, std::size_t size);
void turnview_page_bell();
void turnview_page_wake_after(int milliseconds);
void turnview_page_tick_after(int milliseconds);  // -1: no tick
void turnview_page_shown(const char* turnJson);
void turnview_page_failed(int code, const char* line);
}

namespace {

std::optional<PageSession> Session;
// A second history opened beside the first, to compare the two campaigns.
std::unique_ptr<SecondCampaign> Second;

PageSession& TheSession() {
    if (!Session) {
        Session.emplace(PagePorts{
            [](std::string_view bytes) { turnview_page_write(bytes.data(), bytes.size()); },
            turnview_page_bell,
            [](std::chrono::milliseconds wait) {
                turnview_page_wake_after(static_cast<int>(wait.count()));
            },
            [](std::optional<std::chrono::milliseconds> wait) {
                turnview_page_tick_after(wait ? static_cast<int>(wait->count()) : -1);
            },
            [](const PageTurn& turn) { turnview_page_shown(PageTurnJson(turn).c_str()); },
            [](int code, std::string_view line) {
                const std::string text(line);
                turnview_page_failed(code, text.c_str());
            }});
    }
    return *Session;
}

void Guarded(const std::function<void()>& action) {
    RunPageEvent(TheSession(), action);
}

// What a query gives back, or its empty value when the query failed (and said so).
template <typename Result>
Result GuardedQuery(const std::function<Result()>& query) {
    Result result{};
    Guarded([&] { result = query(); });
    return result;
}

// The player's colour as the page passes it: a palette colour, or none for anything else.
std::optional<std::uint8_t> SaidColor(int me) {
    const bool said = me == Blue || me == Yellow || me == White;
    return said ? std::optional(static_cast<std::uint8_t>(me)) : std::nullopt;
}

}  // namespace

extern "C" {

// The format's and the map's facts, as JSON: the page reads them once, at start.
EMSCRIPTEN_KEEPALIVE const char* turnview_page_facts() {
    static const std::string facts = PageFactsJson();
    return facts.c_str();
}

// The size of the viewer's screen: all the page needs of the facts before its first screen.
EMSCRIPTEN_KEEPALIVE unsigned turnview_page_screen_columns() {
    return static_cast<unsigned>(PageScreenSize().columns);
}

EMSCRIPTEN_KEEPALIVE unsigned turnview_page_screen_rows() {
    return static_cast<unsigned>(PageScreenSize().rows);
}

EMSCRIPTEN_KEEPALIVE void turnview_page_start() {
    Guarded([] { TheSession().ShowWelcome(); });
}

// `name` is the user's name for the file, in UTF-8.
EMSCRIPTEN_KEEPALIVE void turnview_page_open(const std::uint8_t* bytes, std::size_t size,
                                             const char* name) {
    Guarded([&] { TheSession().Open(std::span(bytes, size), name); });
}

EMSCRIPTEN_KEEPALIVE void turnview_page_open_demo() {
    Guarded([] {
        const std::vector<std::uint8_t> demo = MakeDemoHistory();
        TheSession().Open(demo, "TURN.BIN");
    });
}

// What tells the campaign of `bytes` from others (campaign_identity.h), before it is opened,
// so that what the player kept of it shows from its first screen; the demo's where `bytes` is
// null; "" for bytes that are no history. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* turnview_page_turn_digests(const std::uint8_t* bytes,
                                                            std::size_t size) {
    static std::string digests;
    digests = GuardedQuery<std::string>([&] {
        const std::vector<std::uint8_t> demo =
            bytes ? std::vector<std::uint8_t>() : MakeDemoHistory();
        try {
            const TurnRecord record =
                DecodeTurnRecord(bytes ? std::span(bytes, size) : std::span(demo));
            return TurnDigestsText(CampaignAnalysis(record));
        } catch (const InOutError&) {
            return std::string();
        }
    });
    return digests.c_str();
}

// The browser could not read the file at all: the way a folder, or a file since removed,
// ends. Reported as the loader reports a path it may not read.
EMSCRIPTEN_KEEPALIVE void turnview_page_unreadable(const char* name) {
    Guarded([&] {
        InOutError error;
        error.code = AccessDenied;
        TheSession().ShowFailure(name, error);
    });
}

// `more`: the page has more of the same keys to give, in the next call.
EMSCRIPTEN_KEEPALIVE void turnview_page_feed(const char* bytes, std::size_t size, int more) {
    Guarded([&] { TheSession().Feed(std::string_view(bytes, size), more != 0); });
}

EMSCRIPTEN_KEEPALIVE void turnview_page_expire() {
    Guarded([] { TheSession().Expire(); });
}

// The page's controls: a key code for next (32), previous (8) and play (112); a turn for the
// slider, first and last.
EMSCRIPTEN_KEEPALIVE void turnview_page_press(int key) {
    Guarded([&] { TheSession().PressKey(static_cast<std::uint8_t>(key)); });
}

EMSCRIPTEN_KEEPALIVE void turnview_page_go_to(int turn) {
    Guarded([&] { TheSession().GoTo(static_cast<std::uint16_t>(std::clamp(turn, 0, 0xFFFF))); });
}

EMSCRIPTEN_KEEPALIVE void turnview_page_tick() {
    Guarded([] { TheSession().Tick(); });
}

// The history as CSV, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* turnview_page_csv() {
    static std::string csv;
    csv = GuardedQuery<std::string>([] { return TheSession().HistoryCsv(); });
    return csv.c_str();
}

// The figures of every recorded turn for the charts, five to a turn; valid until the next
// call. `count` receives how many there are.
EMSCRIPTEN_KEEPALIVE const std::uint16_t* turnview_page_figures(int* count) {
    static std::vector<std::uint16_t> figures;
    figures =
        GuardedQuery<std::vector<std::uint16_t>>([] { return TheSession().HistoryFigures(); });
    *count = static_cast<int>(figures.size());
    return figures.data();
}

// Every recorded turn's kokudaka and rank in one line, as JSON; valid until the next call;
// "[]" when no history is shown.
EMSCRIPTEN_KEEPALIVE const char* turnview_page_figure_words() {
    static std::string words;
    words = GuardedQuery<std::string>([] {
        const CampaignAnalysis* analysis = TheSession().Analysis();
        return analysis ? FigureWordsJson(*analysis) : std::string("[]");
    });
    return words.c_str();
}

// Each recorded turn's 67 province colours (palette indexes), turn after turn, for the
// timelapse; valid until the next call. `count` receives how many bytes there are.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* turnview_page_colors(int* count) {
    static std::vector<std::uint8_t> colors;
    colors = GuardedQuery<std::vector<std::uint8_t>>([] { return TheSession().HistoryColors(); });
    *count = static_cast<int>(colors.size());
    return colors.data();
}

// The story of the history shown as JSON (changes, turning points, the review and the
// chronicle), told of the player's colour `me` (a palette colour; 0 where not said); valid
// until the next call; "{}" when none is shown.
EMSCRIPTEN_KEEPALIVE const char* turnview_page_campaign(int me) {
    static std::string campaign;
    campaign = GuardedQuery<std::string>([me] {
        const CampaignAnalysis* analysis = TheSession().Analysis();
        return analysis ? CampaignJson(*analysis, SaidColor(me)) : std::string("{}");
    });
    return campaign.c_str();
}

// Two recorded turns of the history shown compared, as JSON, with the player's gains and
// losses where `me` is said; valid until the next call; "{}" when none is shown or a turn is
// not recorded.
EMSCRIPTEN_KEEPALIVE const char* turnview_page_compare(int fromTurn, int toTurn, int me) {
    static std::string comparison;
    comparison = GuardedQuery<std::string>([&] {
        const CampaignAnalysis* analysis = TheSession().Analysis();
        const auto recorded = [&](int turn) {
            return analysis && turn >= 1 && turn <= analysis->RecordedTurns();
        };
        if (!recorded(fromTurn) || !recorded(toTurn)) return std::string("{}");
        return ComparisonJson(analysis->Compare(static_cast<std::uint16_t>(fromTurn),
                                                static_cast<std::uint16_t>(toTurn)),
                              SaidColor(me));
    });
    return comparison.c_str();
}

// What is wrong with a file that could not be shown, as JSON ["日本語", "English"]: the loader's
// error number `code`, the file's size in bytes (negative where not known), and whether it is
// a folder; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* turnview_page_load_problem(int code, double size, int folder) {
    static std::string words;
    words = GuardedQuery<std::string>([&] {
        InOutError error;
        error.code = code;
        const std::optional<std::uintmax_t> known =
            size < 0 ? std::nullopt : std::optional(static_cast<std::uintmax_t>(size));
        return WordsJson(LoadProblemWords(error, known, folder != 0));
    });
    return words.c_str();
}

// What the page says of a history that loaded, as JSON [["日本語", "English"], ...]: the
// file's size in bytes, its recorded turns, and the turn a link named (0 where none); valid
// until the next call.
EMSCRIPTEN_KEEPALIVE const char* turnview_page_load_notes(double size, int recordedTurns,
                                                          int linkedTurn) {
    static std::string notes;
    notes = GuardedQuery<std::string>([&] {
        const std::optional<std::uint32_t> linked =
            linkedTurn > 0 ? std::optional(static_cast<std::uint32_t>(linkedTurn)) : std::nullopt;
        return WordsListJson(LoadNotesWords(static_cast<std::uintmax_t>(std::max(size, 0.0)),
                                            static_cast<std::uint16_t>(recordedTurns), linked));
    });
    return notes.c_str();
}

// A list of changes counted, as JSON ["3 季、5 件の変化", "3 seasons, 5 changes"]; valid until
// the next call.
EMSCRIPTEN_KEEPALIVE const char* turnview_page_change_count(int seasons, int changes) {
    static std::string words;
    words = GuardedQuery<std::string>([&] {
        return WordsJson(ChangeCountWords(static_cast<unsigned>(std::max(seasons, 0)),
                                          static_cast<unsigned>(std::max(changes, 0))));
    });
    return words.c_str();
}

// A second history beside the one shown, to compare the two campaigns: as JSON, its figures
// ({"turns", "figures", "words"}) or what is wrong with it ({"problem": ["日本語", "English"]});
// valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* turnview_page_open_second(const std::uint8_t* bytes,
                                                           std::size_t size) {
    static std::string json;
    json = GuardedQuery<std::string>([&] {
        try {
            Second = std::make_unique<SecondCampaign>(std::span(bytes, size));
            return Second->Json();
        } catch (const InOutError& error) {
            Second.reset();
            std::string problem = "{\"problem\":";
            problem += WordsJson(LoadProblemWords(error, size, false));
            problem += '}';
            return problem;
        }
    });
    return json.c_str();
}

// What a second file the browser could not read at all is said to be, as JSON
// ["日本語", "English"]; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* turnview_page_second_unreadable() {
    static std::string json;
    json = GuardedQuery<std::string>([] {
        Second.reset();
        InOutError error;
        error.code = AccessDenied;
        return WordsJson(LoadProblemWords(error, std::nullopt, false));
    });
    return json.c_str();
}

EMSCRIPTEN_KEEPALIVE void turnview_page_close_second() {
    Second.reset();
}

// Both campaigns' figures side by side, as JSON rows (CampaignFiguresJson), with the player's
// provinces where `me` is said; valid until the next call; "{}" without both campaigns.
EMSCRIPTEN_KEEPALIVE const char* turnview_page_campaign_figures(int me) {
    static std::string json;
    json = GuardedQuery<std::string>([me] {
        const CampaignAnalysis* first = TheSession().Analysis();
        if (!first || !Second) return std::string("{}");
        return CampaignFiguresJson(*first, Second->Analysis(), SaidColor(me));
    });
    return json.c_str();
}

// The recorded turn a player's text names, in any form g reads; 0 where it names none.
EMSCRIPTEN_KEEPALIVE int turnview_page_turn_named(const char* text) {
    return GuardedQuery<int>([&] { return int{TheSession().TurnNamed(text).value_or(0)}; });
}

// The provinces a player's text names (FindProvinces), as a JSON array of their indexes; valid
// until the next call.
EMSCRIPTEN_KEEPALIVE const char* turnview_page_find_provinces(const char* typed) {
    static std::string found;
    found = GuardedQuery<std::string>([&] {
        std::string json = "[";
        for (const std::uint8_t province : FindProvinces(typed)) {
            if (json.size() > 1) json += ',';
            json += std::to_string(province);
        }
        return json + "]";
    });
    return found.c_str();
}

namespace {

Language LanguageNumbered(int language) {
    return language == 0 ? Language::Japanese : language == 1 ? Language::English : Language::Both;
}

}  // namespace

// Chapter `index` (from 0) of the history shown, told of `me` as the story is (said, else the
// colour found), as an SVG picture in `language` (0 Japanese, 1 English, 2 both); valid until
// the next call; "" when there is no such chapter.
EMSCRIPTEN_KEEPALIVE const char* turnview_page_chapter_picture(int index, int me, int language) {
    static std::string picture;
    picture = GuardedQuery<std::string>([&] {
        const CampaignAnalysis* analysis = TheSession().Analysis();
        if (!analysis || index < 0) return std::string();
        const std::optional<std::uint8_t> color = ChoosePlayerColor(*analysis, SaidColor(me)).color;
        const CampaignReview review = ReviewCampaign(*analysis, color);
        if (static_cast<std::size_t>(index) >= review.chapters.size()) return std::string();
        return ChapterPictureSvg(*analysis, review.chapters[static_cast<std::size_t>(index)], color,
                                 LanguageNumbered(language));
    });
    return picture.c_str();
}

// The map of Japan in its real shapes, as JSON: the grid's "width" and "height", each
// province's [path, [label x, label y], [left, top, right, bottom]] in the order of the
// provinces, the "islands" the history leaves out as paths, and the data's "credit"
// [Japanese, English]; made once, on the first call.
EMSCRIPTEN_KEEPALIVE const char* turnview_page_map_shapes() {
    static const std::string shapes = MapShapesJson();
    return shapes.c_str();
}

// `me`: the player's colour as the facts' palette names it, 0 for none.
EMSCRIPTEN_KEEPALIVE void turnview_page_set_player_color(int me) {
    Guarded([me] { TheSession().SetPlayerColor(SaidColor(me)); });
}

// `language`: 0 Japanese, 1 English, 2 both, as the page's switch has them.
EMSCRIPTEN_KEEPALIVE void turnview_page_set_language(int language) {
    Guarded([language] { TheSession().SetLanguage(LanguageNumbered(language)); });
}

EMSCRIPTEN_KEEPALIVE void turnview_page_set_play_interval(int milliseconds) {
    Guarded([&] {
        TheSession().SetPlayInterval(
            std::chrono::milliseconds(std::clamp(milliseconds, 50, 60000)));
    });
}
}
