/*
 * Forwards the request for a look-around pass and the report on a look session to the shared
 * client, moving the report's texts and bytes along and leaving the callbacks to receive its
 * results unchanged.
 */
#include "platform/friends/ClientFriendsCalls.hpp"
#include "platform/friends/FriendsClient.hpp"

namespace kobble::platform::friends {

void ClientFriendsCalls::lookAroundPass(core::ed25519::PublicKey key, Done<kobble::friends::LookPass> done) {
    client_->lookAroundPass(key, std::move(done));
}

void ClientFriendsCalls::reportLook(core::Bytes session, std::string reason, std::string pass, std::int64_t until,
                                    std::string certificate, Done<void> done) {
    client_->reportLook(std::move(session), std::move(reason), std::move(pass), until, std::move(certificate),
                        std::move(done));
}

} // namespace kobble::platform::friends
