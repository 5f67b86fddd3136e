/*
 * Checks the geometry and the closing rules of a pet's menu card with plain values, without a
 * window or a running stage. Clamping keeps a card within bounds, placement picks a side of the
 * pet and a frame, and dismissal turns a snapshot of the moment into a reason to close, or none.
 * The y axis points up throughout, so QRectF's `bottom()`, which is y plus height, is the visible
 * top edge.
 */
#include "stage/menus/PetMenuRules.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using Rules = PetMenuRules;
using Dismissal = PetMenuRules::Dismissal;

// The shared display and card size; the expected frames below are worked out from these numbers.
const QRectF screen(0, 0, 1000, 800);
const QSizeF card(200, 120);

TEST(PetMenuRules, ClampKeepsTheSizeAndPinsWhatIsTooLarge) {
    struct Case {
        QRectF rect;
        QRectF expected;
    };
    const QRectF bounds(10, 20, 500, 400);
    // The second case is held at the far edges: 10 + 500 - 100 = 410 and 20 + 400 - 50 = 370. The
    // oversized one keeps its left edge at 10 and its top at 420, so its y becomes 420 - 500 = -80
    // and it overhangs to the right and below.
    for (const auto& c : std::vector<Case>{
             {{-50, 0, 100, 50}, {10, 20, 100, 50}},     // pushed in from the left and the bottom
             {{480, 390, 100, 50}, {410, 370, 100, 50}}, // pulled back from the right and the top
             {{100, 100, 600, 500}, {10, -80, 600, 500}}, // too large: left edges and tops meet
             {{100, 100, 50, 50}, {100, 100, 50, 50}},   // inside already
         }) {
        EXPECT_EQ(Rules::clamp(c.rect, bounds), c.expected) << c.rect.x() << "," << c.rect.y();
    }
}

TEST(PetMenuRules, PlacesTheCardOnTheRoomierSideFirst) {
    struct Case {
        const char* what;
        QRectF pet;
        std::vector<QRectF> avoiding;
        PetMenuSide side;
        QRectF frame;
    };
    // The card stands 12 points from the pet and is centred on it: 300 + 64 + 12 = 376 across, and
    // 132 - 60 = 72 up. The equal case has 468 points free on either side. In the last case the
    // bubble crosses both sideways frames but ends at y 140, below the upper frame's start at 176.
    for (const auto& c : std::vector<Case>{
             {"more room right", {300, 100, 64, 64}, {}, PetMenuSide::right, {376, 72, 200, 120}},
             {"equal room goes right", {468, 100, 64, 64}, {}, PetMenuSide::right, {544, 72, 200, 120}},
             {"against the right edge", {930, 100, 64, 64}, {}, PetMenuSide::left, {718, 72, 200, 120}},
             {"bubble on both sides", {400, 100, 64, 64}, {{150, 80, 700, 60}}, PetMenuSide::above,
              {332, 176, 200, 120}},
         }) {
        const auto placed = Rules::placement(card, c.pet, screen, c.avoiding);
        EXPECT_EQ(placed.side, c.side) << c.what;
        EXPECT_EQ(placed.frame, c.frame) << c.what;
    }
}

TEST(PetMenuRules, WithNoClearSideTheLeastCoveredWinsAndTiesGoSideways) {
    // A wall around the pet covers the same area of each candidate: the extra point of the
    // vertical sides leaves right, tried first, the winner.
    const QRectF pet(400, 300, 64, 64);
    // Every candidate lies fully inside the wall, so each is covered by 200 × 120 = 24,000 square
    // points.
    const std::vector<QRectF> wall{{0, 0, 1000, 800}};
    EXPECT_EQ(Rules::placement(card, pet, screen, wall).side, PetMenuSide::right);
    // Covering right and left more than above and below sends it up.
    const std::vector<QRectF> sides{{0, 0, 1000, 800}, {476, 272, 200, 120}, {188, 272, 200, 120}};
    EXPECT_EQ(Rules::placement(card, pet, screen, sides).side, PetMenuSide::above);
}

TEST(PetMenuRules, ACardLargerThanTheDisplayKeepsItsLeftEdgeAndTop) {
    const auto placed = Rules::placement({1200, 1000}, {400, 300, 64, 64}, screen, {});
    // The inner bounds are the display less 8 points a side, so the top is 800 - 8 = 792. The
    // overflow goes to the right and downwards, which keeps the start of the card in view.
    EXPECT_EQ(placed.frame.left(), 8);
    EXPECT_EQ(placed.frame.bottom(), 792) << "top edge of the inner bounds";
}

TEST(PetMenuRules, DismissesForTheFirstReasonThatHolds) {
    const core::Date now = core::Date::fromSeconds(1000);
    // A moment in which no rule applies. Each case changes a copy of it, so the expected reason
    // comes from that change alone.
    const Rules::Moment open{.now = now, .lastHover = now, .hovering = true, .petPresent = true, .petSize = 48};
    struct Case {
        const char* what;
        std::function<void(Rules::Moment&)> change;
        std::optional<Dismissal> expected;
    };
    // Pairs of cases sit on either side of each limit. The pet may drift 40 points at size 48 but
    // 56 at size 80, which is 0.7 of its size; 0.7 × 48 would be just 33.6, so 40 acts as the
    // least allowance. The drift limit itself still keeps the card open, while the idle limit of 8
    // seconds already closes it.
    for (const auto& c : std::vector<Case>{
             {"nothing happened", [](auto&) {}, std::nullopt},
             {"hidden beats a press outside",
              [](auto& m) {
                  m.stageHidden = true;
                  m.pressed = true;
              },
              Dismissal::hidden},
             {"pet gone", [](auto& m) { m.petPresent = false; }, Dismissal::petLeft},
             {"pet grabbed", [](auto& m) { m.petGrabbed = true; }, Dismissal::petGrabbed},
             {"48-point pet drifted 40", [](auto& m) { m.petDrift = 40; }, std::nullopt},
             {"48-point pet drifted 40.1", [](auto& m) { m.petDrift = 40.1; }, Dismissal::petLeft},
             {"80-point pet drifted 56",
              [](auto& m) {
                  m.petSize = 80;
                  m.petDrift = 56;
              },
              std::nullopt},
             {"80-point pet drifted 56.1",
              [](auto& m) {
                  m.petSize = 80;
                  m.petDrift = 56.1;
              },
              Dismissal::petLeft},
             {"pressed outside", [](auto& m) { m.pressed = true; }, Dismissal::clickedElsewhere},
             {"pressed on the card",
              [](auto& m) {
                  m.pressed = true;
                  m.pressedOnCard = true;
              },
              std::nullopt},
             {"away 7.9 s",
              [&](auto& m) {
                  m.hovering = false;
                  m.lastHover = now.adding(-7.9);
              },
              std::nullopt},
             {"away 8 s",
              [&](auto& m) {
                  m.hovering = false;
                  m.lastHover = now.adding(-8);
              },
              Dismissal::idle},
             {"hovering never idles", [&](auto& m) { m.lastHover = now.adding(-100); }, std::nullopt},
         }) {
        Rules::Moment moment = open;
        c.change(moment);
        EXPECT_EQ(Rules::dismissal(moment), c.expected) << c.what;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
