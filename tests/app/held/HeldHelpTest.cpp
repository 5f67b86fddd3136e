/*
 * Checks how a pet with a load gets a housemate to carry it for a while, and how the application
 * surroundings supply apps, answers and timing for that. An ask runs in steps: askAFriend speaks
 * and queues a delayed callback, the callback asks the household, the answer starts a walk-over,
 * and the landing moves the item. The rig records each step's callback in delayed, helpAsked or
 * passes, so a test decides when and how each one ends. heldTick drives the rest: handing a loan
 * back, giving up on an absent owner, and asking unprompted.
 */
#include "app/held/LiveHeldItems.hpp"

#include "app/doors/MainTimer.hpp"
#include "app/fixtures/HeldRig.hpp"
#include "app/fixtures/ModelFixture.hpp"
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "brain/mind/social/HoldRequests.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using namespace heldtest;

std::vector<std::string> rowIds(const std::vector<scene::PetMenuItem>& rows) {
    std::vector<std::string> ids;
    for (const auto& row : rows) ids.push_back(row.id());
    return ids;
}

// Counts for exactly one row, so an ask listed twice fails as well as one that is missing.
bool offers(const std::vector<scene::PetMenuItem>& rows) {
    return std::ranges::count(rowIds(rows), std::string("held.ask")) == 1;
}

// Miso holds a medium text, Pip is out and free.
struct Helping {
    Rig rig;
    core::Uuid miso = rig.f.add("Miso");
    core::Uuid pip = rig.f.add("Pip");
    std::unique_ptr<LiveHeldItems> held = rig.start();
    core::Uuid item;

    // 300 characters make a medium load, as texts of 120 to 1,499 characters do. The pick-up
    // itself leaves a line and a sound, which are cleared so that tests see only what the ask
    // causes.
    Helping() {
        rig.clipboard->content = {.text = std::string(300, 'x')};
        EXPECT_TRUE(held->holdCopied(miso));
        item = held->heldItem(miso)->id;
        rig.stage.said.clear();
        rig.stage.sounds.clear();
    }
    // Returns a reference to the first item, so there must be one. Tests that compare before and
    // after copy it, since the next step changes the item in place.
    const HeldItem& now() const { return held->items().front(); }
    // The ask made, its answer given, the walk-over landed or not.
    void askAndAnswer(std::optional<bool> accepted) {
        held->askAFriend(item, true);
        // A failed ASSERT leaves only this helper function, and the calling test goes on.
        ASSERT_EQ(rig.delayed.size(), 1u);
        rig.delayed.back().second();
        ASSERT_EQ(rig.helpAsked.size(), 1u);
        rig.helpAsked.back().answered(accepted);
    }
};

