/*
 * Checks the panel's desk page: the inbox of kept deliveries, the notice of a send that failed,
 * the receive modes and the report sheet; then the report without a screen and the wording of a
 * card's date. The shared world holds the fake services and the desk model, with the clock set to
 * a Wednesday afternoon. A press on the page goes through the model to the fakes, which write
 * calls down as text such as "mute:h-Sam1" for the test to read. After a change to the inbox,
 * changed() brings the page up to date, and a report stays on its way until reportDone is called.
 */
#include "app/services/household/Deliveries.hpp"
#include "app/services/household/Friends.hpp"
#include "app/settings/AppSettings.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/fixtures/HeldClockStyle.hpp"
#include "friends/records/Friend.hpp"
#include "ui/deliveries/DeskAppViews.hpp"
#include "ui/deliveries/InboxWhen.hpp"
#include "ui/fixtures/BerlinDays.hpp"
#include "ui/fixtures/KeptDeliveries.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/kit/Utf8.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using deliveries::DeliveryInbox;
using Mode = app::DeliveryReceiveMode;

// A Wednesday afternoon in Berlin.
const core::Date wednesday = test::inBerlin(2027, 1, 13, 15, 30);
// What Pip says in the shipped "hello-wave", beat by beat.
const QString helloWords = QStringLiteral("hi Sam! I came all this way. \u00B7 okay, that's all. bye!");

// The world is a base class, so it is built before the panel and destroyed after it; the views
// registered with the panel's router can count on its model and fakes for their whole life.
struct DeskApp : ::testing::TestWithParam<test::ScreenLook>, test::DeskAppWorld {
    test::PanelOnScreen panel{GetParam().appearance, GetParam().rightToLeft};

    DeskApp() : DeskAppWorld(wednesday) {
        DeskAppViews::registerWith(panel.router, desk, inboxPetsOf(services.deliveries, content));
    }
    std::string look() const { return GetParam().name; }

    // False covers both a panel that didn't open and a page that isn't drawn. Tests fill the inbox
    // and the settings before this call; later changes to the inbox are followed by changed().
    bool openDesk() {
        if (!panel.open()) return false;
        panel.router.openApp(PanelApp::desk);
        panel.settle();
        return panel.find("deskApp") != nullptr;
    }
    // What the model changed shows, as the views' watch tells the page.
    void changed() {
        desk.refresh();
        panel.settle();
    }
    // Looks the card up afresh by the delivery's id and gives null when it isn't drawn, so it also
    // serves to check that a card is gone.
    QQuickItem* card(const DeliveryInbox::Item& item) { return panel.find("inboxCard-" + qUtf8(item.id.text())); }
    std::size_t cardsShown() {
        return std::ranges::count_if(deliveries.inbox.items, [&](const auto& item) { return card(item) != nullptr; });
    }
    // An item that isn't found counts as not enabled, so a true answer means it is both there and
    // enabled.
    bool enabled(const QString& name, QQuickItem* under = nullptr) {
        QQuickItem* item = panel.find(name, under);
        return item && item->isEnabled();
    }
};

TEST_P(DeskApp, NineKeptShowTheEightNewestAndOneMoreOnAPress) {
    // The inbox keeps the order of arrival: front() is the oldest, back() the newest. Nine kept
    // less the eight shown leave the 1 on the button.
    for (std::uint8_t n = 1; n <= 9; ++n)
        keep(n);
    ASSERT_TRUE(openDesk());
    EXPECT_EQ(cardsShown(), 8u);
    EXPECT_FALSE(card(deliveries.inbox.items.front())) << "the oldest waits behind the button";
    EXPECT_EQ(panel.text("showMore"), "Show more (1)");
    EXPECT_TRUE(panel.find("inboxHeading"));
    QQuickItem* newest = card(deliveries.inbox.items.back());
    ASSERT_TRUE(newest);
    EXPECT_EQ(panel.text("inboxTitle", newest), "Sam's Pip");
    EXPECT_EQ(panel.text("inboxWords", newest), helloWords);
    EXPECT_TRUE(panel.find("inboxAvatar", newest));
    panel.keep("desk-inbox-" + look());

    ASSERT_TRUE(panel.press("showMore"));
    panel.settle();
    EXPECT_EQ(cardsShown(), 9u);
    EXPECT_FALSE(panel.find("showMore"));
}

TEST_P(DeskApp, AnEmptyInboxShowsNothingButTheDeskAndTheModes) {
    ASSERT_TRUE(openDesk());
    EXPECT_FALSE(panel.find("inboxHeading"));
    EXPECT_FALSE(panel.find("showMore"));
    EXPECT_FALSE(panel.find("inboxMessage"));
    ASSERT_TRUE(panel.press("openDesk"));
    EXPECT_EQ(desksOpened, 1);
    panel.keep("desk-empty-" + look());
}

