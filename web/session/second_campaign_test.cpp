/*
 * Checks the JSON of a second campaign and of the two-campaign table against histories built in
 * memory. Each test sets a few turns in a HistoryImage, hands its bytes to SecondCampaign and
 * compares text, so a change in key order, wording or rounding shows up here.
 */
#include "second_campaign.h"

#include <gtest/gtest.h>

#include <vector>

#include "history_fixture.h"
#include "io_error.h"

namespace {

TEST(SecondCampaign, ItsFiguresTurnByTurnAndTheirWords) {
    HistoryImage image;
    image.RecordTurns(2);
    // Chosen so that rounding would show: 8425 must be cut to 842 in the figures and the Japanese
    // line, while the English line keeps 8,425,000.
    image.SetKokudaka(0, 8425);
    image.SetKokudaka(1, 8039);
    image.SetRank(0, 3);
    image.SetRank(1, 5);
    image.SetState(1551, 1, 0, 1);  // the first province yellow at the second turn
    const std::vector<std::uint8_t>& bytes = image.bytes;
    const SecondCampaign second(bytes);
    // A zeroed state is blue: 67 blue at the first turn, one of them yellow at the second.
    // Its provinces' palette colours, 67 a turn: the first province yellow at the second.
    std::string colours;
    // Turns are the outer loop and provinces the inner, the order Json writes them in: 134
    // colours, with the yellow one at index 67.
    for (int turn = 0; turn < 2; ++turn) {
        for (int province = 0; province < 67; ++province) {
            if (!colours.empty()) colours += ',';
            colours += std::to_string(turn == 1 && province == 0 ? Yellow : Blue);
        }
    }
    std::string expected = "{\"turns\":2,\"figures\":[842,3,67,0,0,803,5,66,1,0],\"colours\":[";
    expected += colours;
    expected +=
        "],\"lines\":[[\"石高 842万石、順位 3\",\"kokudaka 8,425,000 koku, rank 3\"],"
        "[\"石高 803万石、順位 5\",\"kokudaka 8,039,000 koku, rank 5\"]],"
        "\"recordedTo\":[\"記録は 2 季まで\",\"recorded to turn 2\"]}";
    EXPECT_EQ(second.Json(), expected);
}

TEST(SecondCampaign, BytesThatAreNoHistoryAreRefusedAsTheLoaderRefusesThem) {
    const std::vector<std::uint8_t> shortFile(1000, 0);
    // The braces matter: with parentheses the statement would declare a variable named shortFile
    // instead of constructing from the bytes.
    EXPECT_THROW(SecondCampaign{shortFile}, InOutError);
}

TEST(SecondCampaign, BothCampaignsFiguresAsRowsInUtf8) {
    HistoryImage image;
    image.RecordTurns(1);
    image.SetKokudaka(0, 1000);
    image.SetRank(0, 1);
    const std::vector<std::uint8_t>& bytes = image.bytes;
    const SecondCampaign first(bytes);
    // An image with no turns recorded still loads, unlike the short file above. Its count reads 0
    // and a turn it never reached reads as a dash.
    const HistoryImage none;
    const SecondCampaign second(none.bytes);
    const std::string json = CampaignFiguresJson(first.Analysis(), second.Analysis(), std::nullopt);
    EXPECT_TRUE(
        json.starts_with("{\"rows\":[{\"name\":[\"記録\",\"turns recorded\"],"
                         "\"values\":[[\"1\",\"1\"],[\"0\",\"0\"]]},"))
        << json;
    EXPECT_NE(json.find("{\"name\":[\"1位 到達\",\"first at rank 1\"],"
                        "\"values\":[[\"1551年 春\",\"spring 1551\"],[\"-\",\"-\"]]},"),
              std::string::npos)
        << json;
}

}  // namespace
