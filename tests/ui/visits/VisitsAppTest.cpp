/*
 * Drives the visits app on a panel by pressing items found by name, and checks both what those
 * items show and which calls the service fixture recorded. A parameterized fixture joins a shared
 * world, holding the pets and the service's answers, with a panel in one look. A test fills the
 * world first and then opens the app. What a press starts is carried out in finishRuns, so checks
 * of calls and outcomes come after it. Two plain tests stand apart: one runs the page on the
 * program's model, the other checks the wording of labels.
 */
#include "app/fixtures/ModelFixture.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/household/Vacations.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "render/fixtures/Canvas.hpp"
#include "ui/doors/ModelWindowHousehold.hpp"
#include "ui/fixtures/RoutedDoor.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/VisitsWorld.hpp"
#include "ui/friends/ModelFriendsApps.hpp"
#include "ui/visits/VisitsViews.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::accepted;
using test::guestStaying;
using test::petNamed;
const core::Date now = test::visitsNow;

// The world is a base class and the panel a member, so the world is built first and destroyed
// last. The views registered on the panel's router can use the pets, the service and the screen
// for as long as the panel exists.
struct VisitsApp : ::testing::TestWithParam<test::ScreenLook>, test::VisitsWorld {
    test::PanelOnScreen panel{GetParam().appearance, GetParam().rightToLeft};

    VisitsApp() { registerViews(panel.router); }
    std::string look() const { return GetParam().name; }
    // False when the panel does not open or the app's root item is missing once it has settled.
    // Call it after filling the world; after closing the panel, call it again for a fresh showing.
    bool openVisits() {
        if (!panel.open()) return false;
        panel.router.openApp(PanelApp::visits);
        panel.settle();
        return panel.find("visitsApp") != nullptr;
    }
    // The waiting work goes first and the panel settles second, so that items are read with the
    // outcome already on them.
    void finishRuns() {
        runWaiting();
        panel.settle();
    }
    // False for a disabled item and also for one that is not found, so the send test first makes
    // sure that sendVisit exists. Passing a card as under tells apart buttons that have the same
    // name on every card.
    bool enabled(const QString& name, QQuickItem* under = nullptr) {
        QQuickItem* item = panel.find(name, under);
        return item && item->isEnabled();
    }
    // A missing item gives an empty string, so a comparison with real words fails instead of
    // crashing.
    QString text(const QString& name, QQuickItem* under = nullptr) {
        QQuickItem* item = panel.find(name, under);
        return item ? item->property("text").toString() : QString();
    }
};

TEST_P(VisitsApp, GuestCardsTellWhenTheyLeaveAndAnExtendedStayCannotBeAskedAgain) {
    service.list = {accepted("ann", "Ann")};
    // Half a minute past each whole minute, so the test's own time does not move the text.
    service.incoming = {guestStaying("v89", 89 * 60 + 30, false), guestStaying("v90", 90 * 60 + 30, true),
                        guestStaying("v59", 59 * 60 + 30, false), guestStaying("over", -5, false)};
    ASSERT_TRUE(openVisits());
    // The spare half minute is dropped: 89 minutes 30 seconds reads as 1 h 29 min. Under an hour,
    // as with 59 minutes 30 seconds, the hour part is left out.
    const std::vector<std::pair<QString, QString>> leaves{
        {"v89", "leaves in 1 h 29 min"}, {"v90", "leaves in 1 h 30 min"}, {"v59", "leaves in 59 min"}};
    for (const auto& [id, expected] : leaves) {
        QQuickItem* card = panel.find("guestCard-" + id);
        ASSERT_TRUE(card) << id.toStdString();
        EXPECT_EQ(text("guestLeaves", card), expected) << id.toStdString();
        EXPECT_EQ(text("guestTitle", card), "Rex from Ana's");
        // Only v90 was made with true as its last argument, and only its card has the button for a
        // longer stay disabled. Sending home stays possible on all three.
        EXPECT_EQ(enabled("guestLonger", card), id != "v90") << id.toStdString();
        EXPECT_TRUE(enabled("guestHome", card));
    }
    // The service still lists this visit, with its end 5 seconds past, so leaving it out is up to
    // the app.
    EXPECT_FALSE(panel.find("guestCard-over")) << "a visit that has ended is no guest";
    panel.keep("visits-guests-" + look());

    // A treat that fails does so on its own card; the other cards keep their buttons.
    service.answers["treat"] = {.kind = app::FriendsOutcome::Kind::failure, .title = "Not sent"};
    QQuickItem* first = panel.find("guestCard-v89");
    ASSERT_TRUE(panel.press("guestTreat", first));
    finishRuns();
    EXPECT_EQ(service.calls.back(), "treat:v89");
    EXPECT_EQ(screen.guestRunner("v89")->outcome().toMap().value("title").toString(), "Not sent");
    // A runner that has done nothing has an invalid QVariant as its outcome, which shows that the
    // failure stayed with v89.
    EXPECT_EQ(screen.guestRunner("v59")->outcome(), QVariant());
    // The card was looked up before the treat ran, so this press also relies on the same item
    // outliving the failure.
    ASSERT_TRUE(panel.press("guestHome", first));
    finishRuns();
    EXPECT_EQ(service.calls.back(), "home:v89") << "sending home goes after a failed treat too";
}

