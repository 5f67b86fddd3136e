#include "stage/hooks/StageMoments.hpp"
#include "stage/reactions/ReactionsFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::ReactionsFixture;
using test::samplePet;

std::size_t marks(const PetActor& actor) {
    return std::ranges::count_if(actor.sprite->children(), [](const auto& c) { return c->name() == "noteWaiting"; });
}

// Marking twice leaves one mark, on the side the pet faces then; it is kept out of replays, and
// clearing is harmless for a pet with no mark or not on the stage.
struct KeptOut final : StageMoments {
    std::vector<std::uint64_t> nodes;
    void keepOutOfReplays(const std::shared_ptr<scene::Node>& node) override { nodes.push_back(node->id()); }
};

TEST(NoteWaiting, OneMarkAtATimeOnTheSideThePetFaces) {
    ReactionsFixture f;
    KeptOut kept;
    f.stageHooks.install(kept);
    const double b = f.stage.pointSize();
    const core::Uuid pet = samplePet(1).id;
    f.reactions.showNoteWaiting(pet);
    f.pet().facingLeft = true;
    f.reactions.showNoteWaiting(pet);
    ASSERT_EQ(marks(f.pet()), 1u);
    const auto mark = f.pet().sprite->childNamed("noteWaiting");
    EXPECT_DOUBLE_EQ(mark->position().x(), -0.32 * b);
    EXPECT_TRUE(mark->hasActions());
    EXPECT_NE(std::ranges::find(kept.nodes, mark->id()), kept.nodes.end());
    f.reactions.clearNoteWaiting(pet);
    f.reactions.clearNoteWaiting(pet);
    f.reactions.clearNoteWaiting(samplePet(6).id);
    EXPECT_EQ(marks(f.pet()), 0u);

    f.pet().hidden = true;
    f.reactions.showNoteWaiting(pet);
    EXPECT_EQ(marks(f.pet()), 0u);
}

TEST(NoteWaiting, WithLessMotionTheMarkStandsStill) {
    ReactionsFixture f;
    f.stage.reduceMotion = true;
    f.reactions.showNoteWaiting(samplePet(1).id);
    const auto mark = f.pet().sprite->childNamed("noteWaiting");
    ASSERT_TRUE(mark);
    EXPECT_FALSE(mark->hasActions());
    EXPECT_FALSE(mark->children().back()->hasActions()); // the badge
}

struct SendOff : ::testing::Test {
    ReactionsFixture f;
    std::vector<std::string> said;
    std::vector<Hearing> hearings;
    SendOff() {
        hearings.push_back(f.stage.reports.on<report::Speak>([this](const auto& r) { said.push_back(r.line.key); }));
    }
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += ReactionsFixture::frame) {
            f.clock.advance(ReactionsFixture::frame);
            f.stage.scene(1)->advanceActions(ReactionsFixture::frame);
            f.world.tick();
        }
    }
};

// A pet left of the middle leaves by the left edge, stays away 4 s and comes back 2 pet sizes in.
TEST_F(SendOff, APetRunsOffTheNearerEdgeAndWalksBackIn) {
    const double b = f.stage.pointSize();
    f.place(1, "floor-1", 300);
    f.reactions.sendOff(samplePet(1).id);
    EXPECT_EQ(said, std::vector<std::string>{"nearby.send"});
    for (int i = 0; i < 200 && !std::holds_alternative<mode::Scripted>(f.pet().mode); ++i) run(0.05);
    ASSERT_TRUE(std::holds_alternative<mode::Scripted>(f.pet().mode));
    EXPECT_NEAR(f.pet().position.x(), -b, 2);
    run(0.3);
    EXPECT_NEAR(f.pet().sprite->alpha(), 0, 1e-9);
    f.clock.advance(3.6); // away 4 s in all
    EXPECT_TRUE(std::holds_alternative<mode::Scripted>(f.pet().mode));
    f.clock.advance(0.2);
    const auto* back = std::get_if<mode::Walking>(&f.pet().mode);
    ASSERT_TRUE(back);
    EXPECT_DOUBLE_EQ(back->targetX, 2 * b); // exit x + 3 pet sizes
    EXPECT_EQ(f.pet().sprite->alpha(), 1);
}

