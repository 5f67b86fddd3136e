/*
 * Checks the hub that gathers signals from its sources into one snapshot and passes them on.
 * Writers change the live snapshot through update, and subscribers get a copy once a 50 ms window
 * has passed, while events go out at once. setNeeded starts and stops sources to match the kinds
 * asked for. Most tests use fake sources that log their calls and a scheduler moved by hand; the
 * last one uses a real thread to check how the hub is torn down.
 */
#include "signals/hub/SignalHub.hpp"
#include "core/fixtures/Patience.hpp"

#include "signals/SignalEvent.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/fixtures/FakeSource.hpp"
#include "signals/fixtures/ManualScheduler.hpp"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kobble::signals {
namespace KOBBLE_TEST_UNIT {

using namespace std::chrono_literals;
using Log = std::vector<std::string>;

// A hub over a few sources shaped like the program's, with time driven by hand.
struct HubFixture {
    // Declared before the hub, which is given a reference to it, so it is built first and
    // destroyed last.
    test::ManualScheduler scheduler;
    // Must stand above the sources: members are built in order, and source() hands this log to
    // each of them.
    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::shared_ptr<test::FakeSource> power = source("power", {SignalKind::power});
    std::shared_ptr<test::FakeSource> call = source("call", {SignalKind::call});
    // Provides call as well, so that one kind has two sources.
    std::shared_ptr<test::FakeSource> frontApp =
        source("frontApp", {SignalKind::frontApp, SignalKind::appRunning, SignalKind::call});
    std::shared_ptr<test::FakeSource> uptime = source("uptime", {SignalKind::uptime, SignalKind::clock});
    std::shared_ptr<test::FakeSource> feeds = source("feeds", {SignalKind::feeds});
    // Optional so that a test can drop the hub while the fixture keeps the sources and the
    // scheduler.
    std::optional<SignalHub> hub{
        std::in_place, std::vector<std::shared_ptr<SignalSource>>{power, call, frontApp, uptime, feeds},
        scheduler};

    std::shared_ptr<test::FakeSource> source(std::string name, SignalKinds kinds) {
        return std::make_shared<test::FakeSource>(std::move(name), kinds, log);
    }
    // Takes the log and leaves it empty, so each check sees only the calls made since the one
    // before.
    Log calls() { return std::exchange(*log, {}); }
};

// The value is captured by copy. Writing the value already there counts as no change.
void setIdle(SignalHub& hub, double seconds) {
    hub.update([seconds](SignalSnapshot& s) { s.idleSeconds = seconds; });
}

TEST(SignalHub, PublishesChangesCoalescedAfterTheFirst) {
    struct Case {
        std::string name;
        std::vector<double> idleWrites; // one update each, all within one publication window
        std::size_t publications;
        std::optional<double> published;
    };
    // idleSeconds starts at 0, so writing 0 changes nothing and publishes nothing. Writing 5 and
    // then 0 still publishes once, with 0: the first change opens the window, and its end does not
    // compare with what was sent before.
    const Case cases[] = {
        {"a write that changes nothing", {0}, 0, std::nullopt},
        {"three writes", {1, 2, 3}, 1, 3},
        {"a change and its reversal", {5, 0}, 1, 0},
    };
    for (const auto& c : cases) {
        HubFixture f;
        auto changes = f.hub->changes();
        ASSERT_TRUE(changes.next()); // the current snapshot, at once
        for (double idle : c.idleWrites)
            setIdle(*f.hub, idle);
        // advance returns how many tasks it ran. Nothing may run at 49 ms, and the publication
        // comes at exactly 50.
        EXPECT_EQ(f.scheduler.advance(49ms), 0u) << c.name;
        EXPECT_EQ(f.scheduler.advance(1ms), c.publications) << c.name;
        const auto published = changes.next();
        EXPECT_EQ(published ? std::optional(published->idleSeconds) : std::nullopt, c.published) << c.name;
        // A second snapshot here would mean that the writes were not gathered into one.
        EXPECT_FALSE(changes.next()) << c.name;
    }
}

TEST(SignalHub, AChangeAfterAPublicationIsPublishedAgain) {
    HubFixture f;
    auto changes = f.hub->changes();
    (void)changes.takeAll(); // the subscription's first snapshot
    setIdle(*f.hub, 1);
    f.scheduler.advance(50ms);
    setIdle(*f.hub, 2);
    // The first publication must have closed its window; otherwise the second change would find
    // one still open and never be sent.
    EXPECT_EQ(f.scheduler.waiting(), 1u);
    f.scheduler.advance(50ms);
    const auto seen = changes.takeAll(); // a slow reader keeps only the newest snapshot
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].idleSeconds, 2);
    EXPECT_EQ(f.hub->snapshot().idleSeconds, 2);
}

