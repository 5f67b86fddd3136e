/*
 * Checks where a pet that holds something, or sits up, settles on the floor and what it does
 * there. `choosePost` works out a spot clear of the other pets' posts; `holdPost` keeps that spot
 * for the pet and sets it sitting, shuffling nearby or walking back. Letting go or no longer
 * sitting up frees the spot for others. The random draws are scripted where times and distances
 * matter, so the results can be given as exact numbers.
 */
#include "stage/held/HeldPosts.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/SettingChange.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/fixtures/WorldFixture.hpp"
#include "stage/held/HeldStage.hpp"
#include "stage/stations/PetStations.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::WorldFixture;

constexpr double s = 64; // medium pets

// Pets on one 1920-point floor, some holding a note, with held items and stations installed.
struct Posts {
    WorldFixture f;
    HeldStage held{f.parts()};
    PetStations stations{f.parts()};
    HeldPosts posts{f.parts()};
    Posts() {
        test::ensureGui();
        // The posts are not installed as a hook here; the held items are handed them through this
        // pointer instead.
        held.posts = &posts;
        f.stageHooks.install(held);
        f.stageHooks.install(stations);
    }
    // Also serves for a pet already on the floor: it is placed at `x` and given its note again.
    PetActor& holding(int n, double x) {
        PetActor& pet = f.place(n, "floor-1", x);
        held.setHeld(pet.pet.id, HeldProp{.kind = HeldProp::Kind::note, .title = "Milk", .tag = "Milk"});
        return pet;
    }
    // Gives pet `n` its post where it stands.
    double postAt(int n, double x) {
        // Returns the post that was recorded, which may differ from `x` when another post is near
        // or the floor ends. Looking it up with `at` fails if no post was recorded, rather than
        // making up a zero.
        PetActor& pet = holding(n, x);
        EXPECT_TRUE(posts.holdPost(pet));
        return posts.posts().at(pet.pet.id);
    }
};

TEST(HeldPosts, ANewPostKeepsClearOfTheOthersOutwardFromThePet) {
    struct Case {
        std::vector<double> others;
        double x, expected;
    };
    // Spots are tried 1.5 pet sizes (96 points) apart, left before right: with 500 taken comes
    // 404, then 596, then 308. A post blocks anything nearer than 1.3 sizes, 83.2 points, so one
    // at 583.2 leaves 500 free.
    const Case cases[] = {
        {{}, 500, 500},
        {{}, 10, 8 + 0.8 * s},                     // kept inside the floor's end, at x 8
        {{500}, 500, 500 - 1.5 * s},               // left of the one in the way
        {{500, 404}, 500, 500 + 1.5 * s},          // then right
        {{500, 404, 596}, 500, 500 - 3 * s},
        {{500 + 1.3 * s}, 500, 500},               // just over 1.3 pet sizes away is room enough
    };
    for (const Case& c : cases) {
        Posts p;
        // The numbers start at 2 because pet 1 is the one under test. The other posts are 96
        // points apart, enough that they are not pushed aside themselves and land where the table
        // says.
        for (std::size_t i = 0; i < c.others.size(); ++i) p.postAt(int(i) + 2, c.others[i]);
        const PetActor& pet = p.holding(1, c.x);
        EXPECT_NEAR(p.posts.choosePost(pet, p.f.surface("floor-1")), c.expected, 1e-9) << c.x;
    }
}

