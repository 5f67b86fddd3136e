/*
 * Keeps the snapshot's parcels fresh through a lookup that is asked about one parcel at a time.
 * tick() runs on the loop, decides whether a fetch is due, and starts from the statuses already
 * published. The finish handler merges the answers into those, publishes the list, and then
 * updates the shared state under its lock. That state marks a round as running, so a tick that
 * comes during a round returns without starting another.
 */
#include "platform/signals/travel/ParcelSource.hpp"

#include "platform/signals/travel/SequentialGets.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/SourceConfig.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <mutex>
#include <utility>

namespace kobble::platform {

struct ParcelSource::Shared {
    std::mutex lock;
    std::optional<std::string> address;
    std::vector<signals::TrackedParcel> parcels;
    double lastFetch = -std::numeric_limits<double>::infinity();
    // Set by tick() when a round starts and cleared by its finish handler.
    bool running = false;
};

namespace {

// One parcel out for delivery shortens the wait for the whole list; an empty list gets the calm
// wait.
double waitFor(const std::vector<signals::ParcelStatus>& statuses) {
    const bool delivering = std::ranges::any_of(
        statuses, [](const signals::ParcelStatus& s) { return s.stage() == signals::ParcelStage::outForDelivery; });
    return delivering ? ParcelSource::deliveryWait : ParcelSource::calmWait;
}

// The answer applied under the followed number, not the one inside the reply. Returns false for a
// failed lookup.
bool applyAnswer(std::map<std::string, signals::ParcelStatus>& statuses, const std::string& number,
           signals::ParcelAnswer answer) {
    if (auto* status = std::get_if<signals::ParcelStatus>(&answer.value)) {
        statuses.insert_or_assign(number, std::move(*status));
    } else if (std::holds_alternative<signals::ParcelAnswer::NotFound>(answer.value)) {
        // Not found is a real answer: it replaces the old status and does not bring the early
        // retry.
        statuses.insert_or_assign(number, signals::ParcelStatus::at(signals::ParcelStage::notFound, number));
    } else {
        // A parcel with no earlier status gets no entry here, so it is absent from the published
        // list until a lookup succeeds.
        if (const auto known = statuses.find(number); known != statuses.end()) known->second.stale = true;
        return false;
    }
    return true;
}

} // namespace

ParcelSource::ParcelSource(std::shared_ptr<ParcelLookup> lookup, TimerClock& clock, const WallTime& wall)
    : lookup_(std::move(lookup)), wall_(wall), shared_(std::make_shared<Shared>()), loop_("parcels", clock) {}

ParcelSource::~ParcelSource() {
    loop_.stop();
}

signals::SignalKinds ParcelSource::kinds() const {
    return {signals::SignalKind::parcels};
}

void ParcelSource::start(signals::HubHandle hub, const signals::SourceConfig& config) {
    {
        std::scoped_lock hold(shared_->lock);
        shared_->address = config.parcelsURL;
        shared_->parcels = config.trackedParcels;
    }
    ticket_ = loop_.start(std::move(hub), interval, [this](SourceLoop::Ticket t) { tick(t); });
}

void ParcelSource::reconfigure(const signals::SourceConfig& config) {
    std::scoped_lock hold(shared_->lock);
    if (shared_->address == config.parcelsURL && shared_->parcels == config.trackedParcels) return;
    shared_->address = config.parcelsURL;
    shared_->parcels = config.trackedParcels;
    // Lets the next tick that finds no round running fetch without waiting.
    shared_->lastFetch = -std::numeric_limits<double>::infinity();
    loop_.post(ticket_, [this](SourceLoop::Ticket t) { tick(t); });
}

void ParcelSource::stop() {
    loop_.stop();
}

void ParcelSource::tick(SourceLoop::Ticket ticket) {
    std::optional<std::string> address;
    std::vector<signals::TrackedParcel> parcels;
    double lastFetch = 0;
    {
        std::scoped_lock hold(shared_->lock);
        if (shared_->running) return;
        address = shared_->address;
        parcels = shared_->parcels;
        lastFetch = shared_->lastFetch;
    }
    if (!address || parcels.empty()) {
        loop_.run().update(ticket, [](signals::SignalSnapshot& s) { s.parcels.clear(); });
        return;
    }
    const double now = wall_.now().secondsSince1970;
    signals::SignalSnapshot snapshot;
    (void)loop_.run().read(ticket, snapshot); // a run that ended reads nothing, and its writes land nowhere
    std::vector<signals::ParcelStatus> known = std::move(snapshot.parcels);
    if (now - lastFetch < waitFor(known)) return;

    std::vector<signals::TrackedParcel> pending;
    for (const signals::TrackedParcel& parcel : parcels) {
        // A delivered parcel is skipped, but a delivered one marked stale is asked about again,
        // since its last lookup failed.
        const bool done = std::ranges::any_of(known, [&](const signals::ParcelStatus& s) {
            return s.number == parcel.number && isFinal(s.stage()) && !s.stale;
        });
        if (!done) pending.push_back(parcel);
    }
    {
        std::scoped_lock hold(shared_->lock);
        // Set before the first question goes out, because the finish handler may run on another
        // thread or before askInOrder returns; setting it afterwards could undo the handler's
        // clearing and block later rounds.
        shared_->running = true;
        shared_->lastFetch = now;
    }
    std::map<std::string, signals::ParcelStatus> statuses;
    // Seeded with every known status, so parcels left out of `pending` still reach the published
    // list.
    for (signals::ParcelStatus& status : known) statuses.try_emplace(status.number, std::move(status));

    auto ask = [lookup = lookup_, pending, address = *address](std::size_t i, ParcelLookup::Done answer) {
        lookup->answer(pending[i], address, std::move(answer));
    };
    // Holds the shared state weakly and owns copies of the lists, so a round that outlives the
    // source can still publish and then stops at the failed lock().
    auto finish = [pending, parcels, statuses = std::move(statuses), shared = std::weak_ptr(shared_), &wall = wall_,
                   writer = loop_.run().writer(ticket)](std::vector<signals::ParcelAnswer> answers) mutable {
        bool failed = false;
        // Answers come in the order asked, so answer i belongs to pending[i].
        for (std::size_t i = 0; i < answers.size(); ++i)
            failed |= !applyAnswer(statuses, pending[i].number, std::move(answers[i]));
        // In the user's order; a number followed twice shows once.
        std::vector<signals::ParcelStatus> list;
        for (const signals::TrackedParcel& parcel : parcels) {
            const auto status = statuses.find(parcel.number);
            if (status == statuses.end()) continue;
            list.push_back(std::move(status->second));
            statuses.erase(status);
        }
        const double wait = waitFor(list);
        writer.update([&](signals::SignalSnapshot& s) { s.parcels = std::move(list); });
        const auto source = shared.lock();
        if (!source) return;
        std::scoped_lock hold(source->lock);
        // Backdates the fetch so the usual wait ends after retryWait. With the calm wait,
        // lastFetch becomes now + 300 - 1800, or 1500 seconds ago, leaving 300 to go; with the
        // delivery wait it is 300 seconds ago, again leaving 300. `wait` comes from the list just
        // published, which is what the next tick measures by.
        if (failed) source->lastFetch = wall.now().secondsSince1970 + (retryWait - wait);
        source->running = false;
    };
    // With nothing pending, the finish handler runs at once and republishes the known statuses,
    // dropping parcels no longer followed.
    askInOrder<signals::ParcelAnswer>(pending.size(), std::move(ask), std::move(finish));
}

} // namespace kobble::platform