// From the middle it leaves by the right edge, off the end of the floor, while the stage keeps
// looking at the windows under its pets.
TEST_F(SendOff, APetInTheMiddleLeavesByTheRightEdgeAndComesBack) {
    const double b = f.stage.pointSize();
    const QRectF frame = f.stage.displays().front().frame;
    f.place(1, "floor-1", frame.center().x());
    f.reactions.sendOff(samplePet(1).id);
    for (int i = 0; i < 400 && !std::holds_alternative<mode::Scripted>(f.pet().mode); ++i) {
        run(ReactionsFixture::frame);
        f.stage.pollSurfaces();
    }
    ASSERT_TRUE(std::holds_alternative<mode::Scripted>(f.pet().mode));
    EXPECT_NEAR(f.pet().position.x(), frame.right() + b, 2);
    f.clock.advance(4);
    const auto* back = std::get_if<mode::Walking>(&f.pet().mode);
    ASSERT_TRUE(back);
    EXPECT_DOUBLE_EQ(back->targetX, frame.right() - 2 * b); // exit x - 3 pet sizes
}

TEST_F(SendOff, ABusyPetIsNotSentOffAndSaysNothing) {
    for (const auto& busy : std::vector<std::function<void(PetActor&)>>{
             [](PetActor& a) { a.isHolding = true; }, [](PetActor& a) { a.isStationed = true; },
             [](PetActor& a) { a.mode = mode::Scripted{}; }, [](PetActor& a) { a.surfaceID.reset(); }}) {
        f.place(1, "floor-1", 300);
        busy(f.pet());
        f.reactions.sendOff(samplePet(1).id);
        EXPECT_TRUE(said.empty());
        f.pet().isHolding = f.pet().isStationed = false;
    }
}

struct Reported : SendOff {
    std::vector<audio::SoundEffect> sounds() const { return f.app.sounds; }
    std::shared_ptr<scene::Node> envelope() const {
        for (const auto& node : f.stage.scene(1)->effects().children())
            if (node->zPosition() == 120) return node;
        return nullptr;
    }
};

// The sent report's envelope is stamped, folds into a plane and flies off the farther side; the
// pet is let go at 2.2 s while the plane still flies, and a running reaction ends first.
TEST_F(Reported, TheEnvelopeIsStampedAndFliesOffAsAPaperPlane) {
    f.reactions.startReaction(samplePet(1).id, ReactionsFixture::look(AlertReaction::cheer), 900);
    f.reactions.reportSent(std::nullopt, "#4F46E5");
    EXPECT_FALSE(f.reactions.reactingPet());
    EXPECT_EQ(said, std::vector<std::string>{"report.sent"});
    EXPECT_EQ(f.app.sounds, std::vector{audio::SoundEffect::thump});
    EXPECT_EQ(f.pet().pose(), core::Pose::clap);
    ASSERT_TRUE(envelope());
    const auto stamp = envelope()->children().back();
    EXPECT_DOUBLE_EQ(stamp->xScale(), 2.4);
    run(0.2);
    EXPECT_DOUBLE_EQ(stamp->xScale(), 1);
    const double startX = envelope()->position().x();
    run(0.8); // folded: the plane alone
    ASSERT_TRUE(envelope());
    EXPECT_EQ(envelope()->children().size(), 1u);
    run(1.25);
    EXPECT_TRUE(std::holds_alternative<mode::Sitting>(f.pet().mode));
    ASSERT_TRUE(envelope());
    EXPECT_GT(envelope()->position().x(), startX); // the pet stands left of the middle: off to the right
    run(1.4);
    EXPECT_FALSE(envelope());
}

TEST_F(Reported, AHiddenPetOrStageShowsNothingButTheReactionStillEnds) {
    f.reactions.startReaction(samplePet(1).id, ReactionsFixture::look(AlertReaction::cheer), 900);
    f.pet().hidden = true;
    f.reactions.reportSent(samplePet(1).id, "#4F46E5"); // a hidden pet is not swapped for another
    EXPECT_FALSE(f.reactions.reactingPet());
    EXPECT_FALSE(envelope());
    EXPECT_TRUE(said.empty());
}

TEST_F(Reported, WithLessMotionTheStampIsDownAndTheEnvelopeJustFades) {
    f.stage.reduceMotion = true;
    f.reactions.reportSent(samplePet(1).id, "#4F46E5");
    ASSERT_TRUE(envelope());
    EXPECT_EQ(envelope()->children().back()->alpha(), 1);
    const QPointF at = envelope()->position();
    run(2.0);
    EXPECT_EQ(envelope()->position(), at);
    EXPECT_TRUE(std::holds_alternative<mode::Scripted>(f.pet().mode));
    run(0.85);
    EXPECT_FALSE(envelope());
    EXPECT_TRUE(std::holds_alternative<mode::Sitting>(f.pet().mode));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
