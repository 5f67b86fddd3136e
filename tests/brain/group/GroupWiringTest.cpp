/*
 * Runs crews and truces from the outside: story effects create them and the brain's day tick ends
 * the truce. The effects name roles, which the roles map turns into pets, so this covers the way
 * from story data to group state and on to the nightly events.
 */
#include "brain/fixtures/GroupWorld.hpp"
#include "brain/group/GroupLife.hpp"
#include "brain/mind/story/StoryEffects.hpp"
#include "content/catalogs/story/StoryEffect.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

struct GroupWiring : testing::GroupWorld {
    core::Uuid a = add("A");
    core::Uuid b = add("B");
    core::Uuid c = add("C");
    Brain::Roles roles{{"a", a}, {"b", b}, {"c", c}};
};

TEST_F(GroupWiring, StoryEffectsFormCrewsAndMakeTrucesThatTheNightSeesHeld) {
    (void)story::apply(world.brain, {content::StoryEffect{.crewForm = std::vector<std::string>{"a", "b", "nobody"}}}, roles,
                            {{"crew", "Night Owls"}}, false);
    // The role "nobody" has no pet and is skipped; the two that remain are enough for a crew.
    ASSERT_TRUE(group::crew(world.brain, b));
    EXPECT_EQ(group::crew(world.brain, b)->members, (std::vector<core::Uuid>{a, b}));

    const BrainEvents made =
        story::apply(world.brain, {content::StoryEffect{.truce = std::vector<std::string>{"a", "c", "b"}}}, roles, {}, false);
    EXPECT_TRUE(std::ranges::any_of(made, [](const BrainEvent& e) { return e.is<event::TruceMade>(); }));
    // The third name is the mediator, and a truce is found with its pets in either order.
    EXPECT_EQ(group::truce(world.brain, c, a)->mediator, b);

    // Ticks straight to the day the truce runs out, which is the first on which it counts as held.
    const BrainEvents nights = world.brain.dayTick(world.brain.household.day + group::truceDays);
    EXPECT_TRUE(std::ranges::any_of(nights, [](const BrainEvent& e) { return e.is<event::TruceHeld>(); }));
    EXPECT_FALSE(group::hasTruce(world.brain, a, c));
    EXPECT_TRUE(group::crew(world.brain, a)); // warm enough to last the nights
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
