#include "shown_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using Names = std::vector<std::string>;

// A path written with '/' as this system writes it, with its own separator.
std::string Native(std::string path) {
    std::replace(path.begin(), path.end(), '/',
                 static_cast<char>(std::filesystem::path::preferred_separator));
    return path;
}

TEST(ShownNames, AsMuchOfEachPathAsTellsThemApart) {
    const struct {
        Names paths;
        Names shown;
    } cases[] = {
        {{"a/ONE.BIN", "b/TWO.BIN"}, {"ONE.BIN", "TWO.BIN"}},
        {{"a/TURN.BIN", "b/TURN.BIN"}, {"a/TURN.BIN", "b/TURN.BIN"}},
        {{"games/oda/save/TURN.BIN", "games/mori/save/TURN.BIN"},
         {"oda/save/TURN.BIN", "mori/save/TURN.BIN"}},
        // One path the end of the other: the shorter shown whole.
        {{"TURN.BIN", "old/TURN.BIN"}, {"TURN.BIN", "old/TURN.BIN"}},
        // Written otherwise, the same file: named alike, by its name.
        {{"a/TURN.BIN", "./a//TURN.BIN", "b/../a/TURN.BIN"}, {"TURN.BIN", "TURN.BIN", "TURN.BIN"}},
        {{"/x/1570/TURN.BIN", "/y/1570/TURN.BIN", "/y/1580/TURN.BIN"},
         {"x/1570/TURN.BIN", "y/1570/TURN.BIN", "y/1580/TURN.BIN"}},
        {{"TURN.BIN"}, {"TURN.BIN"}},
        // Nothing the terminal would take for a sequence.
        {{"\x1b[2J/TURN.BIN", "b/TURN.BIN"}, {"?[2J/TURN.BIN", "b/TURN.BIN"}},
    };
    for (const auto& c : cases) {
        Names shown;
        for (const std::string& name : c.shown) shown.push_back(Native(name));
        EXPECT_EQ(ShownNames(c.paths), shown) << testing::PrintToString(c.paths);
    }
}

}  // namespace
