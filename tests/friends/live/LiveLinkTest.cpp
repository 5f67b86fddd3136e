/*
 * Drives a `LiveLink` through its connections with a clock, a jitter and sockets that the test
 * controls. `update` passes in the conditions and may start an attempt, and `tick` lets the link
 * act on the current time. An attempt first asks for a request and then opens a socket through the
 * factory, whose events the test sends by hand. Failures show in `nextAttempt()`, the time of the
 * next try, and in `delay()`, the base of the next wait.
 */
#include "friends/live/LiveLink.hpp"
#include "core/PCG32.hpp"

#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

const LiveRequest kRequest{.url = "wss://friends.test/v1/live", .headers = {{"X-Household", "h1"}}};
// The battery flag keeps its default; once set, it makes the link unwanted although all five needs
// are met.
constexpr LiveLinkConditions kWanted{
    .online = true, .joined = true, .ageAllowed = true, .hasSomeone = true, .inUse = true};
constexpr double kStart = 1'000'000;

// What one socket was asked to do, and the way to hand it events.
struct SocketRecord {
    LiveRequest request;
    // The link's own handler. Calling it plays the part of the network, even for a socket the link
    // has already given up.
    LiveSocketEvents events;
    bool resumed = false;
    int pings = 0;
    bool cancelled = false;
};

class FakeSocket final : public LiveSocket {
public:
    explicit FakeSocket(std::shared_ptr<SocketRecord> record) : record_(std::move(record)) {}
    void resume() override { record_->resumed = true; }
    void sendPing() override { ++record_->pings; }
    void cancel() override { record_->cancelled = true; }

private:
    // Shared with the factory's `opened`, so the record can still be read and used after the
    // socket object is gone.
    std::shared_ptr<SocketRecord> record_;
};

struct FakeFactory final : LiveSocketFactory {
    std::vector<std::shared_ptr<SocketRecord>> opened;
    // Only records the call. No event is sent from here, so the link hears nothing until a test
    // speaks.
    std::unique_ptr<LiveSocket> open(const LiveRequest& request, LiveSocketEvents events) override {
        opened.push_back(
            std::make_shared<SocketRecord>(SocketRecord{.request = request, .events = std::move(events)}));
        return std::make_unique<FakeSocket>(opened.back());
    }
};

// A link on a clock and a jitter the test sets, whose requests are produced at once (or held,
// or refused, as the test says).
struct LinkRig {
    using Done = std::function<void(std::optional<LiveRequest>)>;

    double now = kStart;
    double jitter = 1;
    bool holdRequests = false;
    bool requestsFail = false;
    // Answers still owed to the link, oldest first, so a test can give them late or after a newer
    // attempt has begun.
    std::deque<Done> held;
    std::vector<protocol::LivePokes> pokes;
    int connected = 0;
    std::shared_ptr<FakeFactory> factory = std::make_shared<FakeFactory>();
    // Must stay the last member: its callbacks use the fields above, which are thus built before
    // the link and destroyed after it.
    LiveLink link{factory,
                  [this](Done done) {
                      if (holdRequests) {
                          held.push_back(std::move(done));
                      } else {
                          // Answers within the call, so the socket is open, or the attempt has
                          // failed, before `update` or `tick` returns.
                          done(requestsFail ? std::nullopt : std::optional(kRequest));
                      }
                  },
                  {.onPoke = [this](const protocol::LivePokes& kinds) { pokes.push_back(kinds); },
                   .onConnected = [this] { ++connected; }},
                  [this] { return core::Date{now}; },
                  [this] { return jitter; }};

    // The socket opened last. At least one must have been opened, as `back()` has no element to
    // give on an empty vector.
    SocketRecord& socket() { return *factory->opened.back(); }
    void hear(const std::string& text) { socket().events(LiveText{text}); }
    // Counts from `kStart` and not from the previous step, so the times in a test read as one
    // timeline.
    void at(double secondsFromStart) {
        now = kStart + secondsFromStart;
        link.tick();
    }
    // Seconds from the test's clock to the next attempt; right after a failure this is the full
    // wait, jitter included.
    double waitAfter() const { return link.nextAttempt().since(core::Date{now}); }
    // Fails `times` attempts in a row by refusing their requests, each at its due time.
    void failAttempts(int times) {
        requestsFail = true;
        link.update(kWanted);
        // Starts at 1 because `update` above has already made the first failing attempt.
        for (int i = 1; i < times; ++i) {
            now = link.nextAttempt().secondsSince1970;
            link.tick();
        }
        requestsFail = false;
        // Moves the clock to the due time without a tick, so the next attempt, which may now
        // succeed, is left to the caller.
        now = link.nextAttempt().secondsSince1970;
    }
};

