/*
 * Checks the Notes app inside the panel: the setup hint, the list of friends, the search, a long
 * thread and the composer, under each look, and after them the time stamps on their own. Tests
 * fill the fake service and the friends list, open the app through the router, and choose a friend
 * either by pressing a row or by writing to the router's state. The view follows later changes to
 * the fakes once update() has refreshed the notes model, moved the clock and let the panel settle.
 * Sent and read notes are checked in the service's call log.
 */
#include "core/fixtures/HeldClockStyle.hpp"
#include "core/time/Calendar.hpp"
#include "ui/fixtures/NotesWorld.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/fixtures/SocialOnScreen.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::threadOf;

struct NotesApp : ::testing::TestWithParam<test::ScreenLook>, test::NotesWorld {
    // A member, so it is built after the NotesWorld base and destroyed before it: the views never
    // outlive the models they show.
    test::PanelOnScreen panel{GetParam().appearance, GetParam().rightToLeft};

    NotesApp() { registerViews(panel.router); }
    // Closes the windows while the panel and the world's models are both still alive, since
    // members and bases are destroyed only after this body.
    ~NotesApp() override { panel.closeWindows(); }
    // Returns false both when the panel doesn't open and when the app's view isn't found, so
    // callers assert on it before they look for anything inside.
    bool openNotes() {
        if (!panel.open()) return false;
        panel.router.openApp(PanelApp::notes);
        panel.settle();
        return panel.find("notesApp") != nullptr;
    }
    void update() {
        notes.refresh();
        time.advance(1);
        panel.settle();
    }
    // Friends "f<from>" to "f<to - 1>", a note with each.
    void friendsNamed(int from, int to) {
        // The range is half open and adds to the friends already there: 0 to 8 makes f0 to f7, and
        // a later call with 8 to 9 adds only f8.
        for (int i = from; i < to; ++i) {
            const std::string id = "f" + std::to_string(i);
            service.noteFriendList.push_back(test::acceptedFriend(id, "Friend " + std::to_string(i), std::nullopt));
            service.threads[id] = threadOf(id, 1);
        }
        // The friends list behind the doors is kept equal to the service's own, so both sources
        // name the same people.
        doors.friendsList = service.noteFriendList;
    }
    bool shows(const QString& name, QQuickItem* under = nullptr) { return panel.find(name, under) != nullptr; }
    std::string look(const std::string& what) const { return what + "-" + GetParam().name; }
};

TEST_P(NotesApp, WithoutFriendsOnlyTheWayThereShows) {
    // Has to be set before the app opens, since the test checks the first thing it shows.
    joined = false;
    ASSERT_TRUE(openNotes());
    EXPECT_TRUE(shows("notesSetup"));
    for (const char* absent : {"lanCard", "notesSearch", "noteRows", "notesEmpty"}) EXPECT_FALSE(shows(absent)) << absent;
}

TEST_P(NotesApp, TheListShowsWhoCanBeWrittenToWithTheirLastNote) {
    threeFriends();
    // A remembered friend who is no longer in the list. The app falls back to the list but leaves
    // the stored id alone.
    panel.router.state().setNotesFriend("gone-friend");
    ASSERT_TRUE(openNotes());
    EXPECT_FALSE(shows("noteThread")) << "an unknown friend's thread shows the list";
    EXPECT_EQ(panel.router.state().notesFriend(), "gone-friend");
    EXPECT_TRUE(shows("lanCard")) << "LAN Mode is off";
    // The friends cover the ways into the list: Mo has notes, Ana has none but is reachable now,
    // and Kim has neither and so gets no row.
    QQuickItem* mo = panel.find("noteRow-mo");
    QQuickItem* ana = panel.find("noteRow-ana");
    ASSERT_TRUE(mo && ana);
    EXPECT_FALSE(shows("noteRow-kim")) << "no notes and not here";
    EXPECT_EQ(panel.text("rowPreview", mo), "You: see you");
    EXPECT_EQ(panel.text("rowPreview", ana), "No notes yet");
    EXPECT_TRUE(shows("rowHere", ana));
    EXPECT_TRUE(shows("rowBadge", mo));
    EXPECT_FALSE(shows("rowBadge", ana));
    EXPECT_FALSE(shows("notesSearch")) << "three friends";
    panel.keep(look("notes-list"));

    // The press only has to change the router's state; the thread then appears because the view
    // follows that state after update().
    ASSERT_TRUE(panel.press("noteRow-mo"));
    update();
    EXPECT_EQ(panel.router.state().notesFriend(), "mo");
    EXPECT_TRUE(shows("noteThread"));
}

TEST_P(NotesApp, NineFriendsBringTheSearchWhichCanMatchNobody) {
    // Eight friends are the most that show without a search, so the ninth is what brings it, here
    // while the app is open.
    friendsNamed(0, 8);
    ASSERT_TRUE(openNotes());
    EXPECT_FALSE(shows("notesSearch"));
    friendsNamed(8, 9);
    update();
    ASSERT_TRUE(shows("notesSearch"));
    QQuickItem* rows = panel.find("noteRows");
    EXPECT_EQ(rows->property("count").toInt(), 9);
    panel.find("notesApp")->setProperty("search", QString("zz"));
    panel.settle();
    EXPECT_EQ(panel.text("notesEmpty"), "No one matches.");
    // Among "Friend 0" to "Friend 8" only one name contains this text, so the count falls from
    // nine to one if upper and lower case compare equal.
    panel.find("notesApp")->setProperty("search", QString("FRIEND 3"));
    panel.settle();
    EXPECT_EQ(rows->property("count").toInt(), 1) << "names compare without case";
}

