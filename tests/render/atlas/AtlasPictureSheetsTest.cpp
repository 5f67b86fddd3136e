#include "render/atlas/AtlasPictureSheets.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace kobble::render::atlas {
namespace KOBBLE_TEST_UNIT {

// Pictures of many sizes, tall after short, fill most of the sheets without one cell over another,
// each within its sheet and clear; once the sheets are full, or for a picture larger than a sheet,
// there is no room.
TEST(AtlasPictureSheets, PacksCellsApartUntilTheSheetsAreFull) {
    AtlasPictureSheets sheets;
    std::vector<AtlasSheetCell> cells;
    int area = 0;
    const QRect whole(0, 0, AtlasPictureSheets::side, AtlasPictureSheets::side);
    for (int i = 0;; ++i) {
        const QSize size(7 + (i * 37) % 61, 5 + (i * 53) % 47);
        const std::optional<AtlasSheetCell> room = sheets.room(size);
        if (!room) break;
        ASSERT_EQ(room->cell.size(), size);
        ASSERT_TRUE(whole.contains(room->cell)) << i;
        for (const AtlasSheetCell& other : cells)
            ASSERT_FALSE(other.sheet == room->sheet && other.cell.intersects(room->cell)) << i;
        EXPECT_EQ(sheets.sheet(room->sheet).pixel(room->cell.center()), 0u) << i;
        cells.push_back(*room);
        area += size.width() * size.height();
        ASSERT_LT(i, 100000);
    }
    EXPECT_EQ(sheets.bytes(), AtlasPictureSheets::mostSheets * AtlasPictureSheets::sheetBytes);
    EXPECT_GT(area, AtlasPictureSheets::mostSheets * AtlasPictureSheets::side * AtlasPictureSheets::side * 7 / 10)
        << "shelves waste little of the sheets";

    sheets.clear();
    EXPECT_EQ(sheets.bytes(), 0u);
    EXPECT_FALSE(sheets.room({AtlasPictureSheets::side + 1, 4}));
    EXPECT_FALSE(sheets.room({0, 4}));
    EXPECT_TRUE(sheets.room({AtlasPictureSheets::side, AtlasPictureSheets::side}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render::atlas
