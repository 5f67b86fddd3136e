#include "ui/kit/LocaleClock.hpp"

#include "core/fixtures/HeldClockStyle.hpp"

#include "ui/fixtures/BerlinDays.hpp"
#include "ui/home/cards/HomeClock.hpp"
#include "ui/planner/PlannerTexts.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

TEST(LocaleClock, OneTimeToTheMinuteAndTheFirstDayOfTheWeekFromTheStyle) {
    struct Case {
        core::ClockStyle style;
        QString time;
        int firstWeekday; // 1 Sunday ... 7 Saturday
    };
    const Case cases[] = {
        {{.locale = "en-GB"}, QStringLiteral("16:46"), 2},
        {{.locale = "en-US"}, QStringLiteral("4:46\u202fPM"), 1},
        {{.locale = "en-US", .hours = core::HourCycle::twentyFour}, QStringLiteral("16:46"), 1},
        {{.locale = "de-DE"}, QStringLiteral("16:46"), 2},
        {{.locale = "de-DE", .hours = core::HourCycle::twelve}, QStringLiteral("4:46\u202fPM"), 2},
    };
    for (const Case& c : cases) {
        const LocaleClock clock{c.style};
        EXPECT_EQ(clock.time(QTime(16, 46, 32)), c.time) << c.style.locale;
        EXPECT_EQ(clock.firstWeekday(), c.firstWeekday) << c.style.locale;
    }
    EXPECT_EQ(LocaleClock{{.locale = "ar-EG"}}.firstWeekday(), 7) << "a week from Saturday";
}

TEST(LocaleClock, AMomentIsReadOnTheWallClockOfItsZone) {
    const LocaleClock clock{{.locale = "en-GB"}};
    const core::Date moment = test::inBerlin(2026, 12, 31, 16, 46);
    EXPECT_EQ(clock.time(moment, LocaleClock::zoneOf(test::berlin())), QStringLiteral("16:46"));
    EXPECT_EQ(clock.time(moment, QTimeZone("Asia/Tokyo")), QStringLiteral("00:46"));
    EXPECT_EQ(clock.time(core::Date::fromSeconds(1e300), QTimeZone::utc()).size(), 5)
        << "a far date still reads as a time";
}

// The panel, the cards and the episodes (the home clock) and the planner write the same time.
TEST(LocaleClock, TheViewsWriteTheTimeAlike) {
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    const core::test::HeldClockStyle british({.locale = "en-GB"});
    const core::Date moment = test::inBerlin(2026, 12, 31, 16, 46, 32);
    const QDateTime local = QDateTime::fromSecsSinceEpoch(qint64(moment.secondsSince1970)).toLocalTime();
    const QString expected = local.time().toString(QStringLiteral("HH:mm"));
    EXPECT_EQ(QString::fromStdString(HomeClock::local().time(moment)), expected);
    EXPECT_EQ(QString::fromStdString(HomeClock::local().weekdayTime(moment)),
              local.toString(QStringLiteral("ddd HH:mm")));
    EXPECT_EQ(PlannerTexts::of(test::berlin()).shortTime(moment), QStringLiteral("16:46"));
    QLocale::setDefault(before);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
