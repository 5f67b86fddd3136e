/*
 * Registers the household with the service, keeps its profile current there and removes it again.
 * The three operations run as jobs of the client and report through onMain. join stores the key
 * first and the issued id last; leave works the other way round, deleting at the service before
 * clearing the local stores. sentProfile_ remembers the last profile the service accepted, which
 * lets update skip a repeat.
 */
#include "platform/friends/HouseholdRegistration.hpp"

#include "friends/endpoints/DisplayName.hpp"
#include "friends/endpoints/HouseholdIdentity.hpp"
#include "friends/endpoints/RequestBodies.hpp"
#include "platform/friends/EndpointResults.hpp"
#include "platform/friends/FriendsClient.hpp"
#include "protocol/Routes.hpp"

namespace kobble::platform::friends {
namespace {

using kobble::friends::FriendsError;
using kobble::friends::HouseholdSummary;
namespace household = kobble::friends::household;

// The service no longer knows the household (or never did): there is nothing left to delete there.
bool isGone(const kobble::friends::EndpointError& error) {
    // Errors of another kind, such as a lost connection, leave server null and so do not count as
    // gone.
    const auto* failure = std::get_if<FriendsError>(&error);
    const auto* server = failure ? failure->as<FriendsError::Server>() : nullptr;
    return server && (server->status == 401 || server->status == 404);
}

// The household's keys and identity on this computer, in that order.
EndpointResult<void> forgetHere(kobble::friends::DeliverySecurityStore& keys,
                                kobble::friends::IdentityStore& identity) {
    // If clearing the keys fails, the identity stays and leave can be tried again: the service
    // then answers 401 or 404, isGone accepts that, and this step is repeated.
    if (auto cleared = keys.save(std::nullopt); !cleared) return endpointFailure(cleared.error());
    if (auto forgotten = household::forget(identity); !forgotten) return endpointFailure(forgotten.error());
    return {};
}

} // namespace

// Keeps references only, so the client and both stores must outlive this object and the callbacks
// it has pending.
HouseholdRegistration::HouseholdRegistration(FriendsClient& client, kobble::friends::IdentityStore& identity,
                                             kobble::friends::DeliverySecurityStore& keys)
    : client_(client), identity_(identity), keys_(keys) {}

void HouseholdRegistration::join(std::string displayName, HouseholdSummary summary, Done<void> done) {
    client_.run([this, displayName = std::move(displayName), summary = std::move(summary),
                 done = onMain(client_, std::move(done))]() mutable {
        auto name = kobble::friends::cleanName(displayName);
        if (!name) return done(endpointFailure(FriendsError::badName()));
        // The key is stored before the request goes out, so a failed attempt is repeated with the
        // same key.
        const auto publicKey = household::keepKey(identity_);
        if (!publicKey) return done(endpointFailure(publicKey.error()));
        const kobble::friends::Registration body{
            .publicKey = core::base64Encode(*publicKey), .displayName = std::move(*name), .summary = summary};
        // Uses Signer::key because the household id only comes with this reply.
        client_.send<kobble::friends::Registered, kobble::friends::Registration>(
            {.method = "POST",
             .path = std::string(protocol::route::registerHousehold.pattern),
             .signer = FriendsClient::Signer::key},
            body, [this, done = std::move(done)](auto registered) mutable {
                if (!registered) return done(endpointFailure(std::move(registered.error())));
                auto id = kobble::friends::issuedHouseholdID(std::move(*registered));
                if (!id) return done(endpointFailure(std::move(id.error())));
                // The service holds the household now; the key stays stored for the next try.
                if (!identity_.writeHouseholdID(*id)) return done(endpointFailure(household::idNotKept()));
                done({});
            });
    });
}

void HouseholdRegistration::update(std::string displayName, HouseholdSummary summary, Done<void> done) {
    client_.run([this, displayName = std::move(displayName), summary = std::move(summary),
                 done = onMain(client_, std::move(done))]() mutable {
        auto name = kobble::friends::cleanName(displayName);
        if (!name) return done(endpointFailure(FriendsError::badName()));
        kobble::friends::Profile profile{.displayName = std::move(*name), .summary = std::move(summary)};
        // Compares the cleaned name, so inputs that clean to the same name count as unchanged. The
        // caller gets success without a request.
        if (sentProfile_ == profile) return done({});
        client_.sendUnread<kobble::friends::Profile>(
            std::string(protocol::route::updateProfile.pattern),
            std::string(protocol::route::updateProfile.method), profile,
            [this, profile, done = std::move(done)](EndpointResult<void> sent) mutable {
                // Recorded only on success, so a failed update is sent again next time. The
                // callback moves from its own copy, not from the profile passed to sendUnread.
                if (sent) sentProfile_ = std::move(profile);
                done(std::move(sent));
            });
    });
}

void HouseholdRegistration::leave(Done<void> done) {
    client_.run([this, done = onMain(client_, std::move(done))]() mutable {
        // A failed read is kept apart from "not registered"; taking it for the latter would clear
        // the local stores without telling the service.
        const auto registered = household::readRegistration(identity_);
        if (!registered) return done(endpointFailure(registered.error()));
        // The delivery keys go only once the service has let go of the household: while it still
        // lists the household with its friends, the pins are what keeps their keys trusted.
        auto leave = [this](Done<void> then) {
            auto forgotten = forgetHere(keys_, identity_);
            // Once both stores are cleared the remembered values must go too. A kept sentProfile_
            // would make update skip the same profile after joining again, and a kept lastSync
            // could answer a 304 with the old household's friends.
            if (forgotten) {
                sentProfile_.reset();
                client_.lastSync().reset();
            }
            then(std::move(forgotten));
        };
        // With no registration there is nothing to delete at the service, but a key left by an
        // unfinished join is still cleared.
        if (!*registered) return leave(std::move(done));
        client_.sendUnread<kobble::friends::Empty>(
            std::string(protocol::route::deleteHousehold.pattern),
            std::string(protocol::route::deleteHousehold.method), std::nullopt,
            [leave, done = std::move(done)](EndpointResult<void> deleted) mutable {
                // A 500 or a broken connection stops here with everything kept; a 404 goes on as
                // if the deletion had succeeded.
                if (!deleted && !isGone(deleted.error())) return done(std::move(deleted));
                leave(std::move(done));
            });
    });
}

} // namespace kobble::platform::friends
