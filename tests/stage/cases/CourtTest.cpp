/*
 * Checks the court scene by playing a three-step script over the world's pets and reading the
 * bench, the actors and the running surprise after set stretches of time. Opening the court sends
 * the judge and the watchers walking while the run waits for their arrival. Once the judge is in
 * place the court counts as open, and a short delay later the run goes on to the gavel, which sets
 * a wait of its own. The tests therefore step the clock before they look. The bench's height and
 * build are checked without a script.
 */
#include "stage/cases/court/StageCourt.hpp"

#include "CasesFixture.hpp"
#include "render/pet/PetArtwork.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/fixtures/SettingChange.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using Action = content::SurpriseStep::Action;
using test::CasesWorld;
using test::pet;

constexpr double P = 64;

content::SurpriseDefinition court() {
    return CasesWorld::script("case.sent.court", {{.actor = "j", .action = Action::courtOpen, .target = "b"},
                                                  {.actor = "j", .action = Action::gavel},
                                                  {.action = Action::wait, .seconds = 30}},
                              60);
}

// Pet 3 judges pet 0, moved to the far left of the floor; pets 1 and 2 are its watchers.
struct CourtWorld : CasesWorld {
    brain::SurpriseInstance played;

    // Just 60 points lie between x 100 and the leftmost place a pet may stand, 8 + 32 = 40, so the
    // watchers' places at 1.3 P and 2.25 P to the left both fall outside and are clamped.
    CourtWorld() { place(0, "floor-1", 100); }
    const StageCourt& bench() const { return cases->court(); }
    const SurpriseRun& running() const { return *surprises->run(); }
    void open(std::map<std::string, core::Uuid> watchers = {{"w1", pet(1)}, {"w2", pet(2)}}) {
        // Merging keeps keys already present, so a caller that passes its own "j" or "b" replaces
        // the default judge or accused.
        watchers.merge(std::map<std::string, core::Uuid>{{"j", pet(3)}, {"b", pet(0)}});
        played = play(court(), watchers);
    }
    double x(int n) const { return stage.actor(pet(n))->position.x(); }
};

TEST(Court, TheBenchIsNoTallerThanTheCatalogAllowsForThePetSize) {
    CasesWorld w;
    const std::vector<std::pair<PetSize, double>> sizes{{PetSize::small, 20}, {PetSize::medium, 27}, {PetSize::large, 34}};
    for (const auto& [size, most] : sizes) {
        test::change(w.stage, &StageSettings::petSize, size);
        for (const core::Kind kind : {core::Kind::cat, core::Kind::frog, core::Kind::panda, core::Kind::owl}) {
            const double head = render::PetArtwork::headTopHeight(kind, points(size));
            // The bench takes 0.4 of the head's height until the cap for the size cuts it: at
            // medium, a head top at 60 points gives 24, while one at 80 gives 27 instead of 32.
            EXPECT_EQ(w.cases->court().benchHeight(kind), std::min(0.4 * head, most))
                << core::enumId(size) << " " << core::enumId(kind);
        }
    }
}

TEST(Court, TheBenchIsBuiltFromItsBoardsWithTheGavelOverTheBlock) {
    const BenchRig bench(27, P, false);
    EXPECT_EQ(bench.root()->name(), "benchRig");
    EXPECT_EQ(bench.root()->zPosition(), 6);
    EXPECT_EQ(bench.root()->children().size(), 7u) << "front, two panels, plate, top, block, gavel";
    EXPECT_EQ(bench.block()->position(), QPointF(0.21 * P, 27 + 0.07 * P));
    EXPECT_EQ(bench.gavel()->position(), QPointF(-0.13 * P, 27 + 0.17 * P));
    EXPECT_EQ(bench.gavel()->zPosition(), 0.3);
    // Children are indexed in build order, so the top board is the fifth; the reference cast
    // throws if that node is no shape.
    const auto& top = dynamic_cast<const scene::ShapeNode&>(*bench.root()->children()[4]);
    // With y growing upward, Qt's top() is the smallest y and so the board's lower edge.
    EXPECT_EQ(top.path().boundingRect().top(), 27) << "the top board lies at the bench's height";
    EXPECT_EQ(top.path().boundingRect().width(), 1.5 * P + 8);
}

