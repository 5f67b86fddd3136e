/*
 * Asks the service for a look pass tied to a public key, and files reports about a look session.
 * Both build their request body before handing work to run, so that work carries its own copy of
 * the data.
 */
#include "friends/client/HttpAnswer.hpp"
#include "friends/endpoints/DeliveryEndpoints.hpp"
#include "friends/endpoints/LookEndpoints.hpp"
#include "platform/friends/EndpointResults.hpp"
#include "platform/friends/FriendsClient.hpp"

namespace kobble::platform::friends {

using kobble::friends::LookPass;

void FriendsClient::lookAroundPass(core::ed25519::PublicKey key, EndpointDone<LookPass> done) {
    run([this, body = kobble::friends::lookPassRequestOf(key), done = onMain(*this, std::move(done))]() mutable {
        // Here send is asked for a LookPass, so the callback gets a parsed pass or an error and
        // has no body to read itself.
        send<LookPass, kobble::friends::LookPassRequest>(
            {.method = "POST",
             .path = std::string(kobble::friends::lookPassPath),
             .timeoutSeconds = kobble::friends::requestTimeoutSeconds,
             .replyLimit = kobble::friends::maxPassReplyBytes},
            body, [done = std::move(done)](std::expected<LookPass, kobble::friends::SendError> reply) {
                if (!reply) return done(endpointFailure(std::move(reply.error())));
                done(std::move(*reply));
            });
    });
}

void FriendsClient::reportLook(core::Bytes session, std::string reason, std::string pass, std::int64_t until,
                               std::string certificate, EndpointDone<void> done) {
    run([this,
         body = kobble::friends::lookReportOf(session, reason, std::move(pass), until, std::move(certificate)),
         done = onMain(*this, std::move(done))]() mutable {
        // Goes to the same path as reportNearby, with a LookReport as its body in place of a
        // NearbyReport.
        sendUnread<kobble::friends::LookReport>(std::string(kobble::friends::nearbyReportPath), "POST", body,
                                                std::move(done));
    });
}

} // namespace kobble::platform::friends
