/*
 * Takes the stations a pet can be kept at (desk, sit-up cup, breathing balloon, changing screen,
 * phone) and the thrown item it catches through their lives on a stage of two pets. A test sets a
 * pet's mode by hand, asks PetStations for a station, then reads the pet's mode, its flags and the
 * named nodes under its sprite. Time moves by hand too: advancing the fixture's clock runs what is
 * due, tickStations draws one pet for a given moment, and scene actions move through play().
 * Phones and changes of clothes are refused to a busy pet, so tests set it idle first.
 */
#include "stage/stations/PetStations.hpp"

#include "scene/graph/LabelNode.hpp"
#include "scene/graph/Scene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/SettingChange.hpp"
#include "stage/fixtures/SheetPicture.hpp"
#include "stage/fixtures/WorldFixture.hpp"
#include "stage/stations/DeskRig.hpp"
#include "stage/stations/SitUpRig.hpp"
#include "stage/stations/StationArt.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using Mode = StageStations::DeskMode;

// A stage with sample pets 1 and 2 and the stations hooked into it. The fixture is declared first
// because the stations are built from its parts, and so it is also destroyed last. The hooks are
// installed before setZida, so they are in place when the pets come on.
struct Stations {
    test::WorldFixture f;
    PetStations stations{f.parts()};
    Stations() {
        test::ensureGui();
        f.stageHooks.install(stations);
        f.stage.setZida({test::samplePet(1), test::samplePet(2)});
    }
    PetActor& actor(int n) { return *f.stage.actor(test::samplePet(n).id); }
    core::Uuid id(int n) { return actor(n).pet.id; }
    bool drawn(int n, std::string_view node) { return actor(n).sprite->childNamed(node) != nullptr; }
};

// setDesk has two forms: with a bool it brings or removes the desk, with a mode and a progress it
// changes a desk that is already there. The second form does nothing for a pet without a desk, so
// a late progress report cannot bring one back.
TEST(PetStations, ADeskIsKeptAsItIsClampsItsProgressAndGoes) {
    Stations s;
    const core::Uuid pet = s.id(1);
    s.stations.setDesk(pet, Mode::done, 0.5);
    EXPECT_FALSE(s.stations.hasDesk(pet)) << "no desk, nothing to set";
    s.stations.setDesk(pet, true);
    EXPECT_EQ(s.stations.deskMode(pet), Mode::working);
    EXPECT_EQ(s.stations.deskProgress(pet), 0);
    EXPECT_TRUE(s.drawn(1, stations::deskNode));
    EXPECT_TRUE(s.actor(1).isStationed);
    // NaN needs its own case: it compares false with both bounds, so a plain clamp to 0 and 1
    // would let it through. Here it counts as 0.
    for (const auto& [given, kept] : std::vector<std::pair<double, double>>{{0.4, 0.4}, {1.7, 1}, {-1, 0}, {NAN, 0}}) {
        s.stations.setDesk(pet, Mode::working, given);
        EXPECT_EQ(s.stations.deskProgress(pet), kept) << given;
    }
    // Mode and progress are moved off their starting values first. With working and 0 still set, a
    // second desk that reset the first would go unnoticed.
    s.stations.setDesk(pet, Mode::waiting, 0.6);
    s.stations.setDesk(pet, true);
    EXPECT_EQ(s.stations.deskMode(pet), Mode::waiting) << "a second desk keeps the first as it was";
    EXPECT_EQ(s.stations.deskProgress(pet), 0.6);
    s.stations.setDesk(pet, false);
    EXPECT_FALSE(s.stations.hasDesk(pet));
    EXPECT_FALSE(s.drawn(1, stations::deskNode));
    EXPECT_FALSE(s.actor(1).isStationed);
    EXPECT_EQ(s.stations.deskProgress(pet), 0);
}

