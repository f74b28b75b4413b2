#include "frontends/common/window_region.h"

#include <gtest/gtest.h>

#include <string>

#include "pictures/resource_ids.h"
#include "support/picture_fixtures.h"

namespace zantor {
namespace {

using testing::FakeResources;
using testing::makeDib;

constexpr uint32_t kMagenta = 0xFF00FF;

// A picture drawn from text rows: '.' the key colour (index 0), '#' body (index 1), '=' index
// 2, which has the key colour's RGB under another index.
std::vector<uint8_t> pictureFromRows(const std::vector<std::string>& rows) {
    return makeDib(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()),
                   {kMagenta, 0x202020, kMagenta}, [&](int32_t x, int32_t y) -> uint8_t {
                       switch (rows[y][x]) {
                           case '#':
                               return 1;
                           case '=':
                               return 2;
                           default:
                               return 0;
                       }
                   });
}

std::optional<std::vector<Rect>> regionOf(const std::vector<std::string>& rows) {
    auto bytes = pictureFromRows(rows);
    return makeWindowRegion(BitmapCopy::fromBytes(bytes.data(), bytes.size()));
}

TEST(WindowRegion, OneRectanglePerRunOfEachRow) {
    auto region = regionOf({
        ".##..#.",  // two runs, one a single pixel
        ".......",  // all key colour: nothing
        "..=####",  // '=' is the key colour by RGB; the run reaches the right edge
    });
    ASSERT_TRUE(region);
    EXPECT_EQ(*region, (std::vector<Rect>{{1, 0, 3, 1}, {5, 0, 6, 1}, {3, 2, 7, 3}}));
}

TEST(WindowRegion, KeyColourIsWhateverPixelZeroZeroHas) {
    // Here (0, 0) is body-coloured, so the body is the key and the magenta pixels remain.
    auto region = regionOf({"#..#", "####"});
    ASSERT_TRUE(region);
    EXPECT_EQ(*region, (std::vector<Rect>{{1, 0, 3, 1}}));
}

TEST(WindowRegion, AllKeyColourIsAnEmptyRegionNotNone) {
    auto region = regionOf({"...", "..=", "..."});
    ASSERT_TRUE(region);
    EXPECT_TRUE(region->empty());
}

TEST(WindowRegion, NoneForAPictureThatCannotBeRead) {
    EXPECT_FALSE(makeWindowRegion(BitmapCopy{}));
    auto cut = pictureFromRows({"#####", "#####"});
    cut.resize(cut.size() - 1);
    EXPECT_FALSE(makeWindowRegion(BitmapCopy::fromBytes(cut.data(), cut.size())));
    FakeResources none;
    EXPECT_FALSE(makeWindowRegion(none, IDB_FACE));
}

// The face's own outline: the rounded top, the close mark, then the body alone.
TEST(WindowRegion, RowsOfTheRealFace) {
    auto region = makeWindowRegion(embeddedResources(), IDB_FACE);
    ASSERT_TRUE(region) << "the face picture is not embedded";
    auto row = [&](int32_t y) {
        std::vector<Rect> runs;
        for (const Rect& r : *region) {
            if (r.top == y) runs.push_back(r);
        }
        return runs;
    };
    EXPECT_EQ(row(0), (std::vector<Rect>{{142, 0, 169, 1}}));
    EXPECT_EQ(row(1), (std::vector<Rect>{{114, 1, 204, 2}, {300, 1, 303, 2}, {311, 1, 314, 2}}));
    EXPECT_EQ(row(5), (std::vector<Rect>{{71, 5, 248, 6}, {303, 5, 311, 6}}));
    EXPECT_EQ(row(14), (std::vector<Rect>{{19, 14, 300, 15}}));
    for (const Rect& r : *region) {
        EXPECT_EQ(r.height(), 1);
        EXPECT_GT(r.width(), 0);
        EXPECT_LE(r.right, 314);
        EXPECT_LT(r.top, 560);
    }
}

}  // namespace
}  // namespace zantor
