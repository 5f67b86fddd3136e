/*
 * Checks time-outs from choosing a spot to the way they end. TimeOutSpots::place is tested as a
 * plain table; the other tests hand a spell to beginTimeOut, which builds the props and the card
 * at once, then move time on until the pet has walked to its spot and sits, is boxed or has a
 * desk. endTimeOut plays an ending, while clearTimeOutScene just takes the scene away. The slot
 * given at the start decides a stool's place, who holds the row's sign and the order of
 * rebuilding, so several tests depend on the order in which the spells begin.
 */
#include "stage/cases/TimeOutScenes.hpp"

#include "CasesFixture.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/cases/TimeOutSpots.hpp"
#include "stage/fixtures/SettingChange.hpp"
#include "stage/fixtures/SheetPicture.hpp"
#include "stage/geometry/Surface.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using Action = content::SurpriseStep::Action;
using brain::SentenceKind;
using brain::StageEffect;
using brain::TimeOutEnd;
using test::CasesWorld;
using test::pet;

constexpr double P = 64; // medium pets

Surface wideFloor() { return {.id = "floor-1", .y = 0, .minX = 0, .maxX = 1920, .display = 1}; }

// Each expected spot reads as x, slot and the direction toward the middle: 1 from the left end, -1
// from the right.
TEST(TimeOutSpots, PlacesEachSentenceWhereTheRowAndTheCrowdLeaveRoom) {
    using Standing = TimeOutSpots::Standing;
    // The end spots lie 2.6 * 64 = 166.4 in from the floor's ends, at 166.4 and 1753.6.
    const double left = 2.6 * P, right = 1920 - 2.6 * P;
    struct Case {
        const char* what;
        SentenceKind kind;
        double petX;
        std::vector<Standing> row;
        std::vector<double> others;
        TimeOutSpots::Spot spot;
    };
    // A stool step is 1.9 * 64 = 121.6, so slot 1 from the right end stands at 1632. With slots 1
    // and 2 at 288 and 409.6, the new stool takes slot 3 and is measured from the first one still
    // standing: 288 + 3 * 121.6 = 652.8. Its distance thus comes from the slot number and not from
    // how many stools are left, which keeps it clear of them. The far spot wins over a crowded
    // near one just when it is less crowded itself.
    const std::vector<Case> cases{
        {"the first stool goes to the nearer end", SentenceKind::stool, 1700, {}, {}, {right, 0, -1}},
        {"from the left half to the left end", SentenceKind::stool, 900, {}, {}, {left, 0, 1}},
        {"two pets around the near spot and none at the far one", SentenceKind::stool, 1700, {}, {1650, 1800},
         {left, 0, 1}},
        {"one pet is no crowd", SentenceKind::stool, 1700, {}, {1650}, {right, 0, -1}},
        {"as many at the far spot: it stays near", SentenceKind::stool, 1700, {}, {1650, 1800, 100, 200},
         {right, 0, -1}},
        {"the next stool stands 1.9 P toward the middle", SentenceKind::stool, 900,
         {{SentenceKind::stool, right, 0}}, {}, {right - 1.9 * P, 1, -1}},
        {"slots are not renumbered: after slots 1 and 2 comes 3, from slot 1", SentenceKind::stool, 900,
         {{SentenceKind::stool, left + 1.9 * P, 1}, {SentenceKind::stool, left + 3.8 * P, 2}}, {},
         {left + 1.9 * P + 3 * 1.9 * P, 3, 1}},
        {"a desk keeps clear of a box at the near spot", SentenceKind::service, 300,
         {{SentenceKind::grounded, left + 50, 0}}, {}, {right, 0, -1}},
        {"with scenes at both spots the desk stays near", SentenceKind::service, 300,
         {{SentenceKind::grounded, left + 50, 0}, {SentenceKind::stool, right - 50, 0}}, {}, {left, 0, 1}},
        {"a box does not join the stool row", SentenceKind::grounded, 300, {{SentenceKind::stool, 1000, 0}}, {},
         {left, 0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeOutSpots::place(c.kind, wideFloor(), c.petX, c.row, c.others, P), c.spot) << c.what;
}

TEST(TimeOutScenes, ThreeStoolsMakeOneRowUnderOneSignWithOneCard) {
    CasesWorld w;
    // The lengths are 3, 4 and 5 minutes, so an announcement that took another pet's length would
    // show.
    for (int n = 0; n < 3; ++n) w.cases->beginTimeOut(w.spell(n, SentenceKind::stool, 3 + n));
    EXPECT_EQ(w.cases->timeOutPets(), (std::vector{pet(0), pet(1), pet(2)}));
    const double first = w.scene(0).x;
    // The sign's distance from the first stool: 0.6 of the medium stool's 29 plus 0.55 * 64, or
    // 17.4 + 35.2 = 52.6.
    const double d = 0.6 * 29 + 0.55 * P;
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(w.scene(n).slot, n);
        EXPECT_DOUBLE_EQ(w.scene(n).x, first + n * 1.9 * P) << "toward the middle";
        EXPECT_NE(w.scene(n).stool, nullptr);
        // One sign serves the whole row, and slot 0 holds it.
        EXPECT_EQ(w.scene(n).sign != nullptr, n == 0);
    }
    EXPECT_DOUBLE_EQ(w.scene(0).sign->position().x(), first + d);
    EXPECT_EQ(w.cases->timeOutCardItems().size(), 1u);
    ASSERT_EQ(w.reader.announced.size(), 3u);
    EXPECT_EQ(w.reader.announced[1].first, "Pet 1 is in time-out for 4 minutes. Let them out is in the pet's right-click "
                                    "menu and in the panel.")
        << "its own name and length";
    EXPECT_EQ(w.reader.announced[1].second, 50);

    w.run(6);
    for (int n = 0; n < 3; ++n) {
        const PetActor& sitter = *w.stage.actor(pet(n));
        EXPECT_TRUE(w.scene(n).seated);
        EXPECT_NEAR(sitter.position.x(), w.scene(n).x, 1);
        EXPECT_TRUE(sitter.facingLeft) << "toward the edge the row starts from";
        // The lift is what raises the sitter from the floor to the stool's seat.
        EXPECT_DOUBLE_EQ(sitter.rideLift, w.scene(n).seat);
        EXPECT_EQ(sitter.pose(), core::Pose::sit);
    }
}

TEST(TimeOutScenes, ARowKeepsItsSignWhenItsFirstStoolGoes) {
    CasesWorld w;
    for (int n = 0; n < 3; ++n) w.cases->beginTimeOut(w.spell(n, SentenceKind::stool));
    // Held on to so that the test can tell a sign handed over to pet 1 from a new one built for
    // it, and can still ask for its parent when the row is gone.
    const auto sign = w.scene(0).sign;
    const QPointF where = sign->position();
    w.cases->clearTimeOutScene(pet(0));
    EXPECT_EQ(w.scene(1).sign, sign) << "slot 1 holds it now";
    // The sign does not move to its new holder's stool; it stays where slot 0 stood.
    EXPECT_EQ(sign->position(), where);
    EXPECT_NE(sign->parent(), nullptr);

    w.cases->beginTimeOut(w.spell(3, SentenceKind::stool));
    EXPECT_EQ(w.scene(3).slot, 3);
    // Slot 1 is now the first stool standing, so the new one is 3 * 121.6 = 364.8 from it, two
    // steps past slot 2.
    EXPECT_DOUBLE_EQ(w.scene(3).x, w.scene(1).x + 3 * 1.9 * P);
    EXPECT_EQ(w.scene(3).sign, nullptr);
    EXPECT_TRUE(w.cases->timeOutCardItems().empty()) << "the card went with slot 0; a later stool shows none";

    for (int n = 1; n < 4; ++n) w.cases->clearTimeOutScene(pet(n));
    // With full motion the props take a moment to leave, so the parent is checked half a second
    // later.
    w.frames(0.5);
    EXPECT_EQ(sign->parent(), nullptr) << "the last stool takes the sign along";
}

TEST(TimeOutScenes, NothingShowsForAPetOffTheStageOrWhileTheStageHides) {
    CasesWorld w;
    // A spell for an id that no actor on the stage has.
    brain::TimeOut stranger = w.spell(0, SentenceKind::stool);
    stranger.pet = core::Uuid::random();
    w.cases->beginTimeOut(stranger);
    // Pet 1 is on the stage, so here the hiding alone keeps its time-out from showing.
    w.stage.setHidden(true, HideReason::hotkey);
    w.cases->beginTimeOut(w.spell(1, SentenceKind::grounded));
    EXPECT_TRUE(w.cases->timeOutPets().empty());
    EXPECT_TRUE(w.reader.announced.empty());
}

TEST(TimeOutScenes, TheCardGoesAfterEightSecondsAndAClickOnTheBoxBringsItBack) {
    CasesWorld w;
    w.cases->beginTimeOut(w.spell(0, SentenceKind::grounded, 30));
    ASSERT_EQ(w.cases->timeOutCardItems().size(), 1u);
    // 7.9 s and then 8.1 s: one look on each side of the eight seconds.
    w.run(7.9);
    EXPECT_EQ(w.cases->timeOutCardItems().size(), 1u);
    w.run(0.2);
    EXPECT_TRUE(w.cases->timeOutCardItems().empty());
    ASSERT_TRUE(std::holds_alternative<mode::Boxed>(w.stage.actor(pet(0))->mode)) << "it went into its box";
    EXPECT_EQ(w.stage.actor(pet(0))->sprite->boxName(), "Pet 0");

    // 1790 s on top of the 8.1 s already run makes 1798.1 of 1800, so the sentence is still being
    // served when the click comes.
    w.clock.advance(29 * 60 + 50);
    w.click(w.onPet(0));
    ASSERT_EQ(w.cases->timeOutCardItems().size(), 1u) << "a click on the boxed pet";
    // The button does no more than report the wish. The time-out stays until the brain ends it,
    // which is why the pet is still listed below.
    EXPECT_TRUE(w.pressCardButton(*w.cases->timeOutCardItems().front()));
    EXPECT_EQ(w.letOuts, std::vector{pet(0)}) << "the card asks; the brain decides";
    EXPECT_EQ(w.cases->timeOutPets(), std::vector{pet(0)});
}

TEST(TimeOutScenes, AGroundedPetDraggedOutGoesBackInOnceLetGo) {
    CasesWorld w;
    w.cases->beginTimeOut(w.spell(0, SentenceKind::grounded, 30));
    w.run(6);
    PetActor& boxed = *w.stage.actor(pet(0));
    ASSERT_TRUE(std::holds_alternative<mode::Boxed>(boxed.mode));
    // The modes are set by hand in place of a real drag. While the pet is Dragged the time-out
    // leaves it alone; the first step after it turns Idle puts it back in the box.
    boxed.mode = mode::Dragged{};
    w.run(0.2);
    EXPECT_TRUE(std::holds_alternative<mode::Dragged>(boxed.mode)) << "not while held";
    boxed.mode = mode::Idle{};
    w.run(0.05);
    EXPECT_TRUE(std::holds_alternative<mode::Boxed>(boxed.mode));
}

TEST(TimeOutScenes, TheDeskFollowsTheTimeServedAndGoesWithTheScene) {
    CasesWorld w;
    w.cases->beginTimeOut(w.spell(0, SentenceKind::service, 20));
    w.run(6);
    ASSERT_TRUE(w.desks.hasDesk(pet(0)));
    // The 6 s already run count too: 600 of the sentence's 1200 s are served, hence a progress of
    // 0.5. The short run after it lets the desk take up the new time.
    w.clock.advance(10 * 60 - 6);
    w.run(0.05);
    EXPECT_EQ(w.desks.desks[pet(0)].mode, StageStations::DeskMode::tidying);
    EXPECT_NEAR(w.desks.desks[pet(0)].progress, 0.5, 0.01);
    // The desk is gone and the pet sits as soon as the call returns, with no time moved on.
    w.cases->endTimeOut(pet(0), TimeOutEnd::served, std::nullopt);
    EXPECT_FALSE(w.desks.hasDesk(pet(0)));
    EXPECT_TRUE(std::holds_alternative<mode::Sitting>(w.stage.actor(pet(0))->mode));
}

TEST(TimeOutScenes, TheEndShowsHowItEnded) {
    struct Case {
        TimeOutEnd how;
        SentenceKind kind;
        std::vector<std::pair<core::Uuid, StageEffect>> effects;
    };
    // A friend joins in two cases: when it cheered the pet out, and when a grounded pet has served
    // its time. Being served from the stool brings a sparkle alone.
    const std::vector<Case> cases{
        {TimeOutEnd::served, SentenceKind::stool, {{pet(0), StageEffect::sparkle}}},
        {TimeOutEnd::letOut, SentenceKind::stool, {{pet(0), StageEffect::hearts}}},
        {TimeOutEnd::interrupted, SentenceKind::stool, {}},
        {TimeOutEnd::gone, SentenceKind::stool, {}},
        {TimeOutEnd::cheered, SentenceKind::stool, {{pet(0), StageEffect::hearts}, {pet(3), StageEffect::confetti}}},
        {TimeOutEnd::served, SentenceKind::grounded, {{pet(0), StageEffect::sparkle}, {pet(3), StageEffect::confetti}}},
    };
    for (const Case& c : cases) {
        // A fresh world for each case, so the effects shown by one ending are not counted in the
        // next.
        CasesWorld w;
        w.cases->beginTimeOut(w.spell(0, c.kind));
        w.run(6);
        // Read before the end, since the time-out and its scene are gone by the time the friend's
        // place is checked.
        const double x = w.scene(0).x;
        // Pet 3 is passed in as the friend in every case, which also proves that the other endings
        // leave it out.
        w.cases->endTimeOut(pet(0), c.how, pet(3));
        w.run(8);
        EXPECT_EQ(w.effects.shown, c.effects) << core::enumId(c.how) << " from " << core::enumId(c.kind);
        EXPECT_TRUE(w.cases->timeOutPets().empty());
        // Two effects mean the friend took part. It may stop on either side, so the distance is
        // compared without its sign: 0.9 * 64 = 57.6.
        if (c.effects.size() == 2) {
            EXPECT_NEAR(std::abs(w.stage.actor(pet(3))->position.x() - x), 0.9 * P, 1) << "the friend came over";
        }
    }
}

TEST(TimeOutScenes, APetSizeChangeBuildsEveryTimeOutAnewInSlotOrder) {
    CasesWorld w;
    // Pet 1 begins first and gets slot 0. Rebuilding by pet number instead of by slot would swap
    // the two stools.
    w.cases->beginTimeOut(w.spell(1, SentenceKind::stool));
    w.cases->beginTimeOut(w.spell(0, SentenceKind::stool));
    // Emptied so that the count below covers the rebuilding alone.
    w.reader.announced.clear();
    test::change(w.stage, &StageSettings::petSize, PetSize::large);
    EXPECT_EQ(w.cases->timeOutPets(), (std::vector{pet(1), pet(0)}));
    // A large pet is 80 wide in these units, so the step grows from 121.6 to 1.9 * 80 = 152, and
    // the seat comes from the large stool's 36: 0.76 * 36 = 27.36.
    EXPECT_DOUBLE_EQ(w.scene(0).x - w.scene(1).x, 1.9 * 80);
    EXPECT_DOUBLE_EQ(w.scene(1).seat, 0.76 * 36);
    EXPECT_EQ(w.reader.announced.size(), 2u) << "announced again";
}

TEST(TimeOutScenes, ReducedMotionShowsThePropsAtOnceWithoutHops) {
    CasesWorld w;
    w.stage.reduceMotion = true;
    w.cases->beginTimeOut(w.spell(0, SentenceKind::stool));
    // Read straight after the start with no time moved on: the props don't fade in.
    EXPECT_DOUBLE_EQ(w.scene(0).stool->alpha(), 1);
    EXPECT_DOUBLE_EQ(w.scene(0).sign->alpha(), 1);
    w.run(6);
    EXPECT_FALSE(w.stage.actor(pet(0))->sprite->hasActions()) << "no hop onto the stool";
    // Kept from before the end, to see that the stool leaves its parent within the call itself.
    const auto stool = w.scene(0).stool;
    w.cases->endTimeOut(pet(0), TimeOutEnd::served, std::nullopt);
    EXPECT_EQ(stool->parent(), nullptr) << "gone at once";
    EXPECT_FALSE(w.stage.actor(pet(0))->sprite->hasActions()) << "no hop at the end";
}

TEST(TimeOutScenes, ASitterMuttersItsSentencesLineNowAndThen) {
    CasesWorld w;
    brain::TimeOut spell = w.spell(0, SentenceKind::stool);
    // The companion flag picks the sentence's line, "timeout.companion", which is asked for with
    // the sitter as "a".
    spell.companion = true;
    w.cases->beginTimeOut(spell);
    // The draw in this world falls halfway through the range, 14 + 12 / 2 = 20 s, so the looks at
    // 19.9 and 20.0 + 0.1 s stand on either side of it.
    w.run(19.9);
    EXPECT_TRUE(w.muttered.empty()) << "the first line comes after 14 to 26 s";
    w.run(0.2);
    ASSERT_EQ(w.muttered.size(), 1u);
    EXPECT_EQ(w.muttered[0], (brain::LineRequest{"timeout.companion", {{"a", "pet:" + pet(0).text()}}}));
}

TEST(TimeOutScenes, TheCaseCatalogSizesTheStoolAndWordsTheSigns) {
    CasesWorld w;
    auto catalog = std::make_shared<content::CaseCatalog>();
    // One size for each pet size; the medium pets here use the middle one. The seat is then 0.76 *
    // 50 = 38, and the sign stands 0.6 * 50 + 35.2 = 65.2 from the stool.
    catalog->props.stool = {30, 50, 70};
    catalog->serviceSignText = "DESK DUTY";
    w.cases->setCaseCatalog(catalog);
    w.cases->beginTimeOut(w.spell(0, SentenceKind::stool));
    w.cases->beginTimeOut(w.spell(1, SentenceKind::service));
    EXPECT_DOUBLE_EQ(w.scene(0).seat, 0.76 * 50);
    EXPECT_DOUBLE_EQ(w.scene(0).sign->position().x(), w.scene(0).x + 0.6 * 50 + 0.55 * P);
    std::vector<std::string> words;
    // The sign's text is split at the space into one label a word. Children that are not labels
    // are passed over.
    for (const auto& part : w.scene(1).sign->children())
        if (const auto* label = dynamic_cast<const scene::LabelNode*>(part.get())) words.push_back(label->text());
    EXPECT_EQ(words, (std::vector<std::string>{"DESK", "DUTY"}));
}

TEST(TimeOutScenes, ASitterStaysOnItsStoolWhenAnotherSceneEnds) {
    CasesWorld w;
    w.cases->beginTimeOut(w.spell(2, SentenceKind::stool));
    w.run(10); // to the far end: the near one is crowded
    ASSERT_TRUE(w.scene(2).seated);
    // No step of this script names a pet, yet ending it early must not release a sitter that is
    // Scripted by its time-out.
    w.play(CasesWorld::script("gossip", {{.action = Action::wait, .seconds = 1}}));
    w.run(0.1);
    w.surprises->finishSurprise();
    const PetActor& sitter = *w.stage.actor(pet(2));
    EXPECT_TRUE(std::holds_alternative<mode::Scripted>(sitter.mode)) << "not sent off with the scene's cast";
    // A second later the lift is still the seat's height, so the pet has not slid down to the
    // floor either.
    w.run(1);
    EXPECT_DOUBLE_EQ(sitter.rideLift, w.scene(2).seat);
}

// The stool row and a box with its card on one screen, kept to look at (the desk is the stations').
TEST(TimeOutScenes, ContactSheet) {
    CasesWorld w({1100, 260});
    w.cases->beginTimeOut(w.spell(0, SentenceKind::stool));
    w.cases->beginTimeOut(w.spell(1, SentenceKind::stool));
    // Longer than the eight seconds a card stays, so the row's card has gone before the box brings
    // its own; the next 4 s are short enough to keep that one in the picture.
    w.frames(8.5);
    w.cases->beginTimeOut(w.spell(3, SentenceKind::grounded));
    w.frames(4);
    EXPECT_FALSE(test::keepSheet(*w.stage.scene(1), QColor("#C9D6E3"), "cases-timeouts.png").isNull());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// The sitter walks right from 650 to the far stool; on the way one of Kobble's windows comes down
// to the floor at 1100 to 1200 and splits it. The floor's id stays with the wider left piece: the
// pet, walking under the window with that id, is sent out from under it to that piece's end, and
// its stool now stands on the other piece.
TEST(TimeOutScenes, AWalkTakenOverWhenTheFloorSplitsStillEndsOnTheStool) {
    CasesWorld w;
    w.timeOuts().begin(w.spell(3, SentenceKind::stool));
    // Noted before the window comes down, as the walk has to end here whatever happens to the
    // floor.
    const double stool = w.scene(3).x;
    ASSERT_GT(stool, 1200) << "the near spot is crowded: the far one";
    w.frames(2);
    // The frame reaches down to 200 + 880 = 1080, the bottom of the screen. It leaves floor pieces
    // of 1100 on the left and 720 on the right.
    w.desktop.windowList.push_back(WindowInfo{.id = 70, .frame = QRectF(1100, 200, 100, 880), .own = true});
    bool steppedOut = false;
    // At most 20 s. The surfaces are polled in each round because the floor splits when a poll
    // sees the new window.
    for (int i = 0; i < 40 && !w.scene(3).seated; ++i) {
        w.stage.pollSurfaces();
        // The stool lies beyond 1200, so a walk aimed below 1100 can't be the time-out's own. It
        // is looked for between the poll and the next frames, before the time-out sends the pet on
        // again.
        if (const auto* walking = std::get_if<mode::Walking>(&w.stage.actor(pet(3))->mode))
            steppedOut = steppedOut || walking->targetX < 1100;
        w.frames(0.5);
    }
    // Without this the checks below would also pass for a walk that was never disturbed.
    EXPECT_TRUE(steppedOut) << "the floor's split took the walk over";
    EXPECT_TRUE(w.scene(3).seated);
    EXPECT_NEAR(w.stage.actor(pet(3))->position.x(), stool, 1);
    EXPECT_DOUBLE_EQ(w.stage.actor(pet(3))->rideLift, w.scene(3).seat);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