// deskPost and breathePost return whether the station has decided what the pet does; false leaves
// the pet to its ordinary behaviour. With no station both say false, and with a balloon only
// breathePost says true.
TEST(PetStations, AStationedPetSitsStillInsteadOfTakingUpABehaviour) {
    Stations s;
    PetActor& pet = s.actor(1);
    EXPECT_FALSE(s.stations.deskPost(pet));
    EXPECT_FALSE(s.stations.breathePost(pet));
    s.stations.setSittingUp(pet.pet.id, true);
    EXPECT_TRUE(s.drawn(1, stations::sitUpNode));
    pet.mode = mode::Idle{};
    EXPECT_FALSE(s.stations.deskPost(pet)) << "sitting up, it keeps the post of a pet holding something";
    EXPECT_TRUE(std::holds_alternative<mode::Idle>(pet.mode));
    s.stations.setSittingUp(pet.pet.id, false);
    s.stations.setBreathing(pet.pet.id, true);
    const auto* sitting = std::get_if<mode::Sitting>(&pet.mode);
    ASSERT_NE(sitting, nullptr);
    // The clock has not moved since setBreathing, so the whole opening span can be measured from
    // now. It is longer than the spans breathePost hands out afterwards.
    EXPECT_DOUBLE_EQ(sitting->until.since(s.f.clock.now()), 15) << "breathing starts with fifteen still seconds";
    EXPECT_TRUE(s.stations.breathePost(pet));
    EXPECT_FALSE(s.stations.deskPost(pet));
    // A station's drawing comes back when the stage rebuilds the pet.
    s.f.stage.setZida({test::samplePet(1), test::samplePet(2)});
    EXPECT_TRUE(s.drawn(1, stations::breatheNode));
    s.stations.setBreathing(pet.pet.id, false);
    EXPECT_FALSE(s.drawn(1, stations::breatheNode));
}

// A breathing pet is kept seated, in spans of ten seconds, and asked again eight seconds on.
TEST(PetStations, ABreathingPetSitsDownAtItsPost) {
    Stations s;
    PetActor& pet = s.actor(1);
    s.stations.setBreathing(pet.pet.id, true);
    const core::Date now = s.f.clock.now();
    const struct {
        const char* name;
        ActorMode mode;
        core::Date sitsUntil;
    } cases[] = {
        {"walking", mode::Walking{1500, 80}, now.adding(PetStations::postSit)},
        {"idle", mode::Idle{}, now.adding(PetStations::postSit)},
        {"sitting on", mode::Sitting{now.adding(3)}, now.adding(3)},
    };
    // The case's mode replaces the opening sit that setBreathing gave, so the result is
    // breathePost's own. A walking or idle pet gets a fresh sit, while one already sitting keeps
    // its end, here 3 seconds on. With ten seconds of sitting and the next question after eight, a
    // fresh sit is still running when it is asked.
    for (const auto& c : cases) {
        pet.mode = c.mode;
        EXPECT_TRUE(s.stations.breathePost(pet)) << c.name;
        EXPECT_EQ(pet.mode, ActorMode(mode::Sitting{c.sitsUntil})) << c.name;
        EXPECT_EQ(pet.pose(), core::Pose::sit) << c.name;
        EXPECT_EQ(pet.nextBehavior, now.adding(PetStations::postSeconds)) << c.name;
    }
}

