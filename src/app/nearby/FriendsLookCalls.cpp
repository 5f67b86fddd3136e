/*
 * Lets the look-around use the friends client by passing each call on and turning the client's
 * results into the types the look-around expects. Each completion is moved into the callback given
 * to the client, so the answer comes whenever the client calls back. The factory at the end
 * returns the adapter as its interface.
 */
#include "app/friends/FriendsCalls.hpp"
#include "app/friends/FriendsOutcomes.hpp"
#include "app/nearby/LookCalls.hpp"
#include "content/text/Localization.hpp"

namespace kobble::app {

LookCalls::~LookCalls() = default;

namespace {

// Shares ownership of the client. The result callbacks capture only the completion and not the
// adapter, so an answer can still be delivered after the adapter is gone.
class FriendsLookCalls final : public LookCalls {
public:
    explicit FriendsLookCalls(std::shared_ptr<FriendsCalls> calls) : calls_(std::move(calls)) {}

    void isRegistered(std::function<void(bool)> done) override { calls_->isRegistered(std::move(done)); }
    void nearbyIdentity(std::function<void(std::optional<core::ed25519::PrivateKey>)> done) override {
        calls_->nearbyIdentity(std::move(done));
    }
    void lookAroundPass(core::ed25519::PublicKey key,
                        std::function<void(std::expected<Pass, PassRefused>)> done) override {
        calls_->lookAroundPass(key, [done = std::move(done)](FriendsCalls::Result<friends::LookPass> pass) {
            if (pass) return done(Pass{.token = std::move(pass->pass), .until = pass->until});
            // Only a FriendsError can carry a code. Any other kind of error still reaches the
            // caller as a refusal, but without one.
            const auto* client = std::get_if<friends::FriendsError>(&pass.error());
            done(std::unexpected(PassRefused{.code = client ? client->code() : std::nullopt}));
        });
    }
    void createInvite(std::function<void(std::expected<std::string, FriendsOutcome>)> done) override {
        calls_->createInvite([done = std::move(done)](FriendsCalls::Result<friends::Invite> invite) {
            // The failure is handed over as a titled outcome; on success only the invite's code is
            // passed on.
            if (!invite) return done(std::unexpected(friendsOutcome::failure(content::L("Not sent"), invite.error())));
            done(std::move(invite->code));
        });
    }
    void reportLook(core::Bytes session, std::string reason, std::string pass, std::int64_t until,
                    std::string certificate, std::function<void(bool)> done) override {
        // The answer shrinks to whether the report was sent; the error itself is not passed on.
        calls_->reportLook(std::move(session), std::move(reason), std::move(pass), until, std::move(certificate),
                           [done = std::move(done)](FriendsCalls::Result<void> sent) { done(sent.has_value()); });
    }

private:
    std::shared_ptr<FriendsCalls> calls_;
};

} // namespace

std::shared_ptr<LookCalls> friendsLookCalls(std::shared_ptr<FriendsCalls> calls) {
    return std::make_shared<FriendsLookCalls>(std::move(calls));
}

} // namespace kobble::app
