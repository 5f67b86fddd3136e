#pragma once

#include "core/time/Date.hpp"
#include "friends/live/LiveLinkConditions.hpp"
#include "protocol/live/LivePoke.hpp"
#include "friends/live/LiveSocket.hpp"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <variant>

namespace kobble::core {
struct PCG32;
}

namespace kobble::friends {

// The web socket over which the service pokes the household. It stays open only while its
// conditions want it, reconnects with a jittered, doubling back-off, fails a link that falls
// silent or is never greeted, and waits ten minutes when the service refuses it. Main thread only.
//
// Every connect, close and failure moves `generation_` on; a socket's events and a request
// produced for an attempt carry the generation they began in, so late ones are simply ignored.
class LiveLink {
public:
    using Clock = std::function<core::Date()>;
    // The back-off's scatter factor.
    using Jitter = std::function<double()>;
    // Produces the signed request of one attempt and hands it to `done` on the main thread (none
    // when it could not be made). Called once per attempt.
    using RequestMaker = std::function<void(std::function<void(std::optional<LiveRequest>)> done)>;

    struct Listeners {
        std::function<void(const protocol::LivePokes&)> onPoke;
        // Once per connection, when the service's greeting arrives.
        std::function<void()> onConnected;
    };

    // Seconds.
    static constexpr double pingEvery = 30;
    static constexpr double deadAfter = 60;
    static constexpr double greetingWithin = 20;
    static constexpr double firstDelay = 2;
    static constexpr double longestDelay = 60; // also the least base after a 429 or 503
    static constexpr double livedLongEnough = 60;
    static constexpr double refusedWait = 600;

    static constexpr core::Date distantPast{-std::numeric_limits<double>::infinity()};

    LiveLink(std::shared_ptr<LiveSocketFactory> factory, RequestMaker makeRequest, Listeners listeners,
             Clock clock, Jitter jitter);
    LiveLink(const LiveLink&) = delete;
    LiveLink& operator=(const LiveLink&) = delete;
    ~LiveLink();

    // Stores the conditions, then connects when they want a link and the next attempt is due,
    // or closes when they do not.
    void update(const LiveLinkConditions& conditions);
    // The periodic step: connects when due, fails a dead or ungreeted link, sends the keep-alive.
    // Does nothing until conditions that want a link were given.
    void tick();
    // After the computer wakes: starts the back-off again and reconnects at once a link that
    // was connecting or open.
    void reset();
    // Closes; the back-off's delay stays.
    void stop();

    // Open, greeted, and heard from within `deadAfter` seconds.
    [[nodiscard]] bool isHealthy() const;
    // Connecting or open.
    [[nodiscard]] bool isConnected() const;
    [[nodiscard]] core::Date nextAttempt() const { return nextAttempt_; }
    // The back-off delay the next failure waits for, before jitter.
    [[nodiscard]] double delay() const { return delay_; }

    // Uniform over 0.75 to 1.25, both included, from `draws`, which outlives the jitter.
    static Jitter jitterFrom(core::PCG32& draws);

private:
    struct Closed {};
    struct Connecting {
        std::uint64_t id;
    };
    struct Open {
        std::uint64_t id;
        std::unique_ptr<LiveSocket> socket;
        core::Date since;
        core::Date lastHeard;
        core::Date lastPing;
        bool greeted = false;
    };

    [[nodiscard]] bool wanted() const;
    void connect();
    void opened(std::uint64_t id, std::optional<LiveRequest> request);
    void handle(std::uint64_t id, LiveSocketEvent event);
    void tickOpen(Open& open, core::Date now);
    void fail(std::optional<int> status);
    void schedule(std::optional<int> status, bool livedLong);
    void close();

    std::shared_ptr<LiveSocketFactory> factory_;
    RequestMaker makeRequest_;
    Listeners listeners_;
    Clock clock_;
    Jitter jitter_;
    std::variant<Closed, Connecting, Open> state_;
    std::optional<LiveLinkConditions> conditions_;
    core::Date nextAttempt_ = distantPast;
    double delay_ = firstDelay;
    std::uint64_t generation_ = 0;
    std::shared_ptr<char> alive_ = std::make_shared<char>(); // requests and events hold it weakly
};

} // namespace kobble::friends
