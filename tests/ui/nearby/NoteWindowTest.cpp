/*
 * Checks the window that shows one nearby note, running each test once per entry of
 * test::screenLooks. A test fills the fake service with notes and peers, opens the window with
 * show, then presses buttons or calls the model and reads the result from the service's call log,
 * the runner's outcome or the view itself. Changes made to the fakes while the window is open are
 * looked for only after update(). Tests that close the window drop their pointer to it first and
 * then deliver the deferred deletion.
 */
#include "app/fixtures/FakeDoors.hpp"
#include "app/services/household/NearbyNoteWindow.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "core/time/Calendar.hpp"
#include "ui/fixtures/FakeLanMode.hpp"
#include "ui/fixtures/FakeNearby.hpp"
#include "ui/fixtures/NoteWindowDesk.hpp"
#include "ui/fixtures/ShippedContent.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/fixtures/SocialOnScreen.hpp"
#include "ui/nearby/NearbyViews.hpp"
#include "ui/pets/PetPortraits.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QClipboard>
#include <QFont>
#include <QTest>
#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using Kind = app::NearbySaid::Kind;

struct NoteWindow : ::testing::TestWithParam<test::ScreenLook>, test::NoteWindowDesk {
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already be
    // read here to choose the desk's appearance and writing direction.
    NoteWindow() : NoteWindowDesk(GetParam().appearance, GetParam().rightToLeft) {}
    // The Paste shortcut goes to the window, which hands it to the item with focus, so the focus
    // has to be set first. A failed ASSERT leaves only this helper, not the test that called it.
    void paste(const QString& name, const QString& text) {
        QQuickItem* input = screen.find(name);
        ASSERT_NE(input, nullptr) << name.toStdString();
        input->forceActiveFocus();
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(screen.window, QKeySequence::Paste);
        screen.settle();
    }
    // Adds the look's name to a picture's name, so that the runs of one test under several looks
    // keep separate pictures.
    std::string look(const std::string& what) const { return what + "-" + GetParam().name; }
};

TEST_P(NoteWindow, EachMessageOffersItsOwnAnswers) {
    struct Case {
        const char* name;
        bool isFriend;
        app::NearbySaid said;
        QString text;
        // The expected font size, rounded to a whole number; short lines such as a wave are
        // expected smaller, at 15, than written text at 20.
        int size;
        std::vector<QString> offered;
        std::vector<QString> absent;
    };
    // A friend's note brings a free text field, while the others here get at most the menu of
    // ready replies. The preset and the invite carry a code in their text, and the window must
    // show a sentence instead: "goodluck" reads "you've got this!", and "ABC123" reads "wants to
    // be friends".
    const std::vector<Case> cases{
        {"friend-note", true, {.kind = Kind::note, .text = "lunch at noon?"}, "lunch at noon?", 20,
         {"waveBack", "sendTreat", "replyField", "sendReply"}, {"replyMenu", "inviteRow"}},
        {"room-wave", false, {.kind = Kind::wave}, "waves hello", 15, {"waveBack", "replyMenu"}, {"sendTreat", "replyField"}},
        {"room-treat", false, {.kind = Kind::treat}, "sent your pets a treat", 15, {"waveBack"}, {"replyField"}},
        {"room-preset", false, {.kind = Kind::preset, .text = "goodluck"}, "you've got this!", 20, {"replyMenu"}, {}},
        {"invite", false, {.kind = Kind::invite, .text = "ABC123"}, "wants to be friends", 20, {"notNow", "beFriends"},
         {"replyArea", "waveBack"}},
    };
    for (const auto& c : cases) {
        const auto from = test::peer("Ana", c.isFriend);
        // The sender has to be among the peers, or the window would say that they left; the check
        // on senderLeft below relies on this.
        service.peers = {from};
        service.notes = {test::noteFrom(from, c.said, now.adding(-120))};
        ASSERT_TRUE(show(service.notes[0])) << c.name;
        QQuickItem* message = screen.find("noteMessage");
        ASSERT_TRUE(message) << c.name;
        EXPECT_EQ(message->property("text").toString(), c.text) << c.name;
        const QFont font = message->property("font").value<QFont>();
        // QFont reports a pixel size of -1 when its size was set in points, so the point size
        // stands in for it then.
        EXPECT_EQ(qRound(font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF()), c.size) << c.name;
        for (const auto& name : c.offered) EXPECT_TRUE(shows(name)) << c.name << " " << name.toStdString();
        for (const auto& name : c.absent) EXPECT_FALSE(shows(name)) << c.name << " " << name.toStdString();
        EXPECT_FALSE(shows("senderLeft")) << c.name;
        screen.keep(look("nearby-note-" + std::string(c.name)));
    }
}

