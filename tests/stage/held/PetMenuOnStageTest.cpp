/*
 * Drives the pet menus with a simulated pointer, from the right click to the card closing. A click
 * asks the application for a menu through the stage's reports, under a different question for a
 * pet than for what it holds, and the answer is drawn as a card or handed to the desktop when a
 * screen reader listens. Pointer ticks then handle hovering, idling and presses elsewhere, and
 * closing leaves an event naming its reason. The tests read those events, the questions asked and
 * the rows that ran.
 */
#include "scene/views/kit/ViewHost.hpp"
#include "stage/fixtures/MenuCardReads.hpp"
#include "stage/fixtures/PointerFixture.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/held/HeldStage.hpp"
#include "stage/menus/MenuCards.hpp"
#include "stage/reports/PetReports.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::samplePet;

// Two pets on the floor, pet 1 at x 500 and pet 2 at x 1200, with the real pointer, held items and
// menu cards; the application answers with a menu of two rows per pet.
struct Menus : test::PointerFixture {
    HeldStage held{parts()};
    MenuCards menus{parts()};
    std::vector<std::string> chosen;
    std::vector<std::string> asked; // "pet 1", "held 1"
    bool empty = false;

    Menus() {
        stageHooks.install(held);
        stageHooks.install(menus);
        stage.setZida({samplePet(1), samplePet(2)});
        stand(1, "floor-1", 500);
        stand(2, "floor-1", 1200);
        // One answer serves both questions, with `what` telling them apart in the record. The
        // question is noted before `empty` is looked at, so a menu without rows still shows that
        // it was asked for.
        const auto menu = [this](std::string what, const core::Uuid& pet) -> std::optional<scene::PetMenu> {
            asked.push_back(what + " " + test::MouseApp::name(pet));
            if (empty) return scene::PetMenu("Nobody", {});
            std::vector<scene::PetMenuItem> rows;
            // The id is a string of its own for each turn of the loop and is copied into the row's
            // action, so the action can run long after the loop has ended.
            for (const std::string id : {"pet", "treat"})
                rows.emplace_back(id, id, "heart", scene::PetMenuItem::Tone::normal, [this, id] { chosen.push_back(id); });
            return scene::PetMenu("Pip", {rows});
        };
        mouse.hearings.push_back(
            stage.reports.answer<ask::PetMenu>([menu](const ask::PetMenu& q) { return menu("pet", q.pet); }));
        mouse.hearings.push_back(
            stage.reports.answer<ask::HeldMenu>([menu](const ask::HeldMenu& q) { return menu("held", q.pet); }));
    }
    // Twenty points above the pet's position, as y runs upward here.
    QPointF on(int pet) { return actor(pet).position + QPointF(0, 20); }
    // The press carries no point itself, so the pointer has to be moved there first.
    void rightClick(QPointF at) {
        pointAt(at);
        pointing.rightMouseDown(1);
    }
    void tick(double seconds = 1.0 / 30) { test::pointerTick(clock, pointing, seconds); }
    std::vector<std::string> menuEvents() const { return test::menuEvents(events); }
    QRectF card() const { return test::cardFrame(menus); }
};

