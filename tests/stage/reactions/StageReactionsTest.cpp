#include "stage/reactions/AlertProps.hpp"
#include "stage/reactions/ReactionsFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::ReactionsFixture;
using test::samplePet;

bool anyActions(const std::vector<std::shared_ptr<scene::Node>>& nodes) {
    return std::ranges::any_of(nodes, [](const auto& node) { return node->hasActions(); });
}

TEST(AlertReactions, APetBusyInTheAirOrInHandDoesNotReactButTheRunningReactionStillEnds) {
    struct Case {
        const char* name;
        ActorMode mode;
        bool reacts;
    };
    const core::Date now = core::Date::fromSeconds(1'800'000'000);
    const std::vector<Case> cases{
        {"falling", mode::Falling{}, false},
        {"dragged", mode::Dragged{}, false},
        {"hopping", mode::Hopping{}, false},
        {"climbing", mode::Climbing{}, false},
        {"walking", mode::Walking{900, 40}, true},
        {"napping", mode::Napping{now.adding(60)}, true},
        {"teetering", mode::Teetering{now.adding(5), 1, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReactionsFixture f;
        PetActor& other = f.place(2, "floor-1", 1200);
        f.reactions.startReaction(other.pet.id, ReactionsFixture::look(AlertReaction::sip), 1400);
        f.pet().mode = c.mode;
        f.reactions.startReaction(f.pet().pet.id, ReactionsFixture::look(AlertReaction::umbrella), 900);
        EXPECT_EQ(f.reactions.reactingPet(), c.reacts ? std::optional(f.pet().pet.id) : std::nullopt);
        EXPECT_TRUE(std::holds_alternative<mode::Sitting>(other.mode)); // the first one ended either way
        EXPECT_EQ(std::holds_alternative<mode::Scripted>(f.pet().mode), c.reacts);
    }
}

// The pet turns toward the card; the sign goes on the side it does not face, and what it holds on
// the side it does, whichever that is.
TEST(AlertReactions, ThePetFacesTheCardAndHoldsItsSignOnTheOtherSide) {
    for (const double cardMidX : {1000.0, 200.0}) {
        SCOPED_TRACE(cardMidX);
        ReactionsFixture f;
        const double s = f.stage.pointSize();
        f.reactions.startReaction(f.pet().pet.id, ReactionsFixture::look(AlertReaction::sip, "Drink up"), cardMidX);
        const double facing = cardMidX < 600 ? -1 : 1;
        EXPECT_EQ(f.pet().facingLeft, facing < 0);
        ASSERT_TRUE(f.reactions.reaction());
        const auto& props = f.reactions.reaction()->props; // sign, cup, in the order placed
        ASSERT_GE(props.size(), 2u);
        EXPECT_LT(props[0]->position().x() * facing, -0.3 * s);
        EXPECT_DOUBLE_EQ(props[0]->position().y(), 0.55 * s);
        EXPECT_DOUBLE_EQ(props[1]->position().x(), 0.32 * facing * s);
        f.play(2.2); // the cup tips toward the mouth: away from the way the pet faces
        EXPECT_NEAR(props[1]->rotation(), -0.5 * facing, 0.02);
    }
}

// Stopping one reaction for another fades the first one's props over 0.2 s, lets that pet sit
// for 2 s and frees its zone.
TEST(AlertReactions, ASecondStartEndsTheFirstPetsReactionAndSitsItDown) {
    ReactionsFixture f;
    PetActor& first = f.pet();
    PetActor& second = f.place(2, "floor-1", 1200);
    f.reactions.startReaction(first.pet.id, ReactionsFixture::look(AlertReaction::chargeUp, "Charge"), 900);
    const auto props = f.reactions.reaction()->props;
    ASSERT_EQ(props.size(), 4u); // sign, plug, meter, step
    ASSERT_EQ(f.world.clearZones().size(), 1u);

    f.reactions.startReaction(second.pet.id, ReactionsFixture::look(AlertReaction::present), 1500);
    EXPECT_EQ(f.reactions.reactingPet(), second.pet.id);
    EXPECT_EQ(first.mode, ActorMode(mode::Sitting{f.clock.now().adding(2)}));
    EXPECT_EQ(first.pose(), core::Pose::sit);
    EXPECT_FALSE(first.emote);
    ASSERT_EQ(f.world.clearZones().size(), 1u); // the second pet's own
    f.play(0.1);
    EXPECT_TRUE(std::ranges::all_of(props, [](const auto& p) { return p->parent() != nullptr; }));
    f.play(0.2);
    EXPECT_TRUE(std::ranges::none_of(props, [](const auto& p) { return p->parent() != nullptr; }));
}

TEST(AlertReactions, StoppingADraggedPetLeavesItInTheHand) {
    ReactionsFixture f;
    f.reactions.startReaction(f.pet().pet.id, ReactionsFixture::look(AlertReaction::squeeze), 900);
    f.pet().mode = mode::Dragged{};
    f.reactions.stopReaction();
    EXPECT_EQ(f.pet().mode, ActorMode(mode::Dragged{}));
    EXPECT_FALSE(f.reactions.reactingPet());
}

// Half a minute on, a built-in reaction stands still: nothing of it runs any more, yet the pet
// keeps its props, mood and pose until the card closes.
TEST(AlertReactions, ABuiltInReactionStandsStillAfterThirtySecondsAndKeepsItsProps) {
    ReactionsFixture f;
    f.reactions.startReaction(f.pet().pet.id, ReactionsFixture::look(AlertReaction::reportDue, "Due"), 900);
    const auto props = f.reactions.reaction()->props;
    f.play(29.9);
    EXPECT_TRUE(anyActions(props));
    EXPECT_TRUE(f.pet().sprite->hasActions() || anyActions(props));
    f.play(0.2);
    EXPECT_FALSE(anyActions(props));
    EXPECT_FALSE(f.pet().sprite->hasAction("reaction"));
    for (const auto& prop : props) {
        EXPECT_NE(prop->parent(), nullptr);
        EXPECT_EQ(prop->rotation(), 0);
    }
    EXPECT_EQ(f.pet().displayMood(f.clock.now()), core::Mood::sus);
    f.play(10); // whatever bits were in flight have landed: nothing is left to move
    EXPECT_EQ(f.effects(), 0u);
    EXPECT_FALSE(f.pet().sprite->hasActions());
}

// A reaction the same pet starts again (a new card) gets its own half minute: the timer of the
// earlier one does not cut it short.
TEST(AlertReactions, ANewReactionOfTheSamePetIsNotFrozenByTheOldTimer) {
    ReactionsFixture f;
    const core::Uuid pet = f.pet().pet.id;
    f.reactions.startReaction(pet, ReactionsFixture::look(AlertReaction::shiver), 900);
    f.play(10);
    f.reactions.startReaction(pet, ReactionsFixture::look(AlertReaction::shiver), 900);
    f.play(20.5); // the first start's 30 s
    EXPECT_TRUE(f.pet().sprite->hasAction("reaction"));
    f.play(10);
    EXPECT_FALSE(f.pet().sprite->hasAction("reaction"));
}

TEST(AlertReactions, WithReducedMotionPropsStandStillAndNothingRepeats) {
    struct Case {
        AlertReaction reaction;
        core::Pose pose;
        std::size_t props;
    };
    for (const Case& c : {Case{AlertReaction::umbrella, core::Pose::sit, 1}, Case{AlertReaction::deliverBox, core::Pose::sit, 1},
                          Case{AlertReaction::yawn, core::Pose::sleep, 0}, Case{AlertReaction::packBag, core::Pose::sit, 1}}) {
        SCOPED_TRACE(core::enumId(c.reaction));
        ReactionsFixture f;
        f.stage.reduceMotion = true;
        f.reactions.startReaction(f.pet().pet.id, ReactionsFixture::look(c.reaction, "Hi"), 900);
        const auto props = f.reactions.reaction()->props;
        ASSERT_EQ(props.size(), c.props + 1); // and the sign
        EXPECT_FALSE(anyActions(props));
        EXPECT_FALSE(f.pet().sprite->hasActions());
        for (const auto& prop : props) EXPECT_EQ(prop->xScale(), 1);
        f.play(5);
        EXPECT_EQ(f.pet().pose(), c.pose);
        EXPECT_EQ(f.held().size(), props.size()); // no rain, no clothes flying in
        f.reactions.stopReaction(); // gone at once
        f.stage.scene(1)->advanceActions(0.001);
        EXPECT_TRUE(f.held().empty());
    }
}

// The steps come one period after the start: the yawning pet wakes at 2.2 s and dozes off again
// with a "z" at 4.4 s; the stretching pet drops out of its stretch at 1.6 s.
TEST(AlertReactions, RepeatingStepsComeOnePeriodAfterTheStart) {
    ReactionsFixture f;
    f.reactions.startReaction(f.pet().pet.id, ReactionsFixture::look(AlertReaction::yawn), 900);
    EXPECT_EQ(f.pet().pose(), core::Pose::sleep);
    f.play(2.15);
    EXPECT_EQ(f.pet().pose(), core::Pose::sleep);
    f.play(0.1);
    EXPECT_EQ(f.pet().pose(), core::Pose::sit);
    EXPECT_EQ(f.effects(), 0u);
    f.play(2.2);
    EXPECT_EQ(f.pet().pose(), core::Pose::sleep);
    EXPECT_EQ(f.effects(), 1u); // the "z"

    ReactionsFixture g;
    g.reactions.startReaction(g.pet().pet.id, ReactionsFixture::look(AlertReaction::stretch), 900);
    EXPECT_EQ(g.pet().pose(), core::Pose::stretch);
    g.play(1.65);
    EXPECT_EQ(g.pet().pose(), core::Pose::sit);
}

// The guard turns toward the card and at once away from it; a packing pet's clothes land in the
// case, on the side it faces.
TEST(AlertReactions, StandGuardFacesAwayAndPackBagFillsTheCaseItFaces) {
    ReactionsFixture f;
    f.reactions.startReaction(f.pet().pet.id, ReactionsFixture::look(AlertReaction::standGuard), 900);
    EXPECT_TRUE(f.pet().facingLeft);
    EXPECT_TRUE(f.pet().sprite->facingLeft());

    ReactionsFixture g;
    const double s = g.stage.pointSize();
    g.reactions.startReaction(g.pet().pet.id, ReactionsFixture::look(AlertReaction::packBag), 900);
    g.play(1.55);
    const auto pieces = std::ranges::count_if(g.pet().sprite->children(), [](const auto& c) { return c->name().empty(); });
    ASSERT_EQ(pieces, 1);
    g.play(0.45);
    for (const auto& child : g.pet().sprite->children())
        if (child->name().empty()) {
            EXPECT_NEAR(child->position().x(), 0.62 * s, 0.5);
            EXPECT_NEAR(child->position().y(), 0.35 * s, 0.5);
        }
}

// A look built on a content motion plays it instead of a choreography, with the sign, and is never
// frozen: the motion runs out by itself.
TEST(AlertReactions, AContentMotionPlaysWithTheSignAndIsNotFrozen) {
    ReactionsFixture f;
    content::Motion motion;
    motion.id = "wave";
    motion.duration = 1;
    motion.tracks.props = std::vector<content::Motion::PropKey>{{.t = 0, .prop = "cup", .at = "hand"}};
    AlertLook look{AlertReaction::present, "Look", "#12A594", motion};
    f.reactions.startReaction(f.pet().pet.id, look, 900);
    ASSERT_TRUE(f.reactions.reaction());
    EXPECT_EQ(f.reactions.reaction()->kind, AlertReaction::present);
    EXPECT_EQ(f.reactions.reaction()->props.size(), 2u); // the sign, the motion's cup
    EXPECT_TRUE(f.pet().sprite->hasAction("motion"));
    EXPECT_FALSE(f.pet().emote); // a motion sets its own moods
    EXPECT_EQ(f.clock.pendingCalls(), 0u);
    f.reactions.stopReaction();
    EXPECT_FALSE(f.pet().sprite->hasAction("motion"));
}

TEST(AlertReactions, ACarriedBoxIsOneBoxOnTheSideOfTheCard) {
    ReactionsFixture f;
    const double s = f.stage.pointSize();
    f.reactions.carryBox(f.pet(), 200);
    f.reactions.carryBox(f.pet(), 200);
    const auto boxes = std::ranges::count_if(f.pet().sprite->children(), [](const auto& c) { return c->name() == "carriedBox"; });
    EXPECT_EQ(boxes, 1);
    EXPECT_DOUBLE_EQ(f.pet().sprite->childNamed("carriedBox")->position().x(), -0.32 * s);
}

TEST(AlertReactions, AHiddenStageOrPetGetsNoReaction) {
    ReactionsFixture f;
    f.pet().hidden = true;
    f.reactions.startReaction(f.pet().pet.id, ReactionsFixture::look(AlertReaction::cheer), 900);
    EXPECT_FALSE(f.reactions.reactingPet());
    f.reactions.startReaction(samplePet(5).id, ReactionsFixture::look(AlertReaction::cheer), 900); // not on stage
    EXPECT_FALSE(f.reactions.reactingPet());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
