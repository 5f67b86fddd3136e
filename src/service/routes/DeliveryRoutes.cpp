/*
 * Serves special deliveries: a household fetches a sender pass, posts a sealed delivery with it,
 * and the receiver counts, acknowledges or reports what arrived. Posting runs a chain of checks
 * from the request alone, through signature and pass, to the store, and the first that fails
 * decides the answer. Each handler returns a finished response, and store errors go through
 * storeFailed. The context's clock runs in milliseconds while passes and sealed deliveries carry
 * seconds, so times are converted where the two meet.
 */
#include "core/codec/Json.hpp"
#include "core/text/Base64.hpp"
#include "protocol/Limits.hpp"
#include "protocol/Routes.hpp"
#include "protocol/delivery/SealedDelivery.hpp"
#include "protocol/delivery/Signatures.hpp"
#include "protocol/passes/Passes.hpp"
#include "protocol/records/DeliveryRecords.hpp"
#include "protocol/records/Problem.hpp"
#include "protocol/records/WireForms.hpp"
#include "service/http/JsonBody.hpp"
#include "service/routes/CallChecks.hpp"
#include "service/routes/RouteAnswers.hpp"
#include "service/routes/Router.hpp"

namespace kobble::service::routes {
namespace {

constexpr std::size_t kDeliveryIdLength = 24;

// The body only has to pass the JSON check; nothing in it is used. The household id and key come
// from the signed call, so a caller cannot ask for a pass in another's name.
http::HttpResponse issuePass(const Call& call) {
    if (auto checked = http::checkJsonBody(call.request.body); !checked)
        return http::HttpResponse::problem(checked.error());
    // Counted in seconds, since passVouches compares it with seconds. The same value goes back to
    // the client in milliseconds, so the date it sees is the one that was signed into the pass.
    const std::int64_t until = call.context.now() / 1000 + protocol::kSenderPassSeconds;
    const std::string pass = protocol::senderPass({call.household->id, call.household->publicKey, until},
                                                  call.context.deliveryPassKey.privateKey);
    return replyWith(
        protocol::records::PassReply{pass, protocol::records::WireDate::ofMilliseconds(until * 1000)});
}

// The sender's signature binds every member of the sealed delivery: the receiver checks it again
// before it opens anything, the service before it keeps anything.
bool signedBySender(const protocol::SealedDelivery& d, const store::HouseholdRow& sender) {
    const auto ciphertext = core::base64Decode(d.ciphertext);
    const auto signature = core::base64Decode(d.signature);
    const auto key = core::base64Decode(sender.publicKey);
    if (!ciphertext || !signature || !key) return false;
    const std::string message = protocol::sealedDeliverySignedMessage(
        protocol::sealedDeliveryInfo(d.from, d.to, d.nonce, d.sent, d.expires, d.key), d.enc, *ciphertext,
        d.pass);
    return core::ed25519::verify(*key, core::bytesOf(message), *signature);
}

// The order of the checks matters. Size comes before parsing, form before signature, and the
// signature before any store lookup, so an unsigned body never reaches the store here. The
// friendship, the recipient's setting and the prekey are read only once the pass and the times are
// good.
http::HttpResponse postDelivery(const Call& call) {
    const std::string& body = call.request.body;
    if (body.size() > protocol::kMaxDeliveryBytes)
        return refused(413, "That delivery is too big.", protocol::refusal::big);
    auto delivery = http::readBody<protocol::SealedDelivery>(body);
    // One answer covers a wrong version and every malformed member. The ciphertext has no fixed
    // length, so it only has to decode.
    if (!delivery || delivery->v != protocol::SealedDelivery::version ||
        !protocol::records::isLowerHex(delivery->nonce, 32) ||
        !protocol::records::isLowerHex(delivery->key, 32) ||
        !protocol::records::isBase64Of(delivery->enc, 32) ||
        !protocol::records::isBase64Of(delivery->signature, 64) ||
        !core::base64Decode(delivery->ciphertext)) {
        return refused(400, "That delivery is not readable.", protocol::refusal::unreadable);
    }
    // The receiver takes the one form only and would drop any other after it was kept and counted.
    if (delivery->text() != body)
        return refused(400, "That delivery is not in its one form: compact, its members in order.",
                       protocol::refusal::form);
    const std::int64_t now = call.context.now() / 1000;
    if (delivery->from != call.household->id || !signedBySender(*delivery, *call.household))
        return refused(403, "That delivery is not signed by its sender.", protocol::refusal::identity);
    // Posted again after a lost answer: it was kept, whatever the limits say now.
    auto earlier = call.context.store.postedDelivery(delivery->from, delivery->nonce);
    if (!earlier) return storeFailed(earlier.error());
    if (*earlier) return replyWith(protocol::records::DeliveryReceipt{**earlier});
    if (!passVouches(call, delivery->pass))
        return refused(403, "The sender pass is not good any more.", protocol::refusal::pass);
    // The window is closed at both ends. If the skew were 60 seconds and now were 1000, sent could
    // be anything from 940 to 1060.
    if (delivery->sent > now + protocol::kClockSkewSeconds ||
        delivery->sent < now - protocol::kClockSkewSeconds) {
        return refused(400, "The delivery's time is too far from the service's clock.",
                       protocol::refusal::clock);
    }
    // With sent already held close to now, this subtraction cannot overflow. It also bounds
    // expires, which is multiplied by 1000 further down. A delivery that expires in the second it
    // was sent is refused.
    if (delivery->expires <= delivery->sent ||
        delivery->expires - delivery->sent > protocol::kMaxDeliveryLifetime) {
        return refused(400, "That delivery is not readable.", protocol::refusal::unreadable);
    }
    auto friends = acceptedFriends(call, delivery->to);
    if (!friends) return storeFailed(friends.error());
    if (!*friends)
        return refused(403, "Special deliveries go to friends both sides accepted.",
                       protocol::refusal::friends);
    // A household that does not exist and one that has deliveries turned off get the same answer.
    auto recipient = call.context.store.household(delivery->to);
    if (!recipient) return storeFailed(recipient.error());
    if (!*recipient || !(*recipient)->acceptsDeliveries) {
        return refused(403, "They aren't taking special deliveries right now.");
    }
    // The prekey must have been claimed by this sender from this recipient. The store gets the key
    // again in addDelivery, which can still answer prekeySpent, and that leads to the same
    // refusal.
    auto claimed = call.context.store.prekeyClaimed(delivery->to, delivery->key, call.household->id);
    if (!claimed) return storeFailed(claimed.error());
    if (!*claimed) return sealedToUnknownKey();

    // The envelope is the body exactly as it was posted, which the check of its one form made
    // equal to the record's own text. The limits are applied by this call, so its answer has to be
    // looked at before the posting counts as kept.
    auto posted = call.context.store.addDelivery({.id = randomId(kDeliveryIdLength),
                                                  .from = delivery->from,
                                                  .to = delivery->to,
                                                  .nonce = delivery->nonce,
                                                  .envelope = body,
                                                  .expires = delivery->expires * 1000},
                                                 delivery->key, kDeliveryLimits, call.context.now());
    if (!posted) return storeFailed(posted.error());
    if (auto refusal = deliveryRefusal(posted->answer)) return *refusal;
    // Poked only once the delivery is kept, so a client that syncs on the poke can find it.
    call.context.poke(delivery->to, protocol::LivePoke::delivery);
    return replyWith(protocol::records::DeliveryReceipt{posted->id});
}

// Gives only the number waiting and the household's version as text. The version is the same value
// that sync sends as its pulse, so a client can compare the two.
http::HttpResponse mailbox(const Call& call) {
    auto waiting = call.context.store.waitingDeliveries(call.household->id, call.context.now());
    if (!waiting) return storeFailed(waiting.error());
    return replyWith(protocol::records::Mailbox{static_cast<std::int64_t>(waiting->size()),
                                                std::to_string(call.household->version)});
}

// The household id goes along with the delivery id from the path, so the store is asked about the
// caller's own mailbox. An answer of false becomes a 404.
http::HttpResponse ack(const Call& call) {
    if (auto checked = http::checkJsonBody(call.request.body); !checked)
        return http::HttpResponse::problem(checked.error());
    auto done = call.context.store.ackDelivery(call.household->id, call.params[0]);
    if (!done) return storeFailed(done.error());
    if (!*done) return refused(404, "There is no such delivery waiting.");
    return http::HttpResponse::empty();
}

// The household a reported envelope names as its sender, when it was addressed to the reporter and
// that household signed it: an envelope the reporter wrote itself names no one.
store::Result<std::optional<std::string>> reportedSender(const Call& call, std::string_view text) {
    const auto envelope = core::decodeText<protocol::records::Envelope>(text);
    if (!envelope || envelope->v != protocol::records::Envelope::version ||
        envelope->to != call.household->id)
        return std::nullopt;
    auto sender = call.context.store.household(envelope->from);
    if (!sender) return std::unexpected(sender.error());
    if (!*sender) return std::nullopt;
    const auto script = core::base64Decode(envelope->script);
    const auto signature = core::base64Decode(envelope->signature);
    const auto key = core::base64Decode((*sender)->publicKey);
    if (!script || !signature || !key) return std::nullopt;
    const std::string message = protocol::envelopeSignedMessage(envelope->from, envelope->to, envelope->nonce,
                                                                envelope->sent, *script);
    if (!core::ed25519::verify(*key, core::bytesOf(message), *signature)) return std::nullopt;
    return envelope->from;
}

// A turn is taken after the body and note have passed, so a malformed report costs none, but one
// whose signature fails does.
http::HttpResponse reportDelivery(const Call& call) {
    auto body = http::readBody<protocol::records::DeliveryReport>(call.request.body);
    if (!body) return http::HttpResponse::problem(body.error());
    if (!isShortText(body->note)) return refused(400, "A note is at most 200 characters.");
    if (auto many = refuseTooOften(call, kReports)) return *many;
    // The opened envelope names its sender; the service keeps the report for the operator.
    auto about = reportedSender(call, body->envelope);
    if (!about) return storeFailed(about.error());
    if (!*about)
        return refused(403, "That delivery is not signed by its sender.", protocol::refusal::identity);
    // The three texts are joined with line breaks into one field, with the envelope last: a reason
    // "rude" and a note "twice" give "rude", "twice" and then the envelope, each starting on its
    // own line.
    auto added =
        call.context.store.addReport({.from = call.household->id,
                                      .about = std::move(**about),
                                      .context = "delivery",
                                      .reason = body->reason + "\n" + body->note + "\n" + body->envelope,
                                      .at = call.context.now()});
    if (!added) return storeFailed(added.error());
    return http::HttpResponse::empty();
}

// Sets the flag that postDelivery reads from the recipient's row. It affects later postings;
// deliveries already waiting are not touched here.
http::HttpResponse settings(const Call& call) {
    auto body = http::readBody<protocol::records::DeliverySettings>(call.request.body);
    if (!body) return http::HttpResponse::problem(body.error());
    auto done = call.context.store.setAcceptsDeliveries(call.household->id, body->accepts);
    if (!done) return storeFailed(done.error());
    return http::HttpResponse::empty();
}

} // namespace

// The handlers have internal linkage, so this is the way the router gets them. The handler for ack
// reads the first path parameter, so its route must keep one.
void addDeliveryRoutes(Router& router) {
    router.add({protocol::route::issuePass, issuePass});
    router.add({protocol::route::postDelivery, postDelivery});
    router.add({protocol::route::mailbox, mailbox});
    router.add({protocol::route::ackDelivery, ack});
    router.add({protocol::route::reportDelivery, reportDelivery});
    router.add({protocol::route::deliverySettings, settings});
}

} // namespace kobble::service::routes
