#include "app/doors/Doors.hpp"
#include "app/fixtures/FakeDoors.hpp"
#include "app/fixtures/ModelFixture.hpp"
#include "app/services/household/Vacations.hpp"
#include "ui/fixtures/FakeFriendsApps.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/fixtures/SocialOnScreen.hpp"
#include "render/theme/Theme.hpp"
#include "ui/friends/ModelFriendsApps.hpp"
#include "ui/social/SocialViews.hpp"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <memory>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::SocialOnScreen;

// Shortens the seconds since the Unix epoch used for the days in these tests.
core::Date at(double seconds) { return core::Date::fromSeconds(seconds); }
const core::Date midMarch2026 = at(1773576000); // 2026-03-15 12:00 UTC

// The age question on the real model, on a day of the test's, over a friends service of its own.
struct AgeQuestion {
    explicit AgeQuestion(core::Date today = midMarch2026, render::AppearanceChoice look = render::AppearanceChoice::light,
                         bool rightToLeft = false)
        : f(today), s(QStringLiteral("AgeHarness"), look, rightToLeft) {
        f.store(1);
        // The model is given the screen's own friends service, so a test can set an identity or
        // answer a leave there and the model sees it.
        model = &f.make({.friends = s.friends});
        ageAround = std::make_unique<ModelFriendsApps>(*model, model->services(), vacations, s.router);
        ageGate = std::make_unique<social::AgeGateModel>(model->doors().online, *ageAround);
        // The sheet finds its model through the router, so this has to come before open() builds
        // the window.
        s.router.provide(QStringLiteral("ageGate"), ageGate.get());
    }
    // Members are destroyed from the last to the first: the screen, then ageGate, then the
    // ageAround it refers to, and last f, which gave out the model. Reordering them would leave
    // references to things already gone.
    app::test::ModelFixture f;
    app::AppModel* model = nullptr;
    app::Vacations vacations;
    std::unique_ptr<ModelFriendsApps> ageAround;
    // Made before the window and gone after it, which reads it.
    std::unique_ptr<social::AgeGateModel> ageGate;
    SocialOnScreen s;

    bool open() {
        // The first call builds the window. Later calls show the same sheet again, so a test can
        // check what it opens on after it was closed.
        if (!s.harness) return s.show();
        s.harness->setProperty("showing", true);
        s.settle();
        return true;
    }
    // Chooses from the sheet's menu `menu` the entry valued `value`, as its list tells a choice.
    bool choose(const char* menu, int value) {
        QQuickItem* picker = s.find(QString::fromLatin1(menu));
        // Raises the picker's own signal without opening its list. It returns false if the menu
        // isn't on screen or the signal can't be called.
        if (!picker || !QMetaObject::invokeMethod(picker, "chosen", Q_ARG(QVariant, value))) return false;
        s.settle();
        return true;
    }
    bool answer(int month, int year) {
        // Stops at the first step that fails. True means that the choices and the click went
        // through, not that the answer was accepted.
        return choose("birthMonth", month) && choose("birthYear", year) && s.click(QStringLiteral("ageContinue"));
    }
    // Counts how often the sheet let the user go on. Like shown(), it reads the window and so
    // needs open() first.
    int allowed() const { return s.harness->property("allowed").toInt(); }
    bool shown() const { return s.harness->property("showing").toBool(); }
    bool shows(const char* name) const { return s.find(QString::fromLatin1(name)) != nullptr; }
    const std::optional<app::AgeAnswer>& stored() const { return model->settings().ageAnswer; }
};

