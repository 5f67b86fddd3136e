/*
 * Runs the tumble debug verbs as text commands and checks both their answers and what the pet then
 * does.
 */
#include "stage/extras/debug/TumbleDebugVerbs.hpp"

#include "stage/extras/ExtrasFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

struct Verbs : test::ExtrasFixture {
    core::debug::DebugVerbs verbs;
    // The base fixture is built first, so stage and tumbles exist when the verbs are bound to
    // them.
    Verbs() { addTumbleDebugVerbs(verbs, stage, extras.tumbles()); }
};

TEST(TumbleDebugVerbs, APetDropsHardAndTeetersOnAWindowsEdgeAsAsked) {
    Verbs v;
    PetActor& pet = v.place(1, "floor-1", 500);
    EXPECT_EQ(v.verbs.run({"edges"}), core::debug::DebugAnswer("0 window edges."));
    EXPECT_FALSE(v.verbs.run({"teeter", "falls"})) << "no edge to teeter on";
    // The window spans x 400 to 1000, giving a left and a right edge, with the pet at 500 between
    // them.
    v.addWindow(5, QRectF(400, 480, 600, 300));
    EXPECT_EQ(v.verbs.run({"edges"}), core::debug::DebugAnswer("2 window edges."));

    ASSERT_TRUE(v.verbs.run({"drop"}));
    EXPECT_TRUE(std::holds_alternative<mode::Falling>(pet.mode));
    // Negative y is downward here.
    EXPECT_EQ(pet.velocity.y(), -600);
    v.stepWhile<mode::Falling>(pet, 3);
    EXPECT_TRUE(std::holds_alternative<mode::Dizzy>(pet.mode)) << "a hard landing";

    // The second round starts with the pet still teetering from the first.
    for (const auto* how : {"falls", "holds"}) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(v.verbs.run({"teeter", how}));
        const auto* teeter = std::get_if<mode::Teetering>(&pet.mode);
        ASSERT_TRUE(teeter);
        EXPECT_EQ(teeter->fallsOff, std::string(how) == "falls");
        EXPECT_EQ(pet.surfaceID, "win-5-0");
    }
    EXPECT_FALSE(v.verbs.run({"teeter", "maybe"}));
    // The same two commands that worked above are now refused.
    v.stage.reduceMotion = true;
    EXPECT_FALSE(v.verbs.run({"drop"}));
    EXPECT_FALSE(v.verbs.run({"teeter", "holds"}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
