#include "stage/reactions/debug/ReactionDebugVerbs.hpp"

#include "stage/reactions/ReactionsFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

TEST(ReactionVerbs, AReactionPlaysOnTheFirstPetInViewForItsSecondsOnly) {
    test::ReactionsFixture f;
    core::debug::DebugVerbs verbs;
    addReactionDebugVerbs(verbs, f.reactions, f.stage, f.clock);
    EXPECT_EQ(verbs.run({"reaction"}).value_or(""), "No reaction.");
    for (const auto& refused : std::vector<core::debug::DebugWords>{
             {"reaction", "dance"}, {"reaction", "shiver", "nan"}, {"reaction", "shiver", "-1"}, {"reaction", "shiver", "1e9"}})
        EXPECT_FALSE(verbs.run(refused)) << refused[1] << " " << (refused.size() > 2 ? refused[2] : "");

    const auto played = verbs.run({"reaction", "packBag", "5", "Off", "we", "go"});
    ASSERT_TRUE(played) << played.error();
    EXPECT_EQ(*played, "Playing packBag.");
    EXPECT_FALSE(f.pet().facingLeft); // its card stands to the right
    f.play(3);
    // A newer reaction is not ended by the older one's time.
    ASSERT_TRUE(verbs.run({"reaction", "shiver", "10"}));
    f.play(2.5);
    EXPECT_EQ(verbs.run({"reaction"}).value_or(""), "Playing shiver.");
    f.play(8);
    EXPECT_EQ(verbs.run({"reaction"}).value_or(""), "No reaction.");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
