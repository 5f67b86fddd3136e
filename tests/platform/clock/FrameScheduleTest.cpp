/*
 * Pins down the arithmetic of tick times, with times passed in as plain numbers and no real clock
 * or sleeping. A schedule keeps its ticks on a fixed grid: isDue asks whether a wake-up counts,
 * advance moves to the next grid point and answers how many ticks were skipped, and wakeTime may
 * delay a tick to share another timer's wake-up. The later tests combine these in wakeUntil, a
 * small simulated loop, to show that timers on one grid still wake together after long uptimes.
 */
#include "platform/clock/FrameSchedule.hpp"

#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using namespace std::chrono_literals;
using Nanos = FrameSchedule::Nanos;

TEST(FrameSchedule, ticksStayOnTheirGridWhateverTheWakeUps) {
    // 60 frames a second from t = 5 s.
    const Nanos start = 5s;
    // A sixtieth of a second, rounded to whole nanoseconds.
    const Nanos frame = Nanos(16'666'667);
    FrameSchedule schedule(start, frame);
    EXPECT_EQ(schedule.due(), start + frame);

    struct Step {
        const char* name;
        Nanos wake;
        bool due;
        std::int64_t skipped;
        Nanos next;
    };
    // The steps build on each other, each starting from the due time the one before left. The
    // wake-up 5 ms early leaves frame 4 due; the next comes at frame 6.5, so the tick for frame 4
    // runs late, 5 and 6 are skipped and frame 7 is next.
    const std::vector<Step> steps{
        {"on time", start + frame, true, 0, start + 2 * frame},
        {"a little late: the next tick does not move", start + 2 * frame + 3ms, true, 0, start + 3 * frame},
        {"rounded down by a timer", start + 3 * frame - 400us, true, 0, start + 4 * frame},
        {"far too early", start + 4 * frame - 5ms, false, 0, start + 4 * frame},
        {"three and a half frames late: two skipped", start + 6 * frame + frame / 2, true, 2, start + 7 * frame},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(schedule.isDue(s.wake), s.due) << s.name;
        // A wake-up that is too early must not advance the schedule, or the pending tick would be
        // lost.
        if (s.due) {
            EXPECT_EQ(schedule.advance(s.wake), s.skipped) << s.name;
        }
        EXPECT_EQ(schedule.due(), s.next) << s.name;
    }
}

TEST(FrameSchedule, timersOnOneGridFallDueTogether) {
    const Nanos epoch = 2s;
    const FrameSchedule frames = FrameSchedule::onGrid(epoch, 10ms, epoch + 33ms);
    // From 33 ms the next multiple of 10 ms is 40 ms, 7 ms away and so beyond the half interval of
    // 5 ms.
    EXPECT_EQ(frames.due(), epoch + 40ms);
    // Made later, at twice the interval: its ticks are every other one of the first timer's.
    FrameSchedule pointer = FrameSchedule::onGrid(epoch, 20ms, epoch + 47ms);
    // From 47 ms the next multiple of 20 ms is 60 ms, 13 ms away and beyond half the interval.
    EXPECT_EQ(pointer.due(), epoch + 60ms);
    pointer.advance(epoch + 60ms);
    EXPECT_EQ(pointer.due(), epoch + 80ms);
    // Never sooner than half an interval: made at 49 ms, the tick at 50 ms is too close.
    EXPECT_EQ(FrameSchedule::onGrid(epoch, 10ms, epoch + 49ms).due(), epoch + 60ms);
}

TEST(FrameSchedule, aTickWaitsUpToAFifthOfItsIntervalToShareAWakeUp) {
    // The idle stage: the pointer every 200 ms, the world and its frames every 500 ms, on one grid.
    const FrameSchedule pointer(0s, 200ms);
    FrameSchedule world(0s, 500ms);
    const FrameSchedule frames(0s, 500ms);
    EXPECT_EQ(world.due(), 500ms);
    EXPECT_EQ(pointer.dueAtOrAfter(500ms), 600ms);
    // A fifth of 500 ms is 100 ms, so the world may wait until 600 ms at the latest. The pointer's
    // tick falls exactly there, and the limit is inclusive.
    EXPECT_EQ(world.wakeTime({&pointer, &world, &frames}), 600ms)
        << "100 ms late at most: waits for the pointer, which wakes anyway, with the frames";
    EXPECT_EQ(frames.wakeTime({&pointer, &world, &frames}), 600ms);
    world.advance(600ms);
    EXPECT_EQ(world.due(), 1000ms) << "the late tick keeps the grid";
    // The pointer was never advanced and is itself still due at 200 ms; wakeTime looks ahead along
    // its grid to the tick at 1000 ms.
    EXPECT_EQ(world.wakeTime({&pointer}), 1000ms) << "due together";
    EXPECT_EQ(pointer.wakeTime({&world}), 200ms) << "none faster: on time";
    EXPECT_EQ(world.wakeTime({}), 1000ms);

    // Of several within reach, the first.
    const FrameSchedule a(0s, 30ms), b(0s, 70ms);
    const FrameSchedule slow(0s, 1000ms);
    // Due at 1000 ms with a reach of 200 ms: a ticks next at 1020 ms and b at 1050 ms, so the
    // earlier one wins.
    EXPECT_EQ(slow.wakeTime({&a, &b}), 1020ms);
    EXPECT_EQ(a.dueAtOrAfter(0ms), 30ms) << "never before the next tick";
}

