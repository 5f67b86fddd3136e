#include "ExtrasFixture.hpp"
#include "stage/marks/VisitorMarkNode.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::ExtrasFixture;

TEST(VisitorMarks, MarksFollowTheDesktopsAppearanceWithinHalfAMinute) {
    ExtrasFixture f;
    PetActor& guest = f.place(1, "floor-1", 400);
    guest.pet.visitor = VisitorInfo{
        .role = VisitorInfo::Role::guest, .initial = "A", .colorHex = "#7BC8A4", .inkHex = "#241F2B"};
    PetActor& own = f.place(2, "floor-1", 800);
    f.extras.syncVisitorMarks();
    ASSERT_TRUE(guest.markNode);
    EXPECT_FALSE(guest.markNode->spec().dark);
    EXPECT_FALSE(own.markNode) << "the household's own pets wear no mark";

    f.extras.tickVisitorMarks(f.clock.now()); // the first check
    f.dark = true;
    f.clock.advance(29);
    f.extras.tickVisitorMarks(f.clock.now());
    EXPECT_FALSE(guest.markNode->spec().dark) << "looked at no more than every half minute";
    f.clock.advance(1);
    f.extras.tickVisitorMarks(f.clock.now());
    EXPECT_TRUE(guest.markDark);
    EXPECT_TRUE(guest.markNode->spec().dark);
    EXPECT_FALSE(own.markDark) << "a pet without a mark is left alone";

    f.dark = false;
    f.extras.syncVisitorMarks();
    EXPECT_FALSE(guest.markNode->spec().dark) << "a resync draws for the appearance at once";
    EXPECT_FALSE(own.markNode);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
