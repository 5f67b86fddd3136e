/*
 * Drives the look around section of the nearby app, once for each screen look, on a fake service
 * that the tests fill by hand. A test sets the service's people, items, deadline and flags, calls
 * update so that the screen rereads them, then presses buttons and compares the shown texts with
 * the calls the service noted. LookAround holds the screens, the doors and two clocks: one stays
 * at a fixed moment for the countdown, the other is moved by hand so that outcomes come and go
 * when a test says so. The countdown's text is first checked by itself.
 */
#include "app/fixtures/FakeDoors.hpp"
#include "app/services/household/LanMode.hpp"
#include "core/time/Calendar.hpp"
#include "ui/fixtures/FakeFriendsApps.hpp"
#include "ui/fixtures/FakeLookAround.hpp"
#include "ui/fixtures/FakeNearby.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/fixtures/ShippedContent.hpp"
#include "ui/fixtures/SocialOnScreen.hpp"
#include "ui/nearby/NearbyViews.hpp"
#include "ui/pets/PetPortraits.hpp"
#include "ui/social/AgeGateModel.hpp"

#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// Deadlines and item times are reckoned from this one moment, which keeps expected texts such as
// "10:00" exact.
const core::Date now = core::Date::fromSeconds(1'800'000'000);

TEST(LookTimeLeft, RoundsUpAndNeverGoesBelowNothing) {
    // Seconds are rounded up before the minutes are split off: 59.01 becomes 60 and reads 1:00,
    // and 0.2 still reads 0:01. Time already past, no deadline, NaN and a deadline 1e12 seconds
    // ahead all read 0:00.
    const std::vector<std::pair<std::optional<double>, std::string>> cases{
        {600, "10:00"}, {61, "1:01"}, {0.2, "0:01"}, {59.01, "1:00"}, {0, "0:00"}, {-30, "0:00"},
        {std::nullopt, "0:00"}, {std::numeric_limits<double>::quiet_NaN(), "0:00"}, {1e12, "0:00"}};
    for (const auto& [left, shown] : cases) {
        // nullopt tests a deadline that is absent; the NaN row tests one that is present but has
        // no usable value.
        const auto deadline = left ? std::optional(now.adding(*left)) : std::nullopt;
        EXPECT_EQ(lookTimeLeft(deadline, now), shown) << (left ? std::to_string(*left) : "none");
    }
}

// Members are built from top to bottom, and many hold on to ones above them: section needs
// service, and screen needs doors, section and time. panel comes last and so is destroyed first.
// Keep this order when adding a member.
struct LookAround : ::testing::TestWithParam<test::ScreenLook> {
    test::FakeLookAround service;
    test::HandClock time;
    // The Friends and LAN Mode beside look around do nothing.
    app::Friends household;
    app::LanMode lanMode;
    // Joined, online, at `now` and old enough as the age gate answered.
    app::test::FakeDoors doors;
    test::FakeNearby lanAround{lanMode};
    // A reference into the doors, so setting it changes what the models built on them see.
    bool& joined = doors.joined;
    app::AgeGate::Status age = app::AgeGate::Status::oldEnough;
    // Strangers' pets drawn with the shipped content.
    struct Section final : test::FakeNearby {
        // looks takes a bare pointer, so the shipped content has to be kept alive elsewhere for as
        // long as the section uses it.
        explicit Section(app::LookAround& around) : FakeNearby(around) { looks = test::shippedContent().get(); }
    } section{service};
    bool& online = doors.online;
    // The invitations handed to the Friends app, which each opened.
    std::vector<std::string>& invitesTaken = section.invitesTaken;
    // This screen's feedback runs on the clock moved by hand, which is how a test makes an outcome
    // expire without waiting.
    LookScreen screen{doors.doors(), section, time.clock()};
    NearbyScreen lan{doors.doors(), lanAround};
    test::FakeNearby noteAround{lanMode};
    NoteWindowModel note{doors.doors(), noteAround};
    test::FakeNearby notesAround{lanMode};
    NotesScreen notes{doors.doors(), notesAround};
    test::FakeFriendsApps ageAround{age, &doors.oldEnough};
    social::AgeGateModel ageGate{doors.doors().online, ageAround};
    // Built in a lambda because service has to be set before the report model receives the
    // pointer. household is declared above, so its address is already good.
    std::shared_ptr<test::FakeFriendsApps> reportsAround = [this] {
        auto around = std::make_shared<test::FakeFriendsApps>();
        around->service = &household;
        return around;
    }();
    social::ReportModel reports{reportsAround};
    test::PanelOnScreen panel{GetParam().appearance, GetParam().rightToLeft};

    LookAround() {
        // This clock stays at now while update moves the other one. That is why a deadline 61
        // seconds ahead still reads 1:01 after earlier updates.
        doors.f.clock->set(now);
        joined = true;
        online = true;
        NearbyViews::registerWith(panel.router, {lan, note, notes});
        LookScreen::registerWith(panel.router, screen);
        panel.router.provide(QStringLiteral("ageGate"), &ageGate);
        panel.router.provide(QStringLiteral("reports"), &reports);
        // The lookup answers nullopt for every pet, so portraits here depend on no household.
        panel.router.provideImages(QLatin1String(PetPortraits::id), [] { return new PetPortraits([](std::string_view) { return std::nullopt; }); });
    }
    // Closes the windows before the members are destroyed, since the views in them use the screens
    // and models held here.
    ~LookAround() override { panel.closeWindows(); }
    // The age as the gate keeps it, and the doors old enough as it says.
    void answerAge(app::AgeGate::Status answered) {
        // The answer lives in two places, and a test that set just one would have the gate and the
        // doors disagree. Change it through here.
        age = answered;
        doors.oldEnough = answered == app::AgeGate::Status::oldEnough;
    }
    std::string look(const std::string& what) const { return what + "-" + GetParam().name; }
    // False means that the panel didn't open or has no look around section, so tests assert on it
    // before they look for anything inside.
    bool openNearby() {
        if (!panel.open()) return false;
        panel.router.openApp(PanelApp::nearby);
        panel.settle();
        return panel.find("lookSection") != nullptr;
    }
    // Needed after each change to the service made by a test, as the screen has to reread it. Each
    // call also moves the hand-held clock by 1, which counts towards the time an outcome stays.
    void update() {
        screen.refresh();
        time.advance(1);
        panel.settle();
    }
    // Puts the service in the middle of a run without the switch, so no start appears among its
    // calls. Both lists are replaced whole, and leaving out items empties them. An open panel
    // shows the change after update.
    void running(std::vector<app::LookPerson> people, std::vector<app::LookItem> items = {}) {
        service.on = true;
        service.deadline = now.adding(600);
        service.people = std::move(people);
        service.items = std::move(items);
    }
    bool flipSwitch() { return panel.press("toggleLabel", panel.find("lookSwitch")); }
    // Rows are found by the title they show, not by a fixed key: someone whose nickname is unknown
    // is "Someone with a dog", and the name to look for changes once the nickname is known.
    QQuickItem* person(const std::string& title) { return panel.find(QString::fromStdString("lookPerson-" + title)); }
    QQuickItem* item(const app::LookItem& of) { return panel.find(QString::fromStdString("lookItem-" + of.id.text())); }
    bool shows(const QString& name, QQuickItem* under = nullptr) { return panel.find(name, under) != nullptr; }
    // Call it with the setup form on screen, since the field must exist. The keys go through
    // toLatin1, so the text must stay within Latin-1.
    void type(const QString& text) {
        panel.find("nicknameInput")->forceActiveFocus();
        for (const QChar c : text) QTest::keyClick(panel.window, c.toLatin1());
        panel.settle();
    }
};

TEST_P(LookAround, TheSwitchNeedsFriendsAndANicknameTheRulesAccept) {
    service.refused = {"call me 555"};
    struct Case {
        bool joined;
        const char* typed;
        bool usable;
        bool warned;
    };
    // Without friends the switch is blocked, but no warning is shown. With friends an empty
    // nickname will do, and the refused name both blocks and warns.
    const Case cases[] = {{false, "", false, false},
                          {false, "Kai", false, false},
                          {true, "", true, false},
                          {true, "Kai", true, false},
                          {true, "call me 555", false, true}};
    for (const auto& c : cases) {
        joined = c.joined;
        const QVariantMap page = screen.page(QString(c.typed));
        EXPECT_EQ(page.value("canSwitch").toBool(), c.usable) << c.joined << " " << c.typed;
        EXPECT_EQ(page.value("nameRejected").toBool(), c.warned) << c.typed;
    }
    joined = true;
    ASSERT_TRUE(openNearby());
    QQuickItem* section = panel.find("lookSection");
    for (const char* typed : {"call me 555", "", "Kai"}) {
        section->setProperty("nickname", QString(typed));
        update();
        const bool refused = std::string(typed) == "call me 555";
        EXPECT_EQ(panel.find("lookSwitch")->isEnabled(), !refused) << typed;
        EXPECT_EQ(shows("nicknameWarning"), refused) << typed;
        if (refused) panel.keep(look("look-refused-name"));
    }

    // A run with a name the rules now refuse can still be switched off.
    section->setProperty("nickname", QString("call me 555"));
    service.on = true;
    update();
    EXPECT_TRUE(panel.find("lookSwitch")->isEnabled());
}

TEST_P(LookAround, TheNicknameKeepsItsFirstTwentyCharactersAndComesBackFromTheLastRun) {
    // Set before the panel opens, so that the field can be filled from it.
    service.lastName = "Kai";
    ASSERT_TRUE(openNearby());
    EXPECT_EQ(panel.find("nicknameInput")->property("text").toString(), "Kai") << "the last run's nickname fills the field";
    // The field's text and the section's nickname are two properties, both checked below, so both
    // start empty.
    panel.find("nicknameInput")->setProperty("text", QString());
    panel.find("lookSection")->setProperty("nickname", QString());
    // These are 21 letters, a to u: the last one must be dropped from the field and from the
    // section alike.
    type("abcdefghijklmnopqrstu");
    EXPECT_EQ(panel.find("nicknameInput")->property("text").toString(), "abcdefghijklmnopqrst");
    EXPECT_EQ(panel.find("lookSection")->property("nickname").toString(), "abcdefghijklmnopqrst");

    // Characters as a reader sees them: an accent or a family is one.
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
    const QString accented = QString("e") + QChar(0x0301);
    // The family takes 8 QChars, three surrogate pairs and two joiners, so this text is 27 QChars
    // long but 20 characters and stays whole. In the next line the accented letter is the
    // twentieth character and "b" goes; in the last, the family is the twenty-first and goes as a
    // unit.
    EXPECT_EQ(screen.cut(QString(19, 'a') + family), QString(19, 'a') + family);
    EXPECT_EQ(screen.cut(QString(19, 'a') + accented + "b"), QString(19, 'a') + accented);
    EXPECT_EQ(screen.cut(QString(20, 'a') + family), QString(20, 'a'));
}

TEST_P(LookAround, SwitchingOnAsksTheAgeFirstThenStartsWithTheTypedNickname) {
    answerAge(app::AgeGate::Status::notAnswered);
    ASSERT_TRUE(openNearby());
    panel.find("lookSection")->setProperty("nickname", QString("Kai"));
    ASSERT_TRUE(flipSwitch());
    panel.settle();
    EXPECT_TRUE(service.calls.empty()) << "nothing starts before the age is answered";
    QQuickItem* sheet = panel.find("ageGateSheet");
    ASSERT_TRUE(sheet);
    // The switch shows whether the service runs, not that it was pressed, so it stays off while
    // the sheet is open.
    EXPECT_FALSE(panel.find("lookSwitch")->property("checked").toBool());
    // The answer is set straight on the sheet's properties. Pressing ageContinue hands it in, and
    // the start that was waiting for it follows without a second press of the switch.
    sheet->setProperty("month", 3);
    sheet->setProperty("year", 2000);
    // In place before the start, so the first refresh of the run already has 600 seconds to show.
    service.deadline = now.adding(600);
    ASSERT_TRUE(panel.press("ageContinue"));
    update();
    EXPECT_EQ(service.calls, std::vector<std::string>{"start:Kai"});
    EXPECT_FALSE(shows("ageGateSheet"));
    EXPECT_TRUE(panel.find("lookSwitch")->property("checked").toBool());
    // Looks the running part up afresh at each call, so it reads what is on screen after the
    // latest update.
    const auto shownLeft = [&] { return panel.find("lookRunningPart")->property("timeLeft").toMap().value("text").toString(); };
    EXPECT_EQ(shownLeft(), "Switches off in 10:00");
    panel.keep(look("look-started"));

    // The countdown follows the deadline; none left, or none at all, reads 0:00.
    service.deadline = now.adding(61);
    update();
    EXPECT_EQ(shownLeft(), "Switches off in 1:01");
    service.deadline.reset();
    update();
    EXPECT_EQ(shownLeft(), "Switches off in 0:00");
}

TEST_P(LookAround, ARefusedStartStaysOffWithItsReasonAndTheEndReasonShowsUnderTheForm) {
    // The refused start is still noted as a call below; what must not follow is the switch turning
    // on.
    service.startRefusal = "You're offline. Connect to the internet and try again.";
    ASSERT_TRUE(openNearby());
    ASSERT_TRUE(flipSwitch());
    update();
    EXPECT_EQ(service.calls, std::vector<std::string>{"start:"}) << "an empty field leaves the nickname to the model";
    EXPECT_FALSE(panel.find("lookSwitch")->property("checked").toBool());
    EXPECT_EQ(panel.text("lookStatus"), "You're offline. Connect to the internet and try again.");

    running({test::lookPerson("Ana")});
    // The refusal is cleared here, so that the missing status line after the stop can be put down
    // to the stop itself.
    service.status.reset();
    update();
    EXPECT_TRUE(shows("lookRunning"));
    EXPECT_FALSE(shows("lookSetup"));
    ASSERT_TRUE(panel.press("stopLook"));
    EXPECT_EQ(service.calls.back(), "stop");
    update();
    EXPECT_TRUE(shows("lookSetup"));
    EXPECT_FALSE(shows("lookStatus")) << "the user's own stop says nothing";

    // The service is off by now, so its status appears with the setup form and not in the running
    // part.
    service.status = "Look around turned itself off after 10 minutes.";
    update();
    EXPECT_EQ(panel.text("lookStatus"), "Look around turned itself off after 10 minutes.");
    panel.keep(look("look-time-up"));
}

TEST_P(LookAround, HidingAndPausingSayWhyNobodySeesYou) {
    struct Case {
        bool paused;
        bool hidden;
        const char* hint;
        const char* button;
        const char* nobody;
    };
    // Pausing outranks hiding in the hint, while the button follows hidden alone: paused and
    // hidden together give the paused hint with "Show me again". The line about nobody being there
    // stays in place but is empty in either state.
    const Case cases[] = {
        {false, false, "", "Hide me", "Nobody else has Look around on yet."},
        {false, true, "You're hidden: nobody can see you and you can't see anyone.", "Show me again", ""},
        {true, false, "Paused while your pets step aside. You're not visible right now.", "Hide me", ""},
        {true, true, "Paused while your pets step aside. You're not visible right now.", "Show me again", ""},
    };
    running({});
    ASSERT_TRUE(openNearby());
    for (const auto& c : cases) {
        service.paused = c.paused;
        service.hidden = c.hidden;
        update();
        EXPECT_EQ(panel.text("lookAway"), c.hint) << c.paused << c.hidden;
        EXPECT_EQ(panel.text("hideMe"), c.button) << c.paused << c.hidden;
        ASSERT_TRUE(shows("nobodyHere"));
        EXPECT_EQ(panel.text("nobodyHere"), c.nobody) << c.paused << c.hidden;
    }
    // The last row left the service both paused and hidden, so the first press shows the user and
    // the second hides them again. Both work while paused.
    ASSERT_TRUE(panel.press("hideMe"));
    EXPECT_EQ(service.calls.back(), "show");
    update();
    EXPECT_EQ(panel.text("hideMe"), "Hide me");
    ASSERT_TRUE(panel.press("hideMe"));
    EXPECT_EQ(service.calls.back(), "hide");
}

TEST_P(LookAround, LongListsShowTheirFirstRowsAndAWayToMore) {
    std::vector<app::LookPerson> people;
    for (int i = 0; i < 9; ++i) people.push_back(test::lookPerson("P" + std::to_string(i)));
    std::vector<app::LookItem> items;
    // Each item is a second older than the one before, which makes items[0] the newest and
    // items[6] the oldest.
    for (int i = 0; i < 7; ++i) items.push_back(test::lookItem(people[i], {.kind = app::LookEvent::Kind::wave}, now.adding(-i)));
    running(people, items);
    ASSERT_TRUE(openNearby());
    struct Case {
        const char* list;
        int showing;
    };
    // Seven items and nine people are each one over what their list shows, 6 and 8: the shortest
    // lengths that need a way to more.
    for (const auto& c : {Case{"lookItemList", 6}, Case{"lookPeopleList", 8}}) {
        QQuickItem* list = panel.find(c.list);
        ASSERT_TRUE(list) << c.list;
        EXPECT_EQ(list->property("showing").toInt(), c.showing) << c.list;
        EXPECT_TRUE(shows("showMore", list)) << c.list;
    }
    EXPECT_TRUE(item(items[0]) && !item(items[6])) << "newest first, the seventh behind Show more";
    panel.keep(look("look-lists"));

    // Nine people become eight, exactly the limit, where a button with nothing behind it would be
    // wrong.
    service.people.pop_back();
    update();
    EXPECT_FALSE(shows("showMore", panel.find("lookPeopleList"))) << "eight people show whole";
}

TEST_P(LookAround, PeopleSayWhetherTheyAreFriendsAndWhenTheyCanBeAsked) {
    // The likeness to the friend Mo is set by hand, so this checks how it is shown, not how it is
    // found.
    app::LookPerson mimic = test::lookPerson("Mo0");
    mimic.resembles = "Mo";
    // Mo's own household, proven, under a nickname of its own.
    app::LookPerson mo = test::lookPerson("Momo");
    // The friend's name wins over the nickname: this row is titled "Mo", not "Momo".
    mo.friendName = "Mo";
    running({mimic, test::lookPerson("Ana"), test::lookPerson("Bo", false), mo});
    ASSERT_TRUE(openNearby());
    struct Case {
        const char* title;
        const char* subtitle;
        bool warned;
        bool offered;
        bool askable;
    };
    // Bo's nickname isn't known yet, so he is "Someone with a dog": the button to befriend him is
    // there but disabled until waves have been exchanged. The friend has no such button at all.
    const Case cases[] = {{"Mo0", "Not your friend Mo", true, true, true},
                          {"Ana", "Not a friend", false, true, true},
                          {"Someone with a dog", "Wave to see their nickname", false, true, false},
                          {"Mo", "Your friend", false, false, false}};
    for (const auto& c : cases) {
        QQuickItem* row = person(c.title);
        ASSERT_TRUE(row) << c.title;
        EXPECT_EQ(panel.text("lookSubtitle", row), c.subtitle);
        const QColor ink = panel.find("lookSubtitle", row)->property("color").value<QColor>();
        // The warning is told by its ink, compared with the theme's own colour so that the check
        // holds in each appearance.
        EXPECT_EQ(ink == panel.panelTheme.colors().value("warmInk").value<QColor>(), c.warned) << c.title;
        // A friend is not offered a friendship they already have.
        QQuickItem* ask = panel.find("lookBefriend", row);
        ASSERT_EQ(ask != nullptr, c.offered) << c.title;
        if (ask) {
            EXPECT_EQ(ask->isEnabled(), c.askable) << c.title;
        }
    }
    // The page keeps the service's order, so index 1 is Ana.
    const QVariantMap ana = screen.page({}).value("people").toList()[1].toMap();
    EXPECT_EQ(ana.value("waveLabel").toString(), "Wave at Ana");
    EXPECT_EQ(ana.value("askLabel").toString(), "Ask Ana to be friends");
    panel.keep(look("look-people"));
}

TEST_P(LookAround, AWaveShowsOnItsOwnButtonAndInTheOutcomeLine) {
    running({test::lookPerson("Ana"), test::lookPerson("Bo")});
    // With hold set, the wave stays unanswered until answerWaiting, which gives the test time to
    // see the working state.
    service.hold = true;
    ASSERT_TRUE(openNearby());
    ASSERT_TRUE(panel.press("lookWave", person("Ana")));
    update();
    EXPECT_EQ(service.calls.back(), "wave>Ana");
    // Reads the state a button shows for itself; it is empty when the current action was not
    // started from that button.
    const auto own = [&](const char* button, const char* who) {
        return panel.find(button, person(who))->property("own").toMap().value("kind").toString();
    };
    EXPECT_EQ(own("lookWave", "Ana"), "working");
    EXPECT_EQ(own("lookWave", "Bo"), "");
    EXPECT_EQ(own("lookBefriend", "Ana"), "");
    EXPECT_FALSE(panel.find("lookWave", person("Bo"))->isEnabled()) << "one action at a time";

    service.answerWaiting({.kind = app::FriendsOutcome::Kind::failure, .title = "Not sent", .detail = "Too fast."});
    update();
    EXPECT_EQ(own("lookWave", "Ana"), "failure");
    EXPECT_EQ(screen.feedback()->outcome().toMap().value("detail").toString(), "Too fast.");
    EXPECT_TRUE(shows("lookOutcome"));
    panel.keep(look("look-wave-failed"));

    // From here the service answers at once, so one update is enough to reach success.
    service.hold = false;
    time.advance(10);
    ASSERT_TRUE(panel.press("lookBefriend", person("Bo")));
    update();
    EXPECT_EQ(service.calls.back(), "befriend>Bo");
    EXPECT_EQ(own("lookBefriend", "Bo"), "success");
    EXPECT_EQ(own("lookWave", "Ana"), "") << "the older outcome left Ana's button";
}

// The nickname comes after the waves; the outcome then names them by it and still goes on time.
TEST_P(LookAround, AWavesSentLineTakesTheNicknameOnceKnownAndStillClears) {
    app::LookPerson kai = test::lookPerson("Kai", false);
    running({kai});
    // The title carries the name as it was when the wave went out; the screen has to put the
    // nickname in its place later.
    service.answer = {.kind = app::FriendsOutcome::Kind::success, .title = "Sent to Someone with a dog"};
    ASSERT_TRUE(openNearby());
    ASSERT_TRUE(panel.press("lookWave", person("Someone with a dog")));
    update();
    const auto title = [&] { return screen.feedback()->outcome().toMap().value("title").toString(); };
    EXPECT_EQ(title(), "Sent to Someone with a dog");

    kai.nick = "Kai";
    // The service holds a copy of kai, so setting the nickname on the local one changes nothing
    // until the list is given again.
    service.people = {kai};
    update();
    EXPECT_EQ(title(), "Sent to Kai");
    EXPECT_TRUE(shows("lookOutcome"));
    panel.keep(look("look-wave-renamed"));
    // Only the clock moves here, with no refresh: the renamed line has to go by itself.
    time.advance(4);
    panel.settle();
    EXPECT_TRUE(screen.feedback()->outcome().isNull()) << "the renamed success is cleared after its hold";
}

TEST_P(LookAround, ItemsAnswerAsTheSenderIsKnownNow) {
    const app::LookPerson gone = test::lookPerson("Zed");
    app::LookPerson kai = test::lookPerson("Kai", false);
    // The items are made before kai gets his nickname, so they carry what was known when they
    // arrived. The list of people below has the newer knowledge, and the rows must follow that.
    const app::LookItem invite = test::lookItem(kai, {.kind = app::LookEvent::Kind::invite, .code = "CODE-1"}, now);
    const app::LookItem waved = test::lookItem(kai, {.kind = app::LookEvent::Kind::wave}, now.adding(-5));
    const app::LookItem left = test::lookItem(gone, {.kind = app::LookEvent::Kind::wave}, now.adding(-9));
    kai.nick = "Kai";
    // Zed is left out of the people although an item of his remains, which is how a sender who has
    // gone looks to the screen.
    running({kai}, {invite, waved, left});
    online = false;
    ASSERT_TRUE(openNearby());
    ASSERT_TRUE(item(invite) && item(waved) && item(left));
    EXPECT_EQ(panel.text("lookTitle", item(waved)), "Kai") << "a nickname learned since shows";
    EXPECT_EQ(panel.text("lookItemText", item(invite)), "asks if you'd like to be friends");
    EXPECT_EQ(panel.text("lookItemText", item(waved)), "waved at you");
    EXPECT_FALSE(panel.find("lookAccept", item(invite))->isEnabled()) << "offline";
    EXPECT_TRUE(shows("lookWaveBack", item(waved)));
    EXPECT_FALSE(shows("lookWaveBack", item(left))) << "the sender left";
    // An item can still be dismissed, and its menu opened, when the sender is no longer around.
    for (const char* kept : {"lookNotNow", "lookMore"}) EXPECT_TRUE(shows(kept, item(left))) << kept;
    panel.keep(look("look-items"));

    ASSERT_TRUE(panel.press("lookWaveBack", item(waved)));
    EXPECT_EQ(service.calls.back(), "wave>Kai");
    // The source is made from the item's id, so the outcome belongs to this item's button and not
    // to the wave button in Kai's own row.
    EXPECT_EQ(screen.feedback()->source(), QString::fromStdString("back-" + waved.id.text()));
    ASSERT_TRUE(panel.press("lookNotNow", item(left)));
    EXPECT_EQ(service.calls.back(), "dismiss:" + left.id.text());

    online = true;
    update();
    ASSERT_TRUE(panel.press("lookAccept", item(invite)));
    // Accepting hands the code on with the nickname known now, though the invitation was made
    // without one, and then dismisses the item.
    EXPECT_EQ(invitesTaken, std::vector<std::string>{"CODE-1 from Kai"}) << "as the list knows them now";
    EXPECT_EQ(service.calls.back(), "dismiss:" + invite.id.text());
}

// Waving back makes the waves mutual, so the nickname comes while the wave is still on its way: the
// outcome names them by it when it shows, and the item stays answered after the outcome goes.
TEST_P(LookAround, AWaveBackNamesThemByTheNicknameThatCameWithItAndStaysAnswered) {
    app::LookPerson kai = test::lookPerson("Kai", false);
    const app::LookItem waved = test::lookItem(kai, {.kind = app::LookEvent::Kind::wave}, now);
    running({kai}, {waved});
    service.hold = true;
    ASSERT_TRUE(openNearby());
    ASSERT_TRUE(panel.press("lookWaveBack", item(waved)));
    kai.nick = "Kai";
    // The nickname arrives while the wave is still held back, so there is no outcome yet that
    // could be renamed.
    service.people = {kai};
    update();
    service.answerWaiting({.kind = app::FriendsOutcome::Kind::success, .title = "Sent to Someone with a dog"});
    // No refresh follows the answer, so the outcome has to take the nickname by itself when it
    // comes in.
    time.advance(1);
    panel.settle();
    EXPECT_EQ(screen.feedback()->outcome().toMap().value("title").toString(), "Sent to Kai");
    EXPECT_FALSE(shows("lookWaveBack", item(waved)));
    panel.keep(look("look-waved-back"));

    // Long enough for the success to go, so a button that was hidden merely by the outcome would
    // be back now.
    time.advance(5);
    update();
    EXPECT_TRUE(screen.feedback()->outcome().isNull()) << "the success went after its hold";
    ASSERT_TRUE(item(waved));
    EXPECT_FALSE(shows("lookWaveBack", item(waved))) << "answered once, the wave asks for no second answer";
    EXPECT_EQ(panel.text("lookItemText", item(waved)), "waved at you, and you waved back");

    // A refused wave back leaves the button to try again.
    const app::LookItem again = test::lookItem(kai, {.kind = app::LookEvent::Kind::wave}, now.adding(30));
    // A new wave from the same person: being answered belongs to the item, not to the sender, so
    // this one offers the button again.
    service.items = {again};
    update();
    ASSERT_TRUE(panel.press("lookWaveBack", item(again)));
    // hold is still on from the start of the test, so this wave back is answered by hand as well.
    service.answerWaiting({.kind = app::FriendsOutcome::Kind::failure, .title = "Not sent", .detail = "Too fast."});
    update();
    EXPECT_TRUE(shows("lookWaveBack", item(again)));
    EXPECT_EQ(panel.text("lookItemText", item(again)), "waved at you");
}

TEST_P(LookAround, TheMenuBlocksOrOpensTheReportSheet) {
    running({test::lookPerson("Ana"), test::lookPerson("Bo", false)});
    ASSERT_TRUE(openNearby());
    ASSERT_TRUE(panel.press("lookMore", person("Someone with a dog")));
    ASSERT_TRUE(panel.press("menu-report"));
    panel.settle();
    ASSERT_TRUE(shows("lookReportSheet"));
    // The sheet gets the title the row showed, so someone without a known nickname can be reported
    // too.
    EXPECT_EQ(panel.find("lookReportSheet")->property("name").toString(), "Someone with a dog");
    panel.keep(look("look-report"));
    panel.key(Qt::Key_Escape);
    panel.settle();
    EXPECT_FALSE(shows("lookReportSheet"));

    ASSERT_TRUE(panel.press("lookMore", person("Ana")));
    ASSERT_TRUE(panel.press("menu-block"));
    EXPECT_EQ(service.calls.back(), "block>Ana");
    update();
    // person gives null once the row has gone: after the block, the next refresh no longer lists
    // Ana.
    EXPECT_FALSE(person("Ana"));
}

// The same name ends the test's name and, through look, the names of the kept pictures, so two
// looks must not share one.
INSTANTIATE_TEST_SUITE_P(Looks, LookAround, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
