/*
 * Checks the camera path that keeps the pets in view. A box is found around the pets that matter
 * at a given time, the path is built from such boxes for a number of frames, and the helpers for
 * containment and smoothing are also tested alone. World coordinates have y pointing up, and a
 * camera is a centre and a width, its height following from the picture's aspect.
 */
#include "share/moment/MomentPath.hpp"

#include "share/fixtures/MomentReels.hpp"

#include <gtest/gtest.h>

namespace kobble::share {
namespace KOBBLE_TEST_UNIT {

using MomentPath::Camera;
using test::kit;
using test::tom;

struct View {
    double left, bottom, right, top;
};

// A camera 400 wide centred on 150, 40 with aspect 1 sees -50 to 350 across and -160 to 240 up.
View viewOf(const Camera& camera, double aspect) {
    const double w = camera.width / 2;
    const double h = camera.width / aspect / 2;
    return {camera.center.x - w, camera.center.y - h, camera.center.x + w, camera.center.y + h};
}

// The small slack lets a box that touches the edge count as inside despite rounding.
bool holds(const View& view, const audio::ReelRect& box) {
    return box.x >= view.left - 1e-9 && box.y >= view.bottom - 1e-9 &&
           box.x + box.width <= view.right + 1e-9 && box.y + box.height <= view.top + 1e-9;
}

// A pet's box is 1.1 times its size wide, centred on its x, and 1.15 times its size high, starting
// at its y. The stranger of size 40 at 1000, 50 thus spans 978 to 1022 and 50 to 96. Tom, size 80
// at 200, 20, reaches 244 and 112, which sets the right and top edges of the cast's box. An
// opacity of 0.1 already counts as hidden.
TEST(MomentPath, FramesTheVisibleCastAndElseWhoeverShows) {
    audio::ReplayPet hidden = test::pet(kit, 0, 0);
    hidden.alpha = 0.1;
    const audio::ReplayPet stranger = test::pet(core::Uuid::random(), 1000, 50, 40);
    struct Case {
        const char* name;
        std::vector<audio::ReplayPet> pets;
        std::optional<audio::ReelRect> box;
    };
    const Case cases[] = {
        {"the cast only, though a stranger shows",
         {test::pet(kit, 0, 0), test::pet(tom, 200, 20, 80), stranger},
         audio::ReelRect{-35.2, 0, 279.2, 112}},
        {"a stranger when the cast is hidden", {hidden, stranger}, audio::ReelRect{978, 50, 44, 46}},
        {"nobody when everyone is hidden", {hidden}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto reel = test::reel({.frames = {test::frame(0, c.pets)}});
        const auto box = MomentPath::focusBox(*reel, 0);
        ASSERT_EQ(box.has_value(), c.box.has_value()) << c.name;
        // No box was expected either, so there is nothing to compare.
        if (!box) continue;
        EXPECT_NEAR(box->x, c.box->x, 1e-9) << c.name;
        EXPECT_NEAR(box->y, c.box->y, 1e-9) << c.name;
        EXPECT_NEAR(box->width, c.box->width, 1e-9) << c.name;
        EXPECT_NEAR(box->height, c.box->height, 1e-9) << c.name;
    }
}

// A reel with no frames and one whose frames hold no pets must both give a full path of finite
// cameras, 600 wide, not an empty one.
TEST(MomentPath, WithoutPetsTheCameraStaysAtTheOrigin) {
    for (const auto& frames :
         {std::vector<audio::ReplayFrame>{}, std::vector{test::frame(0, {}), test::frame(1, {})}}) {
        const auto path =
            MomentPath::cameras(*test::reel({.frames = frames}), layoutOf(MomentFormat::story), 30);
        ASSERT_EQ(path.size(), 30u);
        for (const Camera& camera : path)
            EXPECT_EQ(camera, (Camera{{0, 0}, 600}));
    }
}

TEST(MomentPath, OpensOnThePetsWhenTheyShowOnlyLater) {
    audio::ReplayPet hidden = test::pet(kit, 5000, 300);
    hidden.alpha = 0;
    const auto reel = test::reel({.frames = {test::frame(0, {hidden}), test::frame(0.5, {hidden}),
                                             test::frame(0.51, {test::pet(kit, 5000, 300)}),
                                             test::frame(2, {test::pet(kit, 5000, 300)})}});
    const auto path = MomentPath::cameras(*reel, layoutOf(MomentFormat::square), 60);
    EXPECT_NEAR(path.front().center.x, 5000, 1e-6);
    // Frame 16 is at 0.533 s, the first one after the pet shows at 0.51 s. Exact equality means
    // the camera waits there from the start and does not pan over from the origin.
    EXPECT_EQ(path.front(), path[16]);
    EXPECT_TRUE(holds(viewOf(path.front(), 1), *MomentPath::focusBox(*reel, 1)));
}

TEST(MomentPath, KeepsEveryoneInViewWithTheFloorLow) {
    // Kit dashes off to the right and Tom waits: the view must widen in time, never cutting anyone.
    std::vector<audio::ReplayFrame> frames;
    // Kit stands still for a second, then moves 90 units every 0.1 s and ends at 1800, which is
    // 1900 from Tom.
    for (int i = 0; i <= 30; ++i)
        frames.push_back(
            test::frame(i * 0.1, {test::pet(kit, i < 10 ? 0 : (i - 10) * 90.0, 0), test::pet(tom, -100, 0)}));
    const auto reel = test::reel({.frames = frames});
    for (const MomentFormat format : {MomentFormat::story, MomentFormat::square}) {
        const MomentLayout layout = layoutOf(format);
        const auto path = MomentPath::cameras(*reel, layout, 90);
        ASSERT_EQ(path.size(), 90u);
        for (std::size_t i = 0; i < path.size(); ++i) {
            // Both pets are visible throughout, so there is a box for every frame.
            const auto box = MomentPath::focusBox(*reel, static_cast<double>(i) / 30);
            EXPECT_TRUE(holds(viewOf(path[i], layout.aspect()), *box))
                << core::enumId(format) << " frame " << i;
        }
    }
}

// The share is measured from the bottom of the view up to the pets' feet. They stand at y 300 and
// not 0, so a view tied to the origin instead of to them would fail.
TEST(MomentPath, StandsThePetsOnTheFloorShareOfTheView) {
    const auto reel =
        test::reel({.frames = {test::frame(0, {test::pet(kit, 0, 300), test::pet(tom, -100, 300)}),
                               test::frame(2, {test::pet(kit, 0, 300), test::pet(tom, -100, 300)})}});
    for (const MomentFormat format : {MomentFormat::story, MomentFormat::square}) {
        const MomentLayout layout = layoutOf(format);
        for (const Camera& camera : MomentPath::cameras(*reel, layout, 60)) {
            const View view = viewOf(camera, layout.aspect());
            EXPECT_NEAR((300 - view.bottom) / (view.top - view.bottom), layout.floorShare, 1e-9)
                << core::enumId(format);
        }
    }
}

// The view moves only as far as it must. A camera at -500 with width 400 moves until its right
// edge meets 212, which puts its centre at 12. One centred at y 500 comes down until its bottom
// edge is at -12, so the centre is 188. Width grows only when the box does not fit: 50 becomes 212
// - 88 = 124.
TEST(MomentPath, ContainmentGrowsAndMovesTheViewOnlyWhenNeeded) {
    const audio::ReelRect box{100, 0, 100, 80}; // with its margin of 12: 88..212 by -12..92
    struct Case {
        const char* name;
        Camera camera;
        Camera expected;
    };
    const Case cases[] = {
        {"already inside", {{150, 40}, 400}, {{150, 40}, 400}},
        {"off to the left", {{-500, 40}, 400}, {{12, 40}, 400}},
        {"below", {{150, 500}, 400}, {{150, -12 + 200}, 400}},
        {"too narrow", {{150, 40}, 50}, {{150, 40}, 124}},
    };
    for (const Case& c : cases) {
        const Camera out = MomentPath::contain(box, c.camera, 1);
        EXPECT_NEAR(out.center.x, c.expected.center.x, 1e-9) << c.name;
        EXPECT_NEAR(out.center.y, c.expected.center.y, 1e-9) << c.name;
        EXPECT_NEAR(out.width, c.expected.width, 1e-9) << c.name;
        EXPECT_TRUE(holds(viewOf(out, 1), {88, -12, 124, 104})) << c.name;
    }
}

// Empty, single and constant input must come back exactly as it was, with no drift towards zero at
// the ends.
TEST(MomentPath, SmoothingHasNoLag) {
    EXPECT_EQ(MomentPath::smooth({}, 0.5, 30), std::vector<double>{});
    EXPECT_EQ(MomentPath::smooth({7}, 0.5, 30), std::vector<double>{7});
    EXPECT_EQ(MomentPath::smooth(std::vector<double>(10, 3), 0.5, 30), std::vector<double>(10, 3));
    // A step smoothed forward and back is symmetric about the step: it starts early and ends late
    // by the same amount, instead of trailing behind it.
    std::vector<double> step(200, 0);
    std::fill(step.begin() + 100, step.end(), 1);
    const auto out = MomentPath::smooth(step, 0.35, 30);
    for (std::size_t i = 0; i < 100; ++i)
        EXPECT_NEAR(out[99 - i] + out[100 + i], 1, 0.001) << i;
    // A filter run forward only would still be 0 here, just before the step.
    EXPECT_GT(out[99], 0.3);
    EXPECT_LT(out[100], 0.7);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::share