TEST(HeldHelp, AFriendHoldsTheLoadForAWhileAndGivesItBack) {
    Helping h;
    EXPECT_TRUE(offers(h.held->heldMenuItems(h.miso)));
    EXPECT_TRUE(offers(h.held->stageHeldMenu(h.miso)->items()));
    EXPECT_EQ(h.held->helperCandidates(h.miso), std::vector{h.pip});

    // The time is noted before the clock moves, because askedAt must still hold this moment after
    // the loan has come back.
    const auto asked = h.rig.f.clock->now();
    // The rows need a name of their own: find returns an iterator into them, and a temporary list
    // would be gone before run() is called.
    const auto rows = h.held->heldMenuItems(h.miso);
    std::ranges::find(rows, std::string("held.ask"), &scene::PetMenuItem::id)->run();
    EXPECT_EQ(h.rig.stage.said.back(), (std::pair{h.miso, std::string("held.help.ask")}));
    EXPECT_EQ(h.now().askedAt, asked);
    EXPECT_FALSE(h.held->canAskAFriend(h.item)) << "an answer is pending";
    ASSERT_EQ(h.rig.delayed.size(), 1u);
    EXPECT_EQ(h.rig.delayed[0].first, LiveHeldItems::answerDelay);
    EXPECT_TRUE(h.rig.helpAsked.empty()) << "the helper answers after the delay";

    h.rig.f.advance(100); // Miso has carried it 100 s when Pip takes it
    h.rig.delayed[0].second();
    ASSERT_EQ(h.rig.helpAsked.size(), 1u);
    EXPECT_EQ(h.rig.helpAsked[0].asker, h.miso);
    EXPECT_EQ(h.rig.helpAsked[0].helper, h.pip);
    // The draw is set before the answer because the length of the loan is settled from it: 0.5
    // gives 5.5 minutes, the 330 s checked in handBackAt.
    h.rig.draw = 0.5; // a loan of 5.5 minutes
    h.rig.helpAsked[0].answered(true);
    ASSERT_EQ(h.rig.stage.passes.size(), 1u);
    EXPECT_EQ(h.rig.stage.passes[0].giver, h.miso);
    EXPECT_EQ(h.rig.stage.passes[0].taker, h.pip);
    // Nothing changes hands until the walk-over reports success. Then the pet, the loan fields and
    // the props change together.
    h.rig.stage.passes[0].landed(true);

    const auto lentAt = h.rig.f.clock->now();
    // A copy, so that the checks describe the loan as it stood at the landing.
    const HeldItem lent = h.now();
    EXPECT_EQ(lent.pet, h.pip);
    EXPECT_EQ(lent.lentBy, h.miso);
    EXPECT_EQ(lent.since, lentAt);
    // The owner's 100 s are kept aside while since restarts for Pip, so the helper begins without
    // strain and the owner's share can be worked out at the return.
    EXPECT_EQ(lent.ownerHeldSeconds, 100);
    EXPECT_EQ(lent.handBackAt, lentAt.adding(330));
    EXPECT_EQ(lent.complained, 0);
    EXPECT_FALSE(lent.nextComplaint);
    EXPECT_FALSE(h.rig.stage.props.contains(h.miso));
    EXPECT_TRUE(h.rig.stage.props.contains(h.pip));
    EXPECT_EQ(h.rig.stage.said.back(), (std::pair{h.miso, std::string("held.help.thanks")}));
    EXPECT_EQ(h.rig.stage.effects.back(), brain::StageEffect::hearts);
    EXPECT_EQ(h.rig.stage.emotesOf[h.miso].back(), (std::pair{core::Mood::happy, 10.0}));
    EXPECT_EQ(h.rig.stage.sounds, std::vector{audio::SoundEffect::pop});
    // A second set of held items started from the same rig finds the loan, so it is read from
    // storage and not from memory.
    EXPECT_EQ(h.rig.start()->heldItem(h.pip)->lentBy, h.miso) << "the loan is stored";
    EXPECT_FALSE(h.held->canAskAFriend(h.item)) << "a lent load is not lent on";

    // The minute tick gives it back once due, and only then.
    h.held->heldTick(lentAt.adding(329));
    EXPECT_TRUE(h.rig.stage.passes.size() == 1);
    h.rig.f.advance(330);
    h.held->heldTick(h.rig.f.clock->now());
    ASSERT_EQ(h.rig.stage.passes.size(), 2u);
    EXPECT_EQ(h.rig.stage.said.back(), (std::pair{h.pip, std::string("held.help.back")}));
    EXPECT_EQ(h.rig.stage.passes[1].giver, h.pip);
    EXPECT_EQ(h.rig.stage.passes[1].taker, h.miso);
    // The first hand-back has not landed yet, so a further tick must not start another walk.
    h.held->heldTick(h.rig.f.clock->now());
    EXPECT_EQ(h.rig.stage.passes.size(), 2u) << "one hand-back at a time";
    h.rig.stage.passes[1].landed(true);

    const auto backAt = h.rig.f.clock->now();
    const HeldItem back = h.now();
    EXPECT_EQ(back.pet, h.miso);
    // 0.6 × 100 s = 60 s, so since is set 60 s before the return and the pet comes back partly
    // rested. A medium load first complains at 30 minutes, so that minute counts for no complaint
    // stage yet.
    EXPECT_EQ(back.since, backAt.adding(-60)) << "60 % of the owner's 100 s count again";
    EXPECT_EQ(back.complained, stage::complaintStage(back.weight(), 60));
    EXPECT_EQ(back.nextComplaint, backAt.adding(480));
    EXPECT_FALSE(back.lentBy);
    EXPECT_FALSE(back.handBackAt);
    EXPECT_FALSE(back.ownerHeldSeconds);
    EXPECT_EQ(back.askedAt, asked);
    EXPECT_TRUE(h.rig.stage.props.contains(h.miso));
    EXPECT_FALSE(h.rig.stage.props.contains(h.pip));
    EXPECT_EQ(h.rig.stage.said.back(), (std::pair{h.miso, std::string("held.help.again")}));
    EXPECT_EQ(h.rig.stage.effects.back(), brain::StageEffect::sparkle);
    EXPECT_EQ(h.rig.stage.sounds.size(), 2u);
    EXPECT_TRUE(h.held->canAskAFriend(h.item));
}