TEST(HeldPosts, PetsAtTheirPostsKeepTheirNameTagsApart) {
    Posts p;
    const std::string name = "Quarterly figures, final version.pdf";
    const auto holdingLong = [&](int n, double x) -> PetActor& {
        PetActor& pet = p.f.place(n, "floor-1", x);
        p.held.setHeld(pet.pet.id, HeldProp{.kind = HeldProp::Kind::note, .title = name, .tag = name});
        return pet;
    };
    PetActor& first = holdingLong(1, 500);
    // The spacing is 89.6 points, above the 83.2 that posts need, so the second pet is not moved
    // to another post and its tag alone has to give way.
    PetActor& second = holdingLong(2, 500 + 1.4 * s); // room enough for the pets, not for the tags
    ASSERT_TRUE(p.posts.holdPost(first));
    ASSERT_TRUE(p.posts.holdPost(second));
    // About 13 seconds, time for both pets to settle and for their tags to find their places.
    for (int i = 0; i < 400; ++i) {
        p.f.clock.advance(1.0 / 30);
        p.f.world.tick();
    }
    const auto a = p.held.heldTagFrame(first), b = p.held.heldTagFrame(second);
    ASSERT_TRUE(a && b);
    // Without this the next check could pass merely because the tags were short.
    EXPECT_GT(a->width(), 1.4 * s) << "a tag wider than the pets' spacing";
    EXPECT_FALSE(a->intersects(*b)) << "tags at " << a->x() << " and " << b->x();
}

TEST(HeldPosts, WithNoRoomOrANarrowFloorPetsShareASpot) {
    Posts p;
    // Posts every 1.5 pet sizes from 116 to 1844: none of the ten spots tried is clear.
    for (int i = 0; i < 19; ++i) p.postAt(i + 2, 116 + i * 1.5 * s);
    // 980 is itself one of the taken posts (116 plus nine times 96), so each step of 96 to either
    // side meets another. With nothing clear the pet keeps its own x.
    const PetActor& pet = p.holding(1, 980);
    EXPECT_NEAR(p.posts.choosePost(pet, p.f.surface("floor-1")), 980, 1e-9);

    // A copy, so the world's own floor keeps its width. Margins of 51.2 points from both ends
    // leave the single spot 151.2, which is used although the post at 116 is well within 83.2
    // points of it.
    Surface narrow = p.f.surface("floor-1");
    narrow.minX = 100;
    narrow.maxX = 100 + 1.6 * s;
    EXPECT_NEAR(p.posts.choosePost(pet, narrow), 100 + 0.8 * s, 1e-9);
}

TEST(HeldPosts, AtItsPostAPetMostlySitsAndSometimesShuffles) {
    struct Case {
        brain::ActivityLevel activity;
        std::deque<double> draws; // the pause, sit or shuffle, then how long or how far
        double pause;
        std::optional<double> sits, shufflesTo;
    };
    // A draw of 0 gives the shortest time and 1 the longest: the pause is 5 seconds at the low end
    // for a normal pet, 20 at the high end for a calm one, and 3 to 6 for a lively one. A second
    // draw of 0.79 still sits and 0.9 shuffles. The third sets the length of the sit, or a shuffle
    // from one pet size left of the post to one right.
    const Case cases[] = {
        {brain::ActivityLevel::normal, {0, 0.5, 0}, 5, 6, {}},
        {brain::ActivityLevel::calm, {1, 0.79, 1}, 20, 14, {}},
        {brain::ActivityLevel::lively, {0, 0.9, 1}, 3, {}, 500 + s},
        {brain::ActivityLevel::lively, {1, 0.9, 0}, 6, {}, 500 - s},
    };
    for (const Case& c : cases) {
        Posts p;
        test::change(p.f.stage, &StageSettings::activity, c.activity);
        const double post = p.postAt(1, 500);
        // The pet stands at 628, yet the shuffles are measured from the post at 500, so repeated
        // shuffles cannot carry it off along the floor.
        PetActor& pet = p.f.place(1, "floor-1", 500 + 2 * s); // still at the post
        // Set after the post was taken, since taking it may use draws too; the first number here
        // must go to the pause.
        p.f.random.draws = c.draws;
        ASSERT_TRUE(p.posts.holdPost(pet));
        EXPECT_EQ(p.posts.posts().at(pet.pet.id), post) << "the post is kept";
        EXPECT_NEAR(pet.nextBehavior.since(p.f.clock.now()), c.pause, 1e-5);
        if (c.sits) {
            const auto* sitting = std::get_if<mode::Sitting>(&pet.mode);
            ASSERT_NE(sitting, nullptr);
            EXPECT_NEAR(sitting->until.since(p.f.clock.now()), *c.sits, 1e-5);
            EXPECT_EQ(pet.pose(), core::Pose::sit);
        } else {
            const auto* walking = std::get_if<mode::Walking>(&pet.mode);
            ASSERT_NE(walking, nullptr);
            EXPECT_NEAR(walking->targetX, *c.shufflesTo, 1e-5);
        }
    }
}

