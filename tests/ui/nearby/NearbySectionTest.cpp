/*
 * Drives the nearby screens in a real panel window against fake services, and checks both what is
 * shown and which calls reach the LAN service. A test first sets up the fake service and doors,
 * opens the app, then presses buttons or calls the screen directly. Calls land as strings in
 * service.calls, and outcomes come back through the screen's models. State changed after opening
 * needs update() before the window is checked. The tests run once for each screen look, and some
 * keep a picture named after it.
 */
#include "core/time/Calendar.hpp"
#include "app/fixtures/FakeDoors.hpp"
#include "app/services/household/LookAround.hpp"
#include "ui/fixtures/FakeFriendsApps.hpp"
#include "ui/fixtures/FakeLanMode.hpp"
#include "ui/fixtures/FakeNearby.hpp"
#include "ui/fixtures/ShippedContent.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/fixtures/SocialOnScreen.hpp"
#include "ui/nearby/NearbyViews.hpp"
#include "ui/pets/PetPortraits.hpp"
#include "ui/social/AgeGateModel.hpp"

#include <QTest>
#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// A fixed moment, so note times and room ends worked out from it are the same on each run.
const core::Date now = core::Date::fromSeconds(1'800'000'000);

// Members are built in the order declared and destroyed in reverse. The services and doors
// therefore come before the screens that hold them, and the panel, which shows those screens,
// comes last and goes first.
struct NearbySection : ::testing::TestWithParam<test::ScreenLook> {
    test::FakeLanMode service;
    test::HandClock time;
    // Look around beside LAN Mode does nothing.
    app::LookAround noLook;
    app::AgeGate::Status age = app::AgeGate::Status::oldEnough;
    // Joined, offline, at `now` and old enough as the age gate answered.
    app::test::FakeDoors doors;
    // The clipboard taking the code and the room closing at 14:20.
    struct SectionNearby final : test::FakeNearby {
        explicit SectionNearby(test::FakeLanMode& lan) : FakeNearby(lan) {
            clipboardTakes = true;
            roomCloses = "14:20";
            looks = test::shippedContent().get();
        }
    } nearbyAround{service};
    // The references below are short names for state inside the fakes, so setting `joined` in a
    // test changes what the doors answer.
    bool& joined = doors.joined;
    std::vector<std::string>& copied = nearbyAround.copied;
    bool& clipboardTakes = nearbyAround.clipboardTakes;
    std::vector<std::string>& notesOpened = nearbyAround.notesOpened;
    NearbyScreen screen{doors.doors(), nearbyAround, time.clock()};
    // The look-around section under LAN Mode's, off.
    test::FakeNearby lookSection{noLook};
    LookScreen lookAround{doors.doors(), lookSection};
    test::FakeNearby noteAround{service};
    NoteWindowModel note{doors.doors(), noteAround};
    test::FakeNearby notesAround{service};
    NotesScreen notes{doors.doors(), notesAround};
    // Takes the age by reference and a pointer to the doors' flag, so the gate's fake and the
    // doors work on the same state as the tests.
    test::FakeFriendsApps ageAround{age, &doors.oldEnough};
    social::AgeGateModel ageGate{doors.doors().online, ageAround};
    test::PanelOnScreen panel{GetParam().appearance, GetParam().rightToLeft};

    // The clock, membership and connection are set before any view is registered, and a test can
    // still change them before openNearby().
    NearbySection() {
        doors.f.clock->set(now);
        joined = true;
        doors.online = false;
        NearbyViews::registerWith(panel.router, {screen, note, notes});
        LookScreen::registerWith(panel.router, lookAround);
        panel.router.provide(QStringLiteral("ageGate"), &ageGate);
        // The lookup answers nullopt for every id, so no portrait data is needed here.
        panel.router.provideImages(QLatin1String(PetPortraits::id), [] { return new PetPortraits([](std::string_view) { return std::nullopt; }); });
    }
    // The windows close in the destructor's body, while the models they show are still alive;
    // members are destroyed only after it.
    ~NearbySection() override { panel.closeWindows(); }
    // Adds the look's name, so that pictures from different looks don't share a name.
    std::string look(const std::string& what) const { return what + "-" + GetParam().name; }
    // False when the panel doesn't open or the app's root item isn't found, so callers assert it
    // before looking for anything else.
    bool openNearby() {
        if (!panel.open()) return false;
        panel.router.openApp(PanelApp::nearby);
        panel.settle();
        return panel.find("nearbyApp") != nullptr;
    }
    // Brings a change in the fakes to the window: the screen rereads its state, the hand clock
    // moves on, then the panel settles. Checks made before this may still see the old items.
    void update() {
        screen.refresh();
        time.advance(1);
        panel.settle();
    }
    QQuickItem* row(const std::string& name) { return panel.find(QString::fromStdString("peerRow-" + name)); }
    // With `under` given, only that item's subtree is searched, which matters where rows share
    // button names.
    bool shows(const QString& name, QQuickItem* under = nullptr) { return panel.find(name, under) != nullptr; }
    // The age as the gate keeps it, and the doors old enough as it says.
    void answerAge(app::AgeGate::Status answered) {
        age = answered;
        doors.oldEnough = answered == app::AgeGate::Status::oldEnough;
    }
};

TEST_P(NearbySection, TheSwitchWaitsForFriendsAndTheAgeAndFollowsTheModel) {
    joined = false;
    ASSERT_TRUE(openNearby());
    EXPECT_TRUE(shows("nearbySetup")) << "without Friends the app says what it needs";
    EXPECT_FALSE(shows("lanSwitch"));

    joined = true;
    // This also makes the doors' oldEnough false, since only the oldEnough answer sets it.
    answerAge(app::AgeGate::Status::notAnswered);
    update();
    ASSERT_TRUE(panel.press("toggleLabel"));
    EXPECT_TRUE(service.calls.empty()) << "nothing starts before the age is answered";
    EXPECT_TRUE(shows("ageGateSheet"));
    panel.keep(look("nearby-age"));
}

TEST_P(NearbySection, ARefusedStartLeavesTheSwitchOffWithItsReason) {
    // While this holds a text, a start is recorded but refused, and the text becomes the status
    // line.
    service.startRefusal = "Join Friends first.";
    ASSERT_TRUE(openNearby());
    ASSERT_TRUE(panel.press("toggleLabel"));
    update();
    EXPECT_EQ(service.calls, std::vector<std::string>{"start"});
    EXPECT_FALSE(panel.find("lanSwitch")->property("checked").toBool());
    EXPECT_EQ(panel.text("lanStatus"), "Join Friends first.");
    EXPECT_FALSE(shows("friendsHere"));
    panel.keep(look("nearby-refused"));

    // With the refusal gone the same press now starts the service, and the next one stops it.
    service.startRefusal.reset();
    ASSERT_TRUE(panel.press("toggleLabel"));
    update();
    EXPECT_TRUE(panel.find("lanSwitch")->property("checked").toBool());
    EXPECT_TRUE(shows("friendsHere"));
    ASSERT_TRUE(panel.press("toggleLabel"));
    update();
    EXPECT_EQ(service.calls.back(), "stop");
    for (const char* gone : {"friendsHere", "roomBlock", "reportReminder", "nearbyNotes"}) EXPECT_FALSE(shows(gone)) << gone;
}

TEST_P(NearbySection, NotesCountTheUnreadAndShowFiveAtFirst) {
    service.on = true;
    const auto ana = test::peer("Ana", false);
    // Seven notes, each a minute older than the one before. Those with i from 3 up are read, so 0,
    // 1 and 2 are unread and the title counts 3 new.
    for (int i = 0; i < 7; ++i)
        service.notes.push_back(test::noteFrom(ana, {.kind = app::NearbySaid::Kind::wave}, now.adding(-60.0 * i), i >= 3));
    ASSERT_TRUE(openNearby());
    EXPECT_EQ(panel.text("notesTitle"), "Notes (3 new)");
    QQuickItem* list = panel.find("notesList");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->property("showing").toInt(), 5);
    EXPECT_TRUE(shows("showMore", list));
    // Index 4 is the fifth note, the last of the five shown before "showMore" is pressed.
    ASSERT_TRUE(panel.press(QString::fromStdString("nearbyNote-" + service.notes[4].id.text())));
    EXPECT_EQ(service.calls.back(), "open:" + service.notes[4].id.text()) << "a stranger's note opens too";
    panel.keep(look("nearby-notes"));

    for (auto& kept : service.notes) kept.read = true;
    update();
    EXPECT_EQ(panel.text("notesTitle"), "Notes");
    service.notes.clear();
    update();
    EXPECT_FALSE(shows("nearbyNotes")) << "no notes, no block, title included";
}

