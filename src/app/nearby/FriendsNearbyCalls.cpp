/*
 * Lets LAN Mode use the friends client by forwarding its calls and turning client errors into
 * text. The factory at the end wraps a shared client and returns the adapter as its interface.
 */
#include "app/nearby/FriendsNearbyCalls.hpp"

#include "app/friends/FriendsCalls.hpp"
#include "app/friends/FriendsOutcomes.hpp"

namespace kobble::app {

namespace {

// Shares ownership of the client; callbacks that translate a result hold only the completion, so
// they do not depend on the adapter still being there.
class FriendsNearbyCalls final : public NearbyCalls {
public:
    explicit FriendsNearbyCalls(std::shared_ptr<FriendsCalls> calls) : calls_(std::move(calls)) {}

    void isRegistered(std::function<void(bool)> done) override { calls_->isRegistered(std::move(done)); }
    void nearbyIdentity(std::function<void(std::optional<core::ed25519::PrivateKey>)> done) override {
        calls_->nearbyIdentity(std::move(done));
    }
    void createInvite(std::function<void(std::expected<std::string, std::string>)> done) override {
        calls_->createInvite([done = std::move(done)](FriendsCalls::Result<friends::Invite> invite) {
            // The caller gets either the invite's code or a description of the error as plain
            // text.
            if (!invite) return done(std::unexpected(friendsOutcome::describe(invite.error())));
            done(std::move(invite->code));
        });
    }
    void reportNearby(std::string key, std::string reason, std::string context, Failure done) override {
        // The key's characters are taken as raw bytes, without decoding: a string of 32 characters
        // gives 32 bytes.
        calls_->reportNearby(core::Bytes(key.begin(), key.end()), std::move(reason), std::move(context),
                             [done = std::move(done)](FriendsCalls::Result<void> sent) {
                                 // The completion takes an optional error text, so none means that
                                 // the report was sent.
                                 if (!sent) return done(friendsOutcome::describe(sent.error()));
                                 done(std::nullopt);
                             });
    }

private:
    std::shared_ptr<FriendsCalls> calls_;
};

} // namespace

std::shared_ptr<NearbyCalls> friendsNearbyCalls(std::shared_ptr<FriendsCalls> calls) {
    return std::make_shared<FriendsNearbyCalls>(std::move(calls));
}

} // namespace kobble::app