TEST(LiveLink, WantedOnlyWhenEveryConditionHolds) {
    EXPECT_TRUE(kWanted.wanted());
    // Pointers to members let one loop switch off each needed flag in turn while the other four
    // stay set.
    bool LiveLinkConditions::*const needed[] = {&LiveLinkConditions::online, &LiveLinkConditions::joined,
                                                &LiveLinkConditions::ageAllowed,
                                                &LiveLinkConditions::hasSomeone, &LiveLinkConditions::inUse};
    for (auto flag : needed) {
        LiveLinkConditions without = kWanted;
        without.*flag = false;
        EXPECT_FALSE(without.wanted());
    }
    LiveLinkConditions starved = kWanted;
    starved.lowPowerAndLowBattery = true;
    EXPECT_FALSE(starved.wanted());
}

TEST(LiveLink, ConnectsOnlyOnceConditionsWantIt) {
    LinkRig rig;
    rig.link.tick();
    // Two of the five conditions are not enough, and the tick after this must not open a socket
    // either.
    rig.link.update(LiveLinkConditions{.online = true, .joined = true});
    rig.link.tick();
    EXPECT_TRUE(rig.factory->opened.empty());
    EXPECT_FALSE(rig.link.isConnected());

    rig.link.update(kWanted);
    ASSERT_EQ(rig.factory->opened.size(), 1u);
    EXPECT_EQ(rig.socket().request, kRequest);
    EXPECT_TRUE(rig.socket().resumed);
    // Connected covers an attempt from its start, before any word from the service; healthy also
    // needs the hello.
    EXPECT_TRUE(rig.link.isConnected());
    EXPECT_FALSE(rig.link.isHealthy()); // not greeted yet
    // Wanted again while open: nothing new.
    rig.link.update(kWanted);
    rig.link.tick();
    EXPECT_EQ(rig.factory->opened.size(), 1u);
}

TEST(LiveLink, TheBackOffDoublesUpToAMinuteAndAFailedRequestCountsAsAFailure) {
    LinkRig rig;
    rig.requestsFail = true;
    rig.link.update(kWanted);
    EXPECT_FALSE(rig.link.isConnected());
    std::vector<double> waits{rig.waitAfter()};
    for (int i = 0; i < 6; ++i) {
        // An attempt made this early would show below as a wait that is a hundredth of a second
        // short.
        rig.now = rig.link.nextAttempt().secondsSince1970 - 0.01;
        rig.link.tick(); // not due yet
        rig.now += 0.01;
        rig.link.tick();
        waits.push_back(rig.waitAfter());
    }
    // Each wait doubles the one before, and the sixth is cut to 60 where doubling would give 64.
    EXPECT_EQ(waits, (std::vector<double>{2, 4, 8, 16, 32, 60, 60}));
    EXPECT_TRUE(rig.factory->opened.empty());

    // Jitter scatters the wait, not the delay.
    for (const double jitter : {0.75, 1.25}) {
        LinkRig scattered;
        scattered.jitter = jitter;
        scattered.requestsFail = true;
        scattered.link.update(kWanted);
        EXPECT_DOUBLE_EQ(scattered.waitAfter(), 2 * jitter);
        // `delay()` already holds the base for the next wait, 2 doubled once. If the factor were
        // kept in it, the random draws would multiply from failure to failure.
        EXPECT_EQ(scattered.link.delay(), 4);
    }
}

