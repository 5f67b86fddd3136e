/*
 * Drives QtAvahiPoll through the AvahiPoll function table, as Avahi's client code would, with
 * pipes for watches and short delays for timeouts. Callbacks record what they saw in a Calls
 * object passed as the opaque pointer, and may free or rearm their own handle. They run only while
 * runUntil turns the Qt loop. To show that something is not called, a test waits for a witness
 * that is.
 */
#include "platform/avahi/QtAvahiPoll.hpp"

#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/RunUntil.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using avahi::QtAvahiPoll;

// A pipe whose ends close with the test.
struct Pipe {
    int ends[2] = {-1, -1};
    Pipe() { EXPECT_EQ(pipe2(ends, O_NONBLOCK | O_CLOEXEC), 0); }
    ~Pipe() {
        close(ends[0]);
        close(ends[1]);
    }
    int readEnd() const { return ends[0]; }
    int writeEnd() const { return ends[1]; }
    void put() const { EXPECT_EQ(write(writeEnd(), "x", 1), 1); }
};

timeval fromNow(int milliseconds) {
    timeval now{};
    gettimeofday(&now, nullptr);
    // Carries whole seconds out of the microseconds: 990,000 plus 20 ms is 1,010,000, which
    // becomes one more second and 10,000 microseconds.
    const long micros = now.tv_usec + milliseconds * 1000L;
    return {now.tv_sec + micros / 1'000'000, micros % 1'000'000};
}

// What a watch's or a timeout's callback saw, and what it does to its own watch or timeout.
struct Calls {
    // Must be set before the loop turns, since the callbacks reach the poll functions through it.
    // A Calls object must also outlive the watch or timeout that points to it.
    const AvahiPoll* api = nullptr;
    int count = 0;
    AvahiWatchEvent event = AvahiWatchEvent(0);
    AvahiWatchEvent asked = AvahiWatchEvent(0);
    bool freeItself = false;
    bool rearm = false;
};

void watched(AvahiWatch* watch, int, AvahiWatchEvent event, void* opaque) {
    auto& calls = *static_cast<Calls*>(opaque);
    ++calls.count;
    calls.event = event;
    // Asked during the call, because the poll reports pending events only then; the test finds
    // none afterwards.
    calls.asked = calls.api->watch_get_events(watch);
    if (calls.freeItself) calls.api->watch_free(watch);
}

void timedOut(AvahiTimeout* timeout, void* opaque) {
    auto& calls = *static_cast<Calls*>(opaque);
    ++calls.count;
    // Rearms on the first call only, so a rearmed timeout ends with a count of exactly 2 instead
    // of firing for ever.
    if (calls.rearm && calls.count == 1) {
        const timeval due = fromNow(0);
        calls.api->timeout_update(timeout, &due);
    }
    if (calls.freeItself) calls.api->timeout_free(timeout);
}

struct QtAvahiPollTest : ::testing::Test {
    // Declared before poll because members are initialised in order, and the application must
    // exist before the poll is made.
    bool application = (test::ensureCoreApplication(), true);
    QtAvahiPoll poll;
    const AvahiPoll* api = poll.api();
};

TEST_F(QtAvahiPollTest, AWatchTellsReadinessOfWhatItWaitsForOnlyAndItsEventsOnlyInsideTheCall) {
    Pipe pipe;
    Calls reading{api};
    Calls writing{api};
    AvahiWatch* readable = api->watch_new(api, pipe.readEnd(), AVAHI_WATCH_IN, &watched, &reading);
    // An empty pipe's write end is writable at once, once it is asked for.
    AvahiWatch* writable = api->watch_new(api, pipe.writeEnd(), AvahiWatchEvent(0), &watched, &writing);
    api->watch_update(writable, AVAHI_WATCH_OUT);
    pipe.put();
    ASSERT_TRUE(test::runUntil([&] { return reading.count > 0 && writing.count > 0; }));
    EXPECT_EQ(reading.event, AVAHI_WATCH_IN);
    EXPECT_EQ(reading.asked, AVAHI_WATCH_IN);
    EXPECT_EQ(writing.event, AVAHI_WATCH_OUT);
    EXPECT_EQ(api->watch_get_events(readable), AvahiWatchEvent(0));

    // Asked for nothing, it is not called however ready its end is; a watch that stays armed shows
    // the loop went round.
    api->watch_update(writable, AvahiWatchEvent(0));
    const int writes = writing.count;
    const int reads = reading.count;
    // Nothing reads the byte out of the pipe, so its read end stays ready and the watch is called
    // again and again. Three more calls mean the loop had turns in which the disarmed watch could
    // have fired.
    ASSERT_TRUE(test::runUntil([&] { return reading.count > reads + 2; }));
    EXPECT_EQ(writing.count, writes);
    api->watch_free(readable);
    api->watch_free(writable);
}

TEST_F(QtAvahiPollTest, AWatchOrATimeoutMayFreeItselfFromInsideItsCall) {
    Pipe pipe;
    Calls reading{api};
    reading.freeItself = true;
    // The returned handle is not kept, because the callback frees it; freeing it here as well
    // would be a double free.
    api->watch_new(api, pipe.readEnd(), AVAHI_WATCH_IN, &watched, &reading);
    Calls timing{api};
    timing.freeItself = true;
    const timeval due = fromNow(0);
    api->timeout_new(api, &due, &timedOut, &timing);
    pipe.put();
    ASSERT_TRUE(test::runUntil([&] { return reading.count == 1 && timing.count == 1; }));
    // Freed, neither is called again while the pipe stays readable.
    Calls later{api};
    AvahiWatch* witness = api->watch_new(api, pipe.readEnd(), AVAHI_WATCH_IN, &watched, &later);
    ASSERT_TRUE(test::runUntil([&] { return later.count > 3; }));
    EXPECT_EQ(reading.count, 1);
    EXPECT_EQ(timing.count, 1);
    api->watch_free(witness);
}

TEST_F(QtAvahiPollTest, ATimeoutFiresOnceAtItsTimeUnlessDisabledFreedOrRearmed) {
    Calls once{api};
    Calls rearmed{api};
    rearmed.rearm = true;
    Calls disabled{api};
    Calls freed{api};
    const timeval now = fromNow(0);
    const timeval soon = fromNow(20);
    AvahiTimeout* first = api->timeout_new(api, &now, &timedOut, &once);
    AvahiTimeout* second = api->timeout_new(api, &now, &timedOut, &rearmed);
    AvahiTimeout* third = api->timeout_new(api, &now, &timedOut, &disabled);
    // A null time disables the timeout but keeps it allocated, so it still has to be freed at the
    // end.
    api->timeout_update(third, nullptr);
    api->timeout_free(api->timeout_new(api, &now, &timedOut, &freed));
    // Made last and due last, so the others had their turn when it fires.
    Calls witness{api};
    AvahiTimeout* fourth = api->timeout_new(api, &soon, &timedOut, &witness);
    // Waits for the second call of the rearmed timeout as well, as the witness alone does not
    // prove that it has come.
    ASSERT_TRUE(test::runUntil([&] { return witness.count == 1 && rearmed.count == 2; }));
    EXPECT_EQ(once.count, 1);
    EXPECT_EQ(disabled.count, 0);
    EXPECT_EQ(freed.count, 0);
    for (AvahiTimeout* timeout : {first, second, third, fourth})
        api->timeout_free(timeout);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