// Each case removes Pip, the only possible helper, for a different reason. The candidates, both
// menus and the ask itself must all agree that nobody is left.
TEST(HeldHelp, OnlyAFreeHousemateWithinReachIsAskedAndNobodyIsSaidOnlyToTheUser) {
    struct Case {
        const char* name;
        std::function<void(Helping&)> make;
    };
    const std::vector<Case> cases{
        {"Pip at home", [](Helping& h) { h.rig.f.pet(h.pip).status = brain::PetStatus::Home{}; }},
        {"Pip holds something", [](Helping& h) { h.held->holdNote("Call the dentist", h.pip); }},
        {"Pip out of reach on the stage", [](Helping& h) { h.rig.stage.cannotTake.insert(h.pip); }},
        {"Pip keeping apart",
         [](Helping& h) {
             (void)brain::simmers::fume(h.rig.f.brain, h.pip, brain::Simmer::Style::apart, std::nullopt, 60, false);
         }},
    };
    for (const auto& c : cases) {
        Helping h;
        c.make(h);
        EXPECT_TRUE(h.held->helperCandidates(h.miso).empty()) << c.name;
        EXPECT_FALSE(offers(h.held->heldMenuItems(h.miso))) << c.name;
        EXPECT_FALSE(offers(h.held->stageHeldMenu(h.miso)->items())) << c.name;
        // The setup may have made a pet speak, as holding a note can, so the record is cleared
        // before the asks are compared.
        h.rig.stage.said.clear();
        // The second argument tells who asks: false is the pet's own ask from the tick, true is
        // the user's. Only the user is told that nobody can help, and neither ask leaves a time or
        // a delayed callback behind.
        h.held->askAFriend(h.item, false);
        EXPECT_TRUE(h.rig.stage.said.empty()) << c.name << ": the tick's own ask says nothing";
        h.held->askAFriend(h.item, true);
        EXPECT_EQ(h.rig.stage.said, (std::vector{std::pair{h.miso, std::string("held.help.none")}})) << c.name;
        EXPECT_FALSE(h.now().askedAt) << c.name;
        EXPECT_TRUE(h.rig.delayed.empty()) << c.name;
    }
    {
        Helping h; // a promise to bring it back: the menu does not offer an ask
        // A scheduled return blocks the ask although Pip is free and within reach.
        h.held->bringBackLater(h.item, h.rig.f.clock->now().adding(3600));
        EXPECT_FALSE(h.held->canAskAFriend(h.item));
        EXPECT_FALSE(offers(h.held->heldMenuItems(h.miso)));
    }
    {
        Helping h; // a second ask while the first waits for its answer does nothing
        h.held->askAFriend(h.item, true);
        h.held->askAFriend(h.item, true);
        EXPECT_EQ(h.rig.delayed.size(), 1u);
    }
}