TEST_P(NearbySection, FriendsAndStrangersStandInTheirOwnListsWithTheirOwnButtons) {
    service.on = true;
    service.peers = {test::peer("Mo", true), test::peer("Ana", false)};
    service.room = app::NearbyRoomShown{.code = "K7M2Q-X9P3H", .until = now.adding(3600)};
    // The friend carries the same key text as the peer Mo. That match leads from the row to
    // "mo-id", the id the notes are opened with below.
    doors.friendsList = {test::acceptedFriend("mo-id", "Mo", peerKeyText("key-of-Mo"))};
    ASSERT_TRUE(openNearby());
    QQuickItem* mo = row("Mo");
    QQuickItem* ana = row("Ana");
    ASSERT_TRUE(mo && ana);
    for (QQuickItem* both : {mo, ana}) EXPECT_TRUE(shows("wave", both) && shows("more", both));
    // Each pair tells whether a friend's row has the button; a stranger's row must have the
    // opposite. So "note" is on Mo's row and missing from Ana's.
    const std::vector<std::pair<QString, bool>> middle{{"note", true}, {"treat", true}, {"presetMenu", false}, {"befriend", false}};
    for (const auto& [button, onFriend] : middle) {
        EXPECT_EQ(shows(button, mo), onFriend) << button.toStdString();
        EXPECT_EQ(shows(button, ana), !onFriend) << button.toStdString();
    }
    EXPECT_TRUE(panel.find("roomPeers")->isAncestorOf(ana)) << "a stranger shows in the room only";
    EXPECT_FALSE(shows("noFriendsHere"));
    ASSERT_TRUE(panel.press("note", mo));
    EXPECT_EQ(notesOpened, std::vector<std::string>{"mo-id"});
    panel.keep(look("nearby-peers"));

    // A friend whose key matches no accepted friend opens nothing.
    doors.friendsList[0].status = friends::Friend::Status::pending;
    screen.notesOf(QString::fromStdString(peerKeyText("key-of-Mo")));
    // Still the one entry from the press above: the key is the same, but a pending friend doesn't
    // count.
    EXPECT_EQ(notesOpened.size(), 1U);
}

