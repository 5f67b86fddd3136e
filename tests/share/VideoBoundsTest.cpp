#include "share/VideoSource.hpp"

#include <gtest/gtest.h>

namespace kobble::share {
namespace KOBBLE_TEST_UNIT {

TEST(VideoBounds, AllowUpToTwentySecondsAtTheStorySizeAndRefuseTheRest) {
    struct Case {
        QSize size;
        int frames;
        std::size_t samples;
        bool allowed;
    };
    const Case cases[] = {
        {{1080, 1920}, 600, 882'000, true},
        {{1080, 1080}, 300, 441'000, true},
        {{2, 2}, 0, 0, true},
        {{1082, 1920}, 450, 0, false},
        {{1080, 1922}, 450, 0, false},
        {{1920, 1080}, 450, 0, false},
        {{95, 64}, 45, 0, false},
        {{0, 0}, 0, 0, false},
        {{-2, 64}, 1, 0, false},
        {{1080, 1920}, 601, 0, false},
        {{1080, 1920}, -1, 0, false},
        {{1080, 1920}, 600, 882'001, false},
    };
    for (const Case& c : cases) {
        const auto checked = checkVideoBounds(c.size, c.frames, c.samples);
        EXPECT_EQ(checked.has_value(), c.allowed) << c.size.width() << "x" << c.size.height() << ", "
                                                  << c.frames << " frames, " << c.samples << " samples";
        if (!checked) {
            EXPECT_FALSE(checked.error().empty());
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::share
