#pragma once

#include "app/doors/Doors.hpp"
#include "app/friends/LiveFriends.hpp"
#include "app/services/Service.hpp"
#include "brain/life/visits/AwayTrip.hpp"
#include "brain/life/visits/GuestStay.hpp"
#include "brain/life/visits/TripTreatment.hpp"
#include "friends/records/Visit.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kobble::app {

// Keeps the brain's trips and guests in step with the visits the friends service lists, ends trips
// once their visit is over, and starts the goodbyes of guests whose time is up. A trip's visit is
// ended here only once, whoever asks first: the sync, the visits check or a call back. Main thread
// only; every change of the household is one awaited engine step, in order.
class FriendTrips final : public std::enable_shared_from_this<FriendTrips> {
public:
    static constexpr std::size_t visitsKept = 200; // of each direction, in the service's order
    static constexpr std::size_t guestsAtOnce = 2;
    static constexpr double endGrace = 45;         // seconds past a visit's end
    static constexpr double unlistedTripAge = 120; // seconds before a trip the service forgot ends
    static constexpr double greetingDelay = 2;
    static constexpr double goodbyeAhead = 20; // seconds before a guest's visit ends

    // From the model's doors it reads and changes the household, waits, greets and shows the cast
    // afresh; the friends glue in its slot gives the visits, the guests' exits and the way guests
    // leave, read anew at each call.
    FriendTrips(const Doors& doors, const Service<Friends>& friends);

    // The brain's trips, then its guests, follow the service's lists.
    void sync(std::vector<friends::Visit> outgoing, std::vector<friends::Visit> incoming,
              std::function<void()> done);
    void syncTrips(std::vector<friends::Visit> outgoing, std::function<void()> done);
    void syncGuests(std::vector<friends::Visit> incoming, std::function<void()> done);
    // Brings the pet of the visit's trip home; nothing when the trip is gone or already ending.
    void finishTrip(const friends::Visit& visit, std::function<void()> done);
    // The pet was called home early; its visit, when it has one, is never ended again.
    void callHome(const core::Uuid& pet, const std::optional<std::string>& visit, std::function<void()> done);
    // Goodbyes of guests whose visit is about to end or who want to go home, and trips past their end.
    void visitsTick();

    static brain::TripTreatment tripTreatment(const friends::Visit& visit);
    const std::set<std::string>& settledTrips() const { return settledTrips_; }

private:
    using Next = std::function<void()>;
    void followTrip(const brain::AwayTrip& trip, const std::vector<friends::Visit>& outgoing, core::Date now,
                    Next next);
    void bringHomeUntracked(const std::vector<friends::Visit>& outgoing, core::Date now, Next done);
    void arrive(const friends::Visit& visit, Next next);
    void passOnTreats(const friends::Visit& visit, Next next);
    void sendOff(const brain::GuestStay& stay, const std::vector<friends::Visit>& listed,
                 const std::vector<friends::Visit>& admitted, Next next);
    // One change of the household on the brain thread; `next` once it is back.
    void perform(LiveFriends::EngineChange change, Next next);
    // Ends the pet's trip in one engine step, with the brain's return and welcome.
    void endTrip(const core::Uuid& pet, brain::TripTreatment treatment, bool calledBack, bool early,
                 Next done);

    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    const brain::BrainClock& clock_;
    MainTimer& timer_;
    HouseholdVoice& voice_;
    const OnlineState& online_;
    const Service<Friends>& friends_;
    std::set<std::string> settledTrips_;
};

} // namespace kobble::app