// The room lists everyone in it: a friend who joined it there too, with a friend's buttons, and a
// friend who is only on the network under "Friends here" alone.
TEST_P(NearbySection, TheRoomListsEveryoneInItFriendsToo) {
    service.on = true;
    service.room = app::NearbyRoomShown{.code = "K7M2Q-X9P3H", .until = now.adding(3600)};
    // The last argument puts a peer in the room: Mo is a friend in it, Lu a friend outside it.
    service.peers = {test::peer("Mo", true, true), test::peer("Lu", true, false)};
    doors.friendsList = {test::acceptedFriend("mo-id", "Mo", peerKeyText("key-of-Mo"))};
    ASSERT_TRUE(openNearby());
    QQuickItem* room = panel.find("roomPeers");
    ASSERT_TRUE(room);
    EXPECT_FALSE(shows("roomEmpty")) << "a friend in the room is somebody";
    // Searched under the room's list, because Mo also has a row under "friendsHere" and a search
    // of the whole panel could find that one.
    QQuickItem* moInRoom = panel.find("peerRow-Mo", room);
    ASSERT_TRUE(moInRoom);
    EXPECT_TRUE(shows("note", moInRoom) && shows("treat", moInRoom));
    EXPECT_FALSE(shows("befriend", moInRoom));
    EXPECT_FALSE(shows("peerRow-Lu", room)) << "Lu is not in the room";
    QQuickItem* here = panel.find("friendsHere");
    ASSERT_TRUE(here);
    EXPECT_TRUE(shows("peerRow-Mo", here) && shows("peerRow-Lu", here));
    panel.keep(look("nearby-room-friends"));

    service.peers.push_back(test::peer("Ana", false));
    update();
    EXPECT_TRUE(shows("peerRow-Mo", room) && shows("peerRow-Ana", room));
    // The room stays open, but its only remaining peer is outside it, so the room counts as empty.
    service.peers = {test::peer("Lu", true, false)};
    update();
    EXPECT_TRUE(shows("roomEmpty"));
}