TEST(HeldPosts, APetAwayFromItsPostWalksBackAndSitsOnArrival) {
    Posts p;
    p.postAt(1, 500);
    // 2.3 pet sizes is just beyond the 2 that still counted as being at the post above.
    PetActor& pet = p.f.place(1, "floor-1", 500 + 2.3 * s);
    ASSERT_TRUE(p.posts.holdPost(pet));
    const auto* walking = std::get_if<mode::Walking>(&pet.mode);
    ASSERT_NE(walking, nullptr);
    EXPECT_NEAR(walking->targetX, 500, 1e-9);
    for (int i = 0; i < 400 && std::holds_alternative<mode::Walking>(pet.mode); ++i) {
        p.f.clock.advance(1.0 / 30);
        p.f.world.tick();
    }
    const auto* sitting = std::get_if<mode::Sitting>(&pet.mode);
    ASSERT_NE(sitting, nullptr);
    EXPECT_NEAR(pet.position.x(), 500, 1);
    EXPECT_GT(sitting->until.since(p.f.clock.now()), 7);
}

TEST(HeldPosts, OnlyASettledPetThatHoldsOrSitsUpTakesAPost) {
    Posts p;
    PetActor& idle = p.f.place(1, "floor-1", 500);
    EXPECT_FALSE(p.posts.holdPost(idle)) << "holding nothing";

    PetActor& falling = p.holding(2, 800);
    // A refusal must leave nothing behind, hence the look into the recorded posts as well as the
    // result.
    falling.mode = mode::Falling{};
    EXPECT_FALSE(p.posts.holdPost(falling));
    EXPECT_FALSE(p.posts.posts().contains(falling.pet.id));
    falling.mode = mode::Looking{p.f.clock.now().adding(2)};
    EXPECT_TRUE(p.posts.holdPost(falling));

    p.stations.setSittingUp(idle.pet.id, true);
    EXPECT_TRUE(p.posts.holdPost(idle)) << "sitting up with nothing held";
}

TEST(HeldPosts, APostIsForgottenWhenThePetLetsGoOrStopsSittingUp) {
    Posts p;
    const PetActor& holder = p.holding(1, 500);
    p.postAt(1, 500);
    p.held.setHeld(holder.pet.id, std::nullopt);
    EXPECT_FALSE(p.posts.posts().contains(holder.pet.id));

    PetActor& sitter = p.f.place(2, "floor-1", 500);
    p.stations.setSittingUp(sitter.pet.id, true);
    // Starts `holdPost` from a settled mode, whatever mode sitting up has left the pet in.
    sitter.mode = mode::Idle{};
    ASSERT_TRUE(p.posts.holdPost(sitter));
    p.stations.setSittingUp(sitter.pet.id, false);
    const PetActor& next = p.holding(3, 500);
    // Shows the release from outside: had the sitter's post at 500 been kept, the answer would be
    // 404.
    EXPECT_NEAR(p.posts.choosePost(next, p.f.surface("floor-1")), 500, 1e-9);
}

TEST(HeldPosts, AHoldingPetIsNotAskedForABehaviour) {
    Posts p;
    PetActor& pet = p.holding(1, 500);
    // An action is ready to be handed out, so an empty `asked` means the question was not put at
    // all, not that there was no reply.
    p.f.app.next = brain::action::LookAtPointer{};
    p.f.world.chooseBehavior(pet);
    EXPECT_TRUE(p.f.app.asked.empty());
    EXPECT_TRUE(p.posts.posts().contains(pet.pet.id));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
