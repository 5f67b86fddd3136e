/*
 * Drives the Friends app in the panel by clicks and keys on items found by object name, with a
 * fake world w behind it. A test sets up the service, the age answer or the network in w, opens
 * the page with openFriends, acts, lets the screen settle, and then reads the items or the calls
 * the service noted. After a change made straight in w on an open page, w.screen.refresh() must
 * run before the page is read. service.hold keeps a request unanswered until release(), so the
 * states in between can be checked.
 */
#include "ui/fixtures/FriendsOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"

#include <QTest>
#include <QWheelEvent>
#include <cstdlib>
#include <gtest/gtest.h>

#include <functional>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::acceptedFriend;
using test::pendingFriend;

// The Friends app in the real panel over a FriendsWorld, with the shared social parts' models.
struct FriendsApp : ::testing::TestWithParam<test::ScreenLook>, test::FriendsOnScreen {
    FriendsApp() : FriendsOnScreen(GetParam().appearance, GetParam().rightToLeft) {}
    std::string look() const { return GetParam().name; }
    // Void because gtest's ASSERT macros return from the function they are in; a failed press ends
    // the typing but not the calling test. keyClick takes one byte at a time as a key, so the text
    // must be plain ASCII.
    void type(const QString& field, const std::string& text) {
        ASSERT_TRUE(screen.press(field));
        for (const char c : text) QTest::keyClick(screen.window, c);
        screen.settle();
    }
    // The first settle lets the press reach the world, finishRuns ends the work it began, and the
    // second settle brings the outcome to the page.
    void settleRuns() {
        screen.settle();
        w.finishRuns();
        screen.settle();
    }
    // False for a missing item as well, so where its presence matters, find it too. isEnabled also
    // counts disabled parents.
    bool enabled(const QString& name) {
        QQuickItem* item = screen.find(name);
        return item && item->isEnabled();
    }
};

