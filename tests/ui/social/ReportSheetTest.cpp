/*
 * Drives the report sheet in a QML harness and checks what the person reads against what the
 * friends service and the nearby reporting were asked to do. A ReportSheets puts one sheet on
 * screen, presses go to items by object name, and the tests hand in the friends service's answers
 * with answerReport and answerBlock. For a friend the report goes first and the block waits for
 * its success; the look and nearby sheets get their answer without the test handing one in.
 * Outcomes are read after the test has advanced its clock and settled the screen.
 */
#include "core/text/Graphemes.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/fixtures/SocialOnScreen.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using app::FriendsOutcome;
using test::SocialOnScreen;

const FriendsOutcome reportSent{FriendsOutcome::Kind::success, "Report sent", "Thank you. We'll take a look."};
const FriendsOutcome offline{FriendsOutcome::Kind::failure, "Not reported",
                             "You're in Offline mode. Switch to Online in Settings › Privacy."};

// A report sheet shown by the harness, over a friends service that lists Sam.
struct ReportSheets {
    // A constructor can't hold an ASSERT, so a screen that fails to show ends it early and the
    // sheet is not chosen. The settle after "which" gives the loader time to hold the chosen sheet
    // before a test asks for it.
    explicit ReportSheets(const char* which = "friend", render::AppearanceChoice look = render::AppearanceChoice::light,
                          bool rightToLeft = false)
        : s(QStringLiteral("ReportHarness"), look, rightToLeft) {
        // The markup in the name is deliberate: the title must show "<i>&</i>" letter for letter,
        // which text taken as rich text would not. Sam is listed before the screen shows.
        s.friends->friends = {{.id = "sam", .displayName = "Sam <i>&</i> co", .status = friends::Friend::Status::accepted}};
        if (!s.show()) return;
        s.harness->setProperty("which", QString::fromLatin1(which));
        s.settle();
    }
    SocialOnScreen s;

    // The item the loader holds at the moment of the call, so ask again after a change of "which".
    // The loader itself must already be on screen, since its pointer is used directly.
    QQuickItem* sheet() const { return s.find(QStringLiteral("sheetLoader"))->property("item").value<QQuickItem*>(); }
    QString label() const { return s.text(QStringLiteral("actionText"), s.find(QStringLiteral("reportButton"))); }
    // Gives an empty string when no outcome is on screen, so a comparison fails with a readable
    // message instead of following a null pointer.
    QString outcomeTitle() const {
        QQuickItem* outcome = s.find(QStringLiteral("reportOutcome"));
        return outcome ? outcome->property("outcome").toMap()["title"].toString() : QString();
    }
    QString outcomeDetail() const {
        QQuickItem* outcome = s.find(QStringLiteral("reportOutcome"));
        return outcome ? outcome->property("outcome").toMap()["detail"].toString() : QString();
    }
    bool press(const char* name) { return s.click(QString::fromLatin1(name)); }
    bool shows(const char* name) const { return s.find(QString::fromLatin1(name)) != nullptr; }
    void settle() { s.settle(); }
};

