/*
 * Plays scripted giggle surprises on a fixture world and checks what the pets do, say and report.
 * A script goes in through `fit` or `whispers`, `run` steps the time, and the outcome is read from
 * the live `GigglesState`, the spoken keys and the reports. That state hangs on the running
 * surprise, so it can be read only until the surprise ends; from then on `reports` tells how it
 * went. The whisper tests follow one script through both its steps, from the gathering to the
 * laughter, and check the order of turns on its own without a world.
 */
#include "stage/debug/DesktopFrame.hpp"
#include "stage/fixtures/SurpriseFixture.hpp"
#include "stage/trouble/debug/TroubleDebugVerbs.hpp"
#include "stage/trouble/giggles/GigglesStage.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using Action = content::SurpriseStep::Action;
using test::pet;

// Pets 0 and 1 ("a" and "b") burst into a fit of `seconds` on the floor; pets 2 and 3 look on.
struct Giggles : test::SurpriseWorld {
    // Built from the base's `speech` and `surprises`: a base is constructed before the members of
    // a derived class, so both are there by now.
    GigglesStage giggles{parts(speech), *surprises};

    Giggles() { stageHooks.install(giggles); }
    // The destructor's body runs before `giggles` is destroyed, so the stage is unhooked while it
    // still exists.
    ~Giggles() { stageHooks.remove(giggles); }

    // The group names "c" too, but with no cast passed the members come out as pets 1 and 0.
    // Without `seconds` the step carries no time and the stage's own applies. The 0.1 s at the end
    // gets the fit going, so a test may read `state()` or click straight after this call.
    void fit(std::optional<double> seconds = std::nullopt) {
        play(script("chat.giggles", {{.actor = "b", .action = Action::laughFit, .seconds = seconds, .group = std::vector<std::string>{"a", "c"}}},
                    120));
        run(0.1);
    }
    // Pets 0, 1 and 2 whisper, gathered around pet 0, then burst into a fit of 30 s.
    void whispers() {
        play(script("chat.giggles",
                    {{.actor = "a", .action = Action::whisper, .group = std::vector<std::string>{"b", "c"}},
                     {.actor = "b", .action = Action::laughFit, .seconds = 30, .group = std::vector<std::string>{"a", "c"}}},
                    120),
             {{"a", pet(0)}, {"b", pet(1)}, {"c", pet(2)}});
    }
    // Counts since the world was built, whoever spoke; expected numbers are therefore totals, not
    // counts since the last `run`.
    long said(const std::string& key) const { return std::ranges::count(app.spoken, key); }
    // Neither pointer is checked: call this only while a surprise runs and its giggles have begun.
    // Tests assert `run()` first where the surprise might already have ended.
    const GigglesState& state() const { return *surprises->run()->giggles; }
};

TEST(GigglesScene, TheFitShakesItsPairUntilItsTimeThenTheyCalmDownAndTheSurpriseEnds) {
    Giggles f;
    f.fit();
    ASSERT_TRUE(f.surprises->run());
    EXPECT_EQ(f.state().members, (std::vector<core::Uuid>{pet(1), pet(0)})) << "actor first, then its group";
    EXPECT_EQ(f.state().phase, GigglesState::Phase::laughing);
    f.run(0.6);
    EXPECT_EQ(f.said("giggles.burst"), 2);
    EXPECT_TRUE(f.stage.actor(pet(0))->sprite->hasAction("giggle"));
    // Now 0.1 + 0.6 + 25.5 = 26.2 s are played. The beat is bounded only from below, but the exact
    // count of three lines also fails if a further one is spoken.
    f.run(25.5);
    EXPECT_GE(f.state().beat, 16);
    EXPECT_EQ(f.said("giggles.fit"), 3) << "on beats 4, 10 and 16";
    f.run(2.5); // the first beat after the fit's time ends it
    EXPECT_EQ(f.state().phase, GigglesState::Phase::over);
    // The surprise outlasts its fit: the phase is over first, both members then speak their
    // recovery, and only after that comes the report. `state()` is not read past this point
    // because the run may be gone.
    f.run(3);
    EXPECT_EQ(f.said("giggles.recover"), 2);
    f.run(2);
    EXPECT_EQ(f.reports, std::vector<std::string>{"ended"}) << "nobody was caught";
}