// Near the right end of the widest front window top with room for it and a little more, else of
// the floor.
TEST(PetStations, ADeskStandsNearTheRightEndOfTheWidestFrontWindowTopWithRoom) {
    const double s = 64;
    const double width = PetStations::deskWidth * s;
    // The narrow window is the desk's width plus 25.6 points (0.4 of a 64-point pet) and is still
    // refused. In the last case the window behind has room enough, yet the desk goes to the floor:
    // being wide does not help a window that is not in front. Ids count from 5, so the front
    // window's top is win-5-0.
    const struct {
        const char* name;
        std::vector<QRectF> windows; // the front one first
        std::string surface;
    } cases[] = {
        {"no window", {}, "floor-1"},
        {"a front window", {QRectF(400, 480, 600, 300)}, "win-5-0"},
        {"a front window too narrow", {QRectF(400, 480, width + 0.4 * s, 300)}, "floor-1"},
        {"a wide window behind a narrow one",
         {QRectF(400, 480, width + 0.4 * s, 300), QRectF(1100, 480, 700, 300)},
         "floor-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stations f;
        ASSERT_EQ(f.f.stage.pointSize(), s);
        for (std::size_t i = 0; i < c.windows.size(); ++i)
            f.f.addWindow(WindowID(5 + i), c.windows[i]);
        const auto spot = f.stations.deskSpot(f.actor(1), width);
        ASSERT_TRUE(spot);
        EXPECT_EQ(spot->surface.id, c.surface);
        // The spot is the desk's centre, and its right edge stays a quarter of a pet, 16 points,
        // short of the surface's end. A desk 100 points wide on a surface ending at 1000 would
        // stand at 1000 - 50 - 16 = 934.
        EXPECT_DOUBLE_EQ(spot->x, spot->surface.maxX - width / 2 - 0.25 * s);
    }
}

// A pet with a desk goes to its spot, or sits on there; a busy one is left to what it does.
TEST(PetStations, APetWithADeskGoesToItOrSitsOnThere) {
    const core::Date start;
    const struct {
        const char* name;
        ActorMode mode;
        std::optional<double> x; // none: half a pet from its desk's spot
        bool takesPost;
    } cases[] = {
        {"idle far away", mode::Idle{}, 600, true},
        {"walking", mode::Walking{300, 80}, 600, true},
        {"napping", mode::Napping{start}, 600, true},
        {"looking", mode::Looking{start}, 600, true},
        {"sitting at its desk", mode::Sitting{start}, std::nullopt, true},
        {"chasing", mode::Chasing{start}, 600, false},
        {"hopping", mode::Hopping{}, 600, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stations f;
        f.stations.setDesk(f.id(1), true);
        const double s = f.f.stage.pointSize();
        // The spot is asked for before the pet is placed, so that the near case can be set
        // relative to it: half a pet, 32 points, to the left, which is close enough to sit on
        // without a walk.
        const auto spot = f.stations.deskSpot(f.actor(1), PetStations::deskWidth * s);
        ASSERT_TRUE(spot);
        PetActor& pet = f.f.place(1, "floor-1", c.x.value_or(spot->x - 0.5 * s));
        pet.mode = c.mode;
        const core::Date before = pet.nextBehavior;
        const core::Date now = f.f.clock.now();
        test::change(f.f.stage, &StageSettings::activity, brain::ActivityLevel::calm);
        f.f.random.draws = {1, 0.5}; // the longest pause, then a sit in the middle of its span
        ASSERT_EQ(f.stations.deskPost(pet), c.takesPost);
        if (!c.takesPost) {
            EXPECT_EQ(pet.mode, c.mode);
            EXPECT_EQ(pet.nextBehavior, before);
            continue;
        }
        // With these draws the next behaviour is 24 seconds off whether the pet walks or stays. A
        // pet already at its desk sits for 12 of them.
        EXPECT_EQ(pet.nextBehavior, now.adding(12 * 2));
        if (!c.x) {
            EXPECT_EQ(pet.mode, ActorMode(mode::Sitting{now.adding(12)}));
            continue;
        }
        const auto* walk = std::get_if<mode::Walking>(&pet.mode);
        ASSERT_NE(walk, nullptr);
        EXPECT_DOUBLE_EQ(walk->targetX, spot->x);
        // At most 100 seconds of ticks, so a pet that does not arrive fails the checks below
        // instead of hanging the test. The loop stops on the tick that ends the walk and the clock
        // stays there, which lets the new sit be compared exactly.
        for (int i = 0; i < 3000 && std::holds_alternative<mode::Walking>(pet.mode); ++i) {
            f.f.clock.advance(1.0 / 30);
            f.f.world.tick();
        }
        EXPECT_NEAR(pet.position.x(), spot->x, 1);
        EXPECT_EQ(pet.mode, ActorMode(mode::Sitting{f.f.clock.now().adding(PetStations::postSit)}));
    }
}

// One breath lasts ten seconds. At seven, three of the six shrinking seconds are over, so the fill
// is 0.5; at ten it is back to 0. NaN gives 0, so it cannot reach a node's scale or position.
TEST(PetStations, TheBalloonSwellsForFourSecondsAndShrinksForSix) {
    EXPECT_DOUBLE_EQ(stations::breathFill(0), 0);
    EXPECT_DOUBLE_EQ(stations::breathFill(4), 1);
    EXPECT_NEAR(stations::breathFill(7), 0.5, 1e-9);
    EXPECT_NEAR(stations::breathFill(10), 0, 1e-9);
    EXPECT_LT(stations::breathFill(1), stations::breathFill(3));
    EXPECT_GT(stations::breathFill(5), stations::breathFill(9));
    EXPECT_DOUBLE_EQ(stations::breathFill(NAN), 0);

    // Full at four seconds: 1.4 times its size, risen by 0.08 of the pet's; still at 1.1 with less motion.
    Stations s;
    s.stations.setBreathing(s.id(1), true);
    const auto balloon = [&] { return s.actor(1).sprite->childNamed(stations::breatheNode)->childNamed("balloon"); };
    const double rest = balloon()->position().y();
    s.f.clock.advance(4);
    s.stations.tickStations(s.actor(1), s.f.clock.now());
    EXPECT_DOUBLE_EQ(balloon()->xScale(), 1.4);
    EXPECT_GT(balloon()->position().y(), rest);
    // Three more seconds bring the breath to seven, part of the way down. With reduced motion the
    // scale is a fixed value and the height is the resting one, whatever the moment in the breath.
    s.f.stage.reduceMotion = true;
    s.f.clock.advance(3);
    s.stations.tickStations(s.actor(1), s.f.clock.now());
    EXPECT_DOUBLE_EQ(balloon()->xScale(), 1.1);
    EXPECT_DOUBLE_EQ(balloon()->position().y(), rest);
}

// The world's ticks move the stations' drawings only while some pet breathes or scrolls: a
// balloon begun on a quiet stage swells, a phone taken up after it ends still scrolls and goes on
// time, and a balloon begun again once all is quiet swells again.
TEST(PetStations, TheWorldTicksTheStationsWhileAnyPetBreathesOrScrolls) {
    Stations s;
    s.f.stage.reduceMotion = false;
    const auto balloon = [&] { return s.actor(1).sprite->childNamed(stations::breatheNode)->childNamed("balloon"); };
    // There is no tickStations here: advancing the clock has to reach the balloon through the
    // world's ticks. The scale is compared at one and at three seconds, both in the swelling part,
    // and then the breath is ended to leave the stage quiet for the next step.
    const auto swellsOnTicks = [&](const char* when) {
        s.stations.setBreathing(s.id(1), true);
        s.f.clock.advance(1);
        const double early = balloon()->xScale();
        s.f.clock.advance(2);
        EXPECT_GT(balloon()->xScale(), early) << when;
        s.stations.setBreathing(s.id(1), false);
    };
    s.f.clock.advance(2);
    swellsOnTicks("first breath");

    // The phone is taken for 3 seconds and looked at after 1 and after 4. No pet breathes
    // meanwhile, so the phone alone has to keep the ticks coming.
    s.actor(2).mode = mode::Idle{};
    ASSERT_TRUE(s.stations.phoneMoment(s.id(2), 3));
    const auto feed = s.actor(2).sprite->childNamed(stations::phoneNode)->childNamed("screen")->childNamed("feed");
    s.f.clock.advance(1);
    EXPECT_GT(feed->position().y(), 0) << "the posts scroll on the world's ticks";
    s.f.clock.advance(3);
    EXPECT_FALSE(s.stations.onPhone(s.id(2))) << "the phone goes on time with no pet breathing";
    EXPECT_FALSE(s.drawn(2, stations::phoneNode));

    s.f.clock.advance(2);
    swellsOnTicks("a breath begun again on a quiet stage");
}

// The callback runs once while the screen hides the pet: after 1.0 and by 1.2 seconds, with the
// screen gone by 2.2. The refused second callback shares the counter, so a count of 1 also shows
// that it was dropped and not queued.
TEST(PetStations, ChangingClothesSwapsBehindTheScreenAndTakesItAway) {
    Stations s;
    const core::Uuid pet = s.id(1);
    int swaps = 0;
    s.actor(1).mode = mode::Idle{};
    ASSERT_TRUE(s.stations.changeClothes(pet, [&] { ++swaps; }));
    EXPECT_TRUE(s.drawn(1, stations::changingNode));
    EXPECT_FALSE(s.stations.changeClothes(pet, [&] { ++swaps; })) << "one change at a time";
    s.f.clock.advance(1.0);
    EXPECT_EQ(swaps, 0);
    s.f.clock.advance(0.2);
    EXPECT_EQ(swaps, 1);
    EXPECT_TRUE(s.drawn(1, stations::changingNode));
    s.f.clock.advance(1.0);
    EXPECT_FALSE(s.drawn(1, stations::changingNode));
    EXPECT_FALSE(s.stations.changing(pet));

    // No change where it cannot be seen or the pet is busy.
    s.actor(2).mode = mode::Walking{};
    EXPECT_FALSE(s.stations.changeClothes(s.id(2), [] {}));
    s.actor(2).mode = mode::Idle{};
    s.actor(2).surfaceID.reset();
    EXPECT_FALSE(s.stations.changeClothes(s.id(2), [] {}));
    EXPECT_FALSE(s.stations.changeClothes(core::Uuid::random(), [] {}));
}

// Nothing is put off here: the callback runs inside the call, and a sparkle is shown in place of
// the screen. The clock then goes on to screenGoes to show that no delayed swap was left behind.
TEST(PetStations, WithLessMotionTheClothesChangeAtOnce) {
    Stations s;
    s.f.stage.reduceMotion = true;
    s.actor(1).mode = mode::Idle{};
    int swaps = 0;
    EXPECT_TRUE(s.stations.changeClothes(s.id(1), [&] { ++swaps; }));
    EXPECT_EQ(swaps, 1);
    EXPECT_FALSE(s.drawn(1, stations::changingNode));
    EXPECT_FALSE(s.stations.changing(s.id(1)));
    EXPECT_EQ(s.f.hooks.effects, (std::vector{std::pair{s.id(1), brain::StageEffect::sparkle}}));
    s.f.clock.advance(PetStations::screenGoes);
    EXPECT_EQ(swaps, 1);
}

TEST(PetStations, APhoneScrollsForItsSecondsThenGoesAway) {
    Stations s;
    const core::Uuid pet = s.id(1);
    s.actor(1).mode = mode::Idle{};
    ASSERT_TRUE(s.stations.phoneMoment(pet, 6));
    EXPECT_TRUE(s.drawn(1, stations::phoneNode));
    const auto feed =
        s.actor(1).sprite->childNamed(stations::phoneNode)->childNamed("screen")->childNamed("feed");
    s.f.clock.advance(1);
    s.stations.tickStations(s.actor(1), s.f.clock.now());
    EXPECT_GT(feed->position().y(), 0) << "the posts scroll up";
    s.f.clock.advance(5);
    s.stations.tickStations(s.actor(1), s.f.clock.now());
    EXPECT_FALSE(s.drawn(1, stations::phoneNode));
    EXPECT_FALSE(s.stations.onPhone(pet));

    s.actor(2).mode = mode::Idle{};
    s.actor(2).isHolding = true;
    EXPECT_FALSE(s.stations.phoneMoment(s.id(2), 6)) << "its paws are full";
    s.actor(2).isHolding = false;
    s.stations.setDesk(s.id(2), true);
    EXPECT_FALSE(s.stations.phoneMoment(s.id(2), 6)) << "at its desk";
    s.stations.setDesk(s.id(2), false);
    // Idle is set again so that the seconds alone decide the last two calls: NaN is refused, and 3
    // on the same pet is taken.
    s.actor(2).mode = mode::Idle{};
    EXPECT_FALSE(s.stations.phoneMoment(s.id(2), NAN));
    EXPECT_TRUE(s.stations.phoneMoment(s.id(2), 3));
}

int nodesUnder(const scene::Node& node) {
    int n = 1;
    for (const auto& child : node.children()) n += nodesUnder(*child);
    return n;
}

TEST(PetStations, TheDrawnDeskFollowsTheWorkInPlace) {
    Stations s;
    const core::Uuid pet = s.id(1);
    s.stations.setDesk(pet, true);
    const auto desk = s.actor(1).sprite->childNamed(stations::deskNode);
    ASSERT_NE(desk, nullptr);
    const int blank = nodesUnder(*desk);
    s.stations.setDesk(pet, Mode::working, 1);
    EXPECT_EQ(s.actor(1).sprite->childNamed(stations::deskNode), desk)
        << "the same desk, its motion going on";
    // A blank desk already has one line, so full progress adds four to make five. Loose sheets are
    // hidden rather than removed, and nodesUnder counts hidden nodes too, so the six stacked
    // sheets come out as six more.
    EXPECT_EQ(nodesUnder(*desk), blank + 4 + 6) << "four more lines and six stacked sheets";
    s.stations.setDesk(pet, Mode::done, 1);
    EXPECT_EQ(s.actor(1).sprite->childNamed(stations::deskNode), desk);
    s.stations.setDesk(pet, false);
    s.stations.setDesk(pet, true);
    const auto again = s.actor(1).sprite->childNamed(stations::deskNode);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, desk) << "a new desk starts afresh";
    EXPECT_EQ(nodesUnder(*again), blank);
}

// Every drawing beside a stand-in pet, three pixels a point, over a desktop colour.
TEST(PetStations, ContactSheetOfTheStations) {
    test::ensureGui();
    constexpr double size = 64;
    constexpr double cell = 170;
    // Hands out the root of a rig that is gone when the call returns, so the drawing must not
    // depend on its rig. Reduced motion keeps it still for the picture.
    const auto desk = [](Mode mode, double progress) {
        stations::DeskRig rig(size, QColor("#E8A766"), true);
        rig.setProgress(progress);
        rig.apply(mode);
        return rig.root();
    };
    const std::vector<std::pair<std::string, std::shared_ptr<scene::Node>>> drawings{
        {"working", desk(Mode::working, 0.6)},
        {"waiting", desk(Mode::waiting, 0.6)},
        {"resting", desk(Mode::resting, 0.6)},
        {"done", desk(Mode::done, 1)},
        {"tidying", desk(Mode::tidying, 0.3)},
        {"breathing in", stations::breatheBalloon(size)},
        {"sitting up", stations::SitUpRig(size, true).root()},
        {"changing", stations::changingScreen(size)},
        {"phone", stations::phone(size)},
    };
    // Five columns by two rows, with nine of the ten cells filled. As y grows upward, the first
    // five drawings take the higher row: drawing 7 stands at x 170 * 2.5 = 425 and y 42.5, and
    // drawing 2 straight above it at y 212.5.
    auto sheet = scene::Scene::make(QSizeF(cell * 5, cell * 2));
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        auto holder = scene::Node::make();
        holder->setPosition({cell * (static_cast<double>(i % 5) + 0.5), cell * (i < 5 ? 1.25 : 0.25)});
        // The pet: a round body and head where the sprite would stand.
        holder->addChild(scene::ShapeNode::rect(QRectF(-size * 0.35, 0, size * 0.7, size * 0.55), size * 0.25,
                                                {.fill = QColor("#E8A766"), .stroke = QColor("#7C4A1E")}));
        auto head = scene::ShapeNode::circle(size * 0.26, {.fill = QColor("#E8A766"), .stroke = QColor("#7C4A1E")});
        head->setPosition({0, size * 0.7});
        holder->addChild(head);
        auto drawing = drawings[i].second;
        holder->addChild(drawing);
        auto label = scene::LabelNode::make(drawings[i].first, {.size = 12, .color = QColor("#1F2937")});
        label->setPosition({0, -size * 0.3});
        holder->addChild(label);
        sheet->addChild(holder);
    }
    EXPECT_FALSE(test::keepSheet(*sheet, QColor("#C9D6E3"), "pet-stations.png").isNull());
}