TEST(ReportSheet, ReportsWithTheFirstReasonThenBlocksAndHoldsTheSuccessForFourSeconds) {
    ReportSheets r;
    ASSERT_TRUE(r.sheet());
    EXPECT_EQ(r.s.text(QStringLiteral("reportTitle")), "Report Sam <i>&</i> co");
    EXPECT_FALSE(r.shows("reportHint"));
    EXPECT_FALSE(r.shows("reportOutcome"));
    EXPECT_DOUBLE_EQ(r.sheet()->width(), 360);

    ASSERT_TRUE(r.press("reportButton"));
    // No reason was pressed, so this is the preselected one. The service records a report as the
    // friend's id, a colon and the reason.
    EXPECT_EQ(r.s.friends->reports, std::vector<std::string>{"sam: Offensive name"});
    EXPECT_EQ(r.label(), "Reporting…");
    EXPECT_FALSE(r.s.find(QStringLiteral("reportButton"))->isEnabled());
    // The result is ignored because the button is disabled; the count below shows whether a second
    // report slipped out.
    r.press("reportButton");
    EXPECT_EQ(r.s.friends->reports.size(), 1U) << "one report at a time";

    ASSERT_TRUE(r.s.friends->answerReport(reportSent));
    EXPECT_EQ(r.s.friends->blocks, std::vector<std::string>{"sam"}) << "blocked once the report went through";
    // The block fails on purpose: the sheet must go on telling of the report's success.
    ASSERT_TRUE(r.s.friends->answerBlock({FriendsOutcome::Kind::failure, "Not blocked", "The service is busy."}));
    r.s.time.advance(0.5);
    r.settle();
    EXPECT_EQ(r.outcomeTitle(), "Report sent");
    EXPECT_EQ(r.outcomeDetail(), "Thank you. We'll take a look.") << "nothing of the block is told";
    EXPECT_TRUE(r.shows("reportDone"));
    EXPECT_FALSE(r.shows("reportCancel"));
    EXPECT_FALSE(r.shows("reportButton"));

    // With the 0.5 s above this is 4.5 s after the answer, past the four-second hold, so the sheet
    // is back to its first state.
    r.s.time.advance(4);
    r.settle();
    EXPECT_FALSE(r.shows("reportDone"));
    EXPECT_TRUE(r.shows("reportCancel"));
    EXPECT_EQ(r.label(), "Report and block");
    EXPECT_FALSE(r.shows("reportOutcome"));
    ASSERT_TRUE(r.press("reportCancel"));
    EXPECT_EQ(r.s.harness->property("dismissals").toInt(), 1);
}

TEST(ReportSheet, AReportThatDidNotGoThroughLeavesTheFriendUnblockedAndCanBeSentAgain) {
    for (const FriendsOutcome& answer :
         {offline, FriendsOutcome{FriendsOutcome::Kind::unsure, "Not sure it went through",
                                  "The connection dropped before Friends answered. Check again in a moment."}}) {
        ReportSheets r;
        ASSERT_TRUE(r.sheet());
        // This choice sends "Spam", not the preselected "Offensive name", so the second report
        // below shows that a failed attempt keeps the chosen reason.
        ASSERT_TRUE(r.press("reason-2"));
        ASSERT_TRUE(r.press("reportButton"));
        ASSERT_TRUE(r.s.friends->answerReport(answer));
        r.s.time.advance(1);
        r.settle();
        EXPECT_TRUE(r.s.friends->blocks.empty()) << answer.title;
        EXPECT_EQ(r.outcomeTitle().toStdString(), answer.title);
        EXPECT_EQ(r.outcomeDetail().toStdString(), *answer.detail);
        EXPECT_EQ(r.label(), answer.kind == FriendsOutcome::Kind::unsure ? "Not sure" : "Not reported");
        EXPECT_TRUE(r.shows("reportCancel"));
        EXPECT_FALSE(r.shows("reportDone"));
        r.s.time.advance(30);
        ASSERT_TRUE(r.press("reportButton"));
        // The outer parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ(r.s.friends->reports, (std::vector<std::string>{"sam: Spam", "sam: Spam"})) << "sent again, the same reason";
    }
}

TEST(ReportSheet, ClosingWhileItReportsStillBlocksOnceTheReportWentThrough) {
    ReportSheets r;
    ASSERT_TRUE(r.press("reportButton"));
    ASSERT_TRUE(r.press("reportCancel"));
    EXPECT_EQ(r.s.harness->property("dismissals").toInt(), 1);
    // The sheet was dismissed before this answer, so the block has to follow from the report's run
    // and not from the sheet being open.
    ASSERT_TRUE(r.s.friends->answerReport(reportSent));
    EXPECT_EQ(r.s.friends->blocks, std::vector<std::string>{"sam"});
    EXPECT_TRUE(r.s.friends->answerBlock({FriendsOutcome::Kind::success, "Blocked Sam"}));
    r.s.time.advance(5);
}