TEST_P(NoteWindow, AnInviteIsTakenUpOnlineOnly) {
    const auto from = test::peer("Ana", false);
    service.notes = {test::noteFrom(from, {.kind = Kind::invite, .text = "ABC123"}, now)};
    // The button is there in both states and only its enabling changes, and the open window picks
    // up the new connection state through update().
    online = false;
    ASSERT_TRUE(show(service.notes[0]));
    EXPECT_FALSE(screen.find("beFriends")->isEnabled());
    online = true;
    update();
    EXPECT_TRUE(screen.find("beFriends")->isEnabled());
    // Called as the button does: the window it closes goes with the click's own frame.
    note.befriend(QString::fromStdString(service.notes[0].id.text()));
    // The model closes the window, so the pointer is dropped before the deletion below; nothing
    // may reach the window through the desk after that.
    screen.window = nullptr;
    EXPECT_EQ(invitesTaken, std::vector<std::string>{"ABC123 from Ana"}) << "the Friends app can say who invited";
    // Objects given to deleteLater go when control returns to an event loop, which a test body
    // doesn't do. Naming the event type here delivers those deletions now, so the router can be
    // asked whether the window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(screen.router.window(std::string(NoteWindowModel::window))) << "the window closes";
}

TEST_P(NoteWindow, AFriendsReplyIsCutAndAReplyTheCheckRefusesIsNeverSent) {
    const auto from = test::peer("Mo", true);
    service.peers = {from};
    // The record carries the peer's key, which ties the nearby sender to the friend "mo-id". That
    // is why the conversation can be opened and the reply goes to "mo-id" rather than to the peer.
    doors.friendsList = {test::acceptedFriend("mo-id", "Mo", peerKeyText(from.key))};
    service.notes = {test::noteFrom(from, {.kind = Kind::note, .text = "hi!"}, now)};
    ASSERT_TRUE(show(service.notes[0]));
    EXPECT_TRUE(shows("seeConversation"));
    EXPECT_FALSE(screen.find("sendReply")->isEnabled()) << "an empty draft";

    paste("replyFieldInput", QString(200, QChar('a')));
    EXPECT_EQ(screen.find("replyFieldInput")->property("text").toString().size(), 140);

    // The field is full at its 140 characters, so it is emptied first to make room for the second
    // text.
    screen.find("replyFieldInput")->setProperty("text", QString());
    paste("replyFieldInput", "write me at mo@example.com");
    // The button stays enabled for a text that will be refused: the check runs on sending, and its
    // refusal arrives as the runner's outcome, with no call made to the service.
    ASSERT_TRUE(screen.press("sendReply"));
    update();
    EXPECT_TRUE(service.calls.empty()) << "nothing goes out";
    QQuickItem* view = screen.find("nearbyNoteView");
    const QVariantMap refused = view->property("runner").value<OutcomeRunner*>()->outcome().toMap();
    EXPECT_EQ(refused.value("title").toString(), "Not sent");
    EXPECT_EQ(refused.value("detail").toString(), "Notes are up to 140 characters, without links, emails or phone numbers.");
    screen.keep(look("nearby-note-refused"));

    time.advance(10);
    view->setProperty("draft", QString("see you at four"));
    ASSERT_TRUE(screen.press("sendReply"));
    update();
    EXPECT_EQ(service.calls.back(), "sendNote:see you at four>mo-id");
    EXPECT_EQ(view->property("draft").toString(), "") << "a reply that went empties the field";
    ASSERT_TRUE(screen.press("seeConversation"));
    EXPECT_EQ(notesOpened, std::vector<std::string>{"mo-id"});
}

