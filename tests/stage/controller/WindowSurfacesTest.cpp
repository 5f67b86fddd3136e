#include "heap/HeapCounter.hpp"
#include "stage/fixtures/StageFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::samplePet;
using test::StageFixture;

// A pet sitting on window 812, whose top lies 700 points up the stage.
struct OnAWindow : StageFixture {
    OnAWindow() {
        desktop.windowList = {WindowInfo{.id = 812, .frame = QRectF(400, 380, 800, 500)}};
        start();
        stage.setZida({samplePet(1)});
        stand(1, "win-812-0", 600);
    }
    void moveWindow(double dx) {
        desktop.windowList[0].frame.translate(dx, 0);
        stage.pollSurfaces();
    }
    PetActor& pet() { return actor(1); }
};

TEST(WindowSurfaces, APetRidesAWindowThatMoves) {
    OnAWindow f;
    ASSERT_EQ(f.pet().position, QPointF(600, 700));
    f.moveWindow(30);
    EXPECT_EQ(f.pet().position, QPointF(630, 700));
    EXPECT_EQ(f.pet().surfaceID, "win-812-0");
    f.moveWindow(-100);
    EXPECT_EQ(f.pet().position, QPointF(530, 700));
    EXPECT_TRUE(f.app.spoken.empty());
}

// The windows are polled once a second while pets stand on them: a poll that finds them where
// they were takes nothing from the heap, whoever read the list.
TEST(WindowSurfaces, APollOfWindowsAsTheyWereAllocatesNothing) {
    OnAWindow f;
    f.stage.pollSurfaces(); // the stage's room for the answer, and for what it is read against
    const std::size_t before = bench::heapAllocations;
    for (int poll = 0; poll < 3; ++poll) f.stage.pollSurfaces();
    EXPECT_EQ(bench::heapAllocations - before, 0u);
    EXPECT_EQ(f.pet().position, QPointF(600, 700));
    EXPECT_EQ(f.pet().surfaceID, "win-812-0");
}

TEST(WindowSurfaces, ALargeJumpDropsThePetSilently) {
    OnAWindow f;
    f.moveWindow(250);
    EXPECT_TRUE(std::holds_alternative<mode::Falling>(f.pet().mode));
    EXPECT_EQ(f.pet().velocity, QPointF(0, 0));
    EXPECT_FALSE(f.pet().surfaceID);
    EXPECT_EQ(f.pet().pose(), core::Pose::grabbed);
    EXPECT_TRUE(f.app.spoken.empty());
}

TEST(WindowSurfaces, AClosedWindowDropsItsPetWithOneLine) {
    OnAWindow f;
    f.desktop.windowList.clear();
    f.stage.pollSurfaces();
    f.stage.pollSurfaces();
    EXPECT_TRUE(std::holds_alternative<mode::Falling>(f.pet().mode));
    EXPECT_EQ(f.pet().velocity, QPointF(0, 120));
    ASSERT_EQ(f.app.spoken.size(), 1u);
    EXPECT_EQ(f.app.spoken[0], std::make_pair(samplePet(1).id, std::string("window.gone")));
}

TEST(WindowSurfaces, ACutUnderThePetDropsItButNotItsNeighbour) {
    OnAWindow f;
    f.stage.setZida({samplePet(1), samplePet(2)});
    f.stand(2, "win-812-0", 1100);
    // A front window now covers the middle of 812's top, over pet 1.
    f.desktop.windowList.insert(f.desktop.windowList.begin(),
                                WindowInfo{.id = 900, .frame = QRectF(500, 300, 400, 500)});
    f.stage.pollSurfaces();
    EXPECT_TRUE(std::holds_alternative<mode::Falling>(f.pet().mode));
    EXPECT_EQ(f.actor(2).surfaceID, "win-812-1");
    EXPECT_EQ(f.actor(2).position, QPointF(1100, 700));
}