TEST(AgeGateSheet, ContinueWaitsForBothChoicesAndOffersTwelveMonthsAndAHundredAndElevenYears) {
    AgeQuestion q;
    ASSERT_TRUE(q.open());
    QQuickItem* continuing = q.s.find(QStringLiteral("ageContinue"));
    ASSERT_TRUE(continuing);
    EXPECT_FALSE(continuing->isEnabled());
    const QVariantList months = q.s.find(QStringLiteral("birthMonth"))->property("options").toList();
    const QVariantList years = q.s.find(QStringLiteral("birthYear"))->property("options").toList();
    // The label "Month" takes entry 0, so an entry's position is also its month's number.
    ASSERT_EQ(months.size(), 13);
    EXPECT_EQ(months[0].toMap()["label"], "Month");
    EXPECT_EQ(months[1].toMap()["label"], "January");
    EXPECT_EQ(months[12].toMap()["value"], 12);
    // The label "Year" and then 2026 down to 1916, which is 111 years. Entry i holds 2027 - i, so
    // entry 111 is 1916.
    ASSERT_EQ(years.size(), 112);
    EXPECT_EQ(years[0].toMap()["label"], "Year");
    EXPECT_EQ(years[1].toMap()["label"], "2026") << "written without digit grouping";
    EXPECT_EQ(years[111].toMap()["value"], 1916);

    // Goes through the opened list with the mouse, where choose() would skip it. The button is
    // looked up inside the month menu, as the year menu has one too.
    ASSERT_TRUE(q.s.click(QStringLiteral("menuButton"), Qt::LeftButton, q.s.find(QStringLiteral("birthMonth"))));
    ASSERT_TRUE(q.s.click(QStringLiteral("menuItem-5"))) << "May, from the month menu's list";
    q.s.key(Qt::Key_Return);
    EXPECT_FALSE(q.stored()) << "Return does nothing with a choice missing";
    EXPECT_FALSE(continuing->isEnabled());
    ASSERT_TRUE(q.choose("birthYear", 1990));
    EXPECT_TRUE(continuing->isEnabled());
    q.s.key(Qt::Key_Return);
    EXPECT_FALSE(q.shown());
    // The year completed the answer, so the same key that did nothing before now lets the user
    // through, exactly once.
    EXPECT_EQ(q.allowed(), 1);
    ASSERT_TRUE(q.stored());
    EXPECT_EQ(q.stored()->birthMonth, 5);
}

// Born in March 2013: still too young in the month of the 13th birthday, old enough from April.
TEST(AgeGateSheet, TheMonthOfTheThirteenthBirthdayStillCountsAsTooYoung) {
    // The sheet asks for no day, so the whole month has to pass. The middle two times lie an hour
    // apart, 23:30 UTC on 31 March and 00:30 on 1 April, on either side of the change.
    const struct {
        double seconds;
        const char* day;
        bool allowed;
    } days[] = {{1772325000, "2026-03-01", false}, {1774999800, "2026-03-31", false},
                {1775003400, "2026-04-01", true},  {1777550400, "2026-04-30", true}};
    for (const auto& day : days) {
        // A new household for every day, because a stored answer would make the sheet open on its
        // result and not on the question.
        AgeQuestion q(at(day.seconds));
        ASSERT_TRUE(q.open());
        ASSERT_TRUE(q.answer(3, 2013)) << day.day;
        EXPECT_EQ(q.allowed(), day.allowed ? 1 : 0) << day.day;
        EXPECT_EQ(q.shown(), !day.allowed) << day.day;
        if (!day.allowed) {
            EXPECT_TRUE(q.shows("ageRefusal")) << day.day;
            EXPECT_FALSE(q.shows("ageQuestion"));
        }
        EXPECT_TRUE(q.stored()) << "the answer stays stored either way";
    }
}

TEST(AgeGateSheet, AMonthStillToComeStoresNothingAndTheQuestionStaysAsItWas) {
    AgeQuestion q;
    ASSERT_TRUE(q.open());
    // The day is in March 2026, so July 2026 lies ahead. The entries can be chosen and the click
    // succeeds, but the answer is turned down.
    ASSERT_TRUE(q.answer(7, 2026));
    EXPECT_FALSE(q.stored());
    EXPECT_TRUE(q.shown());
    EXPECT_TRUE(q.shows("ageQuestion"));
    EXPECT_EQ(q.s.find(QStringLiteral("birthMonth"))->property("selection").toInt(), 7);
    EXPECT_EQ(q.s.find(QStringLiteral("birthYear"))->property("selection").toInt(), 2026);
    EXPECT_EQ(q.allowed(), 0);
}