TEST(PetMenuOnStage, ARightClickOpensTheCardBesideThePetAndKeepsItSitting) {
    Menus f;
    // Begins with a pet that is not sitting, so the sitting found below is the menu's doing.
    f.actor(1).mode = mode::Idle{};
    f.rightClick(f.on(1));
    ASSERT_NE(f.menus.menuItem(), nullptr);
    EXPECT_EQ(f.asked, std::vector<std::string>{"pet 1"});
    EXPECT_EQ(f.menuEvents(), std::vector<std::string>{"pet menu opened"});
    EXPECT_EQ(f.menus.side(), PetMenuSide::right) << "more room on the right of x 500";
    // The card keeps 12 points from the pet's outline; the tiny allowance is for rounding.
    EXPECT_GE(f.card().left(), f.actor(1).sprite->hitRect().right() + 12 - 1e-9);
    EXPECT_TRUE(std::holds_alternative<mode::Sitting>(f.actor(1).mode));
    EXPECT_EQ(f.hooks.hintsRemoved, 1);
    EXPECT_EQ(f.clock.lastTimerInterval(), 1.0 / 30) << "the pointer follows the card closely";

    // Resting on the card and then on the pet keeps it open well past the idle time.
    for (int i = 0; i < 12; ++i) {
        f.pointAt(i % 2 ? f.on(1) : f.card().center());
        f.tick(1);
    }
    EXPECT_NE(f.menus.menuItem(), nullptr);
    EXPECT_TRUE(std::holds_alternative<mode::Sitting>(f.actor(1).mode)) << "renewed while open";
}

TEST(PetMenuOnStage, HoverFollowsThePointerOverTheRows) {
    Menus f;
    f.rightClick(f.on(1));
    const auto& frames = f.menus.model()->rowFrames();
    ASSERT_TRUE(frames.contains("treat"));
    const QRectF row = frames.at("treat");
    const QRectF card = f.card();
    // Row frames are measured downward from the card's top while the stage's y runs upward, so the
    // row's y is taken off the card's largest y. For a card from y 100 to 200, a row centred at 30
    // is found at 170.
    f.pointAt({card.left() + row.center().x(), card.bottom() - row.center().y()});
    f.tick();
    EXPECT_EQ(f.menus.model()->hovered(), "treat");
    f.pointAt(f.on(1));
    f.tick();
    EXPECT_EQ(f.menus.model()->hovered(), std::nullopt);
}

TEST(PetMenuOnStage, ChoosingARowClosesTheCardThenRunsIt) {
    Menus f;
    f.rightClick(f.on(1));
    // Row and card are copied before the press, because the press closes the card they are read
    // from.
    const QRectF row = f.menus.model()->rowFrames().at("treat");
    const QRectF card = f.card();
    f.pointAt({card.left() + row.center().x(), card.bottom() - row.center().y()});
    f.pointing.mouseDown(1, 1);
    EXPECT_EQ(f.menus.menuItem(), nullptr);
    EXPECT_TRUE(f.chosen.empty()) << "runs once the card has gone";
    // The row's action is left to the clock, so even this short step is needed before it runs.
    f.clock.advance(0.01);
    EXPECT_EQ(f.chosen, std::vector<std::string>{"treat"});
    EXPECT_EQ(f.menuEvents().back(), "pet menu closed: chose");
}

TEST(PetMenuOnStage, SecondClicksReplacementsAndPressesElsewhere) {
    {
        Menus f; // the right-click handling sees the second click first
        f.rightClick(f.on(1));
        f.rightClick(f.on(1));
        EXPECT_EQ(f.menus.menuItem(), nullptr);
        EXPECT_EQ(f.menuEvents().back(), "pet menu closed: secondClick");
    }
    {
        Menus f; // the pointer tick sees the press first: the click that follows is swallowed
        f.rightClick(f.on(1));
        f.desktop.buttonsDown = 2;
        f.tick();
        EXPECT_EQ(f.menuEvents().back(), "pet menu closed: clickedElsewhere");
        // This is the same press arriving a second time, through the click handling. Taken as a
        // new click it would open the card again at once, so the number of questions must stay at
        // one.
        f.pointing.rightMouseDown(1);
        EXPECT_EQ(f.menus.menuItem(), nullptr);
        EXPECT_EQ(f.asked.size(), 1u);
        f.desktop.buttonsDown = 0;
        // The 0.4 seconds outlast the guard that swallows the click; a new right click then counts
        // again.
        f.tick(0.4);
        f.rightClick(f.on(1));
        EXPECT_NE(f.menus.menuItem(), nullptr) << "reopens once the guard has passed";
    }
    {
        Menus f;
        f.rightClick(f.on(1));
        f.rightClick(f.on(2));
        ASSERT_NE(f.menus.menuItem(), nullptr);
        // The old card reports its closing before the new one reports its opening, so there is no
        // moment with two cards open in the events.
        EXPECT_EQ(f.menuEvents(), (std::vector<std::string>{"pet menu opened", "pet menu closed: replaced",
                                                             "pet menu opened"}));
        f.rightClick({100, 700}); // empty desktop
        EXPECT_EQ(f.menus.menuItem(), nullptr);
        EXPECT_EQ(f.menuEvents().back(), "pet menu closed: clickedElsewhere");
    }
    {
        Menus f; // a left click while the card is open does nothing else
        f.rightClick(f.on(1));
        // The press lands on another pet, which would normally begin a click on it. With the card
        // open it is used up by the closing, and the release must not be taken as a click either.
        f.press(f.on(2));
        EXPECT_EQ(f.menus.menuItem(), nullptr);
        f.release(0.05);
        EXPECT_TRUE(f.mouse.calls.empty());
    }
}

