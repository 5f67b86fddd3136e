/*
 * Checks the promise to bring a held item back at a time, when an application comes to the front,
 * or when focus ends. A promise is made through a direct call, a menu row or the answer to a
 * window's question. The tests then change the clock, the snapshot or the focus state and call
 * bringBackTick, which does nothing until the promise is due and the pet is free to act. A due
 * item gets a card and stays held, its promise cleared, so a new promise can follow.
 */
#include "app/fixtures/HeldRig.hpp"
#include "signals/SignalSnapshot.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using namespace heldtest;

// The members are built in this order because the pets and held come from rig; held is also
// destroyed before the rig it works with. The snapshot keeps its front application from one tick
// to the next until a test changes it.
struct Later {
    Rig rig;
    core::Uuid miso = rig.f.add("Miso");
    core::Uuid tofu = rig.f.add("Tofu");
    std::unique_ptr<LiveHeldItems> held = rig.start();
    signals::SignalSnapshot snapshot;

    core::Uuid give(const core::Uuid& pet, const std::string& text) {
        rig.clipboard->content = {.text = text};
        // An ASSERT would return without a value, which a function returning an id cannot do. So a
        // failed hold is reported here, but the next line still runs and relies on the pet holding
        // something.
        EXPECT_TRUE(held->holdCopied(pet));
        return held->heldItem(pet)->id;
    }
    core::Date now() const { return rig.f.clock->now(); }
    void tick() { held->bringBackTick(snapshot, now()); }
    // Looks the item up afresh at each call, so checks after a tick see its present state. The pet
    // must be holding something, as the result is used without a check.
    const HeldItem& item(const core::Uuid& pet) const { return *held->heldItem(pet); }
    void setStatus(const core::Uuid& pet, brain::PetStatus status) { rig.f.pet(pet).status = std::move(status); }
};

TEST(LiveBringBack, BringsItBackWhenDueWithACardAndAChime) {
    Later t;
    const auto id = t.give(t.miso, "flight confirmation 4471");
    // Starts above zero so that the check below can see the promise bring it down to 0.
    t.rig.stage.strains[t.miso] = 0.6;
    t.rig.stage.sounds.clear(); // the pop of taking it
    t.held->scheduleBringBack(id, t.now().adding(3600), std::nullopt);
    EXPECT_EQ(t.rig.stage.lastLine(), "later.set");
    EXPECT_EQ(t.rig.stage.strains.at(t.miso), 0) << "a promise to come back lifts the strain";
    EXPECT_TRUE(t.item(t.miso).scheduled());
    EXPECT_TRUE(t.rig.start()->items().front().returnAt) << "the promise is stored";

    t.rig.stage.sounds.clear(); // the pop of taking it
    // Tests the edge of the promise: at 3599 seconds nothing happens, and one second later, at
    // exactly 3600, the item is due.
    t.rig.f.advance(3599);
    t.tick();
    EXPECT_TRUE(t.rig.cards().empty());
    t.rig.f.advance(1);
    t.tick();
    ASSERT_EQ(t.rig.cards().size(), 1u);
    const auto card = t.rig.cards().front();
    EXPECT_EQ(card.card.title, "Miso brought back flight confirmation 4471");
    EXPECT_EQ(card.card.tag, "BROUGHT BACK");
    ASSERT_EQ(card.card.actions.size(), 2u);
    EXPECT_EQ(card.card.actions[0].id, "heldTake");
    EXPECT_EQ(card.card.actions[1].id, "heldLater");
    EXPECT_EQ(card.params.at("held"), id.text());
    EXPECT_EQ(card.petHint, t.miso.text());
    // The key joins the item's id with the time in whole seconds, the fraction cut off. The clock
    // has not moved since the tick, so now() is still the card's moment; bringing the same item
    // back an hour later would give another key.
    EXPECT_EQ(card.dedupeKey, "held-" + id.text() + "-" + std::to_string(static_cast<long long>(t.now().secondsSince1970)));
    EXPECT_EQ(card.validUntil, card.createdAt.adding(600));
    EXPECT_EQ(t.rig.stage.lastLine(), "later.back");
    EXPECT_EQ(t.rig.stage.sounds, std::vector{audio::SoundEffect::chime});
    EXPECT_FALSE(t.item(t.miso).scheduled()) << "it stays held, without a promise";

    t.rig.f.advance(60);
    // The first card cleared the promise, so a later tick finds nothing due and adds no second
    // card.
    t.tick();
    EXPECT_EQ(t.rig.cards().size(), 1u);
    t.held->bringBackLater(id, t.now().adding(3600)); // the card's "In an hour"
    EXPECT_EQ(t.item(t.miso).returnAt, t.now().adding(3600));
}

