/*
 * Hands a send the pass that goes into its envelope, from memory while it is fresh enough and
 * otherwise from the service. A new pass is kept only after it was read with the service's key and
 * found to vouch for this household's id and key.
 */
#include "app/deliveries/DeliverySending.hpp"
#include "brain/time/BrainClock.hpp"
#include "deliveries/envelope/SenderPass.hpp"
#include "protocol/records/Problem.hpp"

namespace kobble::app {

void DeliverySending::currentDeliveryPass(const std::string& me, const core::ed25519::PublicKey& key, bool renew,
                                          bool mayAsk, std::function<void(PassResult)> done) {
    const core::Date now = clock_.now();
    // The end must lie strictly beyond the margin: with 60 seconds asked, a pass ending exactly 60
    // seconds from now is not fresh.
    const auto freshFor = [&](double seconds) { return pass_ && pass_->until > now.adding(seconds); };
    if (!mayAsk) {
        if (freshFor(freshOffline)) return done(pass_->token);
        return done(std::unexpected(PassUnavailable::offline));
    }
    if (!renew && freshFor(freshOnline)) return done(pass_->token);
    // Without the service's key no pass can be checked, so none is used.
    if (!passKey_ || !calls_)
        return done(std::unexpected(friends::EndpointError(
            friends::FriendsError::server(403, "", std::string(protocol::refusal::pass)))));
    calls_->deliveryPass([this, alive = alive_, me, key, passKey = *passKey_,
                         done = std::move(done)](FriendsCalls::Result<friends::DeliveryPass> issued) {
        if (!*alive) return;
        if (!issued) return done(std::unexpected(issued.error()));
        const auto pass = deliveries::SenderPass::read(issued->pass, passKey);
        // The clock is read again, since time passed while the service answered.
        if (!pass || !pass->vouches(me, key, clock_.now()))
            return done(std::unexpected(friends::EndpointError(friends::FriendsError::server(503, ""))));
        pass_ = Pass{.token = issued->pass, .until = issued->until};
        done(issued->pass);
    });
}

} // namespace kobble::app