// Moves the clock and the scene's actions on together, in frame-sized steps.
void play(Stations& s, double seconds) {
    // The small allowance keeps rounding in the summed steps from adding one too many: 0.03 stays
    // three steps even if t comes out a hair below it. Both movers are needed, because the hop's
    // height is read from the clock while the flight is drawn by the scene's actions.
    for (double t = 0; t < seconds - 1e-9; t += 0.01) {
        s.f.clock.advance(0.01);
        s.f.stage.scene(1)->advanceActions(0.01);
    }
}

TEST(PetStations, AThrownItemFliesToThePetWhoHopsToCatchIt) {
    Stations s;
    PetActor& pet = s.actor(1);
    pet.position.setX(300); // the left half: the item comes in from the left
    s.f.stage.attach(pet);
    const double feet = pet.sprite->position().y();
    auto& effects = s.f.stage.scene(1)->effects();
    const std::size_t before = effects.children().size();
    int arrived = 0;
    s.stations.catchHeld(pet.pet.id, HeldProp{.kind = HeldProp::Kind::file, .weight = HeldWeight::heavy},
                         [&] { ++arrived; });
    ASSERT_EQ(effects.children().size(), before + 1);
    const auto art = effects.children().back();
    // The item starts at x 300 - 378 = -78, outside the left edge, and at y 1080 - 32 = 1048, half
    // a pet below the top. The pet turns towards it.
    EXPECT_EQ(art->position(), QPointF(300 - 0.35 * 1080, 1080 - 0.5 * 64));
    EXPECT_TRUE(pet.facingLeft);

    // These two stretches bracket the start of the hop: 0.02 seconds before catchHopAt the pet
    // still stands, 0.01 after it has jumped. The next one ends at half of catchHop, where the
    // lift is 0.3 of a pet, 19.2 points.
    play(s, PetStations::catchHopAt - 0.02);
    EXPECT_FALSE(pet.jumpStart);
    play(s, 0.03);
    ASSERT_TRUE(pet.jumpStart);
    play(s, PetStations::catchHop / 2 - 0.01);
    s.stations.tickStations(pet, s.f.clock.now());
    EXPECT_NEAR(pet.jumpLift, 0.3 * 64, 0.3) << "the hop peaks halfway";
    EXPECT_EQ(arrived, 0);

    // The stretches so far add up to catchHopAt plus half of catchHop, so this one ends 0.01
    // seconds past catchFlight. The item has just arrived, and art still holds its node though the
    // scene has let go of it.
    play(s, PetStations::catchFlight - PetStations::catchHopAt - PetStations::catchHop / 2 + 0.01);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(effects.children().size(), before) << "the item is taken off the scene";
    EXPECT_GT(art->position().y(), feet) << "caught above the pet's head";
    play(s, 0.1);
    s.stations.tickStations(pet, s.f.clock.now());
    EXPECT_FALSE(pet.jumpStart);
    EXPECT_EQ(pet.jumpLift, 0);
    EXPECT_EQ(arrived, 1);
}