// Wakes the way the stage clock does, from `from` until `until`: at the first of the timers'
// wake times, ticking each that is due then. Answers the wake-ups and each timer's ticks.
struct Woken {
    // Counts distinct wake times, so timers that tick together add one between them.
    int wakeUps = 0;
    std::vector<int> ticks;
};
// Advances the caller's schedules in place. The pointers in `all` stay valid because the vector is
// not resized meanwhile.
Woken wakeUntil(std::vector<FrameSchedule>& timers, Nanos until) {
    Woken woken{.ticks = std::vector<int>(timers.size())};
    std::vector<const FrameSchedule*> all;
    for (const FrameSchedule& timer : timers) all.push_back(&timer);
    for (;;) {
        Nanos wake = Nanos::max();
        for (const FrameSchedule& timer : timers) wake = std::min(wake, timer.wakeTime(all));
        if (wake > until) return woken;
        ++woken.wakeUps;
        // The loop gets on only if the timer whose wake time was chosen is also due at it;
        // otherwise the same time would come up again for good.
        for (std::size_t i = 0; i < timers.size(); ++i) {
            if (!timers[i].isDue(wake)) continue;
            EXPECT_EQ(timers[i].advance(wake), 0) << "no tick skipped at " << wake.count();
            ++woken.ticks[i];
        }
    }
}

TEST(FrameSchedule, timersAtMultiplesOfTheFrameRateShareItsWakeUpsAfterDaysOfUptime) {
    using Seconds = std::chrono::duration<double>;
    // Starts from fractional seconds because 1/60 s is no whole number of nanoseconds. Rounded to
    // 16,666,667 ns it would be a third of a nanosecond too long, which over the 15,552,000 frames
    // of 72 hours adds up to about 5.2 ms.
    const auto interval = [](double seconds) { return FrameSchedule::Interval(Seconds(seconds)); };
    struct Case {
        const char* name;
        double frame;
        double slower;
        std::chrono::hours uptime;
    };
    const Case cases[] = {
        {"frames and the pointer at half their rate", 1.0 / 60, 1.0 / 30, 72h},
        {"frames and the resting pointer", 1.0 / 60, 0.2, 72h},
        {"frames and the second ticks, a month up", 1.0 / 60, 1, 24h * 30},
        {"fast frames and frames", 1.0 / 120, 1.0 / 60, 72h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The odd nanoseconds put the start between two grid points.
        const Nanos now = c.uptime + 123'456'789ns;
        std::vector<FrameSchedule> timers{FrameSchedule::onGrid(0s, interval(c.frame), now),
                                          FrameSchedule::onGrid(0s, interval(c.slower), now + 3ms)};
        const Woken woken = wakeUntil(timers, now + 10s);
        // Holds only if no wake-up was for the slower timer alone.
        EXPECT_EQ(woken.wakeUps, woken.ticks[0]) << "the slower timer wakes with the frames";
        // Ten seconds at 1/60 s make 600 ticks; one more or less depends on where the window falls
        // on the grid.
        EXPECT_NEAR(woken.ticks[0], 10 / c.frame, 1);
        EXPECT_NEAR(woken.ticks[1], 10 / c.slower, 1);
    }
}

TEST(FrameSchedule, anEarlyTickStillMovesOnByOneFrame) {
    FrameSchedule schedule(0s, 10ms);
    // Woken half a millisecond before the tick at 10 ms, it must go on to 20 ms; staying at 10 ms
    // would run the same tick twice.
    EXPECT_EQ(schedule.advance(9500us), 0);
    EXPECT_EQ(schedule.due(), 20ms);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
