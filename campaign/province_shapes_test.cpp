/*
 * Checks the map's geometry against itself and against outside data. For each province the rings,
 * the label point, the SVG path and the grid's bounds must agree; the borders found from the
 * shapes must equal an adjacency list read from a file; and the credit must name its source and
 * licence. The tests share no state, so they can run alone or in any order.
 */
#include "province_shapes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "province_names.h"
#include "shape_testing.h"
#include "text_encoding.h"

namespace {

TEST(ProvinceShapes, EveryProvinceAShapeOnTheGridItsNameInside) {
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
        SCOPED_TRACE(ProvinceEnglishName(p));
        const std::vector<Ring> rings = ProvinceRings(p);
        // An assert, because rings[0][0] is read below and an empty list would put that out of
        // range. It ends the whole test, so later provinces go unchecked.
        ASSERT_FALSE(rings.empty());
        for (const Ring& ring : rings) {
            // A ring closes from its last point to its first, so a triangle has 3 points and not
            // 4.
            EXPECT_GE(ring.size(), 3U);
            for (const GridPoint point : ring) {
                EXPECT_GE(point.x, 0);
                EXPECT_LE(point.x, MapGridWidth);
                EXPECT_GE(point.y, 0);
                EXPECT_LE(point.y, MapGridHeight());
            }
        }
        EXPECT_GT(Area(rings), 50.0);
        const GridPoint label = ProvinceLabelPoint(p);
        // Half a unit is added because ring points have whole coordinates: the probe cannot fall
        // on a corner or on a level or upright edge.
        EXPECT_TRUE(Inside(rings, label.x + 0.5, label.y + 0.5)) << label.x << " " << label.y;
        // The path says the same rings: one M a ring.
        const std::string path = ProvincePath(p);
        // The space after the number matters: without it a start at 181 would also match a path
        // that begins at 1811.
        EXPECT_TRUE(path.starts_with("M" + std::to_string(rings[0][0].x) + " "));
        EXPECT_EQ(static_cast<std::size_t>(std::count(path.begin(), path.end(), 'M')),
                  rings.size());
    }
    // 陸奥's north larger than 山城, as the land is; north above south.
    EXPECT_GT(Area(ProvinceRings(0)), 10 * Area(ProvinceRings(33)));
    // y grows southwards, so the smaller y is the more northern.
    EXPECT_LT(ProvinceLabelPoint(0).y, ProvinceLabelPoint(66).y);
    EXPECT_EQ(IslandCount(), 5U);
    for (std::size_t island = 0; island < IslandCount(); ++island) {
        EXPECT_TRUE(IslandPath(island).starts_with("M"));
    }
}

// The shapes' shared borders are the data's list of neighbours, pair for pair.
TEST(ProvinceShapes, NeighboursAsTheDataListsThem) {
    std::ifstream file(TURNVIEW_MAP_ADJACENCY);
    ASSERT_TRUE(file);
    std::vector<std::pair<std::uint8_t, std::uint8_t>> listed;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        // A blank line leaves a at -1, which the assert below catches.
        int a = -1, b = -1;
        std::string name;
        words >> a >> name >> b;
        ASSERT_GE(a, 0) << line;
        // Lower index first, as ProvinceNeighbours gives its pairs: a line with 5 and 2 is kept as
        // {2, 5}. After the sort the two lists can be compared element by element, and a pair
        // listed twice would fail.
        listed.emplace_back(static_cast<std::uint8_t>(std::min(a, b)),
                            static_cast<std::uint8_t>(std::max(a, b)));
    }
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed.size(), 138U);
    EXPECT_EQ(ProvinceNeighbours(), listed);
}

TEST(ProvinceShapes, TheCreditNamesTheDataAndItsLicence) {
    const Words credit = MapCreditWords();
    EXPECT_NE(credit.english.find("CODH"), std::string::npos);
    EXPECT_NE(credit.english.find("CC BY-SA 4.0"), std::string::npos);
    EXPECT_NE(
        EncodeTextOrMarks(credit.japanese, OutputCharset::Utf8).find("歴史的行政区域データセット"),
        std::string::npos);
}

}  // namespace