TEST_P(DeskApp, EachActionOfACardReachesTheDeliveries) {
    // Copies, not references: they outlast their removal from the inbox, so their ids can still be
    // looked up once a delivery is deleted.
    const auto first = keep(1);
    const auto second = keep(2);
    ASSERT_TRUE(openDesk());
    const std::string id = second.id.text();

    // A text is the reason a play was refused and goes to the banner; without one the play went,
    // and the banner is cleared.
    deliveries.playAnswer = "Another delivery is playing.";
    ASSERT_TRUE(panel.press("inboxPlay", card(second)));
    panel.settle();
    EXPECT_EQ(deliveries.calls.back(), "play:" + id + ":asked");
    QQuickItem* banner = panel.find("inboxMessage");
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->property("outcome").toMap().value("title").toString(), "Another delivery is playing.");
    // A play that went clears the line.
    deliveries.playAnswer.reset();
    ASSERT_TRUE(panel.press("inboxPlay", card(second)));
    panel.settle();
    EXPECT_FALSE(panel.find("inboxMessage"));

    // Muting goes by sender, here h-Sam1, and both deliveries are Sam's, so one press changes both
    // rows and the other row can undo it.
    ASSERT_TRUE(panel.press("inboxMute", card(second)));
    changed();
    EXPECT_EQ(deliveries.calls.back(), "mute:h-Sam1");
    for (const auto& item : {first, second})
        EXPECT_EQ(panel.text("inboxMute", card(item)), "Unmute") << "every row of a muted sender";
    ASSERT_TRUE(panel.press("inboxMute", card(first)));
    changed();
    EXPECT_EQ(deliveries.calls.back(), "unmute:h-Sam1");
    EXPECT_EQ(panel.text("inboxMute", card(first)), "Mute");

    ASSERT_TRUE(panel.press("inboxDelete", card(second)));
    changed();
    EXPECT_EQ(deliveries.calls.back(), "delete:" + id);
    EXPECT_FALSE(card(second)) << "deleting asks nothing";
    EXPECT_TRUE(card(first));
}

TEST_P(DeskApp, ADeliveryPastItsTimeStaysAsTextAndNothingPlaysBesideAGuest) {
    keep(1);
    const auto fresh = keep(2);
    // Taken after both keep() calls, because adding to the inbox may move its entries. The limit
    // itself is already too late: a playableUntil equal to now counts as expired.
    auto& old = deliveries.inbox.items.front();
    old.playableUntil = now;
    old.played = true;
    ASSERT_TRUE(openDesk());
    EXPECT_FALSE(enabled("inboxPlay", card(old)));
    EXPECT_TRUE(panel.find("inboxExpired", card(old)));
    EXPECT_EQ(panel.text("inboxWords", card(old)), helloWords);
    EXPECT_TRUE(enabled("inboxPlay", card(fresh)));
    EXPECT_FALSE(panel.find("inboxExpired", card(fresh)));
    panel.keep("desk-expired-" + look());

    // A delivery already playing turns off Play on a card that is still in time; Mute and Report
    // stay usable.
    deliveries.playing = true;
    changed();
    EXPECT_FALSE(enabled("inboxPlay", card(fresh)));
    EXPECT_TRUE(enabled("inboxMute", card(fresh)));
    EXPECT_TRUE(enabled("inboxReport", card(fresh)));
}

// A send kept before Kobble last ended that failed for good once it went again shows above the
// inbox, not sent and why; its Send again opens the desk and leaves it kept, its Delete forgets it.
TEST_P(DeskApp, AKeptSendRefusedAfterARestartIsShownNotSentUntilSentAgainOrDeleted) {
    deliveries.unsent = app::UnsentDelivery{
        .friendID = "h-Ada2",
        .friendName = "Ada",
        .answer = {.sent = false, .title = "Not sent", .detail = "They aren't taking special deliveries right now."}};
    keep(1);
    ASSERT_TRUE(openDesk());
    QQuickItem* notice = panel.find("unsentNotice");
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->property("text").toString(), "Not sent to Ada. They aren't taking special deliveries right now.");
    EXPECT_EQ(panel.text("noticeRetry", notice), "Send again");
    EXPECT_EQ(panel.text("noticeOther", notice), "Delete");
    panel.keep("desk-unsent-" + look());
    // Opening the desk leaves the kept send alone, so the notice is still there for the next press
    // on the same item.
    ASSERT_TRUE(panel.press("noticeRetry", notice));
    EXPECT_EQ(desksOpened, 1);
    EXPECT_TRUE(deliveries.unsent) << "kept until the desk sends it";
    ASSERT_TRUE(panel.press("noticeOther", notice));
    EXPECT_FALSE(deliveries.unsent);
    EXPECT_FALSE(panel.find("unsentNotice"));
}