TEST(AgeGateSheet, AfterATooYoungAnswerTheSheetOpensOnTheRefusalAndOnlyClosesWithoutTheAction) {
    AgeQuestion q;
    ASSERT_TRUE(q.open());
    // June 2015 makes the user 10 in March 2026.
    ASSERT_TRUE(q.answer(6, 2015));
    EXPECT_FALSE(q.shows("ageLeaveBlock")) << "the household never joined Friends";
    ASSERT_TRUE(q.s.click(QStringLiteral("ageOK")));
    EXPECT_FALSE(q.shown());
    const std::string refusal = "90 Friends and LAN Mode are for people aged 13 and over, so they aren't available right now.";
    EXPECT_EQ(q.s.world.announced, std::vector<std::string>{refusal}) << "told to a screen reader once shown";
    ASSERT_TRUE(q.open());
    EXPECT_TRUE(q.shows("ageRefusal")) << "opened again: the refusal at once";
    // The list still holds the first announcement, so a second copy shows that reopening the sheet
    // speaks the refusal again.
    EXPECT_EQ(q.s.world.announced, (std::vector<std::string>{refusal, refusal})) << "and told again";
    EXPECT_FALSE(q.shows("ageQuestion"));
    q.s.key(Qt::Key_Escape);
    EXPECT_FALSE(q.shown());
    EXPECT_EQ(q.allowed(), 0);

    // A second household, since the first has its refusal stored and would no longer get the
    // question.
    AgeQuestion cancelled;
    ASSERT_TRUE(cancelled.open());
    ASSERT_TRUE(cancelled.choose("birthMonth", 1));
    ASSERT_TRUE(cancelled.choose("birthYear", 1980));
    ASSERT_TRUE(cancelled.s.click(QStringLiteral("ageCancel")));
    EXPECT_FALSE(cancelled.shown());
    EXPECT_FALSE(cancelled.stored()) << "Cancel stores nothing";
    EXPECT_EQ(cancelled.allowed(), 0);
}

TEST(AgeGateSheet, AHouseholdThatJoinedBeforeTheQuestionCanLeaveFromTheRefusal) {
    AgeQuestion q;
    q.f.setSettings([](app::AppSettings& settings) { settings.friendsDisplayName = "Sam"; });
    ASSERT_TRUE(q.open());
    ASSERT_TRUE(q.answer(6, 2015));
    EXPECT_FALSE(q.shows("ageLeaveBlock")) << "a display name without a friends identity is no membership";

    q.s.friends->identity = true;
    // The identity was set on the friends service directly, so the model is made to look again
    // before the leave block is expected.
    q.ageGate->refresh();
    q.s.settle();
    ASSERT_TRUE(q.shows("ageLeaveBlock"));
    ASSERT_TRUE(q.s.click(QStringLiteral("ageLeave")));
    EXPECT_FALSE(q.s.find(QStringLiteral("ageLeave"))->isEnabled()) << "one leave at a time";
    // The result of this click is ignored because the button is disabled. What counts is that the
    // service was asked to leave just once.
    q.s.click(QStringLiteral("ageLeave"));
    EXPECT_EQ(q.s.friends->leaves, 1);
    // A text is the reason a leave failed, and it is shown as it stands. No text, as further down,
    // means that the leave went through.
    ASSERT_TRUE(q.s.friends->answerLeave("Friends needs Online mode (Settings › Privacy)."));
    q.s.settle();
    EXPECT_EQ(q.s.text(QStringLiteral("ageLeaveMessage")), "Friends needs Online mode (Settings › Privacy).");
    EXPECT_TRUE(q.shown()) << "a failed leave keeps the sheet open";

    // The button works again after a failure, so the user can try once more without reopening the
    // sheet.
    ASSERT_TRUE(q.s.click(QStringLiteral("ageLeave")));
    ASSERT_TRUE(q.s.friends->answerLeave(std::nullopt));
    q.s.settle();
    EXPECT_FALSE(q.shown()) << "a leave that went closes the sheet";
    EXPECT_EQ(q.allowed(), 0);
}

