/*
 * Pins the JSON text handed to the page: the fixed facts, one turn, a campaign's analysis and a
 * comparison of two turns. The checks compare raw text instead of parsing it, so key order,
 * spacing and escaping count as much as the values. The turn test fills a PageTurn by hand, while
 * the campaign and comparison tests build a HistoryImage, decode it to a TurnRecord and run
 * CampaignAnalysis over it. Each test makes its own data, so none depends on another having run.
 */
#include "page_json.h"

#include <gtest/gtest.h>

#include <string>

#include "history_fixture.h"

namespace {

// A match anywhere in the text passes, so the fragments carry neighbouring keys, commas or closing
// brackets where their place matters.
bool Has(const std::string& json, const std::string& part) {
    return json.find(part) != std::string::npos;
}

TEST(PageFactsJson, TheFormatsFactsAndEveryProvinceOnce) {
    const std::string json = PageFactsJson();
    // The dates run from spring 1551 to winter 1622: 72 years of four seasons give the 288 of
    // maxTurns. The last date's fragment ends in "]]", which shows that no date follows it.
    for (const char* fact :
         {"\"recordBytes\":6264", "\"provinceCount\":67", "\"firstYear\":1551", "\"maxTurns\":288",
          "\"mapColumns\":11", "\"mapRows\":13",
          "\"keys\":{\"next\":32,\"previous\":8,\"play\":112}",
          "\"palette\":{\"blue\":1,\"yellow\":14,\"white\":15}",
          "\"colorWords\":{\"blue\":[\"青\",\"blue\"],\"yellow\":[\"黄\",\"yellow\"],"
          "\"white\":[\"白\",\"white\"]}",
          "\"dates\":[[\"1551年 春\",\"spring 1551\"],[\"1551年 夏\",\"summer 1551\"],",
          "[\"1622年 冬\",\"winter 1622\"]]",
          "\"seasons\":{\"ja\":[\"春\",\"夏\",\"秋\",\"冬\"],\"en\":[\"spring\",\"summer\","
          "\"autumn\",\"winter\"]}"}) {
        EXPECT_TRUE(Has(json, fact)) << fact;
    }
    // Names without the blanks that pad the name field.
    EXPECT_TRUE(Has(json, "{\"ja\":\"尾張\",\"en\":\"Owari\",\"column\":"));
    std::size_t provinces = 0;
    const std::string regions = ",\"regions\":[";
    // Region objects open with the same characters as province objects, so the count stops where
    // the regions begin. The seasons' "ja" is followed by a bracket, not a quote, and is not
    // counted. Searching on from at + 1 keeps the loop from finding the same object again, and
    // npos ends it.
    for (std::size_t at = json.find("{\"ja\":\""); at < json.find(regions);
         at = json.find("{\"ja\":\"", at + 1)) {
        ++provinces;
    }
    EXPECT_EQ(provinces, 67U);
    // The regions, each with its provinces by their numbers.
    EXPECT_TRUE(
        Has(json, regions + "{\"ja\":\"畿内\",\"en\":\"Kinai\",\"provinces\":[33,35,36,37,38]},"))
        << json;
    // Province numbers start at 0, so the last of the 67 is 66. The final "]}]" closes the list,
    // which makes this the last region.
    EXPECT_TRUE(Has(json,
                    "{\"ja\":\"西海道\",\"en\":\"Saikaido\",\"provinces\":[58,59,60,61,"
                    "62,63,64,65,66]}]"));
    // The catalogues' texts, the placeholders as the page fills them, the English's two forms.
    for (const char* text : {"\"texts\":{", "\"page.demo\":[\"デモ\",\"Demo\",\"Demo\"]",
                             "\"page.legend.yours\":[\"自分の国 {n}\",\"yours: {n} "
                             "province\",\"yours: {n} provinces\"]",
                             "\"view.no_change\":[\"変化なし\",\"no change\",\"no change\"]"}) {
        EXPECT_TRUE(Has(json, text)) << text;
    }
}

TEST(PageTurnJson, EveryFieldWithTextsEscaped) {
    PageTurn turn;
    // Turns count from 1 and seasons from 0: four turns in 1551, then spring, summer and autumn
    // 1552, make autumn (season 2) turn 7.
    turn.turn = 7;
    turn.recordedTurns = 9;
    turn.year = 1552;
    turn.season = 2;
    // These counts differ from provinceColors below, which holds one blue and 66 white. The
    // expected "yellow":2 and "white":64 therefore show that the totals are written as given,
    // while the regions at the end are counted from provinceColors.
    turn.colors = {1, 2, 64};
    turn.provinceColors.fill(15);
    turn.provinceColors[0] = 1;
    turn.colorSince.fill(3);
    turn.words = {"1552年 秋", "quote \" back \\ line\n"};
    turn.position = {"7 / 9", "turn 7 of 9"};
    turn.tiles.fill({"甲", "A"});
    turn.tiles[1] = {"乙", "B \"b\""};
    turn.playing = true;
    const std::string json = PageTurnJson(turn);
    const std::string start =
        "{\"turn\":7,\"recordedTurns\":9,\"year\":1552,\"season\":2,\"blue\":1,\"yellow\":2,"
        "\"white\":64,\"playing\":true,\"ended\":false,\"japanese\":\"1552年 秋\",\"english\":";
    EXPECT_EQ(json.substr(0, start.size()), start);
    EXPECT_TRUE(Has(json, "\"english\":\"quote \\\" back \\\\ line\\u000a\""));
    EXPECT_TRUE(Has(json, "\"colors\":[1,15,15,"));
    // The array's last values are matched together with the key after it, which pins where
    // colorSince ends and that position follows.
    EXPECT_TRUE(Has(json, ",3,3],\"position\":[\"7 / 9\",\"turn 7 of 9\"],"));
    EXPECT_TRUE(Has(json, "\"tiles\":[[\"甲\",\"A\"],[\"乙\",\"B \\\"b\\\"\"],[\"甲\",\"A\"],"));
    EXPECT_TRUE(Has(json, "[\"甲\",\"A\"]],\"regions\":"));
    // Each region by colour: province 0 (Tosando's first) blue, the rest white.
    EXPECT_TRUE(
        json.ends_with(",\"regions\":[[0,0,5],[0,0,14],[1,0,12],[0,0,6],[0,0,7],[0,0,8],"
                       "[0,0,5],[0,0,9]]}"))
        << json;
}

}  // namespace