// A pet sitting on the floor of a monitor that has no panel yet.
struct OnTheFloor : StageFixture {
    OnTheFloor() {
        start();
        stage.setZida({samplePet(1)});
        stand(1, "floor-1", 900);
    }
    // A 40-point panel along the bottom edge, reserving it.
    void addBottomPanel() {
        desktop.panelList = {Panel{QRectF(0, 1040, 1920, 40)}};
        desktop.screenList[0].visibleFrame = QRectF(0, 0, 1920, 1040);
    }
};

TEST(WindowSurfaces, PanelsLiftAndDropPetsOnTheFloor) {
    OnTheFloor f;
    // A bottom panel appears under the pet: it is lifted onto the bar.
    f.addBottomPanel();
    f.stage.panelsChanged();
    EXPECT_EQ(f.actor(1).position, QPointF(900, 40));
    EXPECT_TRUE(f.actor(1).sprite->hasAction("squash"));
    // It starts hiding itself: the floor drops back and the pet falls.
    f.desktop.panelList[0].autoHide = true;
    f.stage.panelsChanged();
    EXPECT_TRUE(std::holds_alternative<mode::Falling>(f.actor(1).mode));
}

TEST(WindowSurfaces, APollNoticesAPanelThatCameUnannounced) {
    OnTheFloor f;
    f.addBottomPanel();
    f.clock.advance(3);
    f.stage.pollSurfaces(); // sees new frames: a rebuild follows
    f.clock.advance(1);
    EXPECT_EQ(f.stage.floor(1)->y, 40);
    EXPECT_EQ(f.actor(1).position, QPointF(900, 40));

    // Only the panel changes: the same poll refreshes the bar and keeps the newer surfaces.
    f.desktop.panelList[0].frame = QRectF(0, 1020, 1920, 60);
    f.clock.advance(3);
    f.stage.pollSurfaces();
    EXPECT_EQ(f.stage.floor(1)->y, 60);
    EXPECT_EQ(f.actor(1).position, QPointF(900, 60));
}