TEST(HeldHelp, TheHelperIsDrawnByItsOdds) {
    struct Case {
        std::vector<double> weights;
        double draw;
        std::size_t chosen;
    };
    // The rows fit a draw scaled by the sum of the weights. With 0.03 and 0.9 the sum is 0.93: a
    // draw of 0.032 gives 0.0298, inside the first share, and 0.033 gives 0.0307, past it. A draw
    // right on a border, such as 0.5 with equal weights, goes to the next pet.
    const std::vector<Case> cases{
        {{0.5, 0.5}, 0.0, 0},      {{0.5, 0.5}, 0.49, 0}, {{0.5, 0.5}, 0.5, 1}, {{0.03, 0.9}, 0.032, 0},
        {{0.03, 0.9}, 0.033, 1}, {{0.2, 0.2, 0.6}, 0.99, 2}, {{0.7}, 0.999, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LiveHeldItems::pickWeighted(c.weights, c.draw), c.chosen) << c.draw;

    Helping h; // with odds of 0.03 against 0.92, the draw's end still reaches the unlikely pet
    // Kiki joins after the held items were started, so the candidates have to be read from the
    // household at the time of the ask.
    const auto kiki = h.rig.f.add("Kiki", {"friendly"});
    h.rig.f.setAffinity(kiki, h.miso, 100);
    h.rig.f.setAffinity(h.miso, kiki, 100);
    h.rig.f.setAffinity(h.pip, h.miso, -100);
    h.rig.f.setAffinity(h.miso, h.pip, -100);
    const double unlikely = brain::hold::odds(h.rig.f.brain, h.miso, h.pip);
    const double likely = brain::hold::odds(h.rig.f.brain, h.miso, kiki);
    // The draws below make sense only if the two odds differ in this direction, so the test stops
    // here if they do not.
    ASSERT_LT(unlikely, likely);
    h.rig.draw = 0.999;
    h.held->askAFriend(h.item, true);
    h.rig.delayed.at(0).second();
    EXPECT_EQ(h.rig.helpAsked.at(0).helper, kiki);
    // The refusal ends the first ask; while it is pending a second one would do nothing.
    h.rig.helpAsked.at(0).answered(false);
    // Half of Pip's share of the total. Pip was added before Kiki and its share comes first, so
    // this draw lands in the middle of it.
    h.rig.draw = 0.5 * unlikely / (unlikely + likely);
    h.held->askAFriend(h.item, true);
    h.rig.delayed.at(1).second();
    EXPECT_EQ(h.rig.helpAsked.at(1).helper, h.pip);
}

// Each block starts afresh and breaks the ask at another step: the refusal, the undecided answer,
// the item taken back during the delay, the failed walk, and the item let go during the walk.
TEST(HeldHelp, ARefusalAMissingItemOrAFailedWalkLeavesTheOwnerWithItsLoad) {
    {
        Helping h;
        h.askAndAnswer(false);
        HeldItem expected = h.now();
        EXPECT_EQ(expected.pet, h.miso);
        // A refusal shows on both faces, 3 s for the helper and 6 s for the asker.
        EXPECT_EQ(h.rig.stage.emotesOf[h.pip], (std::vector{std::pair{core::Mood::sus, 3.0}}));
        EXPECT_EQ(h.rig.stage.emotesOf[h.miso], (std::vector{std::pair{core::Mood::sad, 6.0}}));
        EXPECT_TRUE(h.rig.stage.passes.empty());
        EXPECT_TRUE(h.held->canAskAFriend(h.item)) << "the ask is over";
    }
    {
        Helping h; // the household decided nothing: no faces either
        h.askAndAnswer(std::nullopt);
        EXPECT_TRUE(h.rig.stage.emotesOf.empty());
        EXPECT_TRUE(h.held->canAskAFriend(h.item));
    }
    {
        Helping h; // taken back before the answer: the helper is not even asked
        h.held->askAFriend(h.item, true);
        h.held->takeBack(h.item);
        // The delayed callback cannot be called back once queued, so it has to look the item up
        // again when it runs.
        h.rig.delayed[0].second();
        EXPECT_TRUE(h.rig.helpAsked.empty());
    }
    {
        Helping h;
        // Copied before the ask, so the whole item can be compared after the failed walk. The
        // clock stands still, which is why the present time is the expected askedAt.
        HeldItem expected = h.now();
        expected.askedAt = h.rig.f.clock->now();
        h.askAndAnswer(true);
        h.rig.stage.passes.at(0).landed(false);
        EXPECT_TRUE(h.now() == expected) << "only the ask's time changed";
        EXPECT_TRUE(h.held->canAskAFriend(h.item));
    }
    {
        Helping h; // let go during the walk-over
        h.askAndAnswer(true);
        h.held->letGo(h.item);
        // The landing reports success for an item that no longer exists, and must neither bring it
        // back nor give Pip a prop.
        h.rig.stage.passes.at(0).landed(true);
        EXPECT_TRUE(h.held->items().empty());
        EXPECT_FALSE(h.rig.stage.props.contains(h.pip));
    }
}

TEST(HeldHelp, AHelperWhoseOwnerStaysAwayKeepsTheLoadAfterTenMinutes) {
    Helping h;
    h.askAndAnswer(true);
    h.rig.stage.passes.at(0).landed(true);
    const core::Date due = *h.now().handBackAt;
    // With Miso at home there is nobody to hand the load to, so the tick can only wait.
    h.rig.f.pet(h.miso).status = brain::PetStatus::Home{};

    h.held->heldTick(due.adding(600));
    EXPECT_EQ(h.now().lentBy, h.miso) << "still lent within the ten minutes";
    EXPECT_EQ(h.rig.stage.passes.size(), 1u);
    // Exactly 600 s overdue is still a loan. One second more and the load becomes Pip's own, with
    // the loan fields cleared and no walk.
    h.held->heldTick(due.adding(601));
    EXPECT_EQ(h.now().pet, h.pip);
    EXPECT_FALSE(h.now().lentBy);
    EXPECT_FALSE(h.now().handBackAt);
    EXPECT_EQ(h.rig.stage.passes.size(), 1u) << "nothing walks";

    Helping failed; // a walk-back that fails stays lent and is tried again at the next minute
    failed.askAndAnswer(true);
    failed.rig.stage.passes.at(0).landed(true);
    const core::Date backDue = *failed.now().handBackAt;
    failed.held->heldTick(backDue);
    // A failed walk must also clear the mark that a hand-back is under way, or the next tick would
    // not start the third pass.
    failed.rig.stage.passes.at(1).landed(false);
    EXPECT_EQ(failed.now().lentBy, failed.miso);
    failed.held->heldTick(backDue.adding(60));
    EXPECT_EQ(failed.rig.stage.passes.size(), 3u);
}

TEST(HeldHelp, AStrainedPetAsksOnItsOwnNowAndThen) {
    Helping h;
    const core::Date start = h.now().since;
    // A medium load held 100 minutes: stage 2, strain just over 0.5.
    h.rig.f.advance(100 * 60);
    const core::Date strained = h.rig.f.clock->now();
    h.held->heldTick(strained);
    // An unprompted ask stamps askedAt like the user's does, and the 25-minute pause is counted
    // from that stamp.
    EXPECT_EQ(h.now().askedAt, h.rig.f.clock->now());
    ASSERT_EQ(h.rig.delayed.size(), 1u) << "the draw of 0 asks";
    h.rig.delayed[0].second();
    // The refusal closes the ask, so from here on only the pause can hold the next one back.
    h.rig.helpAsked.at(0).answered(false);

    h.rig.f.advance(1500);
    // 1500 s is exactly 25 minutes and still too early; 1501 s is enough.
    h.held->heldTick(strained.adding(1500));
    EXPECT_EQ(h.rig.delayed.size(), 1u) << "not again within 25 minutes of the last ask";
    h.rig.f.advance(1);
    h.held->heldTick(strained.adding(1501));
    EXPECT_EQ(h.rig.delayed.size(), 2u);

    Helping promised; // an item promised back never asks on its own
    promised.held->bringBackLater(promised.item, strained.adding(24 * 3600));
    promised.held->heldTick(strained);
    EXPECT_TRUE(promised.rig.delayed.empty());

    // The load is the same medium text, but 31 minutes put it just past the first complaint
    // threshold of 30, and that is not strain enough for an ask.
    Helping light; // a load too light to strain asks nobody
    light.held->heldTick(start.adding(31 * 60));
    EXPECT_TRUE(light.rig.delayed.empty());
}

// The desktop's data folders for the length of a test: the user's and the system's.
struct DataFolders {
    QTemporaryDir user, system;
    // The old values are read by member initialisers, which run before the constructor body
    // overwrites the variables.
    std::optional<QByteArray> savedHome = saved("XDG_DATA_HOME"), savedDirs = saved("XDG_DATA_DIRS");
    DataFolders() {
        qputenv("XDG_DATA_HOME", user.path().toUtf8());
        qputenv("XDG_DATA_DIRS", system.path().toUtf8());
    }
    // The variables are restored in the body, before the member destructors remove the temporary
    // folders they point to.
    ~DataFolders() {
        restore("XDG_DATA_HOME", savedHome);
        restore("XDG_DATA_DIRS", savedDirs);
    }
    // Nullopt stands for a variable that was not set, so that restore can unset it again and not
    // leave it set but empty.
    static std::optional<QByteArray> saved(const char* name) {
        return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }
    static void restore(const char* name, const std::optional<QByteArray>& value) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    // Writes a minimal desktop entry into the applications subfolder, where the desktop standard
    // looks. The file name without its ending is the application's id.
    static void entry(const QTemporaryDir& in, const std::string& id, const std::string& name) {
        const auto folder = std::filesystem::path(in.path().toStdString()) / "applications";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (id + ".desktop")) << "[Desktop Entry]\nType=Application\nName=" << name << "\nExec=true\n";
    }
};