TEST(Court, TheJudgeSitsBesideTheAccusedWithTheWatchersOnTheOtherSide) {
    CourtWorld w;
    w.open();
    w.run(0.1);
    ASSERT_NE(w.bench().scene(), nullptr);
    EXPECT_EQ(w.reader.announced.back().first, "Court is in session. Pet 3 presides.");
    const double height = w.bench().benchHeight(core::Kind::cat);
    EXPECT_LE(height, 27);
    EXPECT_EQ(w.events.back(),
              "court opens: judge cat, bench " + std::to_string(static_cast<int>(height)) + " pt, audience 2");
    EXPECT_TRUE(w.running().waitingForArrival);
    EXPECT_FALSE(w.bench().debugCourtOpen());
    EXPECT_EQ(w.bench().debugAudience(), (std::vector{pet(1), pet(2)}));
    w.run(4);
    // For the judge this is 100 + 121.6 = 221.6. The second watcher's 2.25 P to the left would be
    // -44, so it ends at 40 like the first.
    EXPECT_NEAR(w.x(3), 100 + 1.9 * P, 1) << "toward the floor's middle";
    EXPECT_NEAR(w.x(1), 8 + 0.5 * P, 1) << "1.3 P to the left, clamped inside the floor";
    EXPECT_NEAR(w.x(2), 8 + 0.5 * P, 1);
    EXPECT_TRUE(w.stage.actor(pet(3))->facingLeft) << "the judge faces the accused";
    EXPECT_FALSE(w.stage.actor(pet(0))->facingLeft) << "and the accused the judge";
    ASSERT_TRUE(w.bench().debugCourtOpen());
    EXPECT_EQ(w.bench().scene()->bench->root()->parent(), w.stage.actor(pet(3))->sprite.get());
    EXPECT_EQ(w.bench().debugCourtCenter(), (SceneCenter{w.x(3), w.stage.actor(pet(3))->position.y() + P, 1}));
}

TEST(Court, TheHearingGoesOnJustAfterTheJudgeIsInPlaceAndTheGavelStrikes) {
    for (const bool reduced : {false, true}) {
        CourtWorld w;
        w.stage.reduceMotion = reduced;
        w.open();
        double waited = 0;
        // Small steps pin the opening to within 0.05 s, which the narrow delays checked next
        // depend on; the 12 s bound ends the loop if the court never opens.
        for (; waited < 12 && !w.bench().debugCourtOpen(); waited += 0.05) w.run(0.05);
        ASSERT_TRUE(w.bench().debugCourtOpen()) << reduced;
        EXPECT_LT(waited, 3);
        EXPECT_TRUE(w.running().waitingForArrival);
        w.run(reduced ? 0.15 : 0.55);
        EXPECT_TRUE(w.running().waitingForArrival) << reduced;
        w.run(0.1);
        EXPECT_FALSE(w.running().waitingForArrival) << reduced;
        w.run(0.1);
        const auto& bench = *w.bench().scene()->bench;
        EXPECT_EQ(bench.gavel()->hasAction(BenchRig::bangKey), !reduced);
        EXPECT_EQ(std::ranges::count(w.app.sounds, audio::SoundEffect::thump), 1);
        ASSERT_TRUE(w.running().waitUntil);
        // The gavel fell up to 0.1 s ago, so about that much is used up of its wait of 1 s, or 0.6
        // s with reduced motion.
        EXPECT_NEAR(w.running().waitUntil->since(w.clock.now()), reduced ? 0.6 - 0.1 : 1.0 - 0.1, 0.06) << reduced;
        for (const int watcher : {1, 2})
            EXPECT_EQ(w.stage.actor(pet(watcher))->sprite->hasAction(StageCourt::startKey), !reduced) << watcher;
    }
}

TEST(Court, OnlyWatchersOnTheStageAndTheAccusedsDisplayJoinTheAudience) {
    CourtWorld w;
    w.stage.actor(pet(1))->hidden = true;
    w.open({{"w1", pet(1)}, {"w2", pet(2)}});
    w.run(0.1);
    EXPECT_EQ(w.bench().debugAudience(), std::vector{pet(2)});
    w.run(4);
    EXPECT_NEAR(w.x(2), std::max(100 - 2.25 * P, 8 + 0.5 * P), 1) << "the second place, though alone";
}

TEST(Court, TheBenchHidesWhileTheJudgeWalksAndTheCourtClosesWithItsSurprise) {
    CourtWorld w;
    w.open();
    w.run(4);
    ASSERT_TRUE(w.bench().debugCourtOpen());
    // Kept as a handle of its own, since the scene is gone by the time the node's parent is
    // checked.
    const auto root = w.bench().scene()->bench->root();
    w.world.walk(*w.stage.actor(pet(3)), 900, 100);
    w.run(0.1);
    EXPECT_TRUE(root->hidden());
    w.run(9);
    EXPECT_FALSE(root->hidden()) << "shown again once it stands";
    w.surprises->finishSurprise();
    EXPECT_EQ(w.bench().scene(), nullptr);
    EXPECT_EQ(root->parent(), nullptr);
}

TEST(Court, AGavelWithoutTheCourtsJudgeDoesNothing) {
    CourtWorld w;
    w.open();
    w.run(4);
    SurpriseRun& run = *w.surprises->heldRun().lock();
    // Cleared first, so that a wait set by the wrong pet's gavel would show.
    run.waitUntil.reset();
    w.cases->court().bangGavel(*w.stage.actor(pet(1)), run);
    EXPECT_FALSE(run.waitUntil);
    EXPECT_EQ(std::ranges::count(w.app.sounds, audio::SoundEffect::thump), 1) << "only the scene's own gavel";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