TEST_P(NearbySection, ARefusedWaveShowsOnItsButtonItsLineAndTheStatus) {
    service.on = true;
    service.peers = {test::peer("Ana", false)};
    service.room = app::NearbyRoomShown{.code = "K7M2Q-X9P3H", .until = now.adding(3600)};
    service.limitLines["Ana"] = "4 sends left to Ana this hour";
    // The answer given to the wave. Its title and detail reach the row's runner, and the detail
    // alone becomes the status line.
    service.answer = {.title = "Not sent", .detail = "Too fast. Wait a few seconds and try again."};
    ASSERT_TRUE(openNearby());
    QQuickItem* ana = row("Ana");
    ASSERT_TRUE(ana);
    EXPECT_EQ(panel.text("limitLine", ana), "4 sends left to Ana this hour");
    ASSERT_TRUE(panel.press("wave", ana));
    update();
    EXPECT_EQ(service.calls.back(), "wave>Ana");
    const QVariantMap outcome = screen.peerRunner(QString::fromStdString(peerKeyText("key-of-Ana")))->outcome().toMap();
    EXPECT_EQ(outcome.value("title").toString(), "Not sent");
    EXPECT_EQ(outcome.value("detail").toString(), "Too fast. Wait a few seconds and try again.");
    EXPECT_EQ(panel.text("lanStatus"), "Too fast. Wait a few seconds and try again.");
    panel.keep(look("nearby-refused-wave"));

    // A row that leaves its list and comes back starts with no outcome.
    service.peers.clear();
    // The screen must see the list without Ana. Without this update she would never have left as
    // far as it knows, and the old outcome could stay.
    update();
    service.peers = {test::peer("Ana", false)};
    update();
    EXPECT_EQ(screen.peerRunner(QString::fromStdString(peerKeyText("key-of-Ana")))->outcome(), QVariant());
}

TEST_P(NearbySection, APresetPickedWhileAWaveWorksIsNotSent) {
    service.on = true;
    service.peers = {test::peer("Ana", false)};
    service.room = app::NearbyRoomShown{.code = "K7M2Q-X9P3H", .until = now.adding(3600)};
    // Keeps the wave unanswered until answerWaiting(), so the row stays busy in between.
    service.hold = true;
    ASSERT_TRUE(openNearby());
    const QString key = QString::fromStdString(peerKeyText("key-of-Ana"));
    screen.wave(key);
    update();
    QQuickItem* ana = row("Ana");
    ASSERT_TRUE(ana);
    EXPECT_FALSE(panel.find("befriend", ana)->isEnabled()) << "the row's buttons wait";
    // Called on the screen directly, past the disabled buttons, which shows that the model itself
    // drops a second action for a busy peer.
    screen.preset(key, "hi");
    EXPECT_EQ(service.calls, std::vector<std::string>{"wave>Ana"});
    service.answerWaiting({.kind = app::FriendsOutcome::Kind::success, .title = "Sent"});
    // A different preset from the dropped "hi", so the last recorded call can only come from this
    // one. It goes through as soon as the wave is answered.
    screen.preset(key, "nicepet");
    update();
    EXPECT_EQ(service.calls.back(), "preset:nicepet>Ana");
}

