#include "app/friends/FriendTrips.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/doors/MainTimer.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/glue/cast/StageCast.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/time/BrainClock.hpp"
#include "brain/travel/Travel.hpp"
#include "core/text/Normal.hpp"
#include "episodes/engine/EngineEvent.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <algorithm>
#include <climits>
#include <iterator>
#include <optional>

namespace kobble::app {

namespace {

using Next = std::function<void()>;

// Calls `step(item, next)` for each item in turn, each once the one before it is done, then `done`.
template <class T, class Step>
void inTurn(std::shared_ptr<const std::vector<T>> items, std::size_t at, Step step, Next done) {
    if (at >= items->size()) return done();
    const T& item = (*items)[at];
    step(item, [items, at, step, done = std::move(done)]() mutable {
        inTurn(std::move(items), at + 1, std::move(step), std::move(done));
    });
}

template <class T, class Step>
void inTurn(std::vector<T> items, Step step, Next done) {
    inTurn(std::make_shared<const std::vector<T>>(std::move(items)), 0, std::move(step), std::move(done));
}

std::vector<friends::Visit> kept(std::vector<friends::Visit> visits) {
    if (visits.size() > FriendTrips::visitsKept) visits.resize(FriendTrips::visitsKept);
    return visits;
}

const friends::Visit* listed(const std::vector<friends::Visit>& visits, std::string_view id) {
    const auto found = std::ranges::find(visits, id, &friends::Visit::id);
    return found == visits.end() ? nullptr : &*found;
}

int treatsOf(const friends::Visit& visit) {
    return int(std::clamp<std::int64_t>(visit.treats, 0, INT_MAX));
}

bool sameName(std::string_view a, std::string_view b) {
    return a == b || core::normal::nfc(a) == core::normal::nfc(b);
}

brain::GuestStay arrivalOf(const friends::Visit& visit) {
    return {.visit = visit.id,
            .key = visit.from + "|" + visit.pet.name,
            .guestID = StageCast::guestID("visit." + visit.id),
            .name = visit.pet.name,
            .kind = visit.pet.kind,
            .coat = visit.pet.coat,
            .traits = visit.pet.traits,
            .home = visit.fromName};
}

// A brain step that hands back no events.
template <class Step>
LiveFriends::EngineChange quietly(Step step) {
    return [step = std::move(step)](episodes::HouseholdEngine& engine) {
        step(engine.brain);
        return episodes::EngineEvents{};
    };
}

} // namespace

FriendTrips::FriendTrips(const Doors& doors, const Service<Friends>& friends)
    : household_(doors.household), changes_(doors.changes), clock_(doors.clock), timer_(doors.timer),
      voice_(doors.voice), online_(doors.online), friends_(friends) {}

brain::TripTreatment FriendTrips::tripTreatment(const friends::Visit& visit) {
    std::vector<std::string> labels;
    for (const auto& label : visit.labels)
        if (sameName(label.otherPet, visit.pet.name)) labels.push_back(label.label);
    return brain::treatmentOf(treatsOf(visit), visit.extended, labels);
}

void FriendTrips::sync(std::vector<friends::Visit> outgoing, std::vector<friends::Visit> incoming,
                       Next done) {
    syncTrips(std::move(outgoing),
              [self = shared_from_this(), incoming = std::move(incoming), done = std::move(done)]() mutable {
                  self->syncGuests(std::move(incoming), std::move(done));
              });
}

void FriendTrips::perform(LiveFriends::EngineChange change, Next next) {
    changes_.perform(std::move(change), [next = std::move(next)](const episodes::EngineEvents&) { next(); });
}

void FriendTrips::endTrip(const core::Uuid& pet, brain::TripTreatment treatment, bool calledBack, bool early,
                          Next done) {
    perform(
        [pet, treatment, calledBack, early](episodes::HouseholdEngine& engine) {
            episodes::EngineEvents events;
            episodes::appendBrainEvents(
                events, brain::travel::endTrip(engine.brain, pet, treatment, calledBack, early));
            return events;
        },
        std::move(done));
}

void FriendTrips::finishTrip(const friends::Visit& visit, Next done) {
    if (settledTrips_.contains(visit.id)) return done();
    const auto trip = brain::travel::tripForVisit(household_.brain(), visit.id);
    if (!trip) return done();
    // Settled before the step: a visits check meanwhile must not end it again.
    settledTrips_.insert(visit.id);
    endTrip(trip->pet, tripTreatment(visit), false, visit.endedEarly(), std::move(done));
}

void FriendTrips::callHome(const core::Uuid& pet, const std::optional<std::string>& visit, Next done) {
    if (visit) settledTrips_.insert(*visit);
    endTrip(pet, brain::TripTreatment::fine, true, false, std::move(done));
}

// --- outgoing visits ---

void FriendTrips::syncTrips(std::vector<friends::Visit> outgoing, Next done) {
    const core::Date now = clock_.now();
    auto visits = std::make_shared<const std::vector<friends::Visit>>(kept(std::move(outgoing)));
    inTurn(
        brain::travel::trips(household_.brain()),
        [self = shared_from_this(), visits, now](const brain::AwayTrip& trip, Next next) {
            self->followTrip(trip, *visits, now, std::move(next));
        },
        [self = shared_from_this(), visits, now, done = std::move(done)]() mutable {
            self->bringHomeUntracked(*visits, now, std::move(done));
        });
}

void FriendTrips::followTrip(const brain::AwayTrip& trip, const std::vector<friends::Visit>& outgoing,
                             core::Date now, Next next) {
    if (const friends::Visit* visit = listed(outgoing, trip.visit)) {
        if (visit->ended || now.since(visit->end) >= endGrace) return finishTrip(*visit, std::move(next));
        if (visit->end <= now) return next(); // within the grace
        return perform(
            quietly([id = visit->id, until = core::Date(visit->end), treats = treatsOf(*visit)](
                        brain::Brain& brain) { brain::travel::updateTrip(brain, id, until, treats); }),
            std::move(next));
    }
    // A vacation is none of the service's business.
    if (brain::travel::spot(trip)) return next();
    if (settledTrips_.contains(trip.visit) || now.since(trip.since) <= unlistedTripAge) return next();
    settledTrips_.insert(trip.visit);
    endTrip(trip.pet, brain::TripTreatment::fine, false, true, std::move(next));
}

// A pet marked away with no trip behind it comes home, unless a visit still running carries it.
void FriendTrips::bringHomeUntracked(const std::vector<friends::Visit>& outgoing, core::Date now, Next done) {
    inTurn(
        brain::travel::awayZida(household_.brain()),
        [self = shared_from_this(), outgoing, now](const brain::Pet& pet, Next next) {
            if (brain::travel::trip(self->household_.brain(), pet.id)) return next();
            const bool carried = std::ranges::any_of(outgoing, [&](const friends::Visit& visit) {
                return visit.isOn(now) && sameName(visit.pet.name, pet.name);
            });
            if (carried) return next();
            self->endTrip(pet.id, brain::TripTreatment::fine, false, false, std::move(next));
        },
        std::move(done));
}

// --- incoming visits ---

void FriendTrips::syncGuests(std::vector<friends::Visit> incoming, Next done) {
    const core::Date now = clock_.now();
    auto visits = std::make_shared<const std::vector<friends::Visit>>(kept(std::move(incoming)));
    const Friends& glue = *friends_;
    const auto exits = glue.guestExit();
    const auto settled = glue.settledGuests();
    std::vector<friends::Visit> admitted;
    for (const auto& visit : *visits) {
        if (!visit.isOn(now) || exits.contains(visit.id) || settled.contains(visit.id)) continue;
        admitted.push_back(visit);
        if (admitted.size() == guestsAtOnce) break;
    }
    auto self = shared_from_this();
    auto departures = [self, visits, admitted, done = std::move(done)]() mutable {
        inTurn(
            brain::travel::guests(self->household_.brain()),
            [self, visits, admitted](const brain::GuestStay& stay, Next next) {
                self->sendOff(stay, *visits, admitted, std::move(next));
            },
            std::move(done));
    };
    auto treats = [self, admitted, departures = std::move(departures)]() mutable {
        inTurn(
            admitted,
            [self](const friends::Visit& visit, Next next) { self->passOnTreats(visit, std::move(next)); },
            std::move(departures));
    };
    inTurn(
        admitted, [self](const friends::Visit& visit, Next next) { self->arrive(visit, std::move(next)); },
        std::move(treats));
}

void FriendTrips::arrive(const friends::Visit& visit, Next next) {
    if (brain::travel::guest(household_.brain(), visit.id)) return next();
    perform(quietly([arrival = arrivalOf(visit)](brain::Brain& brain) {
                brain::travel::guestArrived(brain, arrival);
            }),
            [self = shared_from_this(), visit, next = std::move(next)] {
                self->changes_.refreshCast();
                // Held weakly: a hello after the glue is gone is not said.
                self->timer_.later(greetingDelay, [weak = self->weak_from_this(), visit] {
                    if (const auto trips = weak.lock())
                        trips->voice_.speakLine(StageCast::guestID("visit." + visit.id),
                                                brain::LineRequest{"visitor.hi", {{"home", visit.fromName}}});
                });
                next();
            });
}

// The brain counts an extension once, however often it is reported.
void FriendTrips::passOnTreats(const friends::Visit& visit, Next next) {
    perform(
        quietly([id = visit.id, treats = treatsOf(visit), extended = visit.extended](brain::Brain& brain) {
            brain::travel::guestTreated(brain, id, treats);
            if (extended) brain::travel::guestExtended(brain, id);
        }),
        std::move(next));
}

void FriendTrips::sendOff(const brain::GuestStay& stay, const std::vector<friends::Visit>& listedVisits,
                          const std::vector<friends::Visit>& admitted, Next next) {
    Friends& glue = *friends_;
    if (glue.guestExit().contains(stay.visit) || listed(admitted, stay.visit)) return next();
    // Still listed: the guest says goodbye; the visit is over at the service already.
    if (const friends::Visit* visit = listed(listedVisits, stay.visit)) {
        glue.beginGuestExit(*visit, false);
        return next();
    }
    // The service forgot the visit: the guest is gone without a goodbye.
    perform(quietly([id = stay.visit](brain::Brain& brain) { brain::travel::guestLeft(brain, id); }),
            [self = shared_from_this(), next = std::move(next)] {
                self->changes_.refreshCast();
                next();
            });
}

// --- the visits check ---

void FriendTrips::visitsTick() {
    if (!online_.joined()) return;
    const core::Date now = clock_.now();
    Friends& glue = *friends_;
    const auto incoming = kept(glue.incomingVisits());
    const auto exits = glue.guestExit();
    const auto settled = glue.settledGuests();
    std::size_t shown = 0;
    for (const auto& visit : incoming) {
        // The guests on the desktop, as the stage shows them: a guest walking off still takes its place.
        if (shown == guestsAtOnce) break;
        if (const auto exit = exits.find(visit.id); exit != exits.end()) {
            if (exit->second > now) ++shown;
            continue;
        }
        if (!visit.isOn(now) || settled.contains(visit.id)) continue;
        ++shown;
        if (visit.end.since(now) <= goodbyeAhead) glue.beginGuestExit(visit, true);
    }
    for (const auto& stay : brain::travel::guestsWantingHome(household_.brain()))
        if (const friends::Visit* visit = listed(incoming, stay.visit)) glue.beginGuestExit(*visit, true);

    const auto outgoing = kept(glue.outgoingVisits());
    for (const auto& trip : brain::travel::trips(household_.brain())) {
        if (now.since(trip.until) < endGrace || settledTrips_.contains(trip.visit)) continue;
        // A trip whose visit is not listed waits for the next sync.
        if (const friends::Visit* visit = listed(outgoing, trip.visit)) finishTrip(*visit, [] {});
    }
}

} // namespace kobble::app