namespace {

TEST(CampaignJson, ChangesInOrderAndTheTurningPointsThereAre) {
    HistoryImage image;
    image.RecordTurns(3);
    // The first argument counts turns from 0, so turns 1 to 3 hold 100, 40 and 70, in thousands of
    // koku: a fall of 60, then a rise of 30.
    image.SetKokudaka(0, 100);
    image.SetKokudaka(1, 40);
    image.SetKokudaka(2, 70);
    // A state holds for its own season only. Province 5 is yellow in summer and blue again in
    // autumn without another call, which gives two changes.
    image.SetState(1551, 1, 5, 1);
    image.SetState(1551, 2, 66, 2);
    const TurnRecord record = image.Decoded();
    const std::string json = CampaignJson(CampaignAnalysis(record));
    // A change is turn, province, old colour, new colour, ordered by turn and then province. A
    // history span is first turn, last turn, colour: [1,3,1] is three seasons of blue.
    EXPECT_TRUE(
        json.starts_with("{\"player\":{\"colour\":null,\"source\":\"unknown\",\"words\":"
                         "[\"石高に沿う色なし\",\"no colour follows the kokudaka clearly\"]},"
                         "\"changes\":[[2,5,1,14,[\"常陸 青→黄\",\"Hitachi blue→yellow\"]],"
                         "[3,5,14,1,[\"常陸 黄→青\",\"Hitachi yellow→blue\"]],"
                         "[3,66,1,15,[\"薩摩 青→白\",\"Satsuma blue→white\"]]],\"histories\":"
                         "[[[1,3,1,[\"青 1551年 春から（3季）\",\"blue since spring 1551 "
                         "(3 seasons)\"]]],"))
        << json;
    // Province 5 yellow in summer only; province 66 white from autumn.
    EXPECT_TRUE(Has(json,
                    ",[[1,1,1,[\"青 1551年 春（1季）\",\"blue in spring 1551 (1 season)\"]],"
                    "[2,2,14,["))
        << json;
    // Each entry is turn, value, words. Rank 1 also holds in turn 2, yet the entry names turn 1,
    // the earliest. Turn 3 has the most changes because provinces 5 and 66 both change there.
    EXPECT_TRUE(
        Has(json,
            ",[3,3,15,[\"白 1551年 秋から（1季）\",\"white since autumn 1551 (1 "
            "season)\"]]]],\"turning\":{"
            "\"peakKokudaka\":[1,100,[\"最高の石高 10万石（1551年 春）\","
            "\"peak kokudaka 100,000 koku, spring 1551\"]],"
            "\"bestRank\":[1,1,[\"最高の順位 1位（1551年 春）\",\"best rank 1, spring 1551\"]],"
            "\"largestRise\":[3,30,[\"最大の増加 +3万石（1551年 秋）\","
            "\"largest rise +30,000 koku, autumn 1551\"]],"
            "\"largestFall\":[2,-60,[\"最大の減少 -6万石（1551年 夏）\","
            "\"largest fall -60,000 koku, summer 1551\"]],"
            "\"mostChanges\":[3,2,[\"最多の変化 2国（1551年 秋）\","
            "\"most provinces changed: 2, autumn 1551\"]]},\"review\":{"))
        << json;
    // The fall of 60 of 100 is a key moment, led by the record it sets; half of it won back a
    // season later, and the record ends there.
    EXPECT_TRUE(Has(json,
                    "\"review\":{\"moments\":[[2,1,[\"1551年 夏: 一季で最大の減少。石高 -6万石、"
                    "常陸が黄に（一年を待たずに記録が終わる）\",\"summer 1551: the largest fall "
                    "of a season — kokudaka -60,000 koku, Hitachi into yellow (the record ends "
                    "before a year has passed)\"],[\"転機 1/1（1位）\",\"key moment 1 of 1, "
                    "ranked 1\"]]],"))
        << json;
    // Two chapters: the fall, whose one change counts, then the windfall.
    EXPECT_TRUE(Has(json,
                    "\"chapters\":[[1,2,\"fall\",[\"1551年 春から 1551年 夏まで: 衰退（一季で最大の"
                    "減少 -6万石）\",\"spring 1551 to summer 1551: a fall (largest fall in a "
                    "season -60,000 koku)\"],[\"石高 10万石→4万石、順位 1→1、1国の色が変わる\","
                    "\"kokudaka 100,000 to 40,000 koku, rank 1 to 1, 1 province changed colour\"]],"
                    "[3,3,\"windfall\","))
        << json;
    EXPECT_TRUE(Has(json,
                    "\"milestones\":[[1,[\"1551年 春: 順位 1 位に届く\",\"spring 1551: rank 1 "
                    "reached\"]],"))
        << json;
    // Last, the campaign's three turns' digests, eight hex digits each.
    const std::size_t digests = json.find(",\"turnDigests\":\"");
    // An assertion that stops the test, since subtracting npos below would wrap round to a
    // meaningless length.
    ASSERT_NE(digests, std::string::npos) << json;
    // The empty field's length already includes the closing quote and brace, so 24 more characters
    // reach exactly to the end of the object.
    EXPECT_EQ(json.size() - digests, std::string(",\"turnDigests\":\"\"}").size() + 24) << json;
    // The chronicle as Markdown, then in blocks: the opening, a heading and a paragraph a
    // chapter, the ending.
    EXPECT_TRUE(Has(json, ",\"chronicle\":[\"1551年 春から1551年 秋まで3季の記録。")) << json;
    EXPECT_TRUE(Has(json, "\\u000a\\u000a## 1551年 春から 1551年 夏まで: 衰退")) << json;
    EXPECT_TRUE(Has(json, ",\"chronicleBlocks\":[[\"paragraph\",0,0,[\"1551年 春から")) << json;
    // The numbers after the kind are the chapter's first and last turn, as in "chapters"; the
    // opening paragraph has 0,0.
    EXPECT_TRUE(Has(json, "[\"heading\",1,2,[\"1551年 春から 1551年 夏まで: 衰退")) << json;
    EXPECT_TRUE(Has(json, "[\"heading\",3,3,[\"1551年 秋: 躍進")) << json;
    // With no turns recorded, the lists stay present but empty, one per province in "histories",
    // and "turning" has no keys at all.
    HistoryImage none;
    const std::string empty = CampaignJson(CampaignAnalysis(none.Decoded()));
    EXPECT_TRUE(empty.starts_with("{\"player\":{\"colour\":null,")) << empty;
    EXPECT_TRUE(Has(empty, ",\"changes\":[],\"histories\":[[],[],")) << empty;
    EXPECT_TRUE(Has(empty,
                    "[]],\"turning\":{},\"review\":{\"moments\":[],\"chapters\":[],"
                    "\"milestones\":[]},"))
        << empty;
}

}  // namespace