// Mixes writes that change the snapshot with writes that do not. If an update began from an older
// copy, some of the added uptime would be lost.
TEST(SignalHub, EachUpdateChangesTheLiveSnapshotAsTheLastLeftIt) {
    HubFixture f;
    setIdle(*f.hub, 1);
    f.hub->update([](SignalSnapshot& s) { s.uptime += 5; });
    f.hub->update([](SignalSnapshot& s) { s.uptime += 5; });
    setIdle(*f.hub, 1); // changes nothing, so it must not bring back an older state either
    const SignalSnapshot now = f.hub->snapshot();
    EXPECT_EQ(now.idleSeconds, 1);
    EXPECT_EQ(now.uptime, 10);
    // Updates after ones that changed nothing still start from the live snapshot.
    setIdle(*f.hub, 1);
    f.hub->update([](SignalSnapshot& s) { s.uptime += 5; });
    f.hub->update([](SignalSnapshot& s) { s.uptime += 5; });
    setIdle(*f.hub, 2);
    // Four additions of 5, none undone by the idle writes between them.
    EXPECT_EQ(f.hub->snapshot().uptime, 20);
    EXPECT_EQ(f.hub->snapshot().idleSeconds, 2);
}

TEST(SignalHub, WritersOnManyThreadsLoseNothing) {
    HubFixture f;
    // Subscribed before the threads start, as events sent earlier would not be kept for it.
    auto events = f.hub->events();
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w) {
        // Each thread owns its handle, a way to write to the hub without holding the hub itself.
        writers.emplace_back([handle = f.hub->handle()] {
            for (int i = 0; i < 500; ++i) {
                handle.update([](SignalSnapshot& s) { ++s.windowCount; });
                if (i % 10 == 0) handle.emit(event::Wake{});
            }
        });
    }
    for (auto& writer : writers)
        writer.join();
    // 4 threads x 500 additions. A read and write that were not one step would lose some and end
    // below 2000.
    EXPECT_EQ(f.hub->snapshot().windowCount, 2000);
    // Each thread sends 50 events, 200 in all, which is more than the buffer holds, so it ends
    // exactly full.
    EXPECT_EQ(events.takeAll().size(), SignalHub::eventBuffer);
}

