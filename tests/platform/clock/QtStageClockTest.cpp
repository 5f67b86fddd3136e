#include "platform/clock/QtStageClock.hpp"
#include "core/fixtures/Patience.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

// Timers need a Qt application: the desktop tests' one where there is a desktop, since a plain
// one made first would keep their windows from showing.
void ensureApplication() {
    if (auto* desktop = test::XDesktop::shared()) {
        desktop->startQt();
    } else {
        test::ensureCoreApplication();
    }
}

// A loop that changes its rate replaces its timer from within the timer's own tick.
TEST(QtStageClock, aFrameTimerMayBeReplacedFromItsOwnTick) {
    ensureApplication();
    QtStageClock clock;
    int slowTicks = 0, fastTicks = 0;
    std::unique_ptr<stage::FrameTimer> timer;
    timer = clock.repeating(0.005, [&] {
        ++slowTicks;
        timer = clock.repeating(0.002, [&] {
            ++fastTicks;
            if (fastTicks == 3) timer.reset(); // and one destroyed by its own tick
        });
    });
    ASSERT_TRUE(test::runUntil([&] { return !timer; }));
    // Gone, it ticks no more: a call a few of its ticks later finds the counts as they were.
    bool later = false;
    clock.after(0.01, [&] { later = true; });
    ASSERT_TRUE(test::runUntil([&] { return later; }));
    EXPECT_EQ(slowTicks, 1);
    EXPECT_EQ(fastTicks, 3);
}

// The wake-ups of the last timer go with it, even from within its own tick; the next timer made
// has wake-ups of its own that still come.
TEST(QtStageClock, aTimerMadeAfterTheLastOneEndedItselfStillTicks) {
    ensureApplication();
    QtStageClock clock;
    int first = 0, second = 0;
    std::unique_ptr<stage::FrameTimer> timer;
    timer = clock.repeating(0.002, [&] {
        ++first;
        timer.reset();
    });
    ASSERT_TRUE(test::runUntil([&] { return first == 1; }));
    timer = clock.repeating(0.002, [&] { ++second; });
    ASSERT_TRUE(test::runUntil([&] { return second >= 3; }));
    EXPECT_EQ(first, 1);
}

// How often this thread has slept and been woken so far.
long wakeUps() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