TEST(LiveBringBack, APetAwayBringsItWhenItComesBackOut) {
    Later t;
    const auto id = t.give(t.miso, "the spare key is under the pot");
    t.held->scheduleBringBack(id, t.now().adding(600), std::nullopt);
    t.setStatus(t.miso, brain::PetStatus(brain::PetStatus::InBox{}));
    // The promise was for 600 seconds, so it is 300 seconds overdue while the pet is in its box.
    t.rig.f.advance(900);
    t.tick();
    EXPECT_TRUE(t.rig.cards().empty());
    EXPECT_TRUE(t.item(t.miso).scheduled()) << "the promise waits for the pet";
    EXPECT_TRUE(t.rig.start()->items().front().returnAt) << "and is still stored";

    // Now 11,700 seconds have passed since the promise was made. Being long overdue neither drops
    // it nor forces a card; the first tick with the pet out delivers it.
    t.rig.f.advance(3 * 3600);
    t.tick();
    EXPECT_TRUE(t.rig.cards().empty());
    t.setStatus(t.miso, brain::PetStatus(brain::PetStatus::Out{}));
    t.tick();
    ASSERT_EQ(t.rig.cards().size(), 1u);
    EXPECT_EQ(t.rig.cards().front().params.at("held"), id.text());
}

TEST(LiveBringBack, WaitsWhileThePetsKeepQuietAndBringsOneATick) {
    Later t;
    const auto first = t.give(t.miso, "first");
    const auto second = t.give(t.tofu, "second");
    t.held->scheduleBringBack(first, t.now().adding(60), std::nullopt);
    t.held->scheduleBringBack(second, t.now().adding(60), std::nullopt);
    // Both promises are due together, 60 seconds ago. The quiet flag and the hidden stage are then
    // tried one at a time, so each is shown to hold the cards back alone.
    t.rig.f.advance(120);
    t.rig.quiet = true;
    t.tick();
    t.rig.quiet = false;
    t.rig.stage.hidden = true;
    t.tick();
    EXPECT_TRUE(t.rig.cards().empty());
    t.rig.stage.hidden = false;
    // With two items due, a tick brings one, the first promised here; the other keeps its promise
    // for the next tick.
    t.tick();
    ASSERT_EQ(t.rig.cards().size(), 1u);
    EXPECT_EQ(t.rig.cards()[0].params.at("held"), first.text());
    t.tick();
    ASSERT_EQ(t.rig.cards().size(), 2u);
    EXPECT_EQ(t.rig.cards()[1].params.at("held"), second.text());
}