TEST(ReportSheet, AReasonIsCutToTwoHundredCharactersAndAFriendNoLongerListedIsNotReported) {
    ReportSheets r;
    QString longReason;
    // Each round adds one visible character made of two code points, "e" and a combining accent: 1
    // + 2 = 3 bytes in UTF-8.
    for (int i = 0; i < 250; ++i) longReason += QStringLiteral("e\u0301");
    auto* runner = r.s.reports.runner();
    r.s.reports.reportFriend(runner, QStringLiteral("sam"), longReason);
    ASSERT_EQ(r.s.friends->reports.size(), 1U);
    const std::string sent = r.s.friends->reports[0].substr(std::string("sam: ").size());
    EXPECT_EQ(core::graphemeCount(sent), 200);
    // 250 characters go in and 200 come out, 600 bytes. A cut at 200 UTF-16 units would leave 100
    // letters.
    EXPECT_EQ(sent.size(), 200U * 3) << "no accent is cut from its letter";

    auto* other = r.s.reports.runner();
    // "kim" is not among the listed friends, so the run ends as a failure and the service's list
    // still holds the one report.
    r.s.reports.reportFriend(other, QStringLiteral("kim"), QStringLiteral("Spam"));
    r.s.time.advance(1);
    EXPECT_EQ(r.s.friends->reports.size(), 1U);
    EXPECT_EQ(other->outcome().toMap()["kind"], "failure");
    EXPECT_EQ(other->outcome().toMap()["title"], "Not reported");
    // Whoever asks for a runner owns it, so the test deletes both.
    delete runner;
    delete other;
}

TEST(NearbyReportSheets, BlockFirstSoAnyAnswerEndsTheSheetAndStays) {
    for (const char* which : {"look", "nearby"}) {
        ReportSheets r(which);
        ASSERT_TRUE(r.sheet());
        EXPECT_DOUBLE_EQ(r.sheet()->width(), 380);
        EXPECT_TRUE(r.shows("reportHint"));
        EXPECT_EQ(r.s.text(QStringLiteral("reportTitle")),
                  std::string(which) == "look" ? "Report Someone with a Dog" : "Report Rin's laptop");
        ASSERT_TRUE(r.press("reason-1"));
        ASSERT_TRUE(r.press("reportButton"));
        r.s.time.advance(1);
        r.settle();
        // A nearby report is recorded as name, colon and reason. The look has no name to give,
        // hence the leading colon.
        EXPECT_EQ(r.s.nearbyReports,
                  std::vector<std::string>{std::string(which) == "look" ? ": Harassment" : "Rin's laptop: Harassment"});
        EXPECT_EQ(r.outcomeTitle(), "Blocked");
        EXPECT_EQ(r.outcomeDetail(), "The report goes to us once you're online in Settings › Privacy.");
        EXPECT_TRUE(r.shows("reportDone")) << which;
        EXPECT_FALSE(r.shows("reportButton"));
        // A minute is far beyond the four seconds a success is held, so an answer on a timer would
        // be gone by now.
        r.s.time.advance(60);
        r.settle();
        EXPECT_TRUE(r.shows("reportDone")) << "an unsure answer stays";
        ASSERT_TRUE(r.press("reportDone"));
        EXPECT_EQ(r.s.harness->property("dismissals").toInt(), 1);
    }
}

// Each sheet in each look, answered, for looking at.
struct ReportSheetLooks : ::testing::TestWithParam<test::ScreenLook> {};

TEST_P(ReportSheetLooks, EachSheetAnswered) {
    for (const char* which : {"friend", "look", "nearby"}) {
        ReportSheets r(which, GetParam().appearance, GetParam().rightToLeft);
        ASSERT_TRUE(r.sheet());
        r.s.keep("report-" + std::string(which) + "-" + GetParam().name);
        ASSERT_TRUE(r.press("reportButton"));
        // The friend sheet waits for an answer from the test; the other two need only the second
        // that follows.
        if (std::string(which) == "friend") { ASSERT_TRUE(r.s.friends->answerReport(offline)); }
        r.s.time.advance(1);
        r.s.keep("report-" + std::string(which) + "-answered-" + GetParam().name);
    }
}

// The look's name becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Looks, ReportSheetLooks, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
