#pragma once

#include "core/Completion.hpp"
#include "friends/client/IdentityStore.hpp"
#include "friends/client/Profile.hpp"
#include "friends/endpoints/EndpointError.hpp"
#include "friends/keys/DeliverySecurityStore.hpp"

#include <optional>
#include <string>

namespace kobble::platform::friends {

class FriendsClient;

// The household at the service: joining with its key, the profile it shows, and leaving with
// everything this computer keeps of it. It remembers the profile the service last accepted, so an
// unchanged one is not sent again. Names are cleaned with `cleanName` and refused as `badName`
// before anything is read or sent. Its operations run on the client's queue and hand their
// results to the main queue; it lives as long as the client that owns it.
class HouseholdRegistration {
public:
    template <class T>
    using Done = core::Completion<T, kobble::friends::EndpointError>;

    HouseholdRegistration(FriendsClient& client, kobble::friends::IdentityStore& identity,
                          kobble::friends::DeliverySecurityStore& keys);

    // Joins with the stored key, or a new one when none is stored, and stores the issued id.
    void join(std::string displayName, kobble::friends::HouseholdSummary summary, Done<void> done);
    // Sends the profile unless it is the one the service last accepted.
    void update(std::string displayName, kobble::friends::HouseholdSummary summary, Done<void> done);
    // Deletes the household at the service (when registered), then the delivery keys, the identity
    // and what the client remembers of the service.
    void leave(Done<void> done);

    // The profile the service last accepted.
    const std::optional<kobble::friends::Profile>& sentProfile() const { return sentProfile_; }

private:
    FriendsClient& client_;
    kobble::friends::IdentityStore& identity_;
    kobble::friends::DeliverySecurityStore& keys_;
    std::optional<kobble::friends::Profile> sentProfile_;
};

} // namespace kobble::platform::friends