TEST(AgeGateSheet, ALeaveAnsweredAfterTheSheetsModelWentIsDropped) {
    app::AgeGate::Status age = app::AgeGate::Status::tooYoung;
    app::test::FakeDoors doors;
    doors.joined = true;
    test::FakeFriendsApps around{age};
    auto ageGate = std::make_unique<social::AgeGateModel>(doors.doors().online, around);
    int told = 0;
    QObject::connect(ageGate.get(), &social::AgeGateModel::left, [&told] { ++told; });
    ageGate->leave();
    ageGate.reset();
    ASSERT_EQ(around.leaves.size(), 1u);
    // Answers the leave as a success, after the model is gone. The callback has to notice that and
    // do nothing, as touching the model would use freed memory.
    around.leaves.front()(std::nullopt);
    EXPECT_EQ(told, 0);
}

// The question and the refusal with its leave block in each look, for looking at.
struct AgeGateLooks : ::testing::TestWithParam<test::ScreenLook> {};

TEST_P(AgeGateLooks, TheQuestionAndTheRefusal) {
    AgeQuestion q(midMarch2026, GetParam().appearance, GetParam().rightToLeft);
    q.f.setSettings([](app::AppSettings& settings) { settings.friendsDisplayName = "Sam"; });
    // The leave block needs the identity. The display name alone isn't enough, as the test above
    // shows.
    q.s.friends->identity = true;
    ASSERT_TRUE(q.open());
    ASSERT_TRUE(q.choose("birthMonth", 3));
    // Taken with the year still missing, so the picture shows the question half answered and
    // Continue disabled.
    q.s.keep("age-question-" + GetParam().name);
    ASSERT_TRUE(q.choose("birthYear", 2013));
    ASSERT_TRUE(q.s.click(QStringLiteral("ageContinue")));
    ASSERT_TRUE(q.s.click(QStringLiteral("ageLeave")));
    // Answered with an error on purpose: a leave that went through would close the sheet before
    // the second picture.
    ASSERT_TRUE(q.s.friends->answerLeave("The friends service didn't answer."));
    q.s.keep("age-refusal-" + GetParam().name);
}

// Down on the month's pill opens its list and moves along it: the row the keyboard stands on is
// ringed in the focus colour of the pills, plain to see on the list's fill, in each look.
TEST_P(AgeGateLooks, TheKeyboardsRowInAnOpenListIsRingedInTheFocusColour) {
    AgeQuestion q(midMarch2026, GetParam().appearance, GetParam().rightToLeft);
    ASSERT_TRUE(q.open());
    QQuickItem* months = q.s.find(QStringLiteral("birthMonth"));
    ASSERT_TRUE(months);
    months->forceActiveFocus();
    q.s.key(Qt::Key_Down);
    q.s.key(Qt::Key_Down);
    q.s.key(Qt::Key_Down);
    // The first key opens the list on entry 0, the "Month" label, and the next two move to 1 and
    // then 2, which is February.
    ASSERT_EQ(months->property("highlighted").toInt(), 2);
    const QImage shot = q.s.settle();
    QQuickItem* february = q.s.find(QStringLiteral("menuItem-2"));
    QQuickItem* april = q.s.find(QStringLiteral("menuItem-4"));
    ASSERT_TRUE(february && april);
    // Reads the colour one unit below the top edge of a row, halfway along it and so away from the
    // corners. The picture is in device pixels, hence the ratio: at 2 the point lies two pixels
    // down.
    const auto edge = [&](QQuickItem* row) {
        const QPointF at = row->mapToScene(QPointF(row->width() / 2, 1)) * shot.devicePixelRatio();
        return shot.pixelColor(at.toPoint());
    };
    const QColor ring = q.s.theme->resolve(render::Theme::primary).qColor();
    const QColor shown = edge(february);
    // Allows the three channels to be off by 24 in total, out of a possible 765, so slight
    // blending at the edge passes and another colour doesn't.
    EXPECT_LE(std::abs(shown.red() - ring.red()) + std::abs(shown.green() - ring.green()) + std::abs(shown.blue() - ring.blue()), 24)
        << shown.name().toStdString() << " where the ring is " << ring.name().toStdString();
    // April is in the same open list but two rows further on. Without this, a list filled with the
    // ring's colour would pass as well.
    EXPECT_NE(edge(april), shown) << "a row the keyboard is not on has no ring";
    q.s.keep("age-question-keyboard-" + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Looks, AgeGateLooks, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