TEST_P(NotesApp, ALongThreadLoadsEarlierNotesOnce) {
    // The counts sit around the 15 notes shown at first: 15 leaves nothing to load, 16 is the
    // smallest thread with an earlier note, and 30 is still completed by one press.
    for (const int count : {15, 16, 30}) {
        service.noteFriendList = {test::acceptedFriend("mo", "Mo", std::nullopt)};
        doors.friendsList = service.noteFriendList;
        service.threads["mo"] = threadOf("mo", count);
        // Leaves the thread before the next one is chosen, so each count is checked on a thread
        // opened anew and not on the one expanded in the round before.
        panel.router.state().setNotesFriend(std::nullopt);
        ASSERT_TRUE(openNotes());
        update();
        panel.router.state().setNotesFriend("mo");
        update();
        ASSERT_TRUE(shows("noteThread")) << count;
        if (count == 15) {
            EXPECT_FALSE(shows("loadEarlier"));
            continue;
        }
        ASSERT_TRUE(panel.press("loadEarlier")) << count;
        EXPECT_FALSE(shows("loadEarlier")) << count;
        // The first note of the thread is outside the first 15 for both counts, so its bubble
        // shows that the press loaded back to the start.
        EXPECT_TRUE(shows(QString::fromStdString("noteBubble-" + service.threads["mo"][0].id.text()))) << count;
    }
    EXPECT_EQ(service.calls.back(), "read:mo") << "showing the thread reads it";
    panel.keep(look("notes-thread"));
}

TEST_P(NotesApp, TheComposerKeeps140CharactersAndWaitsForTheFriend) {
    service.noteFriendList = {test::acceptedFriend("mo", "Mo", std::nullopt)};
    doors.friendsList = service.noteFriendList;
    // A friend with an empty thread: the thread view opens and says that there are no notes.
    service.threads["mo"] = {};
    ASSERT_TRUE(openNotes());
    panel.router.state().setNotesFriend("mo");
    update();
    EXPECT_TRUE(shows("noNotes"));
    EXPECT_FALSE(panel.find("composer")->isEnabled());
    EXPECT_EQ(panel.text("threadStatus"), "LAN Mode is off");
    EXPECT_FALSE(shows("counter"));

    // The two are set together: LAN Mode on this side, and a key under which Mo can be reached.
    // With both, the status changes from "LAN Mode is off" to "On this network now".
    service.on = true;
    service.reachable["mo"] = "key-of-mo";
    update();
    EXPECT_EQ(panel.text("threadStatus"), "On this network now");
    QQuickItem* input = panel.find("composerInput");
    ASSERT_TRUE(input);
    input->forceActiveFocus();
    QGuiApplication::clipboard()->setText(QString(200, QChar('x')));
    QTest::keySequence(panel.window, QKeySequence::Paste);
    panel.settle();
    EXPECT_EQ(input->property("text").toString().size(), 140);
    EXPECT_EQ(panel.text("counter"), "140/140");

    // Removes the 140 pasted characters, so that the drafts below start from an empty field.
    input->setProperty("text", QString());
    panel.find("noteThread")->setProperty("draft", QString(" \t "));
    panel.settle();
    EXPECT_FALSE(panel.find("sendNote")->isEnabled()) << "spaces only";
    panel.find("noteThread")->setProperty("draft", QString("hello"));
    ASSERT_TRUE(panel.press("sendNote"));
    update();
    EXPECT_EQ(service.calls.back(), "sendNote:hello>mo");
    EXPECT_EQ(panel.find("noteThread")->property("draft").toString(), "");
    panel.keep(look("notes-composer"));
}

TEST(NoteStamps, TodayYesterdayAndOlder) {
    // A fixed time zone keeps the day boundaries the same on every machine.
    const auto utc = *core::Calendar::inTimeZone("UTC");
    const core::Date noon = *utc.date(2027, 3, 10, 12, 0);
    // The calendar day decides, not the hours gone by. 00:05 lies almost twelve hours before noon
    // and still shows a time, while 23:59 on the 9th, only six minutes earlier, is already
    // "Yesterday".
    const core::Date early = *utc.date(2027, 3, 10, 0, 5);
    // Named so that it lives to the end of the test; a temporary would end at once, before the
    // stamps below are written in the British style.
    const core::test::HeldClockStyle british({.locale = "en-GB"});
    EXPECT_EQ(NotesScreen::stamp(early, noon, utc), "00:05") << "the program's clock";
    EXPECT_EQ(NotesScreen::stamp(*utc.date(2027, 3, 9, 23, 59), noon, utc), "Yesterday");
    EXPECT_EQ(NotesScreen::stamp(*utc.date(2027, 3, 8, 23, 59), noon, utc), "8 Mar") << "as the chosen language writes it";
}

INSTANTIATE_TEST_SUITE_P(Looks, NotesApp, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
