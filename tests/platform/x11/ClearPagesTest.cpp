#include "platform/x11/overlay/ClearPages.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace kobble::platform {
namespace {

constexpr std::size_t page = 4096;

// An image over page-aligned memory, starting `skew` bytes past a page boundary.
struct Pixels {
    Pixels(int width, int height, std::size_t skew = 0)
        : memory(static_cast<uchar*>(std::aligned_alloc(page, page * 64)), &std::free),
          image(memory.get() + skew, width, height, width * 4, QImage::Format_ARGB32_Premultiplied) {}
    std::unique_ptr<uchar, decltype(&std::free)> memory;
    QImage image;

    PageRun pages(std::size_t first, std::size_t count) { return {memory.get() + first * page, count * page}; }
};

TEST(ClearPages, pagesHoldingACoveredPixelStayAndTheRestJoinIntoRuns) {
    // 2048 pixels a row: two pages a row.
    Pixels wide(2048, 4);
    EXPECT_EQ(pagesOutside(wide.image, QRegion(), page), (std::vector{wide.pages(0, 8)})) << "nothing covered";
    EXPECT_EQ(pagesOutside(wide.image, QRect(0, 0, 2048, 4), page), std::vector<PageRun>{}) << "all covered";
    // A pixel in the right half of the second row keeps the fourth page.
    EXPECT_EQ(pagesOutside(wide.image, QRect(1500, 1, 1, 1), page),
              (std::vector{wide.pages(0, 3), wide.pages(4, 4)}));
    // The last pixel of a page's half row, and the first of the next page.
    EXPECT_EQ(pagesOutside(wide.image, QRect(1023, 0, 2, 1), page), (std::vector{wide.pages(2, 6)}));

    // 256 pixels a row: four rows a page. A pixel of the sixth row keeps the second page.
    Pixels narrow(256, 16);
    EXPECT_EQ(pagesOutside(narrow.image, QRect(10, 5, 1, 1), page),
              (std::vector{narrow.pages(0, 1), narrow.pages(2, 2)}));
}

TEST(ClearPages, onlyThePagesHoldingTheRowsGivenAreLookedAt) {
    Pixels wide(2048, 4); // two pages a row
    EXPECT_EQ(pagesOutside(wide.image, QRegion(), page, QRect(0, 1, 1, 2)), (std::vector{wide.pages(2, 4)}));
    EXPECT_EQ(pagesOutside(wide.image, QRegion(), page, QRect()), std::vector<PageRun>{}) << "no rows";
    EXPECT_EQ(pagesOutside(wide.image, QRegion(), page, QRect(0, 3, 1, 9)), (std::vector{wide.pages(6, 2)}))
        << "rows past the image's end";
    Pixels narrow(256, 16); // four rows a page
    EXPECT_EQ(pagesOutside(narrow.image, QRegion(), page, QRect(0, 3, 1, 2)), (std::vector{narrow.pages(0, 2)}));
    EXPECT_EQ(pagesOutside(narrow.image, QRect(10, 5, 1, 1), page, QRect(0, 3, 1, 2)),
              (std::vector{narrow.pages(0, 1)}));
    // The first row's first page begins before the image: only its second is whole.
    Pixels skewed(1024, 4, 64);
    EXPECT_EQ(pagesOutside(skewed.image, QRegion(), page, QRect(0, 0, 1, 1)), (std::vector{skewed.pages(1, 1)}));
}

TEST(ClearPages, aPageTheImageSharesAtEitherEndIsKept) {
    // The image starts 64 bytes into a page and ends 64 bytes into its last: neither is whole.
    Pixels skewed(1024, 4, 64);
    EXPECT_EQ(pagesOutside(skewed.image, QRegion(), page), (std::vector{skewed.pages(1, 3)}));
    // A pixel on a boundary between two whole pages keeps the page it lies in.
    const int firstOfThirdPage = int((2 * page - 64) / 4); // in row 1
    EXPECT_EQ(pagesOutside(skewed.image, QRect(firstOfThirdPage - 1024, 1, 1, 1), page),
              (std::vector{skewed.pages(1, 1), skewed.pages(3, 1)}));
}

} // namespace
} // namespace kobble::platform