TEST(GigglesScene, AClickedLaughingPetRunsOffHidesComesBackAndIsReported) {
    Giggles f;
    f.fit(10);
    PetActor& b = *f.stage.actor(pet(1));
    // Taken before the click, which sets the pet walking at once.
    const double from = b.position.x();
    ASSERT_TRUE(f.surprises->surpriseClicked(pet(1)));
    EXPECT_FALSE(f.surprises->surpriseClicked(pet(1))) << "caught once";
    EXPECT_EQ(f.said("giggles.caught"), 1);
    EXPECT_EQ(b.pose(), core::Pose::run);
    EXPECT_TRUE(std::holds_alternative<mode::Walking>(b.mode));
    f.run(8);
    // The distance is taken without its sign, since the pet may flee to either end.
    EXPECT_GT(std::abs(b.position.x() - from), 2 * f.stage.pointSize()) << "off to an end of the floor";
    EXPECT_EQ(f.state().shamed.at(pet(1)), GigglesState::Shame::hiding);
    EXPECT_TRUE(b.sprite->childNamed("giggleCover"));
    // 18.1 s have passed since the start, well beyond the fit's 10 s, yet the surprise must still
    // run: it waits for the caught pet to come back.
    f.run(10);
    ASSERT_TRUE(f.surprises->run());
    EXPECT_EQ(f.state().shamed.at(pet(1)), GigglesState::Shame::returning) << b.position.x() << " " << from;
    f.run(20);
    EXPECT_EQ(f.said("giggles.back"), 1);
    EXPECT_EQ(f.said("giggles.welcome"), 1);
    EXPECT_FALSE(b.sprite->childNamed("giggleCover"));
    EXPECT_TRUE(f.reports.empty()) << "the scene settles a moment first";
    f.run(3.3);
    // The report names the pet by its name in the script, so pet 1 appears as "b".
    EXPECT_EQ(f.reports, std::vector<std::string>{"choice caught.b"});
}

TEST(GigglesScene, ClicksOutsideTheFitAreNotTakenAndAFitOfOneEndsAtOnce) {
    Giggles f;
    f.fit(4);
    EXPECT_FALSE(f.surprises->surpriseClicked(pet(2))) << "an onlooker";
    // 4.6 s in all, just past the fit's 4 s: a member that could be caught during the fit is
    // refused once its time is over.
    f.run(4.5);
    EXPECT_FALSE(f.surprises->surpriseClicked(pet(0))) << "after the fit";

    Giggles alone;
    // With no group the actor is the only member, and the surprise ends within 0.1 s, with the
    // same report as a fit in which nobody was caught.
    alone.play(alone.script("chat.giggles", {{.actor = "b", .action = Action::laughFit}}, 60));
    alone.run(0.1);
    EXPECT_EQ(alone.reports, std::vector<std::string>{"ended"});
}

TEST(GigglesScene, WithReducedMotionACaughtPetHidesWhereItIsAndComesBackWithoutWalking) {
    Giggles f;
    f.stage.reduceMotion = true;
    f.fit(3);
    PetActor& a = *f.stage.actor(pet(0));
    const double at = a.position.x();
    ASSERT_TRUE(f.surprises->surpriseClicked(pet(0)));
    // No time has been run since the click: the pet goes straight to hiding, with no run in
    // between.
    EXPECT_EQ(f.state().shamed.at(pet(0)), GigglesState::Shame::hiding);
    EXPECT_FALSE(a.sprite->hasAction("giggle"));
    f.run(6.1);
    EXPECT_EQ(f.state().shamed.at(pet(0)), GigglesState::Shame::back);
    EXPECT_DOUBLE_EQ(a.position.x(), at);
    f.run(10);
    EXPECT_EQ(f.reports, std::vector<std::string>{"choice caught.a"});
}