// Runs the event loop, sleeping between events, until `done` is called; false after ten seconds.
bool runUntilDone(const std::function<void(std::function<void()> done)>& start) {
    QEventLoop loop;
    bool finished = false;
    start([&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(kobble::test::patienceMs, &loop, &QEventLoop::quit);
    if (!finished) loop.exec();
    return finished;
}

// The frames wake the thread once a tick, and a rate that drops leaves no wake-ups of the former
// one behind: the kernel timer repeats at the rate of the fastest timer, and only that.
TEST(QtStageClock, aFrameTimerWakesOnceATickAtTheRateItRunsAt) {
    ensureApplication();
    QtStageClock clock;
    struct Case {
        const char* name;
        double fastFirst; // a timer this fast runs first and gives way from its own tick; 0: none
        double interval;
    };
    const Case cases[] = {
        {"steady frames", 0, 0.005},
        {"frames that slowed down", 0.002, 0.02},
    };
    constexpr int ticks = 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<stage::FrameTimer> timer;
        long before = 0;
        int counted = -1; // the first tick starts the count
        const auto measured = [&](std::function<void()> done) {
            return [&, done] {
                if (counted < 0) before = wakeUps();
                if (++counted == ticks) done();
            };
        };
        ASSERT_TRUE(runUntilDone([&](std::function<void()> done) {
            if (c.fastFirst == 0) {
                timer = clock.repeating(c.interval, measured(done));
                return;
            }
            int fast = 0;
            timer = clock.repeating(c.fastFirst, [&, done, fast]() mutable {
                if (++fast == 3) timer = clock.repeating(c.interval, measured(done));
            });
        }));
        const long woken = wakeUps() - before;
        timer.reset();
        // A wake-up or two from elsewhere in the process may fall within the count.
        EXPECT_GE(woken, ticks - 1);
        EXPECT_LE(woken, ticks + 2);
    }
}

// A loop that changes its rate keeps its timer: set from its own tick, the timer ticks on at the
// new rate, and the wake-ups of the former rate go with it.
TEST(QtStageClock, aFrameTimerSetToANewRateFromItsOwnTickWakesOnlyAtThatRate) {
    ensureApplication();
    QtStageClock clock;
    constexpr int ticks = 12;
    std::unique_ptr<stage::FrameTimer> timer;
    int fast = 0;
    int counted = -1; // the first tick at the new rate starts the count
    long before = 0;
    ASSERT_TRUE(runUntilDone([&](std::function<void()> done) {
        timer = clock.repeating(0.002, [&, done] {
            if (++fast <= 3) {
                if (fast == 3) timer->setInterval(0.02);
                return;
            }
            if (counted < 0) before = wakeUps();
            if (++counted == ticks) done();
        });
    }));
    const long woken = wakeUps() - before;
    const double interval = timer->interval();
    timer.reset();
    EXPECT_NEAR(interval, 0.02, 1e-9);
    EXPECT_GE(woken, ticks - 1);
    EXPECT_LE(woken, ticks + 2);
}

// Held, the time stands still and delayed calls wait, those asked for before the hold and during it,
// while frames go on; let go, the time goes on from where it stood and the calls come.
TEST(QtStageClock, aHeldClockStandsStillAndItsCallsWaitUntilItGoesOn) {
    ensureApplication();
    QtStageClock clock;
    bool before = false, during = false;
    clock.after(0.02, [&] { before = true; });
    clock.hold();
    clock.hold();
    EXPECT_TRUE(clock.held());
    const core::Date stood = clock.now();
    clock.after(0, [&] { during = true; });
    int frames = 0;
    const auto timer = clock.repeating(0.002, [&] { ++frames; });
    // Well past both calls' time, as the frames count it.
    ASSERT_TRUE(test::runUntil([&] { return frames >= 25; }));
    EXPECT_FALSE(before);
    EXPECT_FALSE(during);
    EXPECT_EQ(clock.now(), stood);

    const core::Date letGoAt = core::Date::now();
    clock.letGo();
    const double went = clock.now().since(stood);
    EXPECT_FALSE(clock.held());
    EXPECT_GE(went, 0);
    EXPECT_LE(went, core::Date::now().since(letGoAt) + 1e-3) << "the time goes on from where it stood";
    ASSERT_TRUE(test::runUntil([&] { return before && during; }));
}

// Moved on, held or not, the calls due meanwhile run at once in the order of their time, each with
// the clock at it, and so does one that one of them asks for; a later call waits only what is left.
TEST(QtStageClock, movedOnItRunsTheCallsDueMeanwhileInOrderAndTheLaterOnesWaitWhatIsLeft) {
    ensureApplication();
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        QtStageClock clock;
        if (held) clock.hold();
        const core::Date start = clock.now();
        std::vector<std::pair<std::string, double>> ran;
        const auto note = [&](const std::string& name) { ran.emplace_back(name, clock.now().since(start)); };
        clock.after(30, [&] {
            note("thirty");
            clock.after(5, [&] { note("thirty-five"); });
        });
        clock.after(10, [&] { note("ten"); });
        const auto cancelled = clock.after(20, [&] { note("cancelled"); });
        clock.cancel(cancelled);
        bool later = false;
        clock.after(100.05, [&] { later = true; });

        clock.moveOn(60);
        ASSERT_EQ(ran.size(), 3u);
        const std::vector<std::pair<std::string, double>> expected{{"ten", 10}, {"thirty", 30}, {"thirty-five", 35}};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(ran[i].first, expected[i].first);
            EXPECT_NEAR(ran[i].second, expected[i].second, 0.05) << ran[i].first;
        }
        EXPECT_NEAR(clock.now().since(start), 60, 0.05);
        clock.moveOn(40);
        EXPECT_FALSE(later) << "a twentieth of a second still to wait";
        if (held) clock.letGo();
        ASSERT_TRUE(test::runUntil([&] { return later; }));
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