// Deliveries sent while this household was offline all come in at its next sync: each card is dated
// when its delivery was sent, as the envelope says; one whose sender's clock ran a little ahead
// is dated when it came, never later.
TEST_P(DeskApp, ACardIsDatedWhenItsDeliveryWasSentNotWhenItArrived) {
    const auto sentAt = [&](core::Date at) {
        return test::helloEnvelope(content->deliveries, static_cast<std::int64_t>(at.secondsSince1970));
    };
    // The envelope is written before keep(2), which may move the entries and leave this reference
    // dangling.
    DeliveryInbox::Item& monday = keep(1);
    monday.envelope = sentAt(test::inBerlin(2027, 1, 11, 18, 0));
    DeliveryInbox::Item& ahead = keep(2);
    // 100 seconds after now, so later than the delivery came in; the card falls back to the
    // received time.
    ahead.envelope = sentAt(now.adding(100));
    const std::vector<DeliveryInbox::Item> kept = deliveries.inbox.items;
    ASSERT_TRUE(openDesk());
    // 11 January 2027 is two days before the Wednesday held as now, and day 1 is Monday in
    // QLocale.
    EXPECT_EQ(panel.text("inboxWhen", card(kept[0])), QLocale().standaloneDayName(1, QLocale::LongFormat));
    EXPECT_EQ(panel.text("inboxWhen", card(kept[1])), inboxWhen(kept[1].received, now, test::berlin()));
}

TEST_P(DeskApp, TheReceiveModesKeepTheirOrderAndTheStoredOneIsChosen) {
    settings.deliveryMode = Mode::panel;
    ASSERT_TRUE(openDesk());
    const std::vector<std::pair<QString, QString>> modes{{"play", "Play them"},
                                                         {"ask", "Ask first, every time"},
                                                         {"panel", "Only show them in the panel"},
                                                         {"off", "Off"}};
    // Starts above the top edge, so the first option passes even at 0, and each one after must sit
    // lower than the one before.
    double above = -1;
    for (const auto& [id, label] : modes) {
        QQuickItem* option = panel.find("mode-" + id);
        ASSERT_TRUE(option) << id.toStdString();
        EXPECT_EQ(option->property("label").toString(), label);
        EXPECT_EQ(option->property("chosen").toBool(), id == "panel") << id.toStdString();
        const double y = option->mapToScene({0, 0}).y();
        EXPECT_GT(y, above) << id.toStdString();
        above = y;
    }
    panel.keep("desk-modes-" + look());
    // The page shows the new choice after settle() alone; these presses need no changed().
    for (const char* id : {"off", "play"}) {
        ASSERT_TRUE(panel.press(QStringLiteral("mode-") + QLatin1String(id)));
        panel.settle();
        EXPECT_EQ(deliveries.calls.back(), std::string("mode:") + id);
        EXPECT_TRUE(panel.find(QStringLiteral("mode-") + QLatin1String(id))->property("chosen").toBool());
    }
}

TEST_P(DeskApp, AFailedReportKeepsTheSheetAndAReportThatWentBlocksWhenAsked) {
    const auto item = keep(1);
    ASSERT_TRUE(openDesk());
    ASSERT_TRUE(panel.press("inboxReport", card(item)));
    panel.settle();
    QQuickItem* sheet = panel.find("deliveryReportSheet");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->property("reason").toString(), "mean");
    EXPECT_FALSE(sheet->property("block").toBool());
    EXPECT_EQ(panel.text("reportWords", sheet), "hi Sam! I came all this way.\nokay, that's all. bye!");
    ASSERT_TRUE(panel.press("reason-spam", sheet));
    ASSERT_TRUE(panel.press("reportBlock", sheet));
    panel.settle();
    EXPECT_EQ(sheet->property("reason").toString(), "spam");
    EXPECT_TRUE(sheet->property("block").toBool());

    // On its way: nothing can be changed and the sheet stays, Escape or not.
    ASSERT_TRUE(panel.press("reportSend", sheet));
    panel.settle();
    EXPECT_EQ(deliveries.calls.back(), "report:" + item.id.text() + ":spam");
    for (const char* control : {"reportSend", "reportCancel", "reportBlock", "reason-mean"})
        EXPECT_FALSE(enabled(control, sheet)) << control;
    panel.key(Qt::Key_Escape);
    panel.settle();
    ASSERT_TRUE(panel.find("deliveryReportSheet"));

    // A text means the report failed, nullopt that it went. After a failure the sheet can be used
    // again with reason and block as chosen, and the sender isn't blocked, since the block waits
    // for a report that went.
    deliveries.reportDone("Reporting needs Online mode (Settings \u203A Privacy).");
    panel.settle();
    ASSERT_TRUE(panel.find("reportProblem", sheet));
    EXPECT_EQ(sheet->property("reason").toString(), "spam") << "the choices stay";
    EXPECT_TRUE(sheet->property("block").toBool());
    EXPECT_TRUE(enabled("reportSend", sheet));
    EXPECT_TRUE(friends.blocked.empty()) << "no block without a report";
    panel.keep("desk-report-problem-" + look());

    ASSERT_TRUE(panel.press("reportSend", sheet));
    deliveries.reportDone(std::nullopt);
    changed();
    EXPECT_EQ(friends.blocked, std::vector<std::string>{"h-Sam1"});
    EXPECT_FALSE(panel.find("deliveryReportSheet"));
    EXPECT_FALSE(card(item));
    EXPECT_EQ(desk.page().value("message").toString(), "Reported. Thank you.");
    EXPECT_TRUE(panel.find("inboxMessage"));
    panel.keep("desk-reported-" + look());
}