// Beyond the floor's end, a pet that stands there steps onto it; one already walking onto it, or
// walking off the display with something waiting for its arrival, keeps its own walk and what
// waits; one away beyond the end stays away.
TEST(WindowSurfaces, APetBeyondTheFloorsEndStepsOnUnlessItIsOnItsWay) {
    const double s = 64; // medium pets
    const struct {
        const char* name;
        double x;
        std::optional<double> walkTo; // with a step waiting for the pet's arrival
        bool away = false;
        std::optional<double> walksTo; // after the poll, none: where it stood
    } cases[] = {
        {"standing beyond the left end", -200, std::nullopt, false, 8 + 0.4 * s},
        {"walking onto the floor", -200, 300, false, 300},
        {"walking off the right of the display", 1978, 1920 + s, false, 1920 + s},
        {"walking off the left of the display", -30, -s, false, -s},
        {"away beyond the right end", 1920 + s, std::nullopt, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OnTheFloor f;
        f.stand(1, "floor-1", c.x);
        bool arrived = false;
        if (c.walkTo) f.stage.walk(f.actor(1), *c.walkTo, 145, [&] { arrived = true; });
        if (c.away) {
            f.actor(1).mode = mode::Offscreen{f.clock.now().adding(60)};
            f.actor(1).hidden = true;
        }
        f.desktop.windowList = {WindowInfo{.id = 812, .frame = QRectF(1400, 380, 300, 300)}};
        f.clock.advance(3);
        f.stage.pollSurfaces();
        ASSERT_EQ(f.stage.floor(1)->minX, 8);
        ASSERT_EQ(f.stage.pointSize(), s);
        PetActor& pet = f.actor(1);
        if (!c.walksTo) {
            EXPECT_TRUE(std::holds_alternative<mode::Offscreen>(pet.mode));
            EXPECT_TRUE(pet.hidden);
            EXPECT_EQ(pet.position.x(), c.x);
            continue;
        }
        const auto* walk = std::get_if<mode::Walking>(&pet.mode);
        ASSERT_NE(walk, nullptr);
        EXPECT_NEAR(walk->targetX, *c.walksTo, 1e-9);
        EXPECT_EQ(static_cast<bool>(pet.arrive), c.walkTo.has_value());
        if (c.walkTo && pet.arrive) pet.arrive();
        EXPECT_EQ(arrived, c.walkTo.has_value());
    }
}

// The panel opens over five pets standing close together at the floor's right: each steps out to
// a spot of its own beside it, the first just inside the floor's new end, none on another's.
TEST(WindowSurfaces, PetsUnderAWindowJustOpenedLineUpBesideItInsteadOfHeaping) {
    OnTheFloor f;
    f.stage.setZida({samplePet(1), samplePet(2), samplePet(3), samplePet(4), samplePet(5)});
    for (int id = 1; id <= 5; ++id) f.stand(id, "floor-1", 1500 + 60 * id);
    f.desktop.windowList = {WindowInfo{.id = 70, .frame = QRectF(1340, 0, 580, 1040), .own = true}};
    f.clock.advance(3);
    f.stage.pollSurfaces();
    const Surface floor = *f.stage.floor(1);
    ASSERT_EQ(floor.maxX, 1340) << "the floor ends at the panel";
    const double s = f.stage.pointSize();
    std::vector<double> spots;
    for (int id = 1; id <= 5; ++id) {
        const auto* walk = std::get_if<mode::Walking>(&f.actor(id).mode);
        ASSERT_NE(walk, nullptr) << id;
        EXPECT_TRUE(floor.contains(walk->targetX)) << id;
        spots.push_back(walk->targetX);
    }
    std::ranges::sort(spots);
    EXPECT_NEAR(spots.back(), floor.maxX - 0.4 * s, 1e-9) << "the first just inside the end";
    for (std::size_t i = 1; i < spots.size(); ++i) EXPECT_GE(spots[i] - spots[i - 1], 0.9 * s - 1e-9);
}

TEST(WindowSurfaces, MovingPetsAreLeftAlone) {
    OnAWindow f;
    f.pet().mode = mode::Dragged{};
    f.desktop.windowList.clear();
    f.stage.pollSurfaces();
    EXPECT_TRUE(std::holds_alternative<mode::Dragged>(f.pet().mode));
    EXPECT_TRUE(f.app.spoken.empty());
}

// Each display's scene is cut around Kobble's own windows on it, in the scene's points (y up from
// its bottom left), and whole again once they close; other programs' windows cut nothing.
TEST(WindowSurfaces, TheScenesKeepOutOfKobblesOwnWindows) {
    StageFixture f({test::FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080)),
                    test::FakeDesktop::screen(2, QRectF(1920, 0, 1280, 720))});
    f.start();
    // The panel at the right monitor's top right (desktop space, y down), a terminal on the left one.
    f.desktop.windowList = {WindowInfo{.id = 7, .frame = QRectF(2620, 0, 580, 600), .own = true},
                            WindowInfo{.id = 8, .frame = QRectF(100, 100, 800, 600)}};
    f.stage.pollSurfaces();
    const QPainterPath& right = f.stage.scene(2)->clip();
    ASSERT_FALSE(right.isEmpty());
    EXPECT_FALSE(right.intersects(QRectF(701, 121, 578, 598))) << "nothing drawn over the panel";
    EXPECT_TRUE(right.contains(QRectF(1, 1, 698, 718))) << "the rest of the display is drawn";
    EXPECT_TRUE(right.contains(QRectF(701, 1, 578, 117))) << "below the panel is drawn";
    EXPECT_TRUE(f.stage.scene(1)->clip().isEmpty()) << "another program's window cuts nothing";

    f.desktop.windowList.clear();
    f.stage.pollSurfaces();
    EXPECT_TRUE(f.stage.scene(2)->clip().isEmpty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
