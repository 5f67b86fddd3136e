/*
 * Stores the one-time delivery keys a household publishes and hands one of a friend's to a sender
 * who may use it. `publish` checks the whole batch before it writes, and `claim` reads a stored
 * body back into the record it was encoded from. Both answer with a refusal at the first check
 * that fails, so the order of the checks decides what a refused call has already spent. Both also
 * read `call.household` without a null check, so their routes must be signed ones.
 */
#include "core/codec/Json.hpp"
#include "core/text/Base64.hpp"
#include "protocol/Limits.hpp"
#include "protocol/Routes.hpp"
#include "protocol/delivery/Signatures.hpp"
#include "protocol/records/DeliveryRecords.hpp"
#include "protocol/records/Problem.hpp"
#include "protocol/records/WireForms.hpp"
#include "service/http/JsonBody.hpp"
#include "service/routes/CallChecks.hpp"
#include "service/routes/RouteAnswers.hpp"
#include "service/routes/Router.hpp"

#include <algorithm>

namespace kobble::service::routes {
namespace {

// As many as the client keeps of its own.
constexpr std::int64_t kMostPrekeysKept = 512;

// A prekey the household signed for itself, good now and for no more than two weeks from its
// own clock, which may run a little ahead of ours.
bool isOwnPrekey(const protocol::records::DeliveryPrekey& p, const store::HouseholdRow& household,
                 std::int64_t now) {
    // Times here are in seconds. A key whose `until` equals `now` is already refused, and the
    // upper bound also keeps `until` small enough for `publish` to turn it into milliseconds
    // without overflow.
    if (p.household != household.id || p.v != 1 || !protocol::records::isLowerHex(p.id, 32) ||
        p.until <= now || p.until > now + protocol::kMaxPrekeyLifetime + protocol::kClockSkewSeconds) {
        return false;
    }
    // Base64 that does not decode gives no value, so both results must be tested before `verify`
    // dereferences them. The signature comes last, after the comparisons that cost little.
    const auto sig = core::base64Decode(p.sig);
    const auto identity = core::base64Decode(household.publicKey);
    if (!protocol::records::isPublicKey(p.key) || !sig || !identity) return false;
    const std::string message = protocol::prekeySignedMessage(p.household, p.id, p.key, p.until);
    return core::ed25519::verify(*identity, core::bytesOf(message), *sig);
}

http::HttpResponse publish(const Call& call) {
    auto body = http::readBody<protocol::records::PrekeyPublication>(call.request.body);
    if (!body) return http::HttpResponse::problem(body.error());
    if (body->keys.size() > protocol::kMostPrekeysAtOnce)
        return refused(400, "Publish at most 100 prekeys at once.");
    if (auto many = refuseTooOften(call, kPrekeyPublications)) return *many;
    const std::int64_t now = call.context.now() / 1000;
    std::vector<store::PrekeyRow> rows;
    // One bad prekey refuses the whole batch: the rows are only gathered here, and nothing reaches
    // the store until each of them has passed.
    for (const auto& prekey : body->keys) {
        if (!isOwnPrekey(prekey, *call.household, now))
            return refused(400, "A prekey is not this household's or not good now.");
        auto text = core::encodeText(prekey);
        if (!text) return refused(400, "A prekey is not readable.");
        // The row keeps the encoded record whole, for `claim` to decode, and beside it the end
        // time in milliseconds, the unit the store is given for `now` as well.
        rows.push_back({prekey.household, prekey.id, std::move(*text), prekey.until * 1000});
    }
    auto kept = call.context.store.prekeysKept(call.household->id, call.context.now());
    if (!kept) return storeFailed(kept.error());
    // The limit itself is allowed: 450 kept and 62 new make 512 and pass, while 63 new make 513
    // and are refused.
    if (*kept + static_cast<std::int64_t>(rows.size()) > kMostPrekeysKept)
        return refused(409, "This household keeps 512 prekeys already.", protocol::refusal::limit);
    auto available = call.context.store.publishPrekeys(call.household->id, rows, call.context.now());
    if (!available) return storeFailed(available.error());
    return replyWith(protocol::records::PrekeysAvailable{*available});
}

http::HttpResponse claim(const Call& call) {
    auto body = http::readBody<protocol::records::PrekeyClaim>(call.request.body);
    if (!body) return http::HttpResponse::problem(body.error());
    // The pass and the friendship are judged before the allowance and the claim, so a stranger's
    // call ends before any of the friend's keys is touched.
    if (!passVouches(call, body->pass))
        return refused(403, "The sender pass is not good any more.", protocol::refusal::pass);
    auto friends = acceptedFriends(call, body->to);
    if (!friends) return storeFailed(friends.error());
    if (!*friends)
        return refused(403, "Special deliveries go to friends both sides accepted.",
                       protocol::refusal::friends);
    // A send the limits would refuse spends none of the friend's keys.
    if (auto over = refuseOverAllowance(call, body->to)) return *over;
    // The result has two layers: an error means the store failed, an empty value that it had no
    // key to give. The second gets the same 409 as a body that no longer decodes, so the sender's
    // client has one case to handle.
    auto claimed = call.context.store.claimPrekey(body->to, call.household->id, call.context.now());
    if (!claimed) return storeFailed(claimed.error());
    if (!*claimed) return refused(409, "A secure delivery isn't ready yet.", protocol::refusal::encryption);
    auto prekey = core::decodeText<protocol::records::DeliveryPrekey>((*claimed)->body);
    if (!prekey) return refused(409, "A secure delivery isn't ready yet.", protocol::refusal::encryption);
    return replyWith(protocol::records::ClaimedPrekey{std::move(*prekey)});
}

} // namespace

void addPrekeyRoutes(Router& router) {
    router.add({protocol::route::publishPrekeys, publish});
    router.add({protocol::route::claimPrekey, claim});
}

} // namespace kobble::service::routes