TEST(LiveLink, HowTheSocketEndedSetsTheNextAttempt) {
    struct Case {
        const char* what;
        int earlierFailures; // before the socket opens; the delay is then 2 doubled this often
        bool greeted;
        // Seconds from opening to closing. For a greeted socket, 60 or more put the delay back to
        // 2 before the close is counted, so after three failures the wait is 2 and not 16. At 59
        // seconds, or without a greeting, the 16 stands.
        double openFor;
        // 403 and 426 set a fixed wait of 600 seconds, without jitter, and don't double the delay.
        // 429 and 503 wait 60 seconds times the jitter, however short the delay is, and still
        // double it up to 60. The other endings wait for the delay times the jitter. Nullopt means
        // that no reply came.
        std::optional<int> status;
        // For example, `no reply` follows two failures: 2 doubled twice is 8, so the wait is 1.25
        // * 8 = 10 seconds and the delay becomes 16.
        double wait; // with jitter 1.25
        double delayAfter;
    };
    const Case cases[] = {
        {"forbidden", 1, true, 5, 403, 600, 4},
        {"upgrade required", 0, false, 1, 426, 600, 2},
        {"busy", 1, true, 5, 503, 1.25 * 60, 8},
        {"too many", 0, false, 1, 429, 1.25 * 60, 4},
        {"busy past the cap", 6, true, 5, 503, 1.25 * 60, 60},
        {"dropped after 61 s", 3, true, 61, 101, 1.25 * 2, 4},
        {"dropped after 60 s", 3, true, 60, 101, 1.25 * 2, 4},
        {"dropped after 59 s", 3, true, 59, 101, 1.25 * 16, 32},
        {"dropped ungreeted", 3, false, 61, 101, 1.25 * 16, 32},
        {"refused after a long life", 3, true, 61, 403, 600, 2},
        {"no reply", 2, false, 1, std::nullopt, 1.25 * 8, 16},
    };
    for (const Case& c : cases) {
        LinkRig rig;
        if (c.earlierFailures > 0) rig.failAttempts(c.earlierFailures);
        // Whichever of these two calls makes the attempt, exactly one socket must come of them.
        rig.link.update(kWanted);
        rig.link.tick();
        ASSERT_EQ(rig.factory->opened.size(), 1u) << c.what;
        if (c.greeted) rig.hear(R"({"type":"hello"})");
        // Raised only now, so the earlier failures ran with a factor of 1 and the wait below shows
        // the close alone.
        rig.jitter = 1.25;
        rig.now += c.openFor;
        rig.socket().events(LiveClosed{c.status});
        EXPECT_FALSE(rig.link.isConnected()) << c.what;
        EXPECT_DOUBLE_EQ(rig.waitAfter(), c.wait) << c.what;
        EXPECT_EQ(rig.link.delay(), c.delayAfter) << c.what;
    }
}

TEST(LiveLink, ASilentOrUngreetedLinkFailsAndAHealthyOneIsKeptAlive) {
    LinkRig ungreeted;
    ungreeted.link.update(kWanted);
    // A missing hello is tolerated at 20 seconds but is a failure at 31, with the usual first wait
    // of 2.
    ungreeted.at(20);
    EXPECT_TRUE(ungreeted.link.isConnected());
    ungreeted.at(31); // failed first: no keep-alive
    EXPECT_FALSE(ungreeted.link.isConnected());
    EXPECT_TRUE(ungreeted.socket().cancelled);
    EXPECT_EQ(ungreeted.socket().pings, 0);
    EXPECT_DOUBLE_EQ(ungreeted.waitAfter(), 2);

    LinkRig greeted;
    greeted.link.update(kWanted);
    greeted.hear(R"({"type":"hello"})");
    EXPECT_TRUE(greeted.link.isHealthy());
    // Keep-alives are 30 seconds apart: none at 29.5, one at 30, no second one at 45, the next at
    // 60. The text heard at 50 doesn't put that one off.
    greeted.at(29.5);
    EXPECT_EQ(greeted.socket().pings, 0);
    greeted.at(30);
    greeted.at(45);
    EXPECT_EQ(greeted.socket().pings, 1);
    // Sets the clock without a tick, so it is the text alone that moves the end of the allowed
    // silence to 110.
    greeted.now = kStart + 50;
    greeted.hear("not json at all"); // still counts as heard
    greeted.at(60);
    EXPECT_EQ(greeted.socket().pings, 2);
    greeted.at(110); // exactly 60 s since the last text: still healthy, and kept alive
    EXPECT_TRUE(greeted.link.isHealthy());
    EXPECT_EQ(greeted.socket().pings, 3);
    greeted.at(140.5); // a keep-alive is due, but the link is dead first
    EXPECT_FALSE(greeted.link.isHealthy());
    EXPECT_FALSE(greeted.link.isConnected());
    EXPECT_TRUE(greeted.socket().cancelled);
    EXPECT_EQ(greeted.socket().pings, 3);
}

TEST(LiveLink, GreetingsAndPokesReachTheListeners) {
    LinkRig rig;
    rig.link.update(kWanted);
    rig.hear(R"( {"type":"hello"})"); // not read: heard only
    EXPECT_EQ(rig.connected, 0);
    EXPECT_FALSE(rig.link.isHealthy());
    rig.hear(R"({"type":"hello"})");
    rig.hear(R"({"type":"hello"})");
    // The second hello on the same connection is not reported again.
    EXPECT_EQ(rig.connected, 1);
    rig.hear(R"({"type":"poke"})");
    rig.hear(R"({"type":"poke","kinds":["visit","party"]})");
    rig.hear(R"({"type":"pong"})");
    // A poke without kinds arrives as an empty set, the unknown `party` is dropped, and the pong
    // adds no entry.
    EXPECT_EQ(rig.pokes, (std::vector<protocol::LivePokes>{{}, {protocol::LivePoke::visit}}));

    // The next connection greets anew.
    rig.link.reset();
    // The link was still wanted, so `reset` has already opened another socket, and this hello goes
    // to the new one.
    rig.hear(R"({"type":"hello"})");
    EXPECT_EQ(rig.connected, 2);
}