// The applications the bring-back window offers: every one the desktop's menus show but Kobble
// itself, by name, and of those the ones running now.
TEST(ModelHeldSurroundings, OffersTheRunningAppsAndAllTheDesktopHas) {
    // Declared first, so the variables are in place before the model exists and stay until after
    // it is destroyed.
    DataFolders folders;
    DataFolders::entry(folders.user, "firefox", "Firefox");
    DataFolders::entry(folders.system, "org.gnome.Terminal", "Terminal");
    DataFolders::entry(folders.system, "org.gnome.Nautilus", "Files");
    DataFolders::entry(folders.system, "kobble", "Kobble");
    test::ModelFixture f;
    f.store(2);
    auto& model = f.make();
    // The ids are out of name order on purpose: both lists come back sorted by name. The id gone
    // has no desktop entry and is dropped, and kobble is left out although it has one.
    f.hub->now.runningApps = {"org.gnome.Terminal", "firefox", "kobble", "gone"};
    ModelHeldSurroundings around(model, model.services());
    const BringBackApps apps = around.apps();
    EXPECT_EQ(apps.installed, (std::vector<AppChoice>{
                                  {"org.gnome.Nautilus", "Files"}, {"firefox", "Firefox"}, {"org.gnome.Terminal", "Terminal"}}));
    EXPECT_EQ(apps.running, (std::vector<AppChoice>{{"firefox", "Firefox"}, {"org.gnome.Terminal", "Terminal"}}))
        << "running and shown in the menus, never Kobble";
}

