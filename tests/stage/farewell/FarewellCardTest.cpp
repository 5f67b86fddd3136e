/*
 * Plays a farewell and works its card the way a user would, finding buttons by label and pressing
 * them through the view host. The card may be drawn anew after a press, so the helpers search the
 * view tree at each call and keep no button between calls. The last test builds the view without a
 * stage and saves pictures of its states.
 */
#include "stage/farewell/FarewellCardView.hpp"
#include "stage/farewell/FarewellStage.hpp"

#include "scene/graph/Scene.hpp"
#include "scene/views/controls/PillButton.hpp"
#include "scene/views/kit/ViewGeometry.hpp"
#include "scene/views/kit/ViewHost.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/fixtures/SheetPicture.hpp"
#include "stage/fixtures/TestTheme.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using Phase = FarewellDirector::Phase;

// Goes depth first, a view before its subviews, so labels come out in tree order; the tests
// compare whole lists and depend on that order.
void collectButtons(const scene::View& view, std::vector<const scene::PillButton*>& found) {
    if (const auto* pill = dynamic_cast<const scene::PillButton*>(&view)) found.push_back(pill);
    for (const auto& child : view.subviews()) collectButtons(*child, found);
}

struct CardStage : test::FarewellStage {
    explicit CardStage(std::vector<Screen> screens = {test::FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080))})
        : FarewellStage(2, std::move(screens)) {}
    FarewellScript script() { return {.leaver = id(1), .friends = {id(2)}, .names = {{id(1), "Momo"}}}; }
    // Dereferenced unchecked, so a card must be up; tests that expect none ask farewellCardItem()
    // instead.
    const OverlayItem& card() const { return *scene.farewellCardItem(); }
    const scene::ViewHost& host() const { return static_cast<const scene::ViewHost&>(*card().hosting); }
    std::vector<std::string> buttons() const {
        std::vector<const scene::PillButton*> found;
        for (const auto& root : host().children())
            if (const auto* view = dynamic_cast<const scene::View*>(root.get())) collectButtons(*view, found);
        std::vector<std::string> labels;
        for (const auto* pill : found) labels.push_back(pill->label());
        return labels;
    }
    // Matches the whole label, ellipsis included. A failed ASSERT leaves this helper but not the
    // calling test, which carries on.
    void press(const std::string& label) {
        std::vector<const scene::PillButton*> found;
        for (const auto& root : host().children())
            if (const auto* view = dynamic_cast<const scene::View*>(root.get())) collectButtons(*view, found);
        const auto pill = std::ranges::find(found, label, &scene::PillButton::label);
        ASSERT_NE(pill, found.end()) << label;
        ASSERT_TRUE(host().pressAt(scene::frameIn(**pill, &host()).center())) << label;
        // This also moves the farewell on by a quarter second, so a series of presses uses up some
        // of its time.
        play(0.25); // the next frame draws the card afresh
    }
};

