#include "campaign_keys.h"
#include "wording.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay.h"
#include "campaign_view.h"
#include "history_fixture.h"
#include "province_colors.h"
#include "turn_display.h"
#include "turn_navigation.h"
#include "turn_queries.h"

namespace {

// The codes the key reader gives: a key without a character is 0 and its extended code.
const std::string Right = {'\0', 77};
const std::string Left = {'\0', 75};
const std::string Down = {'\0', 80};
const std::string Up = {'\0', 72};
const std::string PageDown = {'\0', 81};
const std::string PageUp = {'\0', 73};
const std::string Home = {'\0', 71};
const std::string End = {'\0', 79};

// A campaign view of `turns` recorded turns with ranks as given (the rest 9), at `start`.
struct Campaign {
    HistoryImage image;
    TurnRecord record;
    ProgramTexts texts = MakeProgramTexts(OutputCharset::Utf8);
    std::vector<std::string> writes;
    int beeps = 0;
    bool ended = false;

    Campaign(std::uint16_t turns, std::vector<std::uint8_t> ranks = {}) {
        image.RecordTurns(turns);
        for (std::size_t t = 0; t < turns; ++t) image.SetRank(t, t < ranks.size() ? ranks[t] : 9);
        record = image.Decoded();
    }

    // Feeds `codes` from turn `start` and gives the turn reached.
    std::uint16_t Keys(std::uint16_t start, const std::string& codes, Autoplay* played = nullptr) {
        ViewerState state = StartViewerState(record);
        GoToTurn(state, start);
        Autoplay autoplay(std::chrono::milliseconds(1000), start, texts);
        autoplay.Pause();
        CampaignView view(record, texts);
        TurnDisplay display(record, texts,
                            {[this](std::string_view screen) { writes.emplace_back(screen); }, {}},
                            false);
        for (const char code : codes) {
            if (!StepViewer(
                    state, display, {InputEvent::Kind::Key, static_cast<std::uint8_t>(code)},
                    [this] { ++beeps; }, autoplay, &view)) {
                ended = true;
                break;
            }
        }
        if (played) *played = autoplay;
        return state.Turn;
    }
};

TEST(CampaignKeys, EachKeyReachesItsTurnWithTheBeepAtTheEnds) {
    const struct {
        const char* name;
        std::uint16_t recorded;
        std::uint16_t start;
        std::string codes;
        std::uint16_t turn;
        int beeps;
    } cases[] = {
        {"Right steps", 20, 5, Right, 6, 0},
        {"Left steps back", 20, 5, Left, 4, 0},
        {"Right at the last turn", 20, 20, Right, 20, 1},
        {"Left at the first", 20, 1, Left, 1, 1},
        {"Down a year", 20, 5, Down, 9, 0},
        {"Up a year", 20, 9, Up, 5, 0},
        {"Down near the end stops at the last", 20, 18, Down, 20, 0},
        {"Down at the last", 20, 20, Down, 20, 1},
        {"Up near the start stops at the first", 20, 3, Up, 1, 0},
        {"Up at the first", 20, 1, Up, 1, 1},
        {"End", 20, 3, End, 20, 0},
        {"Home", 20, 17, Home, 1, 0},
        {"one recorded turn: Down", 1, 1, Down, 1, 1},
        {"one recorded turn: End", 1, 1, End, 1, 0},
        {"one recorded turn: Right", 1, 1, Right, 1, 1},
        {"Space and Backspace as ever", 20, 5, "  \x08", 6, 0},
        {"other keys without a character only redraw", 20, 5, std::string{'\0', 59}, 5, 0},
        // Alt+D's extended code is Space's: in a campaign view it is no step.
        {"Alt+D", 20, 5, std::string{'\0', 32}, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Campaign campaign(c.recorded);
        EXPECT_EQ(campaign.Keys(c.start, c.codes), c.turn);
        EXPECT_EQ(campaign.beeps, c.beeps);
        EXPECT_FALSE(campaign.ended);
    }
}

TEST(CampaignKeys, OneWriteAKeyAndDownIsNoP) {
    Campaign campaign(20);
    Autoplay played;
    campaign.Keys(1, Right + Down + Home, &played);
    EXPECT_EQ(campaign.writes.size(), 3U);
    ViewerState state = StartViewerState(campaign.record);
    EXPECT_FALSE(played.Playing(state)) << "Down's extended code is P's";
    Campaign again(20);
    again.Keys(1, "p", &played);
    EXPECT_TRUE(played.Playing(state)) << "P plays in every campaign view";
}

TEST(CampaignKeys, PageDownAndUpStopAtTheKeyMomentsAndSayWhich) {
    // The rank jumps from 20 to 10 at turn 4 and to 2, the campaign's best, at turn 9, the
    // kokudaka stays: two key moments, the second the greater. Turn 2's step of one place is
    // none.
    Campaign campaign(12, {20, 19, 20, 10, 10, 10, 10, 10, 2, 2, 2, 2});
    CampaignAnalysis analysis(campaign.record);
    EXPECT_EQ(NotableTurns(analysis, std::nullopt), (std::vector<std::uint16_t>{4, 9}));
    EXPECT_EQ(campaign.Keys(1, PageDown), 4);
    // At 80 columns the sentence in short: 転機 1/2（2位）: 1551年 冬: 順位 10 位に届く
    EXPECT_NE(campaign.writes.back().find("転機 1/2（2位）: 1551年 冬: 順位 10 位に届く"),
              std::string::npos)
        << campaign.writes.back();
    EXPECT_EQ(campaign.Keys(4, PageDown), 9);
    EXPECT_EQ(campaign.Keys(12, PageUp), 9);
    EXPECT_NE(campaign.writes.back().find("転機 2/2（1位）"), std::string::npos);
    EXPECT_EQ(campaign.beeps, 0);
    EXPECT_EQ(campaign.Keys(5, PageUp + PageUp), 4);
    EXPECT_EQ(campaign.beeps, 1);
    EXPECT_EQ(campaign.Keys(9, PageDown), 9);
    EXPECT_EQ(campaign.beeps, 2);
}

TEST(CampaignKeys, GAsksForATurnInTheFormsOfAt) {
    const struct {
        std::string typed;
        std::uint16_t turn;
        int beeps;
    } cases[] = {
        {"g1570\r", 77, 0},
        {"g1570-summer\r", 78, 0},
        {"g1570-4\r", 80, 0},
        {"g1551夏\r", 2, 0},
        {"glast\r", 228, 0},
        {"Gfirst\r", 1, 0},
        {"g1571\x7f"
         "0\r",
         77, 0},
        {"g1571\b0\r", 77, 0},
        // Not a recorded turn, or no turn at all: a beep, and the turn stays.
        {"g1700\r", 10, 1},
        {"gsoon\r", 10, 1},
        // Esc cancels the question, not the viewing; the keys act again after it.
        {"g15\x1b", 10, 0},
        {"g15\x1b ", 11, 0},
        // While asking, Space and the arrows are no steps.
        {"g " + Right + "\x1b", 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Campaign campaign(228);
        EXPECT_EQ(campaign.Keys(10, c.typed), c.turn);
        EXPECT_EQ(campaign.beeps, c.beeps);
        EXPECT_FALSE(campaign.ended);
    }
}

TEST(CampaignKeys, TheQuestionAndItsAnswerShowUnderTheKeyLine) {
    Campaign campaign(228);
    campaign.Keys(10, "g157");
    EXPECT_NE(campaign.writes.back().find("移動先 / go to: 157\x1B[K"), std::string::npos);
    campaign.Keys(10, "g1700\r");
    EXPECT_NE(campaign.writes.back().find("無効 / not a recorded turn: 1700\x1B[K"),
              std::string::npos);
}

// A campaign whose provinces take every state at random each season, and whose kokudaka and
// rank wander: what c compares.
TurnRecord WanderingCampaign(std::uint16_t turns, std::uint32_t seed) {
    std::uint32_t state = seed;
    const auto next = [&](std::uint32_t bound) {
        state = state * 1664525U + 1013904223U;
        return (state >> 8) % bound;
    };
    HistoryImage image;
    image.RecordTurns(turns);
    for (std::uint16_t turn = 1; turn <= turns; ++turn) {
        image.SetKokudaka(turn - 1U, static_cast<std::uint16_t>(100 + next(9000)));
        image.SetRank(turn - 1U, static_cast<std::uint8_t>(1 + next(60)));
        for (std::uint8_t province = 0; province < ProvinceCount; ++province) {
            image.SetState(YearOfTurn(turn), SeasonOfTurn(turn), province,
                           static_cast<std::uint8_t>(next(4)));
        }
    }
    return image.Decoded();
}

// The provinces the map draws between `on` and `off`, by the names the screen gives them.
std::vector<std::uint8_t> MarkedProvinces(const std::string& screen, const ProgramTexts& texts,
                                          std::string_view on, std::string_view off) {
    std::vector<std::uint8_t> marked;
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
        if (screen.find(std::string(on) + texts.provinceNames[p] + std::string(off)) !=
            std::string::npos) {
            marked.push_back(p);
        }
    }
    return marked;
}

std::string Signed(int value) {
    return (value > 0 ? "+" : value < 0 ? "-" : "") + std::to_string(value < 0 ? -value : value);
}

// A change of the stored thousands: in 万石 toward zero, in koku where under ten thousand.
std::string ChangeInMan(int thousands) {
    if (thousands > -10 && thousands < 10) {
        const std::string koku = Signed(thousands);
        return thousands == 0 ? "0石" : koku.substr(0, 2) + ",000石";
    }
    return Signed(thousands / 10) + "万石";
}

// c keeps the turn shown; as the turn moves, the first line compares it with the kept one,
// figures and colours as the record has them, and the map underlines exactly the provinces
// that differ (with the player's colour, gains underlined and losses reversed).
TEST(CampaignKeys, CKeepsATurnAndTheLineAndTheMapCompareWithIt) {
    const ProgramTexts texts = MakeProgramTexts(OutputCharset::Utf8);
    const TurnRecord record = WanderingCampaign(60, 7);
    const std::pair<std::uint16_t, std::uint16_t> pairs[] = {{3, 41}, {50, 2}, {17, 18}, {9, 9}};
    const std::array<std::string_view, 4> seasons = {"春", "夏", "秋", "冬"};
    for (const std::optional<std::uint8_t> me : {std::optional<std::uint8_t>{}, {Yellow}}) {
        for (const auto& [kept, shown] : pairs) {
            SCOPED_TRACE(std::to_string(kept) + " against " + std::to_string(shown));
            ViewerState state = StartViewerState(record);
            GoToTurn(state, kept);
            Autoplay autoplay(std::chrono::milliseconds(1000), 1, texts);
            CampaignView view(record, texts, me);
            EXPECT_EQ(view.TakeKey(state, 'c', [] {}), KeyOutcome::Taken);
            GoToTurn(state, shown);
            const std::string line = view.StatusLines(state, autoplay, 200)[0];
            const ProvinceColors from =
                ShownProvinceColors(record, YearOfTurn(kept), SeasonOfTurn(kept));
            const ProvinceColors to = ShownProvinceColors(record, state.Year, state.Season);
            const int change =
                static_cast<int>(KokudakaAt(record, state.Year, state.Season)) -
                static_cast<int>(KokudakaAt(record, YearOfTurn(kept), SeasonOfTurn(kept)));
            std::string expected =
                std::to_string(shown) + "/60 ・ 比較 " + std::to_string(YearOfTurn(kept)) + "年 " +
                std::string(seasons[SeasonOfTurn(kept)]) + ": 石高 " + ChangeInMan(change) +
                "、順位 " + std::to_string(RankAt(record, YearOfTurn(kept), SeasonOfTurn(kept))) +
                "→" + std::to_string(RankAt(record, state.Year, state.Season));
            EXPECT_EQ(line.rfind(expected, 0), 0U) << line;
            // For a reader of both, the season kept in English once, at the end.
            EXPECT_TRUE(line.ends_with(" / vs " + DateWords(kept).english)) << line;
            std::vector<std::uint8_t> differ, gained, lost;
            for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
                if (from[p] != to[p]) differ.push_back(p);
                if (me && from[p] != *me && to[p] == *me) gained.push_back(p);
                if (me && from[p] == *me && to[p] != *me) lost.push_back(p);
            }
            if (me) {
                EXPECT_NE(line.find("自分の国: " + std::to_string(gained.size()) + "国を得て " +
                                    std::to_string(lost.size()) + "国を失う"),
                          std::string::npos)
                    << line;
            } else {
                const auto count = [](const ProvinceColors& colors, std::uint8_t color) {
                    return static_cast<int>(std::count(colors.begin(), colors.end(), color));
                };
                EXPECT_NE(line.find("青 " + Signed(count(to, Blue) - count(from, Blue)) + " 黄 " +
                                    Signed(count(to, Yellow) - count(from, Yellow)) + " 白 " +
                                    Signed(count(to, White) - count(from, White))),
                          std::string::npos)
                    << line;
            }
            std::string screen;
            DrawTurnScreen(screen, record, texts, state.Year, state.Season, TurnLayout::Map, {},
                           view.Marks());
            EXPECT_EQ(MarkedProvinces(screen, texts, "\x1B[4m", "\x1B[24m"), me ? gained : differ);
            EXPECT_EQ(MarkedProvinces(screen, texts, "\x1B[7m", "\x1B[27m"), lost);
        }
    }
    // c again ends it: the line and the map speak of the season before once more.
    ViewerState state = StartViewerState(record);
    GoToTurn(state, 30);
    CampaignView view(record, texts);
    view.TakeKey(state, 'c', [] {});
    view.TakeKey(state, 'C', [] {});
    EXPECT_EQ(view.Marks().against, std::nullopt);
    EXPECT_EQ(view.StatusLines(state, Autoplay(), 200)[0].find("比較"), std::string::npos);
}

// In one language, the comparison is that language's alone.
TEST(CampaignKeys, TheComparisonInTheReadersLanguage) {
    const TurnRecord record = WanderingCampaign(60, 7);
    const struct {
        Language language;
        std::string line;
    } cases[] = {
        {Language::English, "41/60 | vs autumn 1551: kokudaka "},
        {Language::Japanese, "41/60 ・ 比較 1551年 秋: 石高 "},
    };
    for (const auto& c : cases) {
        const ProgramTexts texts = MakeProgramTexts(OutputCharset::Utf8, c.language);
        ViewerState state = StartViewerState(record);
        GoToTurn(state, 3);
        CampaignView view(record, texts);
        view.TakeKey(state, 'c', [] {});
        GoToTurn(state, 41);
        const std::string line = view.StatusLines(state, Autoplay(), 200)[0];
        EXPECT_EQ(line.rfind(c.line, 0), 0U) << line;
        EXPECT_EQ(line.find(" / "), std::string::npos) << line;
        const bool english = c.language == Language::English;
        EXPECT_EQ(line.find("rank ") != std::string::npos, english) << line;
        EXPECT_EQ(line.find("white ") != std::string::npos, english) << line;
        EXPECT_EQ(line.find("順位") != std::string::npos, !english) << line;
    }
}

// Every key fits one line from 100 columns.
TEST(CampaignKeys, EveryKeyShowsFromAHundredColumns) {
    const ProgramTexts texts = MakeProgramTexts(OutputCharset::Utf8);
    Campaign campaign(4);
    const CampaignView view(campaign.record, texts);
    const ViewerState state = StartViewerState(campaign.record);
    const std::string line = view.StatusLines(state, Autoplay(), 99)[2];
    for (const std::string& key : texts.campaignKeys) {
        EXPECT_NE(line.find(key), std::string::npos) << key << " in " << line;
    }
}

}  // namespace