TEST(SignalHub, HandsEventsOnAtOnceToThoseListeningAndDropsTheOldestUnread) {
    HubFixture f;
    f.hub->emit(event::Wake{}); // before anyone listens: lost
    auto first = f.hub->events();
    auto second = f.hub->events();
    int arrivals = 0;
    second.onArrival([&] { ++arrivals; });
    // Sends 65 events, numbered 0 to 64, one more than the buffer of 64 takes. Number 0 is
    // dropped, so the unread ones run from 1 to 64.
    for (int i = 0; i <= 64; ++i)
        f.hub->emit(event::Docked{i});

    const auto firstSeen = first.takeAll();
    ASSERT_EQ(firstSeen.size(), SignalHub::eventBuffer);
    EXPECT_EQ(firstSeen.front(), SignalEvent(event::Docked{1}));
    EXPECT_EQ(firstSeen.back(), SignalEvent(event::Docked{64}));
    // Each subscriber has its own buffer: reading the first takes nothing from the second.
    EXPECT_EQ(second.takeAll(), firstSeen);
    // Called for each event, including the one that was later dropped unread.
    EXPECT_EQ(arrivals, 65);
    EXPECT_EQ(f.scheduler.waiting(), 0u); // events never wait for a publication

    // Ending one stream stops its callback and leaves the other one listening.
    second.end();
    f.hub->emit(event::Wake{});
    EXPECT_EQ(arrivals, 65);
    EXPECT_EQ(second.next(), std::nullopt);
    EXPECT_EQ(first.next(), SignalEvent(event::Wake{}));
}

TEST(SignalHub, RunsExactlyTheSourcesOfTheNeededKinds) {
    SourceConfig longerFeeds;
    longerFeeds.feedInterval = 3600;
    struct Step {
        SignalKinds needed;
        SourceConfig config;
        Log calls;
        // All kinds of the running sources together, which can be more than were needed, as a
        // source runs whole or not at all.
        SignalKinds running;
    };
    struct Case {
        std::string name;
        std::vector<Step> steps;
    };
    // The expected calls fix an order: stops, then starts, then reconfigures, and within each the
    // order in which the hub got its sources. That is why power starts before feeds even where
    // feeds is named first. A source started in the same step already gets the new config and is
    // not told twice.
    const Case cases[] = {
        {"power alone, twice",
         {{{SignalKind::power}, {}, {"start power"}, {SignalKind::power}},
          {{SignalKind::power}, {}, {}, {SignalKind::power}}}},
        {"call runs both of its sources",
         {{{SignalKind::call},
           {},
           {"start call", "start frontApp"},
           {SignalKind::call, SignalKind::frontApp, SignalKind::appRunning}}}},
        {"uptime brings the clock along",
         {{{SignalKind::uptime}, {}, {"start uptime"}, {SignalKind::uptime, SignalKind::clock}}}},
        {"a new config reconfigures every running source and starts none",
         {{{SignalKind::feeds, SignalKind::power},
           {},
           {"start power", "start feeds"},
           {SignalKind::power, SignalKind::feeds}},
          {{SignalKind::feeds, SignalKind::power},
           longerFeeds,
           {"reconfigure power", "reconfigure feeds"},
           {SignalKind::power, SignalKind::feeds}}}},
        {"a source started with a new config is not reconfigured too",
         {{{SignalKind::power}, {}, {"start power"}, {SignalKind::power}},
          {{SignalKind::power, SignalKind::feeds},
           longerFeeds,
           {"start feeds", "reconfigure power"},
           {SignalKind::power, SignalKind::feeds}}}},
        {"kinds no source provides start nothing and stop the rest",
         {{{SignalKind::power, SignalKind::uptime},
           {},
           {"start power", "start uptime"},
           {SignalKind::power, SignalKind::uptime, SignalKind::clock}},
          {{SignalKind::appearance}, {}, {"stop power", "stop uptime"}, {}}}},
        {"stops come before starts",
         {{{SignalKind::feeds}, {}, {"start feeds"}, {SignalKind::feeds}},
          {{SignalKind::power}, {}, {"stop feeds", "start power"}, {SignalKind::power}}}},
    };
    for (const auto& c : cases) {
        HubFixture f;
        for (const auto& step : c.steps) {
            f.hub->setNeeded(step.needed, step.config);
            EXPECT_EQ(f.calls(), step.calls) << c.name;
            EXPECT_EQ(f.hub->runningKinds(), step.running) << c.name;
            // The needed kinds are kept as asked, even when no source provides them.
            EXPECT_EQ(f.hub->neededKinds(), step.needed) << c.name;
        }
    }
}