TEST_P(NearbySection, JoinTakesOnlyACodeThatReadsAsOne) {
    const std::vector<std::pair<std::string, bool>> codes{
        {"K7M2Q-X9P3H", true}, {"k7m2q-x9p3h", true}, {"K7M2Q X9P3H", true}, {"K7M2QX9P3H", true},
        {"K7M2Q-X9P3", false}, {"K7M2Q-X9P3U", false}, {"K7M2Q+X9P3H", false}, {"O7M2Q-X9PIL", true}, {"", false},
    };
    for (const auto& [code, valid] : codes) EXPECT_EQ(screen.canJoin(QString::fromStdString(code)), valid) << code;

    service.on = true;
    ASSERT_TRUE(openNearby());
    QQuickItem* field = panel.find("roomCodeInput");
    ASSERT_TRUE(field);
    EXPECT_FALSE(panel.find("joinRoom")->isEnabled());
    // Key clicks go to the window and from there to the focused item, so the field needs focus
    // before typing.
    field->forceActiveFocus();
    for (const char c : std::string("k7m2q x9p3h")) QTest::keyClick(panel.window, c);
    panel.settle();
    EXPECT_TRUE(panel.find("joinRoom")->isEnabled());
    ASSERT_TRUE(panel.press("joinRoom"));
    // The screen checks the code but passes it on with its small letters and space, so tidying it
    // is left to the service.
    EXPECT_EQ(service.calls.back(), "join:k7m2q x9p3h") << "asked as typed";
    update();
    ASSERT_TRUE(panel.press("leaveRoom"));
    update();
    EXPECT_EQ(service.calls.back(), "leave");
    EXPECT_EQ(panel.find("roomCodeInput")->property("text").toString(), "k7m2q x9p3h") << "the last code comes back";
}

TEST_P(NearbySection, AMadeRoomShowsItsCodeWhichCopiesWithItsDash) {
    service.on = true;
    ASSERT_TRUE(openNearby());
    ASSERT_TRUE(panel.press("makeRoom"));
    update();
    // Drops the five characters recorded before the code. What remains is five characters, a dash
    // and five more, eleven in all, with the dash at index 5.
    const std::string code = service.calls.back().substr(5);
    ASSERT_EQ(code.size(), 11U) << code;
    EXPECT_EQ(code[5], '-');
    EXPECT_TRUE(screen.canJoin(QString::fromStdString(code)));
    EXPECT_EQ(panel.text("roomCodeShown"), QString::fromStdString(code));
    EXPECT_EQ(panel.text("roomCloses"), "closes at 14:20");
    EXPECT_TRUE(shows("roomEmpty"));

    ASSERT_TRUE(panel.press("copyCode"));
    update();
    // Exactly one copy, equal to the code as shown, dash included.
    EXPECT_EQ(copied, std::vector<std::string>{code});
    EXPECT_EQ(screen.room()->outcome().toMap().value("title").toString(), "Code copied");
    panel.keep(look("nearby-room"));

    // Makes the fake clipboard refuse, so the same button now has to report a failure in place of
    // "Code copied".
    clipboardTakes = false;
    time.advance(10);
    ASSERT_TRUE(panel.press("copyCode"));
    update();
    const QVariantMap failed = screen.room()->outcome().toMap();
    EXPECT_EQ(failed.value("title").toString(), "Not copied");
    EXPECT_EQ(failed.value("detail").toString(), "The clipboard didn't take it.");
}

// The look's name becomes part of the test's name, so names must be unique and hold only
// characters GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(Looks, NearbySection, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
