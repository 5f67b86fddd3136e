/*
 * Runs one socket through three states: Closed, Connecting while the signed request is produced,
 * then Open. update() and tick() start an attempt when it is due, connect() asks for the request,
 * opened() starts the socket and handle() takes its events. fail() ends a link and has schedule()
 * set the next attempt, while close() sets none. No timer runs here, so pings and time limits
 * depend on tick() being called.
 */
#include "friends/live/LiveLink.hpp"

#include "core/PCG32.hpp"
#include "protocol/live/LiveMessages.hpp"

#include <algorithm>

namespace kobble::friends {

LiveLink::LiveLink(std::shared_ptr<LiveSocketFactory> factory, RequestMaker makeRequest, Listeners listeners,
                   Clock clock, Jitter jitter)
    : factory_(std::move(factory)), makeRequest_(std::move(makeRequest)), listeners_(std::move(listeners)),
      clock_(std::move(clock)), jitter_(std::move(jitter)) {}

LiveLink::~LiveLink() {
    close();
}

LiveLink::Jitter LiveLink::jitterFrom(core::PCG32& draws) {
    return [&draws] {
        constexpr double most = std::numeric_limits<std::uint32_t>::max();
        return 0.75 + 0.5 * (draws.next32() / most);
    };
}

bool LiveLink::wanted() const {
    return conditions_ && conditions_->wanted();
}

bool LiveLink::isConnected() const {
    return !std::holds_alternative<Closed>(state_);
}

bool LiveLink::isHealthy() const {
    const auto* open = std::get_if<Open>(&state_);
    return open && open->greeted && clock_().since(open->lastHeard) <= deadAfter;
}

void LiveLink::update(const LiveLinkConditions& conditions) {
    conditions_ = conditions;
    if (!conditions.wanted()) {
        stop();
        return;
    }
    if (std::holds_alternative<Closed>(state_) && clock_() >= nextAttempt_) connect();
}

void LiveLink::tick() {
    if (!wanted()) return;
    const core::Date now = clock_();
    if (std::holds_alternative<Closed>(state_)) {
        if (now >= nextAttempt_) connect();
    } else if (auto* open = std::get_if<Open>(&state_)) {
        tickOpen(*open, now);
    }
    // While connecting no time limit applies: the request is still being produced.
}

void LiveLink::tickOpen(Open& open, core::Date now) {
    if (now.since(open.lastHeard) > deadAfter || (!open.greeted && now.since(open.since) > greetingWithin)) {
        fail(std::nullopt);
        return;
    }
    // Sending a ping leaves `lastHeard` alone. Only a text arriving in handle() moves it, so a
    // silent link still runs out of time.
    if (now.since(open.lastPing) >= pingEvery) {
        open.lastPing = now;
        open.socket->sendPing();
    }
}

void LiveLink::reset() {
    // Read before close(), which leaves the state Closed whatever it was.
    const bool wasConnected = isConnected();
    close();
    delay_ = firstDelay;
    nextAttempt_ = distantPast;
    if (wasConnected && wanted()) connect();
}

void LiveLink::stop() {
    // A link already closed keeps its `nextAttempt_`, so turning the conditions off and on does
    // not cut a back-off or refusal wait short.
    if (!isConnected()) return;
    close();
    nextAttempt_ = distantPast;
}

void LiveLink::connect() {
    const std::uint64_t id = ++generation_;
    // Set before the request is asked for, so that a maker that calls back at once finds the
    // Connecting state opened() looks for.
    state_ = Connecting{id};
    // The callback can outlive the link, so it holds `alive_` weakly and uses `this` only while
    // that can still be locked.
    makeRequest_([alive = std::weak_ptr(alive_), this, id](std::optional<LiveRequest> request) {
        if (alive.lock()) opened(id, std::move(request));
    });
}

void LiveLink::opened(std::uint64_t id, std::optional<LiveRequest> request) {
    const auto* connecting = std::get_if<Connecting>(&state_);
    if (!connecting || connecting->id != id) return;
    if (!request || !wanted()) {
        state_ = Closed{};
        // A missing request is backed off like a failed connection, so a maker that keeps failing
        // is not asked again on every tick.
        schedule(std::nullopt, false);
        return;
    }
    const core::Date now = clock_();
    auto socket = factory_->open(*request, [alive = std::weak_ptr(alive_), this, id](LiveSocketEvent event) {
        if (alive.lock()) handle(id, std::move(event));
    });
    // The socket moves into `state_` before it is resumed, so that its first event finds a
    // matching Open. The reference stays valid because moving the pointer does not move the
    // socket.
    LiveSocket& started = *socket;
    state_ = Open{.id = id, .socket = std::move(socket), .since = now, .lastHeard = now, .lastPing = now};
    started.resume();
}

void LiveLink::handle(std::uint64_t id, LiveSocketEvent event) {
    auto* open = std::get_if<Open>(&state_);
    if (!open || open->id != id) return;
    if (const auto* closed = std::get_if<LiveClosed>(&event)) {
        fail(closed->status);
        return;
    }
    // Any text counts as a sign of life, even one that does not read as a live message.
    open->lastHeard = clock_();
    const auto message = protocol::readLiveMessage(std::get<LiveText>(event).message);
    if (!message) return;
    const bool wasGreeted = open->greeted;
    if (message->type == "hello") open->greeted = true;
    // The listeners may act on the link: nothing of it is touched after they are called.
    if (message->pokes) {
        listeners_.onPoke(*message->pokes);
    } else if (!wasGreeted && open->greeted) {
        listeners_.onConnected();
    }
}

void LiveLink::fail(std::optional<int> status) {
    bool livedLong = false;
    if (auto* open = std::get_if<Open>(&state_)) {
        // Only a link that was greeted and lasted 60 seconds restarts the back-off; one that keeps
        // dropping early goes on doubling it. This is worked out while `state_` still holds the
        // link.
        livedLong = open->greeted && clock_().since(open->since) >= livedLongEnough;
        open->socket->cancel();
    }
    ++generation_;
    state_ = Closed{};
    schedule(status, livedLong);
}

void LiveLink::schedule(std::optional<int> status, bool livedLong) {
    const core::Date now = clock_();
    if (livedLong) delay_ = firstDelay;
    if (status == 403 || status == 426) {
        // This wait has no jitter and does not double `delay_`.
        nextAttempt_ = now.adding(refusedWait);
        return;
    }
    const bool busy = status == 429 || status == 503;
    // A busy reply raises this wait but not `delay_` itself: at a delay of 4, a 503 waits 45 to 75
    // seconds with the jitter of jitterFrom(), and the next ordinary failure starts from 8.
    const double base = busy ? std::max(delay_, longestDelay) : delay_;
    nextAttempt_ = now.adding(jitter_() * base);
    // From 2 the delay runs through 4, 8, 16 and 32, then stays at 60.
    delay_ = std::min(2 * delay_, longestDelay);
}

void LiveLink::close() {
    ++generation_;
    if (auto* open = std::get_if<Open>(&state_)) open->socket->cancel();
    state_ = Closed{};
}

} // namespace kobble::friends