TEST(LiveBringBack, AnAppComingToTheFrontOrTheEndOfFocusMakesItDue) {
    Later t;
    const auto byApp = t.give(t.miso, "invoice numbers");
    const auto byFocus = t.give(t.tofu, "reply to Ana");
    // This tick shows the editor in front before the promise is made. The promise needs a change
    // to that application, so its merely staying there does not count.
    t.snapshot.frontAppDesktopId = "org.gnome.TextEditor";
    t.tick();
    t.held->scheduleBringBack(byApp, "org.gnome.TextEditor", "Text Editor");
    EXPECT_EQ(later::description(t.item(t.miso), t.now(), brain::DisplayLocale::current()), "when you open Text Editor");
    t.rig.doors.focus = helpers::HelperState::Focus{.task = "reply"};
    t.held->scheduleBringBackAtFocusEnd(byFocus);

    t.tick();
    EXPECT_TRUE(t.rig.cards().empty()) << "the promised app stayed in front: no change seen";
    // Another application must be seen in front by a tick first; without it the return to the
    // editor would look like no change.
    t.snapshot.frontAppDesktopId = "firefox";
    t.tick();
    t.snapshot.frontAppDesktopId = "org.gnome.TextEditor";
    t.tick();
    ASSERT_EQ(t.rig.cards().size(), 1u);
    EXPECT_EQ(t.rig.cards()[0].params.at("held"), byApp.text());
    EXPECT_TRUE(t.item(t.tofu).scheduled());

    // Focus was on when the promise was made and through the ticks above; its end is what makes
    // the second item due.
    t.rig.doors.focus.reset();
    t.tick();
    ASSERT_EQ(t.rig.cards().size(), 2u);
    EXPECT_EQ(t.rig.cards()[1].params.at("held"), byFocus.text());
}

TEST(LiveBringBack, MenuRowsPromiseAndCancel) {
    Later t;
    const auto id = t.give(t.miso, "call the dentist");
    const auto rowsOf = [&] { return t.held->heldMenuItems(t.miso); };
    // Returns an iterator into the caller's rows, so the rows must be kept in a variable.
    // Assigning rows anew further down ends the use of iterators found before it.
    const auto find = [](const std::vector<scene::PetMenuItem>& rows, const std::string& key) {
        return std::ranges::find_if(rows, [&](const auto& r) { return r.id() == key; });
    };
    auto rows = rowsOf();
    EXPECT_EQ(find(rows, "held.laterclear"), rows.end());
    const auto hour = find(rows, "held.later.1h");
    ASSERT_NE(hour, rows.end());
    EXPECT_EQ(hour->title, "Bring it back: In an hour");
    hour->run();
    EXPECT_EQ(t.item(t.miso).returnAt, t.now().adding(3600));

    rows = rowsOf();
    const auto clear = find(rows, "held.laterclear");
    ASSERT_NE(clear, rows.end());
    clear->run();
    EXPECT_FALSE(t.item(t.miso).scheduled());
    EXPECT_EQ(t.rig.stage.lastLine(), "later.cleared");
    t.held->clearBringBack(id);
    EXPECT_EQ(t.rig.stage.said.back().second, "later.cleared");
    // The last line spoken would be the same if the second cancel had spoken too, so the lines are
    // counted as well.
    EXPECT_EQ(std::ranges::count(t.rig.stage.said, std::string("later.cleared"),
                                 [](const auto& s) { return s.second; }),
              1)
        << "cancelling nothing says nothing";
}