TEST(PetMenuOnStage, ClosesWhenIdleGrabbedOrHidden) {
    {
        Menus f;
        f.rightClick(f.on(1));
        f.pointAt({100, 700});
        // The two ticks add up to eight seconds, with the card still there at 7.9.
        f.tick(7.9);
        EXPECT_NE(f.menus.menuItem(), nullptr);
        f.tick(0.1);
        EXPECT_EQ(f.menuEvents().back(), "pet menu closed: idle");
    }
    {
        Menus f;
        f.rightClick(f.on(1));
        // The mode is changed behind the menu's back, so the closing waits for the next tick to
        // notice it. Stopping the stage, in the block below, closes the card without one.
        f.actor(1).mode = mode::Dragged{};
        f.tick();
        EXPECT_EQ(f.menuEvents().back(), "pet menu closed: petGrabbed");
    }
    {
        Menus f;
        f.rightClick(f.on(1));
        f.stage.stop();
        EXPECT_EQ(f.menuEvents().back(), "pet menu closed: hidden");
    }
}

TEST(PetMenuOnStage, WhatThePetHoldsHasItsOwnMenuAndAnEmptyMenuOpensNothing) {
    Menus f;
    f.held.setHeld(f.actor(1).pet.id, HeldProp{.kind = HeldProp::Kind::note, .title = "Milk", .tag = "Milk"});
    const auto frames = f.held.heldPropFrames(f.actor(1));
    ASSERT_FALSE(frames.empty());
    const QPointF item = frames.front().center();
    f.rightClick(item);
    EXPECT_EQ(f.asked, std::vector<std::string>{"held 1"});
    ASSERT_NE(f.menus.menuItem(), nullptr);
    // Both the item's frame and its mount's are checked, as the card could clear one and still
    // cover the other.
    for (const QRectF& frame : frames) EXPECT_FALSE(f.card().intersects(frame)) << "the card keeps clear of the prop";

    Menus g;
    g.empty = true;
    g.rightClick(g.on(1));
    EXPECT_EQ(g.menus.menuItem(), nullptr);
    EXPECT_TRUE(g.menuEvents().empty());
}