TEST(LiveLink, LateRequestsAndEventsOfAnEarlierSocketAreIgnored) {
    LinkRig rig;
    rig.holdRequests = true;
    rig.link.update(kWanted);
    rig.at(3600); // no time limit while the request is produced
    EXPECT_TRUE(rig.link.isConnected());
    // Ends the attempt, but its unanswered callback stays in `held`, as a slow request would.
    rig.link.update({});
    EXPECT_FALSE(rig.link.isConnected());
    rig.link.update(kWanted);
    ASSERT_EQ(rig.held.size(), 2u);
    rig.held.front()(kRequest); // the first attempt's, overtaken
    EXPECT_TRUE(rig.factory->opened.empty());
    // The link was wanted during both answers, so it must tell the attempts apart and not merely
    // check that it is waiting for one.
    rig.held.back()(kRequest);
    ASSERT_EQ(rig.factory->opened.size(), 1u);

    const auto first = rig.factory->opened.front();
    rig.link.stop();
    EXPECT_TRUE(first->cancelled);
    first->events(LiveText{R"({"type":"poke"})"});
    first->events(LiveClosed{503});
    EXPECT_TRUE(rig.pokes.empty());
    // Had the late 503 counted, there would be a wait of a minute and a delay of 4. Both values
    // are those of a fresh link.
    EXPECT_EQ(rig.link.nextAttempt(), LiveLink::distantPast);
    EXPECT_EQ(rig.link.delay(), 2);
}

TEST(LiveLink, StoppingKeepsTheDelayAndResetStartsTheBackOffAgain) {
    LinkRig rig;
    rig.failAttempts(3); // delay 16
    rig.link.tick();
    ASSERT_EQ(rig.factory->opened.size(), 1u);
    rig.link.update({});
    EXPECT_TRUE(rig.socket().cancelled);
    // Closing because of the conditions is no failure, so the delay neither doubles nor goes back
    // to 2.
    EXPECT_EQ(rig.link.delay(), 16);
    // Closed by the conditions, it may connect again as soon as they want it.
    rig.link.update(kWanted);
    ASSERT_EQ(rig.factory->opened.size(), 2u);

    // On an open and wanted link, `reset` cancels the socket and opens the next within the same
    // call.
    rig.link.reset();
    ASSERT_EQ(rig.factory->opened.size(), 3u);
    EXPECT_TRUE(rig.factory->opened[1]->cancelled);
    EXPECT_EQ(rig.link.delay(), 2);

    // Reset while closed only clears the back-off; unwanted, it closes and stays closed.
    rig.socket().events(LiveClosed{403});
    // The 403 has just set a wait of 600 seconds; clearing it is what lets the tick below connect
    // at once.
    rig.link.reset();
    EXPECT_FALSE(rig.link.isConnected());
    EXPECT_EQ(rig.link.nextAttempt(), LiveLink::distantPast);
    rig.link.tick();
    ASSERT_EQ(rig.factory->opened.size(), 4u);
    rig.link.update(LiveLinkConditions{});
    rig.link.reset();
    EXPECT_FALSE(rig.link.isConnected());
    EXPECT_EQ(rig.factory->opened.size(), 4u);
}

TEST(LiveLink, TheDrawnJitterStaysWithinAQuarter) {
    // The fixed seed gives the same 10'000 draws on each run, so the narrow limits below can't
    // fail by chance.
    auto draws = core::PCG32::seeded(20270104, 0);
    const auto jitter = LiveLink::jitterFrom(draws);
    // Both start beyond the far end of the expected range, so the first draw replaces them.
    double least = 2;
    double most = 0;
    for (int i = 0; i < 10'000; ++i) {
        const double factor = jitter();
        least = std::min(least, factor);
        most = std::max(most, factor);
    }
    EXPECT_GE(least, 0.75);
    // A factor that hardly moved from 1 would meet the outer limits too. Coming within 0.01 of
    // both ends shows that the full spread is used.
    EXPECT_LT(least, 0.76);
    EXPECT_LE(most, 1.25);
    EXPECT_GT(most, 1.24);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
