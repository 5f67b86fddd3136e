#pragma once

#include "core/time/Date.hpp"
#include "friends/endpoints/EndpointError.hpp"
#include "friends/live/LiveSocket.hpp"
#include "friends/records/CrossLabel.hpp"
#include "friends/records/Friend.hpp"
#include "friends/records/FriendsSnapshot.hpp"
#include "friends/records/HouseholdSummary.hpp"
#include "friends/records/Invite.hpp"

#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

// The friends client's operations as the app uses them. Each answers exactly once, on the main
// thread, and never from inside the call that started it.
class FriendsCalls {
public:
    template <class T>
    using Result = std::expected<T, friends::EndpointError>;
    template <class T>
    using Done = std::function<void(Result<T>)>;

    virtual ~FriendsCalls();

    // Whether this computer holds the household's key and id.
    virtual void isRegistered(std::function<void(bool)> done) = 0;
    virtual void registerHousehold(std::string displayName, friends::HouseholdSummary summary, Done<void> done) = 0;
    // Sends the profile only when it differs from the one last accepted.
    virtual void updateMe(std::string displayName, friends::HouseholdSummary summary, Done<void> done) = 0;
    // A complete snapshot every time: an unchanged state is answered from the last one.
    virtual void sync(Done<friends::FriendsSnapshot> done) = 0;
    // Deletes the household at the service, then the identity and what the client kept.
    virtual void deleteEverything(Done<void> done) = 0;
    virtual void createInvite(Done<friends::Invite> done) = 0;
    virtual void acceptInvite(std::string code, std::optional<std::string> fingerprint,
                              Done<friends::Friend> done) = 0;
    virtual void confirm(std::string friendID, Done<void> done) = 0;
    virtual void remove(std::string friendID, Done<void> done) = 0;
    virtual void block(std::string friendID, Done<void> done) = 0;
    virtual void report(std::string friendID, std::string reason, Done<void> done) = 0;
    // A pet of the household sets off to the friend; the answer is the visit the service made.
    virtual void sendVisit(std::string friendID, friends::VisitingPet pet, Done<friends::Visit> done) = 0;
    // The visits coming to this household, or those of its pets away.
    virtual void visits(bool incoming, Done<std::vector<friends::Visit>> done) = 0;
    // The guest stays longer; the answer is the visit as extended.
    virtual void extend(std::string visitID, Done<friends::Visit> done) = 0;
    virtual void sendTreat(std::string visitID, Done<void> done) = 0;
    // Ends a visit at the service and leaves the relationship labels the guest takes home.
    virtual void endVisit(std::string visitID, std::vector<friends::CrossLabel> labels, Done<void> done) = 0;
    // The security code of the friend's pinned identity; none without a pin or when it can't be read.
    virtual void securityCode(std::string friendID, std::function<void(std::optional<std::string>)> done) = 0;
    // The signed request that opens the live link; none when it can't be made.
    virtual void liveRequest(std::function<void(std::optional<friends::LiveRequest>)> done) = 0;
    // Keeps the delivery keys fresh, asking `mayConnect` (on the main thread) before it publishes
    // any; its failures are its own.
    virtual void prepareDeliveryEncryption(core::Date now, std::function<bool()> mayConnect,
                                           std::function<void()> done) = 0;
};

} // namespace kobble::app
