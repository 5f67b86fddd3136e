/*
 * Forwards the delivery calls to the shared client: passes, sending, the mailbox,
 * acknowledgements, reports and the household's public key and signatures. Owned arguments are
 * moved on, so a sealed text or a message is not copied on its way, and the callback goes to the
 * client unwrapped, with its errors intact.
 */
#include "platform/friends/ClientFriendsCalls.hpp"
#include "platform/friends/FriendsClient.hpp"

namespace kobble::platform::friends {

void ClientFriendsCalls::deliveryPass(Done<kobble::friends::DeliveryPass> done) {
    client_->deliveryPass(std::move(done));
}

void ClientFriendsCalls::sendDelivery(std::string sealed, int attempts,
                                      std::chrono::steady_clock::duration pause,
                                      Done<kobble::friends::DeliveryReceipt> done) {
    // The number of attempts and the pause between them go on unchecked; no retry loop runs at
    // this level, so repeating a send here as well would multiply the attempts.
    client_->sendDelivery(std::move(sealed), attempts, pause, std::move(done));
}

void ClientFriendsCalls::mailbox(Done<kobble::friends::Mailbox> done) {
    client_->mailbox(std::move(done));
}

void ClientFriendsCalls::ackDelivery(std::string deliveryID, Done<void> done) {
    client_->ackDelivery(std::move(deliveryID), std::move(done));
}

void ClientFriendsCalls::reportDelivery(std::string envelope, std::string reason, std::string note,
                                        Done<void> done) {
    client_->reportDelivery(std::move(envelope), std::move(reason), std::move(note), std::move(done));
}

void ClientFriendsCalls::setAcceptsDeliveries(bool accepts, Done<void> done) {
    client_->setAcceptsDeliveries(accepts, std::move(done));
}

void ClientFriendsCalls::reportNearby(core::Bytes publicKey, std::string reason, std::string context,
                                      Done<void> done) {
    client_->reportNearby(std::move(publicKey), std::move(reason), std::move(context), std::move(done));
}

void ClientFriendsCalls::publicKey(std::function<void(std::optional<core::ed25519::PublicKey>)> done) {
    client_->publicKey(std::move(done));
}

void ClientFriendsCalls::signDelivery(core::Bytes message, Done<core::ed25519::Signature> done) {
    // Only the signature comes back, so the caller never handles the private key.
    client_->signDelivery(std::move(message), std::move(done));
}

} // namespace kobble::platform::friends