TEST(SignalHub, StopAllKeepsTheConfig) {
    HubFixture f;
    SourceConfig config;
    config.feedInterval = 60;
    f.hub->setNeeded({SignalKind::feeds}, config);
    // Stops the sources but does not forget the last config, which the next setNeeded is compared
    // with.
    f.hub->stopAll();
    EXPECT_EQ(f.calls(), (Log{"start feeds", "stop feeds"}));
    EXPECT_TRUE(f.hub->neededKinds().empty());
    EXPECT_TRUE(f.hub->runningKinds().empty());
    f.hub->setNeeded({SignalKind::feeds}, config); // the same config: a fresh start, no reconfigure
    EXPECT_EQ(f.calls(), (Log{"start feeds"}));
    // The source was handed the config again at its fresh start.
    EXPECT_EQ(f.feeds->config.feedInterval, 60);
}

TEST(SignalHub, ASourceMayWriteFromInsideItsStart) {
    HubFixture f;
    // Set before setNeeded, which calls start and with it this function. The source writes while
    // the hub is still busy starting it, so a plain mutex held by the hub across start would hang
    // here.
    f.power->onStart = [&] {
        f.power->hub.update([](SignalSnapshot& s) { s.power.level = 42; });
        f.power->hub.emit(event::ChargerUnplugged{});
    };
    auto events = f.hub->events();
    f.hub->setNeeded({SignalKind::power}, {});
    EXPECT_EQ(f.hub->snapshot().power.level, 42);
    // The event sent during start reaches a stream opened before it.
    EXPECT_EQ(events.next(), SignalEvent(event::ChargerUnplugged{}));
}

TEST(SignalHub, WithNobodySubscribedAChangePublishesNothingAndALaterSubscriberStartsFromIt) {
    HubFixture f;
    setIdle(*f.hub, 7);
    EXPECT_EQ(f.scheduler.waiting(), 0u) << "no publication wakes anyone";
    auto changes = f.hub->changes();
    const auto first = changes.next();
    // The change was never published, yet the first snapshot has it, because a new subscriber
    // begins from the live state.
    EXPECT_EQ(first ? std::optional(first->idleSeconds) : std::nullopt, 7.0);
}

TEST(SignalHub, DroppingTheHubStopsItsSourcesAndCutsTheirReach) {
    HubFixture f;
    f.hub->setNeeded({SignalKind::power, SignalKind::feeds}, {});
    auto changes = f.hub->changes();
    // Needs the subscriber above: without one, no publication would be scheduled.
    setIdle(*f.hub, 7); // a publication is now pending
    (void)f.calls();

    // Sources and streams outlive the hub here, so everything after this line acts on handles
    // whose hub is gone.
    f.hub.reset();
    EXPECT_EQ(f.calls(), (Log{"stop power", "stop feeds"}));
    EXPECT_EQ(f.scheduler.advance(50ms), 1u); // the pending publication runs and finds no hub
    changes.end();                            // and the stream's end finds none either
    // Writing through such a handle does nothing, so a source need not know whether the hub still
    // exists.
    f.power->hub.update([](SignalSnapshot& s) { s.call = true; });
    f.power->hub.emit(event::Wake{});
    SignalSnapshot read;
    read.idleSeconds = -1;
    EXPECT_FALSE(f.power->hub.read(read));
    // A failed read leaves the caller's snapshot untouched; -1 is there to show it.
    EXPECT_EQ(read.idleSeconds, -1);
    EXPECT_EQ(f.scheduler.waiting(), 0u);
}


