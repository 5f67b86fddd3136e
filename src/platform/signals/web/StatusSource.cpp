/*
 * Keeps the service status in the hub's snapshot from one of two origins: the feed at the
 * configured address, or a scenario chosen through `use` that answers in its place. Timed ticks, a
 * changed address and a new choice all lead to `fetch`, which picks between the two. `lock_`
 * guards the address and the scenario; `fetch` copies both, so it does not hold the lock during
 * the request.
 */
#include "platform/signals/web/StatusSource.hpp"

#include "signals/SignalSnapshot.hpp"
#include "signals/SourceConfig.hpp"

#include <utility>

namespace kobble::platform {
namespace {

// Only a 200 answer carrying a whole feed counts; anything else is a failed read.
std::optional<signals::ServiceStatusFeed>
feedOf(const std::expected<HttpReply, HttpTransport::Error>& reply) {
    if (!reply || reply->status != 200) return std::nullopt;
    auto feed = core::decodeText<signals::ServiceStatusFeed>(reply->body);
    if (!feed) return std::nullopt;
    return *std::move(feed);
}

constexpr double secondRead = 1.5; // seconds after a scenario is chosen

} // namespace

StatusSource::StatusSource(std::shared_ptr<HttpTransport> transport, TimerClock& clock)
    : transport_(std::move(transport)), loop_("status", clock), later_(loop_.queue(), clock) {}

StatusSource::~StatusSource() {
    // The extra timer works on the loop's queue, so it is stopped before the loop.
    later_.stop();
    loop_.stop();
}

signals::SignalKinds StatusSource::kinds() const {
    return {signals::SignalKind::status};
}

void StatusSource::start(signals::HubHandle hub, const signals::SourceConfig& config) {
    {
        std::scoped_lock hold(lock_);
        address_ = config.statusURL;
    }
    // Kept for `stop`, which resets the snapshot through the hub itself, as the run's writers no
    // longer write by then.
    hub_ = hub;
    // The ticket is kept so that `reconfigure` and `use` can post reads belonging to this start.
    ticket_ = loop_.start(std::move(hub), interval, [this](SourceLoop::Ticket t) { fetch(t); });
}

void StatusSource::reconfigure(const signals::SourceConfig& config) {
    std::scoped_lock hold(lock_);
    // The same address needs no new read; a changed one is read without waiting for the next
    // interval.
    if (address_ == config.statusURL) return;
    address_ = config.statusURL;
    loop_.post(ticket_, [this](SourceLoop::Ticket t) { fetch(t); });
}

void StatusSource::stop() {
    // The run ends first: once it has, no answer of this start lands over the reset.
    later_.stop();
    loop_.stop();
    hub_.update([](signals::SignalSnapshot& s) {
        s.serviceStatus.reset();
        s.serviceStatusFetched.reset();
        s.serviceStatusReachable = true;
    });
}

void StatusSource::use(std::optional<signals::StatusScenario> scenario, std::vector<signals::ServiceReport> services,
                       std::vector<std::string> followed) {
    bool readAgain = false;
    {
        std::scoped_lock hold(lock_);
        playing_.reset();
        if (scenario) {
            // Asked before the lists are moved into `playing_`. Only a scenario that answers with
            // a feed is read a second time.
            readAgain = std::holds_alternative<signals::ServiceStatusFeed>(
                signals::scenarioAnswer(*scenario, core::Date::now(), services, followed).answer);
            playing_ = Playing{*scenario, std::move(services), std::move(followed)};
        }
    }
    // Cancels the second read or time-out still booked for the previous choice.
    later_.stop();
    loop_.post(ticket_, [this](SourceLoop::Ticket t) { fetch(t); });
    // The answer depends on the time it is asked for, so the read 1.5 seconds later may bring a
    // different feed.
    if (readAgain)
        later_.start(secondRead, false, [this] {
            later_.stop();
            fetch(ticket_);
        });
}

void StatusSource::fetch(SourceLoop::Ticket ticket) {
    // The delayed second read calls this directly, not through `post`, so an ended run is caught
    // here.
    if (!loop_.run().isCurrent(ticket)) return;
    std::optional<std::string> address;
    std::optional<Playing> playing;
    {
        std::scoped_lock hold(lock_);
        address = address_;
        playing = playing_;
    }
    // A scenario goes before the address, so it plays even when none is configured.
    if (playing) return play(ticket, *playing);
    if (!address) return;
    // The answer lands only while this start lasts.
    transport_->get(*address, [writer = loop_.run().writer(ticket)](auto reply) {
        const auto feed = feedOf(reply);
        const auto now = core::Date::now();
        writer.update([&](signals::SignalSnapshot& s) {
            s.serviceStatusReachable = feed.has_value();
            // A failed read only marks the status unreachable; the last feed and its time stay.
            if (!feed) return;
            s.serviceStatus = feed;
            s.serviceStatusFetched = now;
        });
    });
}

// The scenario answers in place of the network, on the source's queue.
void StatusSource::play(SourceLoop::Ticket ticket, const Playing& playing) {
    // One clock reading serves both the answer and its fetch time, so the two agree.
    const auto now = core::Date::now();
    const auto answer = signals::scenarioAnswer(playing.scenario, now, playing.services, playing.followed).answer;
    const auto writer = loop_.run().writer(ticket);
    const auto unreachable = [](signals::SignalSnapshot& s) { s.serviceStatusReachable = false; };
    if (const auto* feed = std::get_if<signals::ServiceStatusFeed>(&answer)) {
        writer.update([&](signals::SignalSnapshot& s) {
            s.serviceStatus = *feed;
            s.serviceStatusFetched = now;
            s.serviceStatusReachable = true;
        });
    } else if (const auto* timeout = std::get_if<signals::StatusAnswer::Timeout>(&answer)) {
        // A time-out of 10 seconds leaves the snapshot as it is for 10 seconds, then marks it
        // unreachable if the same scenario is still playing.
        later_.start(timeout->seconds, false, [this, writer, unreachable, scenario = playing.scenario] {
            later_.stop();
            // A time-out booked just as another choice came is not that choice's.
            std::scoped_lock hold(lock_);
            if (playing_ && playing_->scenario == scenario) writer.update(unreachable);
        });
    } else {
        // Any other answer fails at once and, like a failed request, keeps the last feed.
        writer.update(unreachable);
    }
}

} // namespace kobble::platform