namespace {

TEST(ComparisonJson, BothEndsAndWhatDiffers) {
    HistoryImage image;
    image.RecordTurns(4);
    image.SetKokudaka(0, 100);
    image.SetKokudaka(3, 90);
    image.SetRank(3, 6);
    image.SetState(1551, 3, 1, 1);
    image.SetState(1551, 3, 66, 2);
    const TurnRecord record = image.Decoded();
    // Equality covers the whole text, so it also shows that "yours" is absent when no colour is
    // passed. Here a change is province, old colour, new colour, with no turn in front. Counts go
    // blue, yellow, white: two provinces leave blue, so 67 becomes 65.
    EXPECT_EQ(
        ComparisonJson(CampaignAnalysis(record).Compare(1, 4)),
        "{\"from\":1,\"to\":4,\"changed\":[[1,1,14],[66,1,15]],\"fromCounts\":[67,0,0],"
        "\"toCounts\":[65,1,1],\"fromKokudaka\":100,\"toKokudaka\":90,\"fromRank\":1,"
        "\"toRank\":6,\"words\":{\"summary\":[\"1551年 春 → 1551年 冬: 石高 10万石→9万石"
        "（-1万石）、順位 1→6 (↓5)、青 67→65（-2）、黄 0→1（+1）、白 0→1（+1）\","
        "\"spring 1551 → winter 1551: kokudaka 100,000 koku→90,000 koku (-10,000 koku), "
        "rank 1 to 6 (down 5), blue 67→65 (-2), yellow 0→1 (+1), white 0→1 (+1)\"],"
        "\"moves\":[[\"青でなくなった 2: 中陸奥、薩摩\",\"out of blue, 2: Naka-Mutsu, Satsuma\"],"
        "[\"黄になった 1: 中陸奥\",\"into yellow, 1: Naka-Mutsu\"],"
        "[\"白になった 1: 薩摩\",\"into white, 1: Satsuma\"]]}}");
    // Of the player, blue: two lost, none gained, by count and by name.
    const std::string yours = ComparisonJson(CampaignAnalysis(record).Compare(1, 4), Blue);
    // The single closing brace shows that "yours" stands beside "words" in the outer object, not
    // inside it.
    EXPECT_TRUE(yours.ends_with(
        ",\"yours\":[[\"自分の国: 0国を得て 2国を失う\",\"yours: gained 0, lost 2\"],"
        "[\"中陸奥・薩摩を失う\",\"lost Naka-Mutsu and Satsuma\"]]}"))
        << yours;
}

}  // namespace