// A flag one thread raises and another waits for, at most ten seconds.
class Gate {
public:
    // The flag changes under the lock, so a waiter cannot check it, miss the wake-up and then
    // sleep on. The gate never closes again, and opening it twice does no harm.
    void open() {
        std::lock_guard guard(lock_);
        open_ = true;
        opened_.notify_all();
    }
    // Returns at once if the gate is already open, and false if the time runs out first. The
    // condition is checked again after each wake-up, so a spurious one does not count.
    bool wait() {
        std::unique_lock guard(lock_);
        return opened_.wait_for(guard, kobble::test::patienceTime, [this] { return open_; });
    }

private:
    std::mutex lock_;
    std::condition_variable opened_;
    bool open_ = false;
};

// What a writing source leaves behind it.
struct Teardown {
    Gate writing;   // its thread is inside a write to the hub
    Gate release;   // that write may end
    Gate destroyed; // the source is gone
    // Needs no lock: it is written before destroyed opens and read only after waiting for that
    // gate, whose mutex orders the two.
    bool onItsOwnThread = false;
};

// A source that writes to the hub from a thread of its own, as the desktop's sources do, and
// joins that thread when it goes.
class ThreadedSource final : public SignalSource {
public:
    // Keeps only a reference, so the Teardown must outlive the source.
    explicit ThreadedSource(Teardown& teardown) : teardown_(teardown) {}
    ~ThreadedSource() override {
        // Comes before the join: the writer may be blocked on this gate, and joining first would
        // wait until the gate's limit.
        teardown_.release.open();
        if (writer_.get_id() == std::this_thread::get_id()) {
            teardown_.onItsOwnThread = true; // joining here would throw "Resource deadlock avoided"
            // A std::thread that is still joinable when destroyed ends the program, so it is let
            // go of instead.
            writer_.detach();
        } else if (writer_.joinable()) {
            writer_.join();
        }
        // Comes last, so whoever waits for it finds the thread dealt with and the flag written.
        teardown_.destroyed.open();
    }
    SignalKinds kinds() const override { return {SignalKind::site}; }
    void start(HubHandle hub, const SourceConfig&) override { hub_ = hub; }
    void stop() override {}
    void reconfigure(const SourceConfig&) override {}
    // Call it after start, which supplies the handle. The thread takes its own copy and so does
    // not touch the source's members.
    void writeFromItsThread() {
        writer_ = std::thread([hub = hub_] { hub.emit(event::Wake{}); });
    }

private:
    Teardown& teardown_;
    HubHandle hub_;
    std::thread writer_;
};

// The hub is dropped while a source's thread is inside a write, so that thread holds the hub's
// shared state last; the source must still be destroyed on the thread that dropped the hub.
TEST(SignalHub, ASourceWritingWhileTheHubGoesIsNotDestroyedOnItsOwnThread) {
    Teardown teardown;
    test::ManualScheduler scheduler;
    auto owned = std::make_shared<ThreadedSource>(teardown);
    // A plain pointer, because a second shared_ptr here would keep the source alive after the hub
    // and the test would prove nothing.
    ThreadedSource* source = owned.get();
    auto hub = std::make_unique<SignalHub>(std::vector<std::shared_ptr<SignalSource>>{std::move(owned)}, scheduler);
    hub->setNeeded({SignalKind::site}, {});
    auto events = hub->events();
    // Runs on the writer's thread, inside its emit. Waiting here keeps that write open for as long
    // as the test needs.
    events.onArrival([&teardown] {
        teardown.writing.open();
        (void)teardown.release.wait(); // a write that never ends is what the gate's limit is for
    });
    source->writeFromItsThread();
    // Without this wait the hub might be gone before the write began, and the case under test
    // would not occur.
    ASSERT_TRUE(teardown.writing.wait());

    // If the writer's hold on the shared state also kept the sources alive, the source would be
    // destroyed later, on the writer's thread.
    hub.reset();
    // The source's destructor opens this gate too. Opening it here lets the writer finish even if
    // the source was not destroyed by the reset, so the check below can fail with its real reason.
    teardown.release.open();
    ASSERT_TRUE(teardown.destroyed.wait());
    EXPECT_FALSE(teardown.onItsOwnThread);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::signals
