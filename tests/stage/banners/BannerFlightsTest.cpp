/*
 * Each test flies a banner over a simulated stage and checks what stands in the scene at chosen
 * moments. Time moves only when a test moves it: frames() steps the clock, lets the flight catch
 * up and then runs the nodes' own actions, so a test reads positions, alphas and sounds at known
 * seconds. Most tests start through fly(), which first places a pet, while the few that need other
 * conditions call flyBanner() themselves. Tests that fly several routes in turn rely on a new
 * flight taking the place of the one still in the air.
 */
#include "audio/names/SoundEffect.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "scene/views/banners/BannerView.hpp"
#include "scene/views/kit/ViewHost.hpp"
#include "stage/banners/BannerFlights.hpp"
#include "stage/fixtures/FakeScreenReader.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/SheetPicture.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/fixtures/WorldFixture.hpp"
#include "stage/kits/FlightKitPick.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using scene::FlightKit;

struct Banners : ::testing::Test, test::WorldFixture {
    // Declared before the flights, which take its address when they are built and must be gone
    // before it is.
    test::FakeScreenReader reader;
    BannerFlights flights{
        parts(&reader),
        *core::Calendar::inTimeZone("UTC")};

    Banners() {
        test::ensureGui();
        // Undone in the destructor body, which runs while the flights still exist; the members go
        // only after it.
        stageHooks.install(flights);
    }
    ~Banners() override { stageHooks.remove(flights); }

    scene::StageScene& shown() const { return *stage.scene(1); }
    const DisplayInfo& display() const { return stage.displays().front(); }
    // Reads the pet from its actor on the stage, so place() has to come first.
    StagePet pet(int n = 0) const { return stage.actor(test::samplePet(n).id)->pet; }
    const OverlayItem& item() const { return *flights.bannerItem(); }
    // Looked up anew at each call, so it turns null once the node has left its layer.
    std::shared_ptr<scene::Node> flyer() const { return shown().effects().childNamed("banner-flyer"); }
    std::shared_ptr<scene::Node> banner() const { return shown().overlay().childNamed("banner"); }
    // Runs whole steps until the given time is covered. The small margin absorbs rounding: ten
    // steps of 0.1 add up to slightly less than 1, and without it frames(1, 0.1) would run an
    // eleventh.
    void frames(double seconds, double step = 1.0 / 60) {
        for (double t = 0; t < seconds - 1e-9; t += step) {
            clock.advance(step);
            flights.updateBanner(clock.now());
            // The layers get the same step as the clock, after the banner's update, so that fades
            // and other timed actions keep pace with the flight.
            for (scene::Node* layer : {&shown().effects(), &shown().overlay()}) layer->advanceActions(step);
        }
    }
    // Starts a flight with sample pet 0. A failed assertion here leaves only this helper, not the
    // test that called it.
    void fly(BannerRoute route, std::optional<FlightKit> kit = std::nullopt) {
        place(0, "floor-1", 400);
        flights.flyBanner("GO TEAM", pet(), kit, "#4F8FD6", route);
        ASSERT_TRUE(flights.body().has_value());
    }
};

TEST_F(Banners, WithReducedMotionTheBannerHangsStillUnderTheTopAndComesDownAfterTenAndAHalfSeconds) {
    place(0, "floor-1", 400);
    stage.reduceMotion = true;
    // A rocket kit and route are asked for on purpose: with reduced motion there must still be no
    // flying body and no flyer.
    flights.flyBanner("GO TEAM", pet(), FlightKit::rocket, std::nullopt, BannerRoute::rocket);
    ASSERT_TRUE(flights.bannerFlying());
    EXPECT_FALSE(flights.body().has_value());
    EXPECT_EQ(flyer(), nullptr);
    const QRectF frame = item().frame;
    EXPECT_DOUBLE_EQ(frame.x(), (display().frame.width() - frame.width()) / 2);
    // Heights grow upwards, so the banner's top edge hangs 14 points below the usable top.
    EXPECT_DOUBLE_EQ(frame.y(), usableTop(display()) - frame.height() - 14);
    EXPECT_EQ(reader.announced, (std::vector<std::pair<std::string, int>>{{"GO TEAM", BannerFlights::announcePriority}}));
    EXPECT_TRUE(app.sounds.empty());
    // 104 steps reach 10.4 s with the banner up and unmoved; three more reach 10.7 s, past its end
    // at 10.5.
    frames(10.4, 0.1);
    EXPECT_TRUE(flights.bannerFlying());
    EXPECT_EQ(item().frame, frame);
    frames(0.3, 0.1);
    EXPECT_FALSE(flights.bannerFlying());
    EXPECT_EQ(banner(), nullptr);
}