// The clock moves here but the actions do not, so the flight cannot report its own end. The item
// is then delivered by the clock at catchFlight plus catchGrace. Whichever way comes first counts,
// and the other must not call the callback again.
TEST(PetStations, AThrownItemLandsOnceEvenWhenTheSceneStopsDrawingMidFlight) {
    Stations s;
    int arrived = 0;
    s.stations.catchHeld(s.id(1), HeldProp{}, [&] { ++arrived; });
    s.f.clock.advance(PetStations::catchFlight);
    EXPECT_EQ(arrived, 0) << "the flight has not been drawn";
    s.f.clock.advance(PetStations::catchGrace);
    EXPECT_EQ(arrived, 1);
    play(s, 1);
    EXPECT_EQ(arrived, 1) << "and once only, when the flight is drawn after all";
}

TEST(PetStations, ACatchThatCannotBeShownArrivesAtOnce) {
    for (const bool reduced : {true, false}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "hidden pet");
        Stations s;
        PetActor& pet = s.actor(1);
        s.f.stage.reduceMotion = reduced;
        // One reason at a time: the first pass reduces motion with the pet in view, the second
        // hides the pet with motion left on.
        pet.hidden = !reduced;
        const std::size_t before = s.f.stage.scene(1)->effects().children().size();
        int arrived = 0;
        s.stations.catchHeld(pet.pet.id, HeldProp{}, [&] { ++arrived; });
        EXPECT_EQ(arrived, 1);
        EXPECT_EQ(s.f.stage.scene(1)->effects().children().size(), before);
        play(s, 1);
        EXPECT_FALSE(pet.jumpStart);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
