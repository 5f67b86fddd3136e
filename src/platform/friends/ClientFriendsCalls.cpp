/*
 * Passes the app's friends calls on to the one shared FriendsClient, moving the arguments and the
 * callback along. Nothing is checked, cached or retried here, so results, errors and the time of
 * the callback come from the client. Two calls differ: securityCode and liveRequest wrap the
 * callback and fold the client's failure into an empty optional, so their callers can't tell why
 * there is no value.
 */
#include "platform/friends/ClientFriendsCalls.hpp"

#include "platform/friends/FriendsClient.hpp"

namespace kobble::platform::friends {

// Takes a share in the client rather than owning it alone, so the client lives at least as long as
// this object. The pointer must not be null, since the calls dereference it without a check.
ClientFriendsCalls::ClientFriendsCalls(std::shared_ptr<FriendsClient> client) : client_(std::move(client)) {}

ClientFriendsCalls::~ClientFriendsCalls() = default;

void ClientFriendsCalls::isRegistered(std::function<void(bool)> done) { client_->isRegistered(std::move(done)); }

void ClientFriendsCalls::nearbyIdentity(std::function<void(std::optional<core::ed25519::PrivateKey>)> done) {
    client_->nearbyIdentity(std::move(done));
}

void ClientFriendsCalls::registerHousehold(std::string displayName, kobble::friends::HouseholdSummary summary,
                                           Done<void> done) {
    client_->registerHousehold(std::move(displayName), std::move(summary), std::move(done));
}

void ClientFriendsCalls::updateMe(std::string displayName, kobble::friends::HouseholdSummary summary,
                                  Done<void> done) {
    client_->updateMe(std::move(displayName), std::move(summary), std::move(done));
}

void ClientFriendsCalls::sync(Done<kobble::friends::FriendsSnapshot> done) { client_->sync(std::move(done)); }

void ClientFriendsCalls::deleteEverything(Done<void> done) { client_->deleteEverything(std::move(done)); }

void ClientFriendsCalls::createInvite(Done<kobble::friends::Invite> done) { client_->createInvite(std::move(done)); }

void ClientFriendsCalls::acceptInvite(std::string code, std::optional<std::string> fingerprint,
                                      Done<kobble::friends::Friend> done) {
    client_->acceptInvite(std::move(code), std::move(fingerprint), std::move(done));
}

void ClientFriendsCalls::confirm(std::string friendID, Done<void> done) {
    client_->confirm(std::move(friendID), std::move(done));
}

void ClientFriendsCalls::remove(std::string friendID, Done<void> done) {
    client_->remove(std::move(friendID), std::move(done));
}

void ClientFriendsCalls::block(std::string friendID, Done<void> done) {
    client_->block(std::move(friendID), std::move(done));
}

void ClientFriendsCalls::report(std::string friendID, std::string reason, Done<void> done) {
    client_->report(std::move(friendID), std::move(reason), std::move(done));
}

void ClientFriendsCalls::sendVisit(std::string friendID, kobble::friends::VisitingPet pet,
                                   Done<kobble::friends::Visit> done) {
    client_->sendVisit(std::move(friendID), std::move(pet), std::move(done));
}

void ClientFriendsCalls::visits(bool incoming, Done<std::vector<kobble::friends::Visit>> done) {
    client_->visits(incoming, std::move(done));
}

void ClientFriendsCalls::extend(std::string visitID, Done<kobble::friends::Visit> done) {
    client_->extend(std::move(visitID), std::move(done));
}

void ClientFriendsCalls::sendTreat(std::string visitID, Done<void> done) {
    client_->sendTreat(std::move(visitID), std::move(done));
}

void ClientFriendsCalls::endVisit(std::string visitID, std::vector<kobble::friends::CrossLabel> labels,
                                  Done<void> done) {
    client_->endVisit(std::move(visitID), std::move(labels), std::move(done));
}

// A pin that can't be read shows no code, as no pin does.
void ClientFriendsCalls::securityCode(std::string friendID, std::function<void(std::optional<std::string>)> done) {
    // The client's result has two layers: whether the pin could be read, and whether there is a
    // code at all. A failed read gives nullopt, a read that found no code gives nullopt, and a
    // read that found "1234" gives "1234".
    client_->deliverySecurityCode(std::move(friendID), [done = std::move(done)](auto code) {
        // The outer result must be tested before it is dereferenced. What comes out is already an
        // optional, so it is handed on without wrapping it again.
        done(code ? *std::move(code) : std::nullopt);
    });
}

// Without an identity or a usable address there is no request: the link backs off and tries again.
void ClientFriendsCalls::liveRequest(std::function<void(std::optional<kobble::friends::LiveRequest>)> done) {
    client_->liveRequest([done = std::move(done)](auto request) {
        // Only one layer here, so the request is wrapped in an optional on success. The error is
        // dropped at this point; a caller that needs the reason can't get it from this call.
        done(request ? std::optional(*std::move(request)) : std::nullopt);
    });
}

} // namespace kobble::platform::friends