TEST_F(Banners, WithoutAPetTheBannerFliesAloneLeftwardAtItsCruiseHeight) {
    // With no route, pet, kit or colour given, the flight goes leftward.
    flights.flyBanner("HELLO", std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    ASSERT_TRUE(flights.body().has_value());
    EXPECT_EQ(flights.body()->route, BannerRoute::leftward);
    EXPECT_TRUE(flights.body()->leftward);
    EXPECT_EQ(flyer(), nullptr);
    // x is the banner's left edge, so the whole banner starts beyond the right side of the
    // display.
    EXPECT_DOUBLE_EQ(item().frame.x(), display().frame.width() + 20);
    frames(5);
    const double cruise = flights.body()->cruise;
    EXPECT_DOUBLE_EQ(item().frame.center().y(), cruise);
    EXPECT_LT(item().frame.x(), display().frame.width());
}

TEST_F(Banners, TheKitIsTheRoutesGearElseACrossingKitElseThePetsOwn) {
    struct Row {
        BannerRoute route;
        std::optional<FlightKit> given;
        FlightKit flown;
    };
    // In the first row the rocket, no crossing kit, is passed over for the pet's own jetpack. The
    // balloons can cross and are kept. The zeppelin route overrules the wings it is given, and
    // takeoff brings its plane though no kit is named.
    for (const Row& row : {Row{BannerRoute::leftward, FlightKit::rocket, FlightKit::jetpack},
                           Row{BannerRoute::swoop, FlightKit::balloons, FlightKit::balloons},
                           Row{BannerRoute::zeppelin, FlightKit::wings, FlightKit::zeppelin},
                           Row{BannerRoute::takeoff, std::nullopt, FlightKit::plane}}) {
        fly(row.route, row.given);
        EXPECT_EQ(flights.body()->kit, row.flown);
        // The kit remembered is the one flown, not the one asked for.
        EXPECT_EQ(flights.lastFlightKit(), row.flown);
    }
}

TEST(FlightKitPick, DucksAndPenguinsAlwaysFlyTheirWayAndOthersKeepTheirKitForTheDay) {
    StagePet duck = test::samplePet(0), penguin = test::samplePet(1), cat = test::samplePet(2);
    // The kinds are set here so that the result does not hang on what the sample pets happen to
    // be.
    duck.kind = core::Kind::duck;
    penguin.kind = core::Kind::penguin;
    cat.kind = core::Kind::cat;
    std::set<FlightKit> catKits;
    for (std::int64_t day = 739000; day < 739020; ++day) {
        EXPECT_EQ(pickFlightKit(duck, day), FlightKit::wings);
        EXPECT_EQ(pickFlightKit(penguin, day), FlightKit::jetpack);
        // Asked twice for the same pet and day, the pick must not change, so it cannot rest on a
        // fresh random draw.
        EXPECT_EQ(pickFlightKit(cat, day), pickFlightKit(cat, day));
        EXPECT_NE(std::ranges::find(scene::acrossKits, pickFlightKit(cat, day)), scene::acrossKits.end());
        catKits.insert(pickFlightKit(cat, day));
    }
    // Over twenty days in a row the cat must get at least two kits, which shows that the day
    // counts in the pick.
    EXPECT_GT(catKits.size(), 1u);
}

TEST_F(Banners, SomeRoutesFlyOneWayAndTheRestEitherWay) {
    for (const auto& [route, leftward] : {std::pair{BannerRoute::leftward, true}, std::pair{BannerRoute::rightward, false},
                                          std::pair{BannerRoute::rocket, false}, std::pair{BannerRoute::parachute, false}}) {
        // On a route free to go either way 0.9 means rightward, as the swoop below shows, so the
        // leftward row passes only if the route overrules the draw.
        random.draws = {0.9, 0.9, 0.9};
        fly(route);
        EXPECT_EQ(flights.body()->leftward, leftward);
    }
    // Draws below 0.5 go leftward: 0.2 does, 0.8 does not.
    for (const double draw : {0.2, 0.8}) {
        random.draws = {draw};
        fly(BannerRoute::swoop);
        EXPECT_EQ(flights.body()->leftward, draw < 0.5);
    }
}

TEST_F(Banners, TheRoutesEventsComeOnTime) {
    // The shot falls between the checks at 1.25 s and 1.35 s: flyer and banner are unseen before
    // it and fully shown after it.
    fly(BannerRoute::cannon);
    EXPECT_EQ(flyer()->alpha(), 0);
    EXPECT_EQ(banner()->alpha(), 0);
    frames(1.25);
    EXPECT_EQ(flyer()->alpha(), 0);
    frames(0.1);
    EXPECT_EQ(flyer()->alpha(), 1);
    EXPECT_EQ(banner()->alpha(), 1);
    // Several frames have passed since the shot, yet it sounds only once.
    EXPECT_EQ(std::ranges::count(app.sounds, audio::SoundEffect::poof), 1);
    frames(6.4); // 7.75 s
    EXPECT_TRUE(flyer()->hasAction("gone"));

    // Each fly() starts the route's time from zero again, so the seconds below count from here.
    // The banner is still unseen at 4.45 s and has begun to show by 5.05 s.
    fly(BannerRoute::takeoff);
    frames(4.45);
    EXPECT_EQ(banner()->alpha(), 0);
    frames(0.6);
    EXPECT_GT(banner()->alpha(), 0);

    // The thump has come by 6.05 s, and the banner has faded out by 6.75 s.
    fly(BannerRoute::landing);
    frames(6.05);
    EXPECT_EQ(std::ranges::count(app.sounds, audio::SoundEffect::thump), 1);
    frames(0.7);
    EXPECT_EQ(banner()->alpha(), 0);

    fly(BannerRoute::skydiver);
    frames(9.85);
    EXPECT_FALSE(flyer()->hasAction("gone"));
    frames(0.1);
    EXPECT_TRUE(flyer()->hasAction("gone"));
}

TEST_F(Banners, TheSwingStepStaysBetweenAQuarterMillisecondAndAFrameOfTwentyPerSecond) {
    fly(BannerRoute::leftward);
    frames(1);
    // The time between two updates is held to a range: 2 s counts as 0.05 s, and 0.001 s is raised
    // to 1/240 s. At 100 points a second the long gap therefore moves the banner 5 points, not
    // 200.
    for (const auto& [gap, step] : {std::pair{2.0, 0.05}, std::pair{0.001, 1.0 / 240}}) {
        const QPointF before = flights.body()->position;
        // The clock is moved directly because frames() would cut the gap into small steps.
        clock.advance(gap);
        flights.updateBanner(clock.now());
        const QPointF moved = flights.body()->position - before;
        // Read after the update, since the position moves by the newly computed velocity.
        const QPointF v = flights.body()->velocity;
        EXPECT_NEAR(std::hypot(moved.x(), moved.y()), std::hypot(v.x(), v.y()) * step, 1e-6) << gap;
    }
}

TEST_F(Banners, HangingBannersTiltAtMostTenDegreesAndTowedOnesSix) {
    for (const auto& [route, most] : {std::pair{BannerRoute::rocket, 10.0}, std::pair{BannerRoute::ufo, 10.0},
                                      std::pair{BannerRoute::swoop, 6.0}, std::pair{BannerRoute::paperPlane, 6.0}}) {
        fly(route);
        double steepest = 0;
        // Watches up to 600 frames, ten seconds, or until the flight ends if that comes sooner.
        for (int i = 0; i < 600 && flights.bannerFlying(); ++i) {
            frames(1.0 / 60);
            steepest = std::max(steepest, std::abs(flights.bannerTilt()));
        }
        EXPECT_LE(steepest, most) << core::EnumIds<BannerRoute>::ids[std::size_t(route)];
        // The lower bound keeps a banner that never tilts from passing.
        EXPECT_GT(steepest, 0.5) << core::EnumIds<BannerRoute>::ids[std::size_t(route)];
    }
}

TEST_F(Banners, AHangingBannersRopesMeetItsTopTenPointsInFromTheLeftAndThirtyEightFromTheRight) {
    fly(BannerRoute::parachute);
    frames(3);
    const auto rope = std::dynamic_pointer_cast<scene::ShapeNode>(shown().effects().childNamed("banner-rope"));
    ASSERT_NE(rope, nullptr);
    const QPainterPath& path = rope->path();
    // Two ropes of two points each: elements 0 and 2 are their shared upper end, 1 and 3 where
    // they meet the banner.
    ASSERT_EQ(path.elementCount(), 4);
    const QPointF banner = flights.body()->position;
    const double bw = item().frame.width();
    // The position is the banner's middle, so on a banner 200 wide the ropes would meet it 90 left
    // and 62 right of that.
    EXPECT_EQ(QPointF(path.elementAt(1)), QPointF(banner.x() - bw / 2 + 10, banner.y() - 5));
    EXPECT_EQ(QPointF(path.elementAt(3)), QPointF(banner.x() + bw / 2 - 38, banner.y() - 5));
    EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(path.elementAt(2)));
}

