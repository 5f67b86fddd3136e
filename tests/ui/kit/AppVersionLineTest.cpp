/*
 * Checks the version line built from an optional map and a flag: without a map it reads "Version
 * 1.0 (build 1)", and the flag adds the "Test build" ending.
 */
#include "ui/kit/AppVersionLine.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

TEST(AppVersionLine, TextsAreTakenAndAnythingElseFallsBack) {
    EXPECT_EQ(appVersionLine(std::nullopt, false), "Version 1.0 (build 1)");
    // The fallback works field by field: the numeric build 41 becomes "1" while the text version
    // "2.3" beside it is kept.
    EXPECT_EQ(appVersionLine(QVariantMap{{"version", "2.3"}, {"build", 41}}, false), "Version 2.3 (build 1)")
        << "a number is not a build text";
    EXPECT_EQ(appVersionLine(QVariantMap{{"version", "2.3"}, {"build", "41"}}, true), "Version 2.3 (build 41) · Test build");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
