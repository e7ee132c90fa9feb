// The contract between the module and the page: what the page is given for a fixed history
// (the demo), pinned field by field against the files in golden/. A change to a field fails
// here with the field's name; a change meant is written into the files with
// TURNVIEW_UPDATE_GOLDEN=1 and reviewed with the change itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "campaign_analysis.h"
#include "demo_history.h"
#include "page_json.h"
#include "player_color.h"
#include "turn_record.h"

namespace {

// A JSON object's members, each its value's text as written: enough to compare two objects
// field by field without a parser (the module writes no spaces).
std::map<std::string, std::string> Members(const std::string& json) {
    std::map<std::string, std::string> members;
    std::size_t at = 1;  // past the opening brace
    while (at < json.size() && json[at] == '"') {
        const std::size_t keyEnd = json.find('"', at + 1);
        const std::string key = json.substr(at + 1, keyEnd - at - 1);
        std::size_t end = keyEnd + 2;  // past '":'
        int depth = 0;
        bool inString = false;
        for (; end < json.size(); ++end) {
            const char c = json[end];
            if (inString) {
                if (c == '\\')
                    ++end;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (depth == 0) break;
                --depth;
            } else if (c == ',' && depth == 0) {
                break;
            }
        }
        members[key] = json.substr(keyEnd + 2, end - keyEnd - 2);
        at = end + 1;
    }
    return members;
}

std::string GoldenPath(const std::string& name) {
    return std::string(GOLDEN_DIR) + "/" + name;
}

void ExpectGolden(const std::string& name, const std::string& json) {
    if (std::getenv("TURNVIEW_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(GoldenPath(name), std::ios::binary) << json << '\n';
    }
    std::ifstream file(GoldenPath(name), std::ios::binary);
    ASSERT_TRUE(file) << GoldenPath(name);
    std::ostringstream text;
    text << file.rdbuf();
    std::string golden = text.str();
    if (golden.ends_with('\n')) golden.pop_back();
    const auto expected = Members(golden);
    const auto actual = Members(json);
    ASSERT_FALSE(expected.empty()) << name;
    for (const auto& [key, value] : expected) {
        ASSERT_TRUE(actual.contains(key)) << name << ": " << key << " is gone";
        EXPECT_EQ(actual.at(key), value) << name << ": " << key;
    }
    for (const auto& [key, value] : actual) {
        EXPECT_TRUE(expected.contains(key)) << name << ": " << key << " is new";
    }
}

TEST(PageContract, TheDemosCampaignAsThePageIsGivenIt) {
    const TurnRecord record = DecodeTurnRecord(MakeDemoHistory());
    const CampaignAnalysis analysis(record);
    ExpectGolden("demo_campaign.json", CampaignJson(analysis, std::nullopt));
    ExpectGolden("demo_campaign_yellow.json", CampaignJson(analysis, Yellow));
    ExpectGolden("demo_figure_words.json", "{\"figureWords\":" + FigureWordsJson(analysis) + "}");
}

}  // namespace