TEST_F(Banners, AFlightComesDownHalfASecondAfterItsRouteAndANewOneTakesItsPlace) {
    fly(BannerRoute::zipline);
    // Flown while the zipline is still under way, so its flyer and its prop must both be gone at
    // once.
    fly(BannerRoute::kite);
    const auto& effects = shown().effects().children();
    EXPECT_EQ(std::ranges::count_if(effects, [](const auto& n) { return n->name() == "banner-flyer"; }), 1);
    EXPECT_EQ(std::ranges::count_if(effects, [](const auto& n) { return n->name() == "banner-prop"; }), 0);
    EXPECT_NE(shown().effects().childNamed("banner-kite"), nullptr);
    // The kite's route lasts 12 s and the flight half a second more: still up at 12.45 s, gone by
    // 12.55 s together with its kite and rope.
    frames(12.45, 0.05);
    EXPECT_TRUE(flights.bannerFlying());
    frames(0.1, 0.05);
    EXPECT_FALSE(flights.bannerFlying());
    EXPECT_EQ(flyer(), nullptr);
    EXPECT_EQ(shown().effects().childNamed("banner-kite"), nullptr);
    EXPECT_EQ(shown().effects().childNamed("banner-rope"), nullptr);
}

TEST_F(Banners, ALongTextIsCutBetweenCharacters) {
    std::string flags;
    // Each flag takes eight bytes, so a cut counted in bytes or code points would keep fewer flags
    // than one counted in whole characters, or even split one.
    for (int i = 0; i < 60; ++i) flags += "\U0001F1EB\U0001F1F7"; // one flag, two code points
    flights.flyBanner(flags, std::nullopt, std::nullopt, std::nullopt, BannerRoute::leftward);
    // The text is read from the view itself, which sits as the root of the host under the banner
    // node.
    const auto host = std::dynamic_pointer_cast<scene::ViewHost>(banner()->children().front());
    const auto view = std::dynamic_pointer_cast<scene::BannerView>(host->root());
    ASSERT_NE(view, nullptr);
    std::string kept;
    for (std::int64_t i = 0; i < BannerFlights::longestText; ++i) kept += "\U0001F1EB\U0001F1F7";
    EXPECT_EQ(view->text(), kept);
}

TEST_F(Banners, PicturesOfFlightsUnderWay) {
    for (const auto& [route, at, file] : {std::tuple{BannerRoute::swoop, 4.0, "banner-swoop.png"},
                                          std::tuple{BannerRoute::parachute, 4.0, "banner-parachute.png"},
                                          std::tuple{BannerRoute::zeppelin, 6.0, "banner-zeppelin.png"},
                                          std::tuple{BannerRoute::kite, 5.0, "banner-kite.png"}}) {
        fly(route);
        frames(at);
        // Asks only that a picture was made; how it looks is not compared.
        EXPECT_FALSE(test::keepSheet(shown(), QColor("#C9D6E3"), file).isNull()) << file;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
