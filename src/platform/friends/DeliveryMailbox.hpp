#pragma once

#include "core/Completion.hpp"
#include "friends/endpoints/DeliveryEndpoints.hpp"
#include "friends/endpoints/EndpointError.hpp"
#include "friends/records/Mailbox.hpp"
#include "platform/friends/MonotonicTimer.hpp"

#include <chrono>
#include <memory>
#include <string>

namespace kobble::platform::friends {

class FriendsClient;

// The household's delivery mailbox at the service: the pass a delivery is sent with, the sealed
// deliveries posted, and the ones waiting acknowledged or reported. A delivery posted is tried
// again while the service can't be reached, the pauses between attempts waited on the mailbox's
// own monotonic timer. Its operations run on the client's queue and hand their results to the
// main queue; it lives as long as the client that owns it. A delivery id travels as exactly one
// path segment.
class DeliveryMailbox {
public:
    template <class T>
    using Done = core::Completion<T, kobble::friends::EndpointError>;

    DeliveryMailbox(FriendsClient& client, std::unique_ptr<MonotonicTimer> timer);
    ~DeliveryMailbox();
    DeliveryMailbox(const DeliveryMailbox&) = delete;
    DeliveryMailbox& operator=(const DeliveryMailbox&) = delete;

    void pass(Done<kobble::friends::DeliveryPass> done);
    // Posts the sealed delivery's text as it is, up to `attempts` times (at least once) while the
    // service can't be reached, the retries `pause` x the retries made apart on the monotonic
    // clock. Fails `unreachable(notSent)` only when no attempt may have arrived.
    void post(std::string sealed, int attempts, std::chrono::steady_clock::duration pause,
              Done<kobble::friends::DeliveryReceipt> done);
    // How many deliveries wait; leaves the cached sync alone.
    void waiting(Done<kobble::friends::Mailbox> done);
    void ack(std::string deliveryID, Done<void> done);
    // The envelope and reason go whole, the note cut to its first 200 characters.
    void report(std::string envelope, std::string reason, std::string note, Done<void> done);
    void setAccepts(bool accepts, Done<void> done);

private:
    // One delivery on its way.
    struct Posting;

    FriendsClient& client_;
    // The pauses between a delivery's attempts.
    std::unique_ptr<MonotonicTimer> timer_;
};

} // namespace kobble::platform::friends