TEST(PetMenuOnStage, TheDebugHooksOpenMeasureAndCloseTheCard) {
    Menus f;
    // With no card open the answer is empty rather than false, which would mean a card that does
    // not fit.
    EXPECT_EQ(f.held.debugPetMenuFrame(), std::nullopt);
    EXPECT_EQ(f.held.debugPetMenuFits(), std::nullopt);
    // Hiding pet 1 makes pet 2 the first that can be picked when no pet is named.
    f.actor(1).hidden = true;
    const auto frame = f.held.debugOpenPetMenu(std::nullopt);
    ASSERT_TRUE(frame);
    EXPECT_EQ(f.asked, std::vector<std::string>{"pet 2"}) << "the first visible pet by name";
    // The hook gives the frame in desktop coordinates, so the card's own frame is moved by the
    // display's origin before the two are compared.
    EXPECT_EQ(*frame, f.card().translated(f.stage.displays().front().frame.topLeft()));
    EXPECT_EQ(f.held.debugPetMenuFits(), true);

    f.actor(1).hidden = false;
    ASSERT_TRUE(f.held.debugOpenPetMenu(f.actor(1).pet.id));
    EXPECT_EQ(f.asked.back(), "pet 1");
    EXPECT_GT(f.card().left(), 500) << "the card moved to pet 1";
    EXPECT_EQ(f.held.debugPetMenuFits(), true);
    f.held.debugClosePetMenu();
    EXPECT_EQ(f.menus.menuItem(), nullptr);
    // Closing through the hook is reported with the same reason as choosing a row, although no row
    // ran.
    EXPECT_EQ(f.menuEvents().back(), "pet menu closed: chose");

    f.empty = true;
    EXPECT_EQ(f.held.debugOpenPetMenu(std::nullopt), std::nullopt);
}

// A desktop whose screen reader may be listening; the menus it was given to show.
struct ReadAloud final : PlainMenus {
    bool listening = false;
    std::vector<std::pair<std::vector<std::string>, QPointF>> shown; // the rows ("|" a separator), where
    bool screenReaderActive() const override { return listening; }
    void popUp(const scene::PetMenu& menu, QPointF at) override {
        std::vector<std::string> rows;
        // The menu's sections arrive flattened into one list, a separator being an entry of its
        // own. The fixture's two rows share a section and so come out with no bar between them.
        for (const auto& entry : menu.desktopMenu()) rows.push_back(entry.separator ? "|" : entry.title);
        shown.emplace_back(std::move(rows), at);
    }
};

TEST(PetMenuOnStage, WithAScreenReaderListeningTheMenuIsShownPlainInsteadOfDrawn) {
    Menus f;
    ReadAloud reader;
    f.held.plainMenus = &reader;
    f.rightClick(f.on(1));
    EXPECT_TRUE(reader.shown.empty()) << "nobody listens: the card";
    ASSERT_NE(f.menus.menuItem(), nullptr);
    f.rightClick(f.on(1)); // closes it

    reader.listening = true;
    // Lets the time after the last closing pass, so the next right click is taken as a new one.
    f.tick(0.4);
    f.rightClick(f.on(2));
    ASSERT_EQ(reader.shown.size(), 1u);
    EXPECT_EQ(reader.shown[0].first, (std::vector<std::string>{"pet", "treat"}));
    EXPECT_EQ(reader.shown[0].second, f.stage.space().toDesktop(f.on(2))) << "at the pointer, y down";
    EXPECT_NE(reader.shown[0].second, f.on(2)) << "the stage's own points are y up";
    EXPECT_EQ(f.menus.menuItem(), nullptr) << "no card";
    // Both events belong to the card from before the reader began to listen; a plain menu adds
    // none of its own.
    EXPECT_EQ(f.menuEvents(), (std::vector<std::string>{"pet menu opened", "pet menu closed: secondClick"}));

    f.held.setHeld(f.actor(1).pet.id, HeldProp{.kind = HeldProp::Kind::note, .title = "Milk", .tag = "Milk"});
    f.rightClick(f.held.heldPropFrames(f.actor(1)).front().center());
    EXPECT_EQ(f.asked.back(), "held 1");
    EXPECT_EQ(reader.shown.size(), 2u) << "what a pet holds has its plain menu too";
    f.empty = true;
    // The count staying at two shows that emptiness is checked on the plain path as well, before
    // anything is handed to the desktop.
    f.rightClick(f.on(2));
    EXPECT_EQ(reader.shown.size(), 2u) << "an empty menu shows nothing";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