TEST(FarewellCard, SkippingAsksFirstAndKeepWatchingChangesNothing) {
    CardStage g;
    g.f.stand(1, "floor-1", 900);
    // Returns whether the scene began; the card exists as soon as it has.
    ASSERT_TRUE(g.scene.playFarewell(g.script()));
    ASSERT_NE(g.scene.farewellCardItem(), nullptr);
    EXPECT_TRUE(g.card().interactive);
    EXPECT_EQ(g.card().hosting->parent(), &g.f.stage.scene(1)->overlay());
    EXPECT_EQ(g.buttons(), (std::vector<std::string>{"Let them stay", "Skip to the end…"}));
    g.press("Skip to the end…");
    EXPECT_EQ(g.buttons(), (std::vector<std::string>{"Yes, skip", "Keep watching"}));
    g.press("Keep watching");
    EXPECT_EQ(g.buttons(), (std::vector<std::string>{"Let them stay", "Skip to the end…"}));
    // The card has been drawn with three sets of buttons by now, yet its one caption was read out
    // once.
    EXPECT_EQ(g.reader.texts(), std::vector<std::string>{"Momo is leaving for good."}) << "each caption is told once";
    EXPECT_EQ(g.scene.director()->phase, Phase::announce);
    // Asked a second time, now to confirm: the question must come back after "Keep watching".
    g.press("Skip to the end…");
    g.press("Yes, skip");
    EXPECT_EQ(g.scene.director()->phase, Phase::takeoff);
    EXPECT_EQ(g.buttons(), std::vector<std::string>{"Let them stay"}) << "the pet may still stay";
    EXPECT_EQ(g.reader.texts().back(), "The plane takes off.");
    g.press("Let them stay");
    ASSERT_EQ(g.ended.size(), 1u);
    EXPECT_EQ(g.ended[0].outcome, brain::GreatFarewellOutcome::stayed);
    EXPECT_TRUE(g.buttons().empty());
    // Held on to so its parent can still be checked once the scene has dropped the card.
    const auto last = g.card().hosting;
    // Long enough for the ending that follows the outcome, after which the scene and its card are
    // gone.
    g.play(9.25);
    EXPECT_EQ(g.scene.farewellCardItem(), nullptr);
    EXPECT_EQ(last->parent(), nullptr) << "the card goes with the scene";
}

TEST(FarewellCard, TheCardKeepsOnItsDisplayBesideAPetAtItsEdge) {
    // A display too narrow for the strip: the card rides over the pet and is pulled in 8 points.
    CardStage g({test::FakeDesktop::screen(1, QRectF(0, 0, 800, 600))});
    // Ten points from the right edge, so a card centred on the pet would stick out; its right side
    // must stop at 792.
    g.f.stand(1, "floor-1", 790);
    ASSERT_TRUE(g.scene.playFarewell(g.script()));
    EXPECT_FALSE(g.scene.run()->strip);
    EXPECT_NEAR(g.card().frame.right(), 800 - 8, 1e-6);
    EXPECT_GT(g.card().frame.bottom(), g.f.actor(1).position.y() + 64) << "above the pet";
    g.f.stage.setHidden(true, HideReason::hotkey);
    g.scene.setFarewellCardsHidden(true);
    // The item stays and its drawing is hidden, so card() can still be read.
    EXPECT_TRUE(g.card().hosting->hidden());
}

TEST(FarewellCard, PicturesOfTheCardAsItChanges) {
    test::ensureGui();
    const scene::ViewContext context{test::theme()};
    auto sheet = scene::Scene::make(QSizeF(940, 200));
    // Each look gets a shared model of its own, which is what the view is built on.
    const auto model = [](FarewellCardModel m) { return std::make_shared<FarewellCardModel>(m); };
    // The three looks are the opening state, a caption long enough to wrap with the skip question
    // open, and a card that offers neither choice.
    const std::vector<std::shared_ptr<FarewellCardModel>> looks{
        model({.title = "Momo is leaving for good", .caption = "Momo begs for one more chance."}),
        model({.title = "Momo is leaving for good",
               .caption = "Momo tries to make peace with Tok, who has been grumpy all week and will not say why.",
               .confirmingSkip = true}),
        model({.title = "Momo is on the way", .caption = "Momo is on the way.", .canStay = false, .canSkip = false})};
    double x = 10;
    for (const auto& look : looks) {
        // The two handlers do nothing, as no button is pressed here.
        auto host = scene::ViewHost::make(FarewellCardView::make(context, look, "Momo", [] {}, [] {}));
        const QSizeF size = host->layout();
        EXPECT_LE(size.width(), FarewellCardView::textWidth + 2 * 10 + 4) << "long text wraps, never widens";
        host->setPosition({x, 190});
        sheet->addChild(host);
        // Moves on by the width just laid out plus 20, so cards of differing widths do not
        // overlap: after one 200 wide at x 10, the next starts at 230.
        x += size.width() + 20;
    }
    EXPECT_FALSE(test::keepSheet(*sheet, QColor("#C9D6E3"), "farewell-card.png").isNull());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
