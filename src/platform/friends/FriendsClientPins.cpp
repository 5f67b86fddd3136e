/*
 * Wraps the delivery-security operations as asynchronous calls of the client. A call moves its
 * arguments into a job given to run; the job builds a DeliverySecurity, invokes one operation on
 * it and passes the result to answer with the caller's completion. Nothing is remembered here
 * between calls, so successive calls share just the two stores.
 */
#include "platform/friends/FriendsClient.hpp"

namespace kobble::platform::friends {

// Dereferences both stores without a test, so they must be set before a job gets here.
kobble::friends::DeliverySecurity FriendsClient::deliverySecurity() {
    return kobble::friends::DeliverySecurity(*store_, *deliverySecurityStore_);
}

void FriendsClient::deliverySecurityState(StateDone<kobble::friends::DeliverySecurityState> done) {
    run([this, done = std::move(done)]() mutable {
        answer(std::move(done), deliverySecurity().deliverySecurityState());
    });
}

void FriendsClient::deliverySecurityCode(std::string friendID, StateDone<std::optional<std::string>> done) {
    run([this, friendID = std::move(friendID), done = std::move(done)]() mutable {
        answer(std::move(done), deliverySecurity().deliverySecurityCode(friendID));
    });
}

void FriendsClient::pinFriendIdentities(std::vector<kobble::friends::Friend> friends,
                                        StateDone<std::vector<kobble::friends::Friend>> done) {
    // The closure owns the list and the completion, so the job does not lean on the caller's
    // variables; mutable lets it move them out.
    run([this, friends = std::move(friends), done = std::move(done)]() mutable {
        answer(std::move(done), deliverySecurity().pinFriendIdentities(std::move(friends)));
    });
}

void FriendsClient::expectIdentity(std::string friendID, std::string fingerprint, StateDone<void> done) {
    run([this, friendID = std::move(friendID), fingerprint = std::move(fingerprint),
         done = std::move(done)]() mutable {
        answer(std::move(done), deliverySecurity().expectIdentity(friendID, fingerprint));
    });
}

void FriendsClient::forgetDeliveryIdentity(std::string friendID, StateDone<void> done) {
    run([this, friendID = std::move(friendID), done = std::move(done)]() mutable {
        answer(std::move(done), deliverySecurity().forgetDeliveryIdentity(friendID));
    });
}

} // namespace kobble::platform::friends
