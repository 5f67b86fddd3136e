#include "friends/endpoints/EndpointPaths.hpp"
#include "friends/endpoints/RequestBodies.hpp"
#include "platform/friends/EndpointResults.hpp"
#include "platform/friends/FriendsClient.hpp"
#include "protocol/Routes.hpp"

namespace kobble::platform::friends {

using kobble::friends::Empty;
using kobble::friends::Friend;
using kobble::friends::friendPath;

void FriendsClient::confirm(std::string friendID, EndpointDone<void> done) {
    run([this, friendID = std::move(friendID), done = onMain(*this, std::move(done))]() mutable {
        sendUnread<Empty>(friendPath(friendID, "confirm"), "POST", Empty{}, std::move(done));
    });
}

void FriendsClient::block(std::string friendID, EndpointDone<void> done) {
    run([this, friendID = std::move(friendID), done = onMain(*this, std::move(done))]() mutable {
        sendUnread<Empty>(friendPath(friendID, "block"), "POST", Empty{}, std::move(done));
    });
}

void FriendsClient::report(std::string friendID, std::string reason, EndpointDone<void> done) {
    run([this, friendID = std::move(friendID), reason = std::move(reason),
         done = onMain(*this, std::move(done))]() mutable {
        sendUnread<kobble::friends::FriendReport>(friendPath(friendID, "report"), "POST",
                                                  kobble::friends::reportOf(reason), std::move(done));
    });
}

void FriendsClient::remove(std::string friendID, EndpointDone<void> done) {
    run([this, friendID = std::move(friendID), done = onMain(*this, std::move(done))]() mutable {
        removeFriend(std::move(friendID), std::move(done));
    });
}

void FriendsClient::removeFriend(std::string friendID, EndpointDone<void> done) {
    auto path = friendPath(friendID);
    sendUnread<Empty>(
        std::move(path), "DELETE", std::nullopt,
        [this, friendID = std::move(friendID), done = std::move(done)](EndpointResult<void> removed) {
            if (!removed) return done(std::move(removed));
            // The service has let the friend go; the pin must not outlive that.
            auto forgotten = deliverySecurity().forgetDeliveryIdentity(friendID);
            if (!forgotten) return done(endpointFailure(std::move(forgotten.error())));
            done({});
        });
}

void FriendsClient::friends(EndpointDone<std::vector<Friend>> done) {
    run([this, done = onMain(*this, std::move(done))]() mutable {
        send<std::vector<Friend>, Empty>(
            {.method = "GET", .path = std::string(protocol::route::listFriends.pattern)}, std::nullopt,
            [this, done = std::move(done)](auto listed) mutable {
                if (!listed) return done(endpointFailure(std::move(listed.error())));
                auto pinned = deliverySecurity().pinFriendIdentities(std::move(*listed));
                if (!pinned) return done(endpointFailure(std::move(pinned.error())));
                done(std::move(*pinned));
            });
    });
}

} // namespace kobble::platform::friends