// Each action's outcome reaches its card whole: a success with its detail, a doubt, and the
// service's own refusal, which can be tried again.
TEST_P(VisitsApp, AGuestCardShowsEachOutcomeAsTheServiceGaveIt) {
    using Kind = app::FriendsOutcome::Kind;
    // The action is both the key for the service's prepared answer and the start of the logged
    // call, as in treat:v1; the button is the item's name on the card.
    struct Row {
        const char* button;
        const char* action;
        app::FriendsOutcome given;
        const char* kind;
    };
    // The rows run in order on one card, so each outcome must also replace the one before. The
    // treat that succeeds in the first row fails in the third, and the button to try again must be
    // gone in the fourth.
    const std::vector<Row> rows{
        {"guestTreat", "treat", {Kind::success, "Treat sent", "To Ana's Rex.", false}, "success"},
        {"guestLonger", "longer",
         {Kind::unsure, "Not sure it went through", "The connection dropped before Friends answered.", false},
         "unsure"},
        {"guestTreat", "treat", {Kind::failure, "Not sent", "That visit is over.", true}, "failure"},
        {"guestHome", "home", {Kind::success, "Sending Rex home", "They'll say goodbye first.", false}, "success"},
    };
    service.list = {accepted("ann", "Ann")};
    service.incoming = {guestStaying("v1", 3600, false)};
    ASSERT_TRUE(openVisits());
    for (const Row& row : rows) {
        service.answers[row.action] = row.given;
        QQuickItem* card = panel.find("guestCard-v1");
        ASSERT_TRUE(card);
        ASSERT_TRUE(panel.press(row.button, card)) << row.button;
        finishRuns();
        EXPECT_EQ(service.calls.back(), std::string(row.action) + ":v1");
        const QVariantMap shown = screen.guestRunner("v1")->outcome().toMap();
        EXPECT_EQ(shown.value("kind").toString(), row.kind) << row.action;
        EXPECT_EQ(shown.value("title").toString().toStdString(), row.given.title) << row.action;
        EXPECT_EQ(shown.value("detail").toString().toStdString(), row.given.detail.value_or("")) << row.action;
        EXPECT_EQ(shown.value("retryable").toBool(), row.given.retryable) << row.action;
        QQuickItem* again = panel.find("tryAgain", card);
        // An unsure outcome offers another try even though its retryable flag is false, as in the
        // second row. A button that does not exist counts as one not shown.
        EXPECT_EQ(again && again->isVisible(), row.given.retryable || row.given.kind == Kind::unsure) << row.action;
        panel.keep(std::string("visits-guest-") + row.action + "-" + row.kind + "-" + look());
    }
}

TEST_P(VisitsApp, BiscuitGoesToTheChosenFriend) {
    service.list = {accepted("ann", "Ann", {{"Biscuit", "Rex", "Ana", "crush"}}), accepted("full", "Full")};
    service.incoming = {guestStaying("v1", 3600, false)};
    service.incoming[0].labels = {{"Mo", "Rex", "Ana", "beef"}, {"Lu", "Rex", "Ana", "snacks"}};
    ASSERT_TRUE(openVisits());
    // The whole log is compared, so opening the app must make this one call and no other.
    EXPECT_EQ(service.calls, std::vector<std::string>{"sync"}) << "each showing reads the friends again";
    ASSERT_TRUE(panel.find("sendVisit"));
    EXPECT_EQ(panel.find("sendVisit")->property("idle").toString(), "Send Biscuit") << "the first free pet is chosen, never the stray";
    EXPECT_FALSE(enabled("sendVisit")) << "no friend yet";
    EXPECT_EQ(text("friendToVisit"), "Pick a friend");
    EXPECT_EQ(text("limitLine"), "1 of 5 away");

    ASSERT_TRUE(panel.press("friendToVisit"));
    QQuickItem* full = panel.find("menu-full");
    ASSERT_TRUE(full);
    EXPECT_FALSE(full->property("usable").toBool()) << "a friend whose limit is reached";
    ASSERT_TRUE(panel.press("menu-ann"));
    EXPECT_EQ(text("friendToVisit"), "Ann");
    // Choosing a friend leaves the household's own count as it was and adds a second count for
    // that friend.
    EXPECT_EQ(text("limitLine"), "1 of 5 away · 0 of 2 at Ann's");
    ASSERT_TRUE(panel.press("sendVisit"));
    finishRuns();
    // The call carries ids, not names: the pet the button offered as Biscuit is the first in the
    // household.
    EXPECT_EQ(service.calls.back(), "send:" + zida[0].id.text() + ":ann");
    EXPECT_TRUE(panel.find("acrossHouseholds"));
    panel.keep("visits-send-" + look());
}