TEST(ModelHeldSurroundings, TheHouseholdAnswersOnTheBrainThreadAndShowsItsAnswer) {
    test::ModelFixture f;
    f.store(2);
    auto& model = f.make();
    const auto pets = model.engine()->brain.household.outZida();
    ASSERT_EQ(pets.size(), 2u);
    ModelHeldSurroundings around(model, model.services());
    std::vector<std::optional<bool>> answers;
    around.answerHoldRequest(pets[0].id, pets[1].id, [&](std::optional<bool> accepted) { answers.push_back(accepted); });
    // The answer must not arrive inside the call. It comes only once settle() has let the other
    // thread finish and its result come back.
    EXPECT_TRUE(answers.empty());
    f.settle();
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].has_value());
    ASSERT_FALSE(f.stage->handled.empty());
    const auto& events = f.stage->handled.back();
    // The household may decide either way, so the test accepts both answers and checks that the
    // spoken line matches the one given.
    const std::string line = *answers[0] ? "held.help.yes" : "held.help.no";
    // Speech is nested two deep, a brain event inside an engine event, and events of other kinds
    // are passed over.
    const bool spoken = std::ranges::any_of(events, [&](const episodes::EngineEvent& event) {
        const auto* wrapped = event.as<episodes::event::Brain>();
        if (!wrapped) return false;
        const auto* speak = wrapped->event.as<brain::event::Speak>();
        return speak && speak->pet == pets[1].id && speak->line.key == line;
    });
    EXPECT_TRUE(spoken) << "the helper's own answer is shown";

    // The rig replaces the timer in the tests above, so this checks that the model's own timer is
    // given the same delay.
    model.doors().timer.later(LiveHeldItems::answerDelay, [] {});
    EXPECT_EQ(f.runDelayed(), std::vector{LiveHeldItems::answerDelay});
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
