/*
 * Keeps the snapshot's flights fresh by polling a web service. start() stores the settings and
 * sets tick() running on the loop; reconfigure() swaps them and posts an extra tick when the
 * flights changed. tick() copies the settings under the lock, weighs the time since the last fetch
 * against how near the known flights are, and sends one request per flight in the date window. The
 * decoded replies replace the whole list through a writer tied to the run's ticket.
 */
#include "platform/signals/travel/FlightSource.hpp"

#include "helpers/options/LocalDay.hpp"
#include "platform/signals/travel/SequentialGets.hpp"
#include "platform/signals/travel/ServiceQuery.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/SourceConfig.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kobble::platform {
namespace {

// An end without a time is not near. The distance counts both ways: at 10:00, 9:10 and 10:50 are
// near, while exactly 9:00 or 11:00 is not.
bool near(const signals::FlightStatus::End& end, double now) {
    const auto at = end.best();
    return at && std::abs(*at - now) < FlightSource::nearWithin;
}

// The day `days` from `now` as "yyyy-MM-dd"; now's own day when the calendar cannot count.
std::string dayText(core::Date now, int days, const core::Calendar& calendar) {
    return helpers::LocalDay::of(calendar.addingDays(now, days).value_or(now), calendar).key();
}

} // namespace

FlightSource::FlightSource(std::shared_ptr<HttpTransport> transport, TimerClock& clock, const WallTime& wall)
    : transport_(std::move(transport)), wall_(wall), loop_("flights", clock) {}

FlightSource::~FlightSource() {
    loop_.stop();
}

signals::SignalKinds FlightSource::kinds() const {
    return {signals::SignalKind::flights};
}

void FlightSource::start(signals::HubHandle hub, const signals::SourceConfig& config) {
    {
        std::scoped_lock hold(lock_);
        address_ = config.flightsURL;
        flights_ = config.trackedFlights;
    }
    ticket_ = loop_.start(std::move(hub), interval, [this](SourceLoop::Ticket t) { tick(t); });
}

void FlightSource::reconfigure(const signals::SourceConfig& config) {
    std::scoped_lock hold(lock_);
    address_ = config.flightsURL;
    if (flights_ == config.trackedFlights) return;
    flights_ = config.trackedFlights;
    // Makes the time since the last fetch infinite, so the posted tick passes either wait.
    lastFetch_ = -std::numeric_limits<double>::infinity();
    loop_.post(ticket_, [this](SourceLoop::Ticket t) { tick(t); });
}

void FlightSource::stop() {
    loop_.stop();
}

void FlightSource::tick(SourceLoop::Ticket ticket) {
    std::optional<std::string> address;
    std::vector<signals::TrackedFlight> flights;
    double lastFetch = 0;
    {
        std::scoped_lock hold(lock_);
        address = address_;
        flights = flights_;
        lastFetch = lastFetch_;
    }
    if (!address || flights.empty()) {
        loop_.run().update(ticket, [](signals::SignalSnapshot& s) { s.flights.clear(); });
        return;
    }
    const core::Date now = wall_.now();
    signals::SignalSnapshot known;
    (void)loop_.run().read(ticket, known); // a run that ended reads nothing, and its writes land nowhere
    const bool someNear = std::ranges::any_of(known.flights, [&](const signals::FlightStatus& f) {
        return near(f.departure, now.secondsSince1970) || near(f.arrival, now.secondsSince1970);
    });
    // With the last fetch 300 seconds ago, a near flight lets this go on (120), otherwise it
    // returns (600).
    if (now.secondsSince1970 - lastFetch < (someNear ? nearWait : calmWait)) return;
    {
        std::scoped_lock hold(lock_);
        // Noted before any reply, so a round of failed requests also waits its full turn.
        lastFetch_ = now.secondsSince1970;
    }
    const core::Calendar calendar = wall_.calendar();
    const std::string from = dayText(now, -2, calendar);
    const std::string to = dayText(now, 3, calendar);
    std::vector<std::string> urls;
    for (const signals::TrackedFlight& flight : flights) {
        // Text in year-month-day order compares as dates do. On the 10th, flights dated the 8th
        // through the 13th are asked about.
        if (flight.date < from || flight.date > to) continue;
        if (auto url = withQuery(*address, {{"number", flight.number}, {"date", flight.date}})) urls.push_back(*url);
    }
    // The callback holds the writer and not `this`, so a late reply touches no field of the
    // source. With no address left to ask, it runs at once and publishes an empty list.
    getInOrder(transport_, std::move(urls), [writer = loop_.run().writer(ticket)](std::vector<HttpReplyOrError> replies) {
        std::vector<signals::FlightStatus> statuses;
        for (const auto& reply : replies) {
            if (!reply || reply->status != 200) continue;
            if (auto status = core::decodeText<signals::FlightStatus>(reply->body)) statuses.push_back(*std::move(status));
        }
        writer.update([&](signals::SignalSnapshot& s) { s.flights = std::move(statuses); });
    });
}

} // namespace kobble::platform
