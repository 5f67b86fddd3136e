#include "ui/kit/LocaleClock.hpp"

#include "ui/fixtures/BerlinDays.hpp"
#include "ui/home/cards/HomeClock.hpp"
#include "ui/planner/PlannerTexts.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

TEST(LocaleClock, OneShortTimeToTheMinuteAndTheFirstDayOfTheWeekFromTheLocale) {
    struct Case {
        QLocale locale;
        QString time;
        int firstWeekday; // 1 Sunday ... 7 Saturday
    };
    const Case cases[] = {
        {QLocale::c(), QStringLiteral("16:46"), 2}, // its short form carries seconds
        {QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("16:46"), 2},
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("4:46 PM"), 1},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("16:46"), 2},
    };
    for (const Case& c : cases) {
        const LocaleClock clock{c.locale};
        EXPECT_EQ(clock.time(QTime(16, 46, 32)), c.time) << c.locale.name().toStdString();
        EXPECT_EQ(clock.firstWeekday(), c.firstWeekday) << c.locale.name().toStdString();
    }
    EXPECT_EQ(LocaleClock{QLocale(QLocale::Arabic, QLocale::Egypt)}.firstWeekday(), 7)
        << "a week from Saturday";
}

TEST(LocaleClock, AMomentIsReadOnTheWallClockOfItsZone) {
    const LocaleClock clock{QLocale::c()};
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