TEST_P(FriendsApp, JoinAnswerTheWaitingInvitationAndSeeTheRequest) {
    w.service.waiting = app::PendingInvite{.code = "CODE"};
    w.age = app::AgeGate::Status::notAnswered;
    w.oldEnough = false;
    ASSERT_TRUE(openFriends());
    ASSERT_TRUE(screen.find("inviteCard"));
    EXPECT_TRUE(screen.find("joinFirst"));
    EXPECT_FALSE(enabled("addFriend"));
    EXPECT_TRUE(screen.find("notJoined"));
    EXPECT_FALSE(enabled("joinFriends")) << "no name yet";
    screen.keep("friends-join-" + look());

    // The spaces matter: the name goes to the service as typed, so the noted call is "join:"
    // followed by "  Sam ".
    type("displayName", "  Sam ");
    ASSERT_TRUE(enabled("joinFriends"));
    ASSERT_TRUE(screen.press("joinFriends"));
    ASSERT_TRUE(screen.find("ageGateSheet")) << "no answer yet: the question first";
    EXPECT_EQ(std::ranges::count(w.service.calls, "join:  Sam "), 0);
    screen.keep("friends-age-" + look());
    // Each list opens over the modal sheet and its shade, and takes the click.
    ASSERT_TRUE(screen.click("menuButton", Qt::LeftButton, screen.find("birthMonth")));
    ASSERT_TRUE(screen.find("menuItem-5"));
    screen.keep("friends-age-months-" + look());
    // The wheel scrolls the open list: the sheet's shade must not swallow it.
    QQuickItem* may = screen.find("menuItem-5");
    // Taken in scene coordinates so that scrolling shows: as the list moves on to later rows, this
    // item's y gets smaller.
    const qreal top = may->mapToScene(QPointF()).y();
    const QPointF over = may->mapToScene(QPointF(may->width() / 2, may->height() / 2));
    // An angle delta of -120 is one notch of the wheel, scrolling down. The event is sent to the
    // window at the item's place, so whatever lies on top there gets it first.
    QWheelEvent wheel(over, screen.window->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(screen.window, &wheel);
    EXPECT_TRUE(QTest::qWaitFor([&] { return may->mapToScene(QPointF()).y() < top; }, 60'000));
    // The steps up depend on how the list is nested. Keep them right: an item without a moving
    // property reads as false, and the wait would end at once, with the rows perhaps still in
    // motion for the click below.
    QQuickItem* list = may->parentItem()->parentItem()->parentItem(); // rows, the content, the list
    EXPECT_TRUE(QTest::qWaitFor([&] { return !list->property("moving").toBool(); }, 60'000)) << "the list comes to rest";
    screen.settle();
    ASSERT_TRUE(screen.click("menuItem-5"));
    EXPECT_FALSE(screen.find("menuItem-5")) << "a choice closes the list";
    EXPECT_FALSE(enabled("ageContinue")) << "the year is still missing";
    ASSERT_TRUE(screen.click("menuButton", Qt::LeftButton, screen.find("birthYear")));
    ASSERT_TRUE(screen.click("menuItem-1990"));
    EXPECT_EQ(screen.text("menuButton", screen.find("birthMonth")), "May");
    ASSERT_TRUE(enabled("ageContinue"));
    ASSERT_TRUE(screen.click("ageContinue"));
    EXPECT_EQ(ageAnswers, (std::vector<std::pair<int, int>>{{5, 1990}}));
    EXPECT_FALSE(screen.find("ageGateSheet"));
    EXPECT_EQ(std::ranges::count(w.service.calls, "join:  Sam "), 1) << "the join goes on once allowed";

    ASSERT_TRUE(screen.find("friendsList")) << "joined: the list replaces the join section";
    EXPECT_EQ(screen.text("friendsCount"), "No friends yet.");
    EXPECT_FALSE(screen.find("joinFirst"));
    ASSERT_TRUE(enabled("addFriend")) << "the same card can add the friend now";
    ASSERT_TRUE(screen.press("addFriend"));
    // The service's list is set by hand here, and the refresh brings it to the page.
    w.service.list = {pendingFriend("jo", "Jo")};
    w.screen.refresh();
    settleRuns();
    EXPECT_EQ(w.service.calls.back(), "accept:CODE");
    EXPECT_FALSE(screen.find("inviteCard")) << "the answered invitation leaves the page";
    ASSERT_TRUE(screen.find("group-waiting"));
    // Searching inside the group proves where the row stands, not just that it exists.
    EXPECT_TRUE(screen.find("friendRow-jo", screen.find("group-waiting")));
    EXPECT_TRUE(screen.find("checkAgain"));
    screen.keep("friends-requested-" + look());
}

// The rows of an open list are drawn as the menu's own fill, not under the sheet's shade.
bool drawnUnshaded(test::PanelOnScreen& screen, const QString& row) {
    // Compares one pixel of the row with the menu's own fill colour; a shade drawn over the row
    // would shift it. A missing row or list counts as a failure.
    const QImage shot = screen.settle();
    QQuickItem* item = screen.find(row);
    QQuickItem* list = screen.find(QStringLiteral("menuList"));
    if (!item || !list) return false;
    const QPoint at = item->mapToScene(QPointF(item->width() - 4, item->height() / 2)).toPoint();
    // The image counts device pixels and the scene logical ones: at a ratio of 2, the point (100,
    // 40) is read at (200, 80). The two levels of leeway per channel below take up rounding.
    const QColor seen = shot.pixelColor(at * shot.devicePixelRatio());
    const QColor fill = list->property("color").value<QColor>();
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    return near(seen.red(), fill.red()) && near(seen.green(), fill.green()) && near(seen.blue(), fill.blue());
}

// The keyboard alone: Tab to the month, Down opens its list and walks it, Return picks, Escape
// closes an open list and leaves the sheet; then the year, and Return continues.
TEST_P(FriendsApp, TheAgeQuestionIsAnsweredWithTheKeyboardInItsSheet) {
    w.age = app::AgeGate::Status::notAnswered;
    w.oldEnough = false;
    ASSERT_TRUE(openFriends());
    type("displayName", "Sam");
    ASSERT_TRUE(screen.press("joinFriends"));
    ASSERT_TRUE(screen.find("ageGateSheet"));
    // Both pickers name their button menuButton, so each is looked up inside its own picker.
    QQuickItem* month = screen.find("menuButton", screen.find("birthMonth"));
    QQuickItem* year = screen.find("menuButton", screen.find("birthYear"));
    ASSERT_TRUE(month && year);
    // The number of stops before the month is left open, up to four; the bound ends the loop if
    // focus never gets there, and the next line fails.
    for (int tabs = 0; tabs < 4 && !month->hasActiveFocus(); ++tabs) screen.key(Qt::Key_Tab);
    ASSERT_TRUE(month->hasActiveFocus());

    screen.key(Qt::Key_Down);
    ASSERT_TRUE(screen.find("menuItem-3")) << "Down opens the list";
    EXPECT_TRUE(drawnUnshaded(screen, "menuItem-3"));
    screen.key(Qt::Key_Escape);
    EXPECT_FALSE(screen.find("menuItem-3")) << "Escape closes the list";
    ASSERT_TRUE(screen.find("ageGateSheet")) << "and only the list";

    for (int i = 0; i < 4; ++i) screen.key(Qt::Key_Down); // opens on "Month", then three down
    screen.key(Qt::Key_Return);
    EXPECT_FALSE(screen.find("menuItem-3"));
    EXPECT_EQ(screen.text("menuButton", screen.find("birthMonth")), "March");
    EXPECT_FALSE(ageAnswers.size()) << "Return picked the row, not Continue";

    screen.key(Qt::Key_Tab);
    ASSERT_TRUE(year->hasActiveFocus());
    // Opens the years; then two down and one up end one row below the start, which is 2026.
    // Key_Enter is the keypad's key and has to pick like Return.
    screen.key(Qt::Key_Down);
    screen.keep("friends-age-years-" + look());
    screen.key(Qt::Key_Down);
    screen.key(Qt::Key_Down);
    screen.key(Qt::Key_Up);
    screen.key(Qt::Key_Enter);
    EXPECT_EQ(screen.text("menuButton", screen.find("birthYear")), "2026");
    // No list is open now, so the same key goes on to Continue.
    screen.key(Qt::Key_Return);
    EXPECT_EQ(ageAnswers, (std::vector<std::pair<int, int>>{{3, 2026}}));
    EXPECT_TRUE(screen.find("ageRefusal")) << "too young in this world: the refusal";
}

// What Friends shares is said once on the page: under the join form before joining, in the
// privacy section once joined.
TEST_P(FriendsApp, ThePrivacyNoteIsSaidOnce) {
    const auto notes = [this] {
        int shown = 0;
        // A std::function because the lambda calls itself. A hidden item ends the walk of its
        // branch, so a note inside a hidden section is not counted.
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            if (item->objectName() == "privacyNote") ++shown;
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(screen.find("friendsApp"));
        return shown;
    };
    ASSERT_TRUE(openFriends());
    ASSERT_TRUE(screen.find("joinFriends"));
    EXPECT_EQ(notes(), 1);
    w.join();
    w.screen.refresh();
    screen.settle();
    ASSERT_TRUE(screen.find("friendsList"));
    EXPECT_EQ(notes(), 1);
    EXPECT_TRUE(screen.find("privacyNote", screen.find("privacySection")));
}

// The invitation card names who invited when this computer knows (someone on this network); a
// link names nobody.
TEST_P(FriendsApp, TheInvitationCardSaysWhoInvited) {
    w.service.waiting = app::PendingInvite{.code = "CODE", .from = "Birch"};
    ASSERT_TRUE(openFriends());
    EXPECT_EQ(screen.text("inviteFrom"), "Birch invited you to be friends. You both have to accept.");
    // No from in this one, so the card must fall back to "Someone" and drop the name it showed
    // before.
    w.service.waiting = app::PendingInvite{.code = "LINK"};
    w.screen.refresh();
    screen.settle();
    EXPECT_EQ(screen.text("inviteFrom"), "Someone invited you to be friends. You both have to accept.");
}

TEST_P(FriendsApp, ARefusedNameIsShownUnderTheButtonAndKept) {
    w.service.joinRefusal = "Pick a name of 1 to 24 characters.";
    ASSERT_TRUE(openFriends());
    // One character over the 24 the refusal allows. The form lets it through, and the refusal
    // comes from the service.
    type("displayName", std::string(25, 'a'));
    // Set before the press: otherwise the answer could be there before the "Joining…" state is
    // looked at.
    w.service.hold = true;
    ASSERT_TRUE(screen.press("joinFriends"));
    EXPECT_EQ(screen.text("joinFriends"), "Joining…");
    EXPECT_FALSE(enabled("joinFriends")) << "one join at a time";
    w.service.release();
    screen.settle();
    EXPECT_EQ(screen.text("joinFriends"), "Join Friends");
    ASSERT_TRUE(screen.find("joinMessage"));
    EXPECT_EQ(screen.find("joinMessage")->property("text").toString(), "Pick a name of 1 to 24 characters.");
    EXPECT_EQ(screen.find("displayName")->property("text").toString(), QString(25, QLatin1Char('a')));
    screen.keep("friends-refused-" + look());
}

std::vector<friends::Friend> household() {
    std::vector<friends::Friend> list{pendingFriend("rob", "Rob <b>Bold</b>", true), pendingFriend("wen", "Wen")};
    friends::Friend sharing = acceptedFriend("joanna", "Joanna");
    sharing.summary = friends::HouseholdSummary{.zida = {{.name = "Pip", .kind = "cat", .coat = "tabby", .mood = "happy"}},
                                               .mood = "calm", .beefs = 2};
    list.push_back(sharing);
    // Joanna and these 14 make the 15 accepted friends; Rob and Wen are pending and not counted.
    for (int i = 0; i < 14; ++i) list.push_back(acceptedFriend("f" + std::to_string(i), "Friend " + std::to_string(i)));
    return list;
}

TEST_P(FriendsApp, TheListGroupsSearchesAndShowsMoreOfALongGroup) {
    w.join();
    w.service.list = household();
    ASSERT_TRUE(openFriends());
    EXPECT_EQ(screen.text("friendsCount"), "15 friends");
    ASSERT_TRUE(screen.find("group-requests"));
    QQuickItem* rob = screen.find("friendRow-rob");
    ASSERT_TRUE(rob);
    EXPECT_EQ(screen.text("friendName", rob), "Rob <b>Bold</b>") << "a friend's name is never markup";
    EXPECT_TRUE(screen.find("confirmFriend", rob));
    QQuickItem* friendsGroup = screen.find("group-friends");
    ASSERT_TRUE(friendsGroup);
    // Joanna takes the first of the twelve rows and f0 to f10 the other eleven, so f11 is the
    // first one left out.
    EXPECT_TRUE(screen.find("friendRow-f10", friendsGroup));
    EXPECT_FALSE(screen.find("friendRow-f11", friendsGroup)) << "twelve rows at first";
    ASSERT_TRUE(screen.press("showMore", friendsGroup));
    EXPECT_TRUE(screen.find("friendRow-f13", friendsGroup));
    screen.keep("friends-list-" + look());

    ASSERT_TRUE(screen.press("peekIn", screen.find("friendRow-joanna")));
    EXPECT_TRUE(screen.find("friendPeek", screen.find("friendRow-joanna")));
    EXPECT_TRUE(screen.find("friendRow-f13", friendsGroup)) << "what Show more opened stays open";
    screen.keep("friends-peek-" + look());

    // The search goes over the pending friends too: Rob does not match, and his group goes with
    // him.
    type("searchInput", "ANN");
    EXPECT_TRUE(screen.find("friendRow-joanna"));
    EXPECT_FALSE(screen.find("friendRow-f1"));
    EXPECT_FALSE(screen.find("group-requests"));
    type("searchInput", "zz");
    EXPECT_TRUE(screen.find("noMatches"));
}

TEST_P(FriendsApp, TheMenuComparesTheSecurityCodeAndRemovesAtOnce) {
    w.join();
    w.service.list = household();
    w.service.codes = {{"joanna", "31415 92653 58979 32384"}};
    ASSERT_TRUE(openFriends());
    QQuickItem* joanna = screen.find("friendRow-joanna");
    ASSERT_TRUE(screen.press("friendMore", joanna));
    screen.settle();
    EXPECT_TRUE(screen.find("menu-notes"));
    EXPECT_TRUE(screen.find("menu-delivery"));
    screen.keep("friends-menu-" + look());
    ASSERT_TRUE(screen.click("menu-security"));
    screen.settle();
    ASSERT_TRUE(screen.find("securitySheet"));
    EXPECT_EQ(screen.text("securityCode"), "31415 92653 58979 32384");
    EXPECT_FALSE(screen.find("noSecurityCode"));
    screen.keep("friends-security-" + look());
    ASSERT_TRUE(screen.click("securityDone"));
    screen.settle();
    EXPECT_FALSE(screen.find("securitySheet"));

    ASSERT_TRUE(screen.press("friendMore", screen.find("friendRow-rob")));
    ASSERT_TRUE(screen.click("menu-report"));
    screen.settle();
    ASSERT_TRUE(screen.find("reportSheet")) << "Report… opens the sheet for that friend";
    screen.keep("friends-report-" + look());
    screen.key(Qt::Key_Escape);
    EXPECT_FALSE(screen.find("reportSheet"));
    // Escape must also clear the page's own record of the open report, not just take the sheet off
    // the screen.
    EXPECT_FALSE(w.screen.page().contains("report"));

    ASSERT_TRUE(screen.press("friendMore", screen.find("friendRow-wen")));
    screen.settle();
    EXPECT_FALSE(screen.find("menu-notes")) << "a request of our own: remove, block and report only";
    ASSERT_TRUE(screen.click("menu-remove"));
    settleRuns();
    EXPECT_EQ(w.service.calls.back(), "remove:wen") << "no question first";
    // The outcome is shown in Wen's own row, which is therefore still there after the removal.
    EXPECT_TRUE(screen.find("friendOutcome", screen.find("friendRow-wen")));
}

TEST_P(FriendsApp, LeavingAsksFirstAndGivesTheJoinSectionBack) {
    w.join();
    w.service.list = household();
    ASSERT_TRUE(openFriends());
    ASSERT_TRUE(screen.press("leaveFriends"));
    screen.settle();
    ASSERT_TRUE(screen.find("leaveConfirm"));
    screen.keep("friends-leave-" + look());
    // Cancel is tried before the real leaving, while the count of "leave" calls must still be
    // zero.
    ASSERT_TRUE(screen.click("leaveCancel"));
    screen.settle();
    EXPECT_FALSE(screen.find("leaveConfirm"));
    EXPECT_EQ(std::ranges::count(w.service.calls, "leave"), 0) << "cancelled: nothing sent";

    // Holds the deletion open so that leavingRow can be seen; it has to be gone again after
    // release().
    w.service.hold = true;
    ASSERT_TRUE(screen.press("leaveFriends"));
    ASSERT_TRUE(screen.click("leaveAndDelete"));
    screen.settle();
    EXPECT_TRUE(screen.find("leavingRow"));
    EXPECT_FALSE(enabled("leaveFriends"));
    w.service.release();
    screen.settle();
    EXPECT_TRUE(screen.find("joinSection"));
    EXPECT_FALSE(screen.find("leavingRow"));
    EXPECT_TRUE(screen.find("notJoined"));
    EXPECT_EQ(screen.find("leaveMessage")->property("text").toString(), "Your Friends data was deleted.");
}

TEST_P(FriendsApp, OfflineTheCardTopsTheListAndInvitingWaits) {
    // Joined and offline together: the page keeps the list it has, while inviting and answering an
    // invitation wait for the network.
    w.join();
    w.online = false;
    w.service.waiting = app::PendingInvite{.code = "CODE"};
    w.service.status = "Couldn't reach Friends.";
    w.service.list = {acceptedFriend("ann", "Ann")};
    ASSERT_TRUE(openFriends());
    EXPECT_TRUE(screen.find("friendsOffline"));
    EXPECT_FALSE(screen.find("inviteCard")) << "the invitation waits until online";
    EXPECT_TRUE(screen.find("friendRow-ann")) << "the last sync's list stays";
    EXPECT_FALSE(enabled("inviteFriend"));
    EXPECT_TRUE(screen.find("friendsStatus"));
    screen.keep("friends-offline-" + look());
}

// Runs the tests above once for each look; look() puts the same name into the kept pictures, so
// each look has its own.
INSTANTIATE_TEST_SUITE_P(Looks, FriendsApp, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