TEST(GigglesScene, TheDebugVerbTellsWhoLaughsAndWhereInDesktopPoints) {
    Giggles f;
    core::debug::DebugVerbs verbs;
    // Registered before there is a fit, so the same verb has to look up the surprise at each call:
    // first it finds none, later the laughing pair.
    addGigglesDebugVerbs(verbs, *f.surprises, f.stage);
    EXPECT_EQ(verbs.run({"giggles"}), "No giggles.");
    f.fit(10);
    ASSERT_TRUE(f.surprises->surpriseClicked(pet(0)));
    const auto told = verbs.run({"giggles"});
    ASSERT_TRUE(told);
    const QPointF b = f.stage.space().toDesktop(f.stage.actor(pet(1))->position);
    // The text up to the first comma describes the first member, pet 1, because the actor leads
    // the members. Its position is converted to desktop points and rounded as the verb does it.
    EXPECT_EQ(told->substr(0, told->find(',')), "Pet 1 laughing at " + std::to_string(std::lround(b.x())) + " " +
                                                    std::to_string(std::lround(b.y())));
    EXPECT_NE(told->find("Pet 0 running at "), std::string::npos) << *told;
}

// Where the verb says a press lands on a laughing pet ("free at X Y"), a click catches it, though
// another pet stands in front of part of it, even with its edge a fraction of a pixel beside a
// point the verb could tell; under the pointer there the verb says so.
TEST(GigglesScene, TheDebugVerbTellsWhereAClickCatchesALaughingPetThatAnotherHalfCovers) {
    // How far right of the laughing pet the pet in front stands, in desktop pixels (a point each on
    // the fixture's display), given the laughing pet's hit frame there and the pets' point size.
    struct Case {
        const char* what;
        std::function<double(const QRectF&, double)> frontAt;
    };
    const Case cases[] = {
        {"a quarter of a pet to its right", [](const QRectF&, double size) { return 0.25 * size; }},
        // The first point of its second row and column is a whole pixel and four tenths: told
        // rounded, the pixel lies under the pet in front, whose edge stops a tenth past it.
        {"over its left third, its edge just short of a point",
         [](const QRectF& frame, double) {
             // With the frame from 100.4 to 160.4 the point is 120.4, and the result is 120 + 0.1
             // - 160.4 = -40.3. A pet in front of the same width then ends at 120.1: 120.4 is
             // free, while 120 is covered.
             const double point = frame.left() + frame.width() * 2 / 6;
             return std::floor(point) + 0.1 - frame.right();
         }},
    };
    for (const Case& c : cases) {
        Giggles f;
        core::debug::DebugVerbs verbs;
        addGigglesDebugVerbs(verbs, *f.surprises, f.stage);
        f.fit(10);
        PetActor& laughing = *f.stage.actor(pet(0));
        PetActor& front = *f.stage.actor(pet(2));
        // Measured anew at each call, because the pet is moved between calls.
        const auto frame = [&] {
            return *frameOnDesktop(f.stage, laughing.display, laughing.sprite->hitRect());
        };
        // The laughing pet moved so that its frame's second column falls four tenths past a pixel.
        const double column = frame().left() + frame().width() * 2 / 6;
        // A column at 120.75, say, is shifted by 120 + 0.4 - 120.75 = -0.35 and lands on 120.4.
        laughing.position.rx() += std::floor(column) + 0.4 - column;
        // The frame comes from the sprite, not from `position`, so a step is run after the move
        // and before the frame is measured for the pet in front.
        f.run(0.05);
        front.position = laughing.position + QPointF(c.frontAt(frame(), f.stage.pointSize()), 0);
        f.run(0.05);
        front.sprite->setZPosition(laughing.sprite->zPosition() + 1);
        // Cuts pet 0's part out of the answer, up to the next semicolon. For the last entry `find`
        // gives npos, and `substr` then simply stops at the end of the text.
        const auto entry = [&] {
            const std::string told = *verbs.run({"giggles"});
            const auto start = told.find("Pet 0 ");
            return told.substr(start, told.find(';', start) - start);
        };
        const std::string before = entry();
        ASSERT_EQ(before.find("Pet 0 laughing"), 0u) << c.what << ": " << before;
        EXPECT_EQ(before.find("under the pointer"), std::string::npos) << c.what << ": " << before;
        const auto free = before.find(", free at ");
        ASSERT_NE(free, std::string::npos) << c.what << ": " << before;
        // ", free at " is 10 characters long, so reading starts at X; the stream stops by itself
        // after Y, whatever follows.
        std::istringstream where(before.substr(free + 10));
        double x = 0, y = 0;
        ASSERT_TRUE(where >> x >> y) << c.what << ": " << before;
        // The verb tells desktop points, while the pointer and the click take stage points.
        const QPointF at = f.stage.space().toStage(QPointF(x, y));

        f.pointAt(at);
        EXPECT_NE(entry().find(", under the pointer"), std::string::npos) << c.what << ": " << entry();
        f.click(at);
        EXPECT_TRUE(f.state().shamed.contains(pet(0))) << c.what << ": " << before;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

TEST(GiggleWhispers, TheFirstTwoTakeThreeTurnsAndAThirdHearsItPassedOn) {
    const core::Uuid a = pet(0), b = pet(1), c = pet(2), d = pet(3);
    using Turn = GigglesStage::WhisperTurn;
    // Speaker, listener, line: the secret goes from a to b, b asks back, and a tells the rest.
    const std::vector<Turn> pair{{a, b, "giggles.open"}, {b, a, "giggles.ask"}, {a, b, "giggles.spill"}};
    std::vector<Turn> trio = pair;
    trio.push_back({b, c, "giggles.pass"});
    EXPECT_TRUE(GigglesStage::whisperTurns({a}).empty());
    EXPECT_EQ(GigglesStage::whisperTurns({a, b}), pair);
    EXPECT_EQ(GigglesStage::whisperTurns({a, b, c}), trio);
    EXPECT_EQ(GigglesStage::whisperTurns({a, b, c, d}), trio) << "a fourth only listens";
}

TEST(GiggleWhispers, TheCastGathersWhispersInTurnAndThenBurstsIntoTheFit) {
    Giggles f;
    f.whispers();
    f.run(0.1);
    ASSERT_TRUE(f.surprises->run() && f.surprises->run()->giggles);
    EXPECT_EQ(f.state().phase, GigglesState::Phase::whispering);
    f.run(8);
    const double s = f.stage.pointSize(), ax = f.stage.actor(pet(0))->position.x();
    EXPECT_NEAR(std::abs(f.stage.actor(pet(1))->position.x() - ax), 0.62 * s, 1);
    EXPECT_NEAR(std::abs(f.stage.actor(pet(2))->position.x() - ax), 0.62 * s, 1);
    // Two comparisons set against each other: they differ exactly when one listener stands right
    // of the actor and the other does not.
    EXPECT_NE(f.stage.actor(pet(1))->position.x() > ax, f.stage.actor(pet(2))->position.x() > ax) << "either side";
    // 30.1 s in all. The four turns alone take 16 s, so the fit of 30 s cannot have run out yet.
    f.run(22); // four turns of 4 s once everybody is in place, then the last listener giggles
    std::vector<std::string> whispered;
    // Other spoken lines, such as the bursts of the fit, are left out, so that only the order of
    // the whispers is compared.
    for (const std::string& key : f.app.spoken)
        if (key == "giggles.open" || key == "giggles.ask" || key == "giggles.spill" || key == "giggles.pass")
            whispered.push_back(key);
    EXPECT_EQ(whispered, (std::vector<std::string>{"giggles.open", "giggles.ask", "giggles.spill", "giggles.pass"}));
    ASSERT_TRUE(f.surprises->run());
    EXPECT_EQ(f.state().phase, GigglesState::Phase::laughing) << "the runner went on to the fit";
    // The laughing step names "b" as its actor, but the order set by the whispers, "a" first, is
    // kept.
    EXPECT_EQ(f.state().members, (std::vector<core::Uuid>{pet(0), pet(1), pet(2)})) << "fixed by the whispers";
}

TEST(GiggleWhispers, AnActorStillComingInFromBeyondTheEdgeGathersTheCastInsideTheFloor) {
    Giggles f;
    f.place(0, "floor-1", -300);
    f.whispers();
    f.run(12);
    const double s = f.stage.pointSize(), ax = f.stage.actor(pet(0))->position.x();
    const double floorStart = f.stage.floor(1)->minX;
    EXPECT_NEAR(ax, floorStart + 0.4 * s, 1) << "the actor came onto its floor";
    EXPECT_NEAR(f.stage.actor(pet(1))->position.x(), ax + 0.62 * s, 1);
    // Unheld, the far listener would stand at 0.4 - 0.62 = -0.22 pet sizes, outside the floor's
    // start.
    EXPECT_GE(f.stage.actor(pet(2))->position.x(), floorStart + 0.35 * s) << "the far side is held on the floor too";
    f.run(22);
    ASSERT_TRUE(f.surprises->run());
    EXPECT_EQ(f.state().phase, GigglesState::Phase::laughing) << "the whispers were played out";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