// No friend record is set up here, unlike in the test above, so the reply takes the direct path
// and is logged under "note:" with the peer's name instead of "sendNote:" with an id.
TEST_P(NoteWindow, AFriendWithoutARecordGetsADirectNoteAndKeepsTheDraft) {
    const auto from = test::peer("Mo", true);
    service.peers = {from};
    service.notes = {test::noteFrom(from, {.kind = Kind::note, .text = "hi!"}, now)};
    ASSERT_TRUE(show(service.notes[0]));
    EXPECT_FALSE(shows("seeConversation"));
    QQuickItem* view = screen.find("nearbyNoteView");
    // Spaces at the ends and doubled spaces inside: the text sent is "on my way", while the draft
    // in the view keeps its spacing as typed.
    view->setProperty("draft", QString("  on  my   way "));
    ASSERT_TRUE(screen.press("sendReply"));
    update();
    EXPECT_EQ(service.calls.back(), "note:on my way>Mo") << "sent as the note check cleans it";
    EXPECT_EQ(view->property("draft").toString(), "  on  my   way ");
}

TEST_P(NoteWindow, ASenderWhoLeftIsSaidAndAFailedWaveReachesTheStatusLine) {
    const auto from = test::peer("Ana", false);
    // The peers stay empty, so the note's sender counts as gone although the note itself is still
    // there.
    service.notes = {test::noteFrom(from, {.kind = Kind::wave}, now)};
    service.answer = {.title = "Not sent", .detail = "Ana isn't on this network right now."};
    ASSERT_TRUE(show(service.notes[0]));
    EXPECT_TRUE(shows("senderLeft"));
    // Holds the service's answer back until answerWaiting, which opens a gap in which the wave is
    // on its way and the button has to be disabled.
    service.hold = true;
    ASSERT_TRUE(screen.press("waveBack"));
    update();
    EXPECT_FALSE(screen.find("waveBack")->isEnabled()) << "while the wave is sending";
    QQuickItem* view = screen.find("nearbyNoteView");
    // Calls the model directly with the view's own runner, the one the wave occupies. The call log
    // must still hold the wave alone.
    note.preset(view->property("runner").value<OutcomeRunner*>(), QString::fromStdString(service.notes[0].id.text()), "hi");
    EXPECT_EQ(service.calls, std::vector<std::string>{"wave>Ana"}) << "a preset picked meanwhile starts nothing";
    service.answerWaiting(service.answer);
    update();
    EXPECT_EQ(service.status, "Ana isn't on this network right now.");
}

TEST_P(NoteWindow, BlockingClosesTheWindowAndANoteThatGoesSaysSo) {
    const auto from = test::peer("Ana", false);
    service.notes = {test::noteFrom(from, {.kind = Kind::wave}, now)};
    ASSERT_TRUE(show(service.notes[0]));
    // The note disappears under an open window, which must stay open and say so instead of
    // offering replies to it.
    service.notes.clear();
    update();
    EXPECT_TRUE(shows("noteGone"));
    EXPECT_FALSE(shows("replyArea"));
    screen.keep(look("nearby-note-gone"));

    service.notes = {test::noteFrom(from, {.kind = Kind::wave}, now)};
    ASSERT_TRUE(show(service.notes[0]));
    ASSERT_TRUE(shows("blockSender"));
    // Blocking reaches the service, takes the sender's note away and closes the window, so the
    // pointer is cleared right after, before the deferred deletion runs.
    note.block(QString::fromStdString(service.notes[0].id.text()));
    screen.window = nullptr;
    EXPECT_EQ(service.calls.back(), "block:Ana");
    EXPECT_TRUE(service.notes.empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(screen.router.window(std::string(NoteWindowModel::window)));
}

// The look's name becomes the end of each test's name, so GoogleTest needs it to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Looks, NoteWindow, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
