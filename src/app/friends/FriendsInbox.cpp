/*
 * Splits inbox work between two targets with different lifetimes. Waiting deliveries go to a
 * receiver this object shares in owning, while drops, erasures and kept sends go to a live inbox
 * it only watches; once that inbox is gone, those calls do nothing.
 */
#include "app/friends/FriendsInbox.hpp"

#include "app/deliveries/DeliveryReceiving.hpp"
#include "app/deliveries/LiveDeliveries.hpp"

namespace kobble::app {

FriendsInbox::FriendsInbox(std::weak_ptr<LiveDeliveries> inbox, std::shared_ptr<DeliveryReceiving> receiving,
                           std::optional<core::ed25519::PublicKey> passKey)
    : inbox_(std::move(inbox)), receiving_(std::move(receiving)), passKey_(passKey) {}

void FriendsInbox::receive(const std::vector<friends::WaitingDelivery>& waiting, std::function<void()> done) {
    receiving_->receiveWaitingDeliveries(waiting, passKey_, std::move(done));
}

void FriendsInbox::dropFrom(const std::string& friendID) {
    // The locked pointer keeps the inbox alive until the call returns.
    if (const auto live = inbox_.lock()) live->dropDeliveriesFrom(friendID);
}

void FriendsInbox::erase() {
    if (const auto live = inbox_.lock()) live->eraseDeliveries();
}

void FriendsInbox::finishSends() {
    if (const auto live = inbox_.lock()) live->finishKeptSends();
}

} // namespace kobble::app
