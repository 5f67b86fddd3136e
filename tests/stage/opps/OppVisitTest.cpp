/*
 * Plays whole animal visits on a simulated stage, from arrival to the report left when the animal
 * has gone. A plan goes to oppArrives, the clock is stepped with run or runUntil, and the phase,
 * outcome and lines said are read along the way. The live visit is reached through run(), so those
 * checks come before it ends, while ended keeps what remains afterwards. Each test builds its own
 * fixture, so counts such as one ended visit start from nothing.
 */
#include "OppFixture.hpp"

#include "scene/graph/SpriteNode.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::stage::test {
namespace KOBBLE_TEST_UNIT {

using content::OppKind;
using Phase = OppRun::Phase;

TEST(OppVisit, ASnackThiefWalksInGrabsTheSnackAndGetsAway) {
    OppFixture f;
    ASSERT_TRUE(f.opps.oppArrives(f.plan(OppKind::lion, OppTrick::snack)));
    EXPECT_EQ(f.opps.oppOnScreen(), OppKind::lion);
    // The refused fox must leave no trace either: the list of announcements checked next still
    // holds the lion's alone.
    EXPECT_FALSE(f.opps.oppArrives(f.plan(OppKind::fox, OppTrick::paws))) << "one visitor at a time";
    ASSERT_EQ(f.reader.announced.size(), 1u);
    EXPECT_EQ(f.reader.announced[0], (std::pair<std::string, int>{"The lion turned up. Click it to shoo it away.", 90}));
    EXPECT_TRUE(f.opps.run()->props.front()->parent()) << "the snack waits beside its pet";

    ASSERT_TRUE(f.runUntil(Phase::acting));
    // 1.1 times the pet size of 64 is 70.4, so it halts near 370.4, to the right of the pet. The
    // tolerance of 3 covers a last step that doesn't land exactly there.
    EXPECT_NEAR(f.opps.run()->position.x(), 300 + 1.1 * 64, 3) << "it stops on the side it came from";
    EXPECT_EQ(f.opps.debugOpp(), "lion snack acting");
    f.run(3);
    EXPECT_TRUE(f.said("opp.robbed"));
    // The outcome is settled while the animal is still on the stage. The report in ended comes
    // only once it has left, hence the further 20 seconds.
    EXPECT_EQ(f.opps.run()->outcome, "gotAway");
    f.run(20);
    ASSERT_EQ(f.ended.size(), 1u);
    EXPECT_EQ(f.ended[0].outcome, "gotAway");
    EXPECT_EQ(f.ended[0].victim, f.pet(1));
    EXPECT_FALSE(f.opps.oppRunning());
}

TEST(OppVisit, PawsCrossTheDisplayLeavingPrintsAndEndBoredWithNoVictim) {
    OppFixture f;
    ASSERT_TRUE(f.opps.oppArrives(f.plan(OppKind::fox, OppTrick::paws)));
    const double start = f.opps.run()->position.x();
    f.run(10);
    const double travelled = std::abs(f.opps.run()->position.x() - start);
    const auto& effects = f.stage.scene(1)->effects().children();
    const auto prints = std::ranges::count_if(effects, [](const auto& n) { return n->name() == "oppPaw"; });
    // Without a long walk the two bounds below would prove little. At 1000 points they already ask
    // for 27 to 35 prints.
    EXPECT_GT(travelled, 1000);
    // A print once it is 0.45 of a pet past the last, a frame's travel at most later.
    EXPECT_LE(static_cast<double>(prints), travelled / (0.45 * 64) + 1);
    // The widest gap is 28.8 plus the 7.5 covered in one 0.05 s frame, 36.3 in all. The bound also
    // needs the earliest prints to be still on the scene after 10 seconds.
    EXPECT_GE(static_cast<double>(prints), travelled / (0.45 * 64 + 150 * 0.05) - 1);
    f.run(20);
    ASSERT_EQ(f.ended.size(), 1u);
    EXPECT_EQ(f.ended[0].outcome, "bored");
    EXPECT_FALSE(f.ended[0].victim);
}

TEST(OppVisit, BravePetsStandUpBesideItAndTimidOnesRunToTheFarSide) {
    OppFixture f;
    OppPlan plan = f.plan(OppKind::bull, OppTrick::spot, 4);
    plan.brave = {f.pet(1), f.pet(2)};
    // Pet 2 is in both lists on purpose, so the sets checked at the end show which list decides.
    plan.timid = {f.pet(2), f.pet(3)};
    ASSERT_TRUE(f.opps.oppArrives(plan));
    // The places beside the animal are measured from its picture's width, so a fixed size makes
    // the expected distance exact: 60 plus 32 is 92.
    f.opps.run()->sprite->setSize(QSizeF(120, 84));
    ASSERT_TRUE(f.runUntil(Phase::acting));
    const double x = f.opps.run()->position.x();
    f.run(0.05);
    // Looked at after a single short step, while pet 1 is still on its way. The pointer is null in
    // any other mode and points into the actor's current one, so it is checked first and not kept
    // across a later run.
    const auto* walking = std::get_if<mode::Walking>(&f.actor(1).mode);
    ASSERT_TRUE(walking);
    EXPECT_NEAR(walking->targetX, x - 92, 1e-9) << "half of 120 and half a pet from it";
    f.run(4);
    EXPECT_EQ(f.opps.run()->stoodUp, (std::set<core::Uuid>{f.pet(1), f.pet(2)})) << "brave wins over timid";
    EXPECT_EQ(f.opps.run()->ran, std::set<core::Uuid>{f.pet(3)});
    EXPECT_TRUE(f.said("opp.stand"));
    EXPECT_TRUE(f.said("opp.ran"));
}

TEST(OppVisit, CallingEveryoneRingsItRoundRightLeftAndFurtherOut) {
    OppFixture f;
    ASSERT_TRUE(f.opps.oppArrives(f.plan(OppKind::lion, OppTrick::snack, 2)));
    ASSERT_TRUE(f.runUntil(Phase::acting));
    f.opps.run()->sprite->setSize(QSizeF(120, 84));
    // Taken before the call, as the offsets are measured from where the animal stood when everyone
    // was called.
    const double x = f.opps.run()->position.x();
    f.opps.respondToOpp(OppResponse::callEveryone);
    f.run(1.5);
    EXPECT_NE(f.opps.run()->phase, Phase::fleeing) << "they gather first";
    f.run(3);
    std::vector<double> offsets;
    // Rounding to tenths lets the vectors be compared exactly, without the small errors of walking
    // and adding.
    for (int n = 1; n <= 4; ++n) offsets.push_back(std::round((f.actor(n).position.x() - x) * 10) / 10);
    // The nearest place is 60 plus 32, or 92, and each ring further out adds 44.8, which is 0.7 of
    // a pet. Pet 1 takes the right at 92, pets 2 and 3 the left and right at 136.8, and pet 4 the
    // left at 181.6.
    EXPECT_EQ(offsets, (std::vector<double>{92, -136.8, 136.8, -181.6}));
    EXPECT_TRUE(f.said("opp.team"));
    f.run(30);
    ASSERT_EQ(f.ended.size(), 1u);
    EXPECT_EQ(f.ended[0].outcome, "teamedUp");
    EXPECT_EQ(f.ended[0].stoodUp.size(), 4u);
}

TEST(OppVisit, APetOnAWindowTopIsRoaredOffItsLedge) {
    OppFixture f;
    f.addWindow(5, QRectF(1200, 580, 400, 500)); // a window top at y 500
    // The top runs from 1200 to 1600, so at 1500 the pet is 100 from the right end and 300 from
    // the left. That makes right, or 1, the outward side expected below.
    f.place(4, "win-5-0", 1500);
    ASSERT_TRUE(f.opps.oppArrives(f.plan(OppKind::lion, OppTrick::ledge, 4)));
    EXPECT_EQ(f.opps.run()->plan.trick, OppTrick::ledge);
    ASSERT_TRUE(f.runUntil(Phase::acting));
    // That is 1474.4, on the inner side of the pet, so the animal stands between it and the far
    // end of the ledge.
    EXPECT_NEAR(f.opps.run()->position.x(), 1500 - 0.4 * 64, 3);
    f.run(1.2);
    EXPECT_TRUE(f.said("opp.knocked"));
    const auto* teetering = std::get_if<mode::Teetering>(&f.actor(4).mode);
    ASSERT_TRUE(teetering);
    EXPECT_TRUE(teetering->fallsOff);
    EXPECT_EQ(teetering->outward, 1) << "off the end it stands nearer";
    EXPECT_TRUE(f.runUntil(Phase::lingering, 2));
}

TEST(OppVisit, AChaseOrSpotWhoseTargetLeftLingersAndLeavesBoredSoTheNextVisitComes) {
    for (const OppTrick trick : {OppTrick::chase, OppTrick::spot}) {
        OppFixture f;
        ASSERT_TRUE(f.opps.oppArrives(f.plan(OppKind::tiger, trick, 3)));
        ASSERT_TRUE(f.runUntil(Phase::acting));
        // Hidden only once the animal is acting, so the target is lost in the middle of the trick
        // and not before it starts.
        f.actor(3).hidden = true;
        EXPECT_TRUE(f.runUntil(Phase::lingering, 3.2)) << core::enumId(trick);
        f.run(30);
        ASSERT_EQ(f.ended.size(), 1u) << core::enumId(trick);
        EXPECT_EQ(f.ended[0].outcome, "bored");
        // Arrivals are refused while a visit is on, so this one being accepted shows that the
        // bored visit was fully cleared away.
        EXPECT_TRUE(f.opps.oppArrives(f.plan(OppKind::fox, OppTrick::snack, 1)));
    }
}

TEST(OppVisit, AChasedPetRunsForTheFarSideAndTheAnimalCatchesUpAndRoars) {
    OppFixture f;
    ASSERT_TRUE(f.opps.oppArrives(f.plan(OppKind::croc, OppTrick::chase, 1)));
    ASSERT_TRUE(f.runUntil(Phase::acting));
    f.random.fallback = 0.99; // no escape comes up
    f.run(1.3);
    EXPECT_TRUE(f.said("opp.chased"));
    // A chase goes back from acting to approaching when the pet runs, so reaching acting once
    // doesn't mean the animal has finished moving.
    EXPECT_EQ(f.opps.run()->phase, Phase::approaching);
    EXPECT_TRUE(f.runUntil(Phase::lingering, 20));
    EXPECT_EQ(f.opps.run()->pose, render::OppPose::roar);
}

TEST(OppVisit, AClickShoosItAtOnceAndARightClickCardSpraysIt) {
    OppFixture f;
    ASSERT_TRUE(f.opps.oppArrives(f.plan(OppKind::trex, OppTrick::spot, 1)));
    ASSERT_TRUE(f.runUntil(Phase::acting));
    // The mouse calls below carry no point of their own, so the pointer has to be over the picture
    // first.
    f.pointAt(f.oppMiddle());
    f.pointing.rightMouseDown(1);
    ASSERT_EQ(f.menus.opened.size(), 1u);
    const auto items = f.menus.opened[0].items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(f.menus.opened[0].petName, "The T. rex");
    // The second entry is the spray, so this depends on the card's order. The size is asserted
    // above because a shorter list would make the index invalid.
    items[1].run();
    EXPECT_EQ(f.app.sounds.back(), audio::SoundEffect::splash);
    EXPECT_EQ(f.opps.run()->phase, Phase::acting) << "the water lands before it flees";
    f.run(1);
    EXPECT_EQ(f.opps.run()->phase, Phase::fleeing);
    f.run(30);
    ASSERT_EQ(f.ended.size(), 1u);
    EXPECT_EQ(f.ended[0].outcome, "sprayed");

    // The same fixture takes a second visit, which works only because the first has ended.
    ASSERT_TRUE(f.opps.oppArrives(f.plan(OppKind::lion, OppTrick::spot, 1)));
    ASSERT_TRUE(f.runUntil(Phase::acting));
    f.pointAt(f.oppMiddle());
    f.pointing.mouseDown(1, 1);
    EXPECT_EQ(f.opps.run()->phase, Phase::fleeing);
    EXPECT_EQ(f.opps.run()->outcome, "shooed");
    f.opps.respondToOpp(OppResponse::spray);
    EXPECT_EQ(f.opps.run()->outcome, "shooed") << "a fleeing visitor hears no more answers";
}

// The overlay takes clicks over a visitor's picture on its own display, wherever it stands, near a
// pet or not, so a click there shoos it instead of reaching the desktop below; gone, it takes none.
TEST(OppVisit, ItsPictureTakesClicksOnItsDisplayUntilItHasGone) {
    OppFixture f;
    ASSERT_TRUE(f.opps.oppArrives(f.plan(OppKind::lion, OppTrick::spot, 4)));
    ASSERT_TRUE(f.runUntil(Phase::acting));
    // This refers to the live visit, so it is read only before endVisit. The last check uses
    // display->id instead.
    const OppRun& run = *f.opps.run();
    const auto display = std::ranges::find(f.stage.displays(), run.display, &DisplayInfo::id);
    ASSERT_NE(display, f.stage.displays().end());
    const auto frames = f.opps.oppFrames(run.display);
    ASSERT_EQ(frames.size(), 1u);
    const QPointF middle = f.oppMiddle();
    EXPECT_TRUE(frames[0].contains(middle - display->frame.topLeft())) << "in the display's own points";
    // oppUnder takes the point as it is, in coordinates shared by the displays, while oppFrames
    // answers relative to one display's top left corner.
    EXPECT_TRUE(f.opps.oppUnder(middle));
    for (const DisplayInfo& other : f.stage.displays()) {
        if (other.id != run.display) {
            EXPECT_TRUE(f.opps.oppFrames(other.id).empty());
        }
    }

    f.opps.endVisit();
    f.run(30);
    EXPECT_TRUE(f.opps.oppFrames(display->id).empty());
}

TEST(OppVisit, AnImposterComesAsAPetAndDropsItsCostumeWithARoar) {
    OppFixture f;
    OppPlan plan = f.plan(OppKind::fox, OppTrick::imposter, 1);
    plan.disguise = samplePet(9);
    plan.disguise->name = "Bo";
    plan.revealLine = "Surprise!";
    plan.brave = {f.pet(2)};
    ASSERT_TRUE(f.opps.oppArrives(plan));
    EXPECT_EQ(f.reader.announced.at(0).first, "Bo came by.");
    EXPECT_FALSE(f.opps.run()->shadow->parent()) << "a pet casts no animal's shadow";
    f.pointAt(f.oppMiddle());
    f.pointing.rightMouseDown(1);
    // A card is titled with the animal, like the T. rex's, so opening one here would give the
    // costume away.
    EXPECT_TRUE(f.menus.opened.empty()) << "a costume has no card";
    ASSERT_TRUE(f.runUntil(Phase::acting));
    // Acting begins with the costume still on. The reveal falls somewhere in the 6 seconds that
    // follow.
    EXPECT_TRUE(f.revealed.empty());
    f.run(6);
    EXPECT_EQ(f.revealed, std::vector<OppKind>{OppKind::fox});
    EXPECT_TRUE(f.said("imposter.greet"));
    EXPECT_TRUE(f.said("imposter.sus"));
    EXPECT_TRUE(f.said("imposter.run"));
    EXPECT_EQ(f.reader.announced.back().first, "Bo was the fox in a costume. Click it to shoo it away.");
    EXPECT_TRUE(f.opps.run()->stoodUp.contains(f.pet(2)));
    EXPECT_TRUE(f.opps.run()->ran.contains(f.pet(1)));
    EXPECT_TRUE(f.opps.run()->shadow->parent());
    EXPECT_EQ(f.replay.moments, std::vector<std::string>{"imposter"});
    ASSERT_FALSE(f.replay.lines.empty());
    // The line spoken at the reveal goes under the animal's name, no longer under Bo.
    EXPECT_EQ(f.replay.lines.back().name, "Fox");
    EXPECT_EQ(f.replay.lines.back().text, "Surprise!");
}

TEST(OppVisit, AnAnswerToACostumeUnmasksItWithoutItsLineAndThenItFlees) {
    struct Case {
        OppResponse answer;
        const char* outcome;
    };
    constexpr double unmaskedFlight = 1.2; // seconds from the answer to the flight
    for (const Case& c : {Case{OppResponse::shoo, "shooed"}, Case{OppResponse::spray, "sprayed"},
                          Case{OppResponse::callEveryone, "teamedUp"}}) {
        OppFixture f;
        OppPlan plan = f.plan(OppKind::croc, OppTrick::imposter, 1);
        plan.disguise = samplePet(9);
        // Set so that its absence below means something: the plan has a line to say, and an early
        // answer must suppress it.
        plan.revealLine = "Surprise!";
        ASSERT_TRUE(f.opps.oppArrives(plan));
        f.run(1);
        f.opps.respondToOpp(c.answer);
        // No time passes between the answer and this check, so the unmasking has to happen inside
        // respondToOpp itself.
        EXPECT_EQ(f.revealed, std::vector<OppKind>{OppKind::croc}) << c.outcome;
        EXPECT_FALSE(f.opps.run()->disguised());
        EXPECT_TRUE(std::ranges::none_of(f.replay.lines, [](const auto& l) { return l.text == "Surprise!"; }))
            << "unmasked, it says nothing";
        EXPECT_EQ(std::ranges::count(f.app.sounds, audio::SoundEffect::splash), 0) << "no splash on a costume";
        // The two runs bracket the 1.2 seconds: at 1.15 it must not flee yet, at 1.25 it must.
        f.run(unmaskedFlight - 0.05);
        EXPECT_NE(f.opps.run()->phase, Phase::fleeing);
        f.run(0.1);
        EXPECT_EQ(f.opps.run()->phase, Phase::fleeing) << c.outcome;
        f.run(30);
        ASSERT_EQ(f.ended.size(), 1u);
        EXPECT_EQ(f.ended[0].outcome, c.outcome);
        // The report still names the costume, although the visitor was no longer disguised when it
        // left.
        EXPECT_EQ(f.ended[0].disguise, "Pet 9");
    }
}

TEST(OppVisit, HidingTheStageEndsTheVisitAsLeftAndTakesEverythingAway) {
    OppFixture f;
    ASSERT_TRUE(f.opps.oppArrives(f.plan(OppKind::lion, OppTrick::snack, 1)));
    f.run(1);
    // Kept now because the visit is over by the time the picture's parent is checked, and run()
    // can't supply it then.
    const auto sprite = f.opps.run()->sprite;
    f.stage.setHidden(true, HideReason::hotkey);
    f.run(1);
    ASSERT_EQ(f.ended.size(), 1u);
    EXPECT_EQ(f.ended[0].outcome, "left");
    EXPECT_FALSE(sprite->parent());
    EXPECT_FALSE(f.opps.oppArrives(f.plan(OppKind::lion, OppTrick::snack, 1))) << "a hidden stage turns visitors away";
}

TEST(OppVisit, ASurpriseOnTheStageTurnsVisitorsAway) {
    OppFixture f;
    f.hooks.surprise = true;
    EXPECT_FALSE(f.opps.oppArrives(f.plan(OppKind::lion, OppTrick::snack, 1)));
    EXPECT_FALSE(f.opps.oppRunning());
    EXPECT_TRUE(f.reader.announced.empty());
    f.hooks.surprise = false;
    // The same plan is accepted once the surprise is over, so a refusal leaves nothing behind that
    // blocks later visits.
    EXPECT_TRUE(f.opps.oppArrives(f.plan(OppKind::lion, OppTrick::snack, 1)));
}

TEST(OppVisit, UnderReducedMotionItAppearsWhereItStopsAndAChaseTakesTheSpotInstead) {
    OppFixture f;
    // Set before the arrival, because the trick is swapped and the position chosen as the visitor
    // arrives.
    f.stage.reduceMotion = true;
    ASSERT_TRUE(f.opps.oppArrives(f.plan(OppKind::bull, OppTrick::chase, 4)));
    EXPECT_EQ(f.opps.run()->plan.trick, OppTrick::spot);
    // 1200 minus 70.4 is 1129.6, reached before any time has run. With no walk there is no last
    // step to allow for, so the match is exact.
    EXPECT_DOUBLE_EQ(f.opps.run()->position.x(), 1200 - 1.1 * 64);
    f.run(0.1);
    EXPECT_EQ(f.opps.run()->phase, Phase::acting);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage::test