// The send row follows the household: a pet that left is no longer offered to send, and each
// showing of the app starts afresh, with no pet or friend chosen and no old outcome.
TEST_P(VisitsApp, TheSendRowFollowsAPetThatLeftAndEachShowingStartsAfresh) {
    // Pip is the free pet that the fresh showing offers at the end, when Biscuit is away.
    zida.push_back(petNamed("Pip"));
    service.list = {accepted("ann", "Ann")};
    // Marks the sent pet as visiting Ann for an hour in the household itself. The screen works
    // from a copy, so the page follows only after the refresh below. The loop takes each pet by
    // reference, or the change would be lost.
    service.sent = [this](const core::Uuid& pet) {
        for (auto& own : zida)
            if (own.id == pet) own.status = brain::PetStatus{brain::PetStatus::Visiting{"ann", now.adding(3600)}};
    };
    ASSERT_TRUE(openVisits());
    ASSERT_TRUE(panel.press("friendToVisit"));
    ASSERT_TRUE(panel.press("menu-ann"));
    ASSERT_TRUE(panel.press("sendVisit"));
    finishRuns();
    screen.refresh(); // the household's new copy, with Biscuit away
    panel.settle();
    // Within one showing the choice does not pass to Pip by itself: the button loses the pet's
    // name and stays disabled until a pet is chosen.
    EXPECT_EQ(panel.find("sendVisit")->property("idle").toString(), "Send") << "Biscuit is gone";
    EXPECT_FALSE(enabled("sendVisit"));

    service.sendAnswer = {.kind = app::FriendsOutcome::Kind::failure, .title = "Not sent", .detail = "That pet can't go just now."};
    // Only the pet is chosen anew; Ann is still the chosen friend from the first send.
    ASSERT_TRUE(panel.press("petChoice-" + QString::fromStdString(zida[2].id.text())));
    ASSERT_TRUE(panel.press("sendVisit"));
    finishRuns();
    ASSERT_TRUE(panel.find("sendOutcome"));
    EXPECT_EQ(panel.find("sendOutcome")->property("outcome").toMap().value("title").toString(), "Not sent");

    panel.panel.closePanel();
    ASSERT_TRUE(openVisits());
    EXPECT_GE(std::ranges::count(service.calls, std::string("sync")), 2) << "shown again";
    EXPECT_FALSE(panel.find("sendOutcome")) << "the earlier failure went with the page";
    EXPECT_EQ(text("friendToVisit"), "Pick a friend");
    // A fresh showing does pick a pet, the first free one, while the friend has to be picked
    // again.
    EXPECT_EQ(panel.find("sendVisit")->property("idle").toString(), "Send Pip");
}

TEST_P(VisitsApp, WithoutOnlineModeOrFriendsTheAppSaysWhatItNeeds) {
    online = false;
    ASSERT_TRUE(openVisits());
    EXPECT_TRUE(panel.find("visitsSetup"));
    EXPECT_FALSE(panel.find("sendSection"));
    panel.keep("visits-offline-" + look());
}

// On the program's model the page reads again whenever the household changes, so the away count
// and the pet row follow a pet that leaves or comes home.
TEST(VisitsOnModel, ThePageReadsAgainAsTheHouseholdChanges) {
    // Qt's GUI classes need an application object, so it is made before anything else here.
    render::test::ensureGuiApplication();
    app::test::ModelFixture f;
    app::AppModel& model = f.started(2);
    ASSERT_TRUE(model.engine());
    test::RoutedDoor routed;
    ModelWindowHousehold household(model);
    app::Vacations vacations;
    ModelFriendsApps apps(model, model.services(), vacations, routed.router);
    // Built last from the objects above it and so destroyed first, while the router, model,
    // household and apps it was given still exist.
    VisitsViews views(routed.router, model, household, apps);
    const int before = views.screen().revision();
    const core::Uuid pet = model.engine()->brain.household.zida.front().id;
    // The treat is given through the model and not through the page, so a higher revision can only
    // come from the page following the model.
    model.act(episodes::EngineInput(episodes::input::Brain{brain::BrainInput{brain::input::Treat{pet}}}));
    f.settle();
    EXPECT_GT(views.screen().revision(), before);
}

TEST(VisitsSentences, EachLabelReadsAsASentence) {
    // Labels are matched by exact case: crush has a sentence of its own, while Crush falls to the
    // general form, which names both pets and repeats the label as given.
    const std::vector<std::pair<std::string, std::string>> rows{
        {"crush", "Mo has a crush on Ana's Rex"},
        {"beef", "Mo vs Ana's Rex"},
        {"besties", "Mo and Ana's Rex are besties"},
        {"Crush", "Mo and Ana's Rex: Crush"},
    };
    for (const auto& [label, sentence] : rows)
        EXPECT_EQ(VisitsScreen::sentence({"Mo", "Rex", "Ana", label}), sentence) << label;
}

// GoogleTest puts the look's name into the test's name, so names must be unique and made of
// letters, digits or underscores. The kept pictures end in the same name.
INSTANTIATE_TEST_SUITE_P(Looks, VisitsApp, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