INSTANTIATE_TEST_SUITE_P(Looks, DeskApp, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

// The report itself, off screen: what reaches the service and who is blocked.
struct DeskReport : ::testing::Test, test::DeskAppWorld {
    DeskReport() : DeskAppWorld(wednesday) {}

    // Keeps one delivery and opens its sheet, since report() works on the sheet that is open.
    QString opened() {
        const QString id = qUtf8(keep(1).id.text());
        desk.openReport(id);
        return id;
    }
};

TEST_F(DeskReport, AnUnknownReasonSendsNothingAndAReportCarriesNoNote) {
    opened();
    desk.report("hateful", false);
    EXPECT_TRUE(deliveries.calls.empty());

    // A value put there beforehand shows that the report itself wrote the empty note, and that the
    // empty string isn't just what the field started with.
    deliveries.reportedNote = "left over";
    desk.report("other", false);
    ASSERT_EQ(deliveries.calls.size(), 1u);
    EXPECT_EQ(deliveries.reportedNote, "");
}

TEST_F(DeskReport, ASenderWhoIsNoFriendAnyMoreIsNotBlocked) {
    opened();
    // Sam leaves the list after the sheet was opened, so the block is asked for but finds no
    // friend to act on; the report still counts as sent.
    friends.list.clear();
    desk.report("mean", true);
    deliveries.reportDone(std::nullopt);
    EXPECT_TRUE(friends.blocked.empty());
    EXPECT_FALSE(desk.page().contains("report"));
    EXPECT_EQ(desk.page().value("message").toString(), "Reported. Thank you.");
}

TEST_F(DeskReport, ASheetOnItsWayCannotBeClosedNorStartASecondReport) {
    opened();
    desk.report("mean", false);
    // reportDone is not called in this test, so the first report stays on its way; closing is
    // ignored and the second report adds no call.
    desk.closeReport();
    desk.report("spam", false);
    EXPECT_EQ(deliveries.calls.size(), 1u);
    EXPECT_TRUE(desk.page().value("report").toMap().value("sending").toBool());
}

TEST(InboxWhen, TodayShowsTheTimeYesterdayItsNameAndOlderTheWeekday) {
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    // Days go by the Berlin calendar and not by hours: 23:59 on the 12th is 15 hours and 31
    // minutes before now and already Yesterday, while 00:00 on the 13th is still today. The oldest
    // row is six days back.
    const std::vector<std::pair<core::Date, QString>> rows{
        {test::inBerlin(2027, 1, 13, 9, 5), "09:05"},
        {test::inBerlin(2027, 1, 13, 0, 0), "00:00"},
        {test::inBerlin(2027, 1, 12, 23, 59), "Yesterday"},
        {test::inBerlin(2027, 1, 9, 12, 0), "Saturday"},
        {test::inBerlin(2027, 1, 7, 12, 0), "Thursday"},
    };
    {
        // Held in a block of its own, so the British style is let go before the American one is
        // set.
        const core::test::HeldClockStyle style({.locale = "en-GB"});
        for (const auto& [received, expected] : rows)
            EXPECT_EQ(inboxWhen(received, wednesday, test::berlin(), british), expected) << received.secondsSince1970;
    }
    const core::test::HeldClockStyle american({.locale = "en-US"});
    // A narrow no-break space, U+202F, stands before AM, so an ordinary space would not match.
    EXPECT_EQ(inboxWhen(test::inBerlin(2027, 1, 13, 9, 5), wednesday, test::berlin(), QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("9:05\u202fAM"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
