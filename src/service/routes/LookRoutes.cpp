/*
 * Signs look passes for nearby keys and stores reports about someone a household met. The two
 * handlers meet in the pass: `lookPass` signs a key and an end time with the private half of the
 * service's look key, and `reportNearby` reads such a pass back with the public half to learn whom
 * a look report is about. Both check the key they are sent before they take a rate turn.
 */
#include "protocol/Routes.hpp"
#include "protocol/passes/Passes.hpp"
#include "protocol/records/DeliveryRecords.hpp"
#include "protocol/records/WireForms.hpp"
#include "service/http/JsonBody.hpp"
#include "service/routes/CallChecks.hpp"
#include "service/routes/RouteAnswers.hpp"
#include "service/routes/Router.hpp"

namespace kobble::service::routes {
namespace {

http::HttpResponse lookPass(const Call& call) {
    auto body = http::readBody<protocol::records::LookPassRequest>(call.request.body);
    if (!body) return http::HttpResponse::problem(body.error());
    if (!protocol::records::isPublicKey(body->key))
        return refused(400, "The look key is not a 32-byte key in base64.");
    if (auto many = refuseTooOften(call, kLookPasses)) return *many;
    // The clock runs in milliseconds and a pass in whole seconds: 1,700,000,000,999 becomes
    // 1,700,000,000 before the lifetime is added. The reply multiplies this same `until` back, so
    // the client is told the very second that was signed.
    const std::int64_t until = call.context.now() / 1000 + protocol::kLookPassSeconds;
    const std::string pass = protocol::lookPass({body->key, until}, call.context.lookPassKey.privateKey);
    return replyWith(
        protocol::records::PassReply{pass, protocol::records::WireDate::ofMilliseconds(until * 1000)});
}

http::HttpResponse reportNearby(const Call& call) {
    auto body = http::readBody<protocol::records::NearbyReport>(call.request.body);
    if (!body) return http::HttpResponse::problem(body.error());
    if (!protocol::records::isPublicKey(body->publicKey))
        return refused(400, "The reported key is not a 32-byte key in base64.");
    if (!isShortText(body->reason)) return refused(400, "A reason is at most 200 characters.");
    // The turn is taken before the context is looked at, so a report with an unknown context or an
    // unreadable pass still uses one up.
    if (auto many = refuseTooOften(call, kReports)) return *many;
    std::string about = body->publicKey;
    if (body->context == "look") {
        // A stranger is known by the look pass this service gave them.
        if (!body->pass || !body->until || !body->cert)
            return refused(400, "A look report names the pass it saw.");
        const auto pass = protocol::readLookPass(*body->pass, call.context.lookPassKey.publicKey);
        if (!pass) return refused(404, "That look pass is not one of this service's.");
        // The key in the pass replaces the one the reporter typed into `publicKey`, so a look
        // report is stored under the key the service signed.
        about = pass->key;
    } else if (body->context != "friend" && body->context != "room") {
        return refused(400, "The context is friend, room or look.");
    }
    auto added = call.context.store.addReport({.from = call.household->id,
                                               .about = about,
                                               .context = body->context,
                                               .reason = body->reason,
                                               .at = call.context.now()});
    if (!added) return storeFailed(added.error());
    return http::HttpResponse::empty();
}

} // namespace

void addLookRoutes(Router& router) {
    router.add({protocol::route::lookPass, lookPass});
    router.add({protocol::route::reportNearby, reportNearby});
}

} // namespace kobble::service::routes
