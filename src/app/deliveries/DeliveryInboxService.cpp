/*
 * Connects the inbox's port to the friends service by replacing two of its functions, turning the
 * service's result into nothing on success or a sentence to show.
 */
#include "app/deliveries/DeliveryInboxService.hpp"

#include "app/friends/FriendsCalls.hpp"
#include "app/friends/FriendsOutcomes.hpp"

namespace kobble::app {

void askFriendsService(DeliveryInboxPort& port, std::shared_ptr<FriendsCalls> calls) {
    // Both functions share ownership of the calls object, so it lives for as long as the port
    // holds them.
    port.report = [calls](const DeliveryInboxPort::Report& report, DeliveryInboxPort::Reported done) {
        calls->reportDelivery(report.envelope, report.reason, report.note,
                              [done = std::move(done)](FriendsCalls::Result<void> reported) {
                                  if (reported) return done(std::nullopt);
                                  done(friendsOutcome::describe(reported.error()));
                              });
    };
    port.setAcceptsDeliveries = [calls](bool accepts) {
        calls->setAcceptsDeliveries(accepts, [](FriendsCalls::Result<void>) {});
    };
}

} // namespace kobble::app