TEST(LiveBringBack, AWindowAsksWhenAndOnlyTheFirstButtonPromises) {
    // Later starts its held items while it is being built; this test works on a Rig itself so that
    // windows can be switched on before start().
    Rig rig;
    rig.windows = true;
    const auto miso = rig.f.add("Miso");
    auto held = rig.start();
    rig.clipboard->content = {.text = "passport number"};
    ASSERT_TRUE(held->holdCopied(miso));
    const auto rows = held->heldMenuItems(miso);
    EXPECT_TRUE(std::ranges::none_of(rows, [](const auto& r) { return r.id().starts_with("held.later."); }))
        << "the ready-made times are in the window, not the menu";
    const auto later = std::ranges::find_if(rows, [](const auto& r) { return r.id() == "held.later"; });
    ASSERT_NE(later, rows.end());
    EXPECT_EQ(later->title, "Bring it back later…");

    later->run();
    ASSERT_EQ(rig.asked.size(), 1u);
    const auto& question = rig.asked[0].first;
    EXPECT_EQ(question.message, "When should Miso bring it back?");
    EXPECT_EQ(question.detail, "Miso keeps holding it and finds you then. Nothing is moved or changed.");
    EXPECT_EQ(question.buttons, (std::vector<std::string>{"Bring it back", "Cancel"}));
    const auto threeHours = std::ranges::find(question.choices, std::string("In 3 hours"));
    ASSERT_NE(threeHours, question.choices.end());
    // The answer carries a position in the choices, so it is worked out from the label and stays
    // right if choices are added before it.
    const int chosen = static_cast<int>(threeHours - question.choices.begin());

    // Button 1 is "Cancel", and no button means the window was closed. Both answers carry a valid
    // choice, so the button alone must decide.
    rig.asked[0].second({.button = 1, .choice = chosen});
    rig.asked[0].second({.button = std::nullopt, .choice = chosen});
    EXPECT_FALSE(held->heldItem(miso)->scheduled()) << "Cancel and closing the window promise nothing";
    const auto now = rig.f.clock->now();
    rig.asked[0].second({.button = 0, .choice = chosen});
    // Three hours of 3600 seconds, counted from the moment of the answer.
    EXPECT_EQ(held->heldItem(miso)->returnAt, now.adding(10'800));
    EXPECT_EQ(rig.stage.lastLine(), "later.set");

    held->askBringBack(core::Uuid::random());
    EXPECT_EQ(rig.asked.size(), 1u) << "an item no pet holds is not asked about";
}

// Below the ready-made times the window offers an application's opening, with the applications
// listed, and a time of day, which starts an hour ahead.
TEST(LiveBringBack, TheWindowPromisesAnAppsOpeningOrATimeOfDay) {
    Rig rig;
    rig.windows = true;
    rig.apps.running = {{"org.gnome.Terminal", "Terminal"}, {"firefox", "Firefox"}};
    const auto miso = rig.f.add("Miso");
    auto held = rig.start();
    rig.clipboard->content = {.text = "the gate code"};
    ASSERT_TRUE(held->holdCopied(miso));
    const auto id = held->heldItem(miso)->id;
    // Returns a copy of the question and its callback, so both stay usable after further questions
    // are added to rig.asked.
    const auto ask = [&] {
        held->askBringBack(id);
        return rig.asked.back();
    };

    const auto [question, answer] = ask();
    // The last two choices are the application and the time of day. Taking 2 from the count
    // therefore gives both the number of ready-made times and the position of the application row:
    // with six choices, 4.
    const auto ready = static_cast<int>(question.choices.size()) - 2;
    ASSERT_GE(ready, 2);
    EXPECT_EQ(question.choices[std::size_t(ready)], "When I open an app…");
    EXPECT_EQ(question.choices[std::size_t(ready) + 1], "At a time…");
    ASSERT_TRUE(question.list);
    EXPECT_EQ(*question.list, (QuestionList{.forChoice = ready, .options = {"Terminal", "Firefox"}}));
    ASSERT_TRUE(question.time);
    const auto berlin = *core::Calendar::inTimeZone("Europe/Berlin");
    const core::Date inAnHour = rig.f.clock->now().adding(3'600);
    EXPECT_EQ(question.time->forChoice, ready + 1);
    EXPECT_EQ(question.time->hour, berlin.hour(inAnHour));
    // The field shows hour and minute without seconds, so the moment an hour ahead lies 0 to under
    // 60 seconds after it. If that moment is 14:20:35, the field says 14:20 and the difference is
    // 35.
    const double behind = inAnHour.since(*berlin.atTime(inAnHour, question.time->hour, question.time->minute, 0));
    EXPECT_GE(behind, 0);
    EXPECT_LT(behind, 60) << "the field starts at the minute an hour from now";

    // The listed position counts from zero in the order of the options, so 1 is "Firefox".
    answer({.button = 0, .choice = ready, .listed = 1});
    const HeldItem* item = held->heldItem(miso);
    EXPECT_EQ(item->returnApp, "firefox");
    EXPECT_EQ(item->returnAppName, "Firefox");
    EXPECT_EQ(rig.stage.said.back().second, "later.set");
    signals::SignalSnapshot snapshot;
    // A tick with the terminal in front comes first, so that Firefox arriving is seen as a change.
    snapshot.frontAppDesktopId = "org.gnome.Terminal";
    held->bringBackTick(snapshot, rig.f.clock->now());
    snapshot.frontAppDesktopId = "firefox";
    held->bringBackTick(snapshot, rig.f.clock->now());
    EXPECT_EQ(rig.cards().size(), 1u) << "opening Firefox brings it back";

    const auto [_, atTime] = ask();
    atTime({.button = 0, .choice = ready + 1, .hour = 7, .minute = 45});
    const auto expected = later::nextAt(rig.f.clock->now(), berlin, 7, 45);
    EXPECT_EQ(held->heldItem(miso)->returnAt, expected);
    EXPECT_FALSE(held->heldItem(miso)->returnApp) << "a new promise replaces the old";

    rig.apps = {};
    // Removes the time promised just before; otherwise the item would still be scheduled and the
    // last check could not tell what the answer did.
    held->clearBringBack(id);
    const auto [empty, noApp] = ask();
    EXPECT_TRUE(empty.list->options.empty());
    // The list is empty, so position 0 is already out of range and must be turned down, not looked
    // up.
    noApp({.button = 0, .choice = ready, .listed = 0});
    EXPECT_FALSE(held->heldItem(miso)->scheduled()) << "the application row with none listed promises nothing";
}

// An application that is not running is picked from all the desktop has, through the row under
// the running ones; a pick out of range promises nothing.
TEST(LiveBringBack, AnAppThatIsNotRunningIsPickedThroughAnotherApp) {
    Rig rig;
    rig.windows = true;
    // The terminal is in both lists: the window offers it among the running ones and again among
    // the installed ones, without taking out the repeat.
    rig.apps = {.running = {{"org.gnome.Terminal", "Terminal"}},
                .installed = {{"org.gnome.Nautilus", "Files"}, {"firefox", "Firefox"}, {"org.gnome.Terminal", "Terminal"}}};
    const auto miso = rig.f.add("Miso");
    auto held = rig.start();
    rig.clipboard->content = {.text = "the gate code"};
    ASSERT_TRUE(held->holdCopied(miso));
    const auto id = held->heldItem(miso)->id;
    held->askBringBack(id);
    const auto [question, answer] = rig.asked.back();
    const int ready = static_cast<int>(question.choices.size()) - 2;
    ASSERT_TRUE(question.list);
    EXPECT_EQ(*question.list, (QuestionList{.forChoice = ready,
                                            .options = {"Terminal"},
                                            .more = QuestionMore{.label = "Another app…",
                                                                 .options = {"Files", "Firefox", "Terminal"}}}));
    // Both positions are given. The one under "Another app…" wins: 1 there is "Firefox", while 0
    // in the running list would be "Terminal".
    answer({.button = 0, .choice = ready, .listed = 0, .further = 1});
    EXPECT_EQ(held->heldItem(miso)->returnApp, "firefox") << "the pick, not the running row";
    EXPECT_EQ(held->heldItem(miso)->returnAppName, "Firefox");

    held->clearBringBack(id);
    held->askBringBack(id);
    // The three further options have positions 0 to 2, so 3 is one past the end. The promise was
    // cleared above, so a scheduled item here could come only from this answer.
    rig.asked.back().second({.button = 0, .choice = ready, .further = 3});
    EXPECT_FALSE(held->heldItem(miso)->scheduled());
    held->askBringBack(id);
    rig.asked.back().second({.button = 0, .choice = ready, .listed = 0});
    EXPECT_EQ(held->heldItem(miso)->returnApp, "org.gnome.Terminal") << "a running one, without a pick";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
