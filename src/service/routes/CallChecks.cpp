/*
 * Answers the questions that routes ask before they act: does a sender pass fit the caller, did
 * two households accept each other, is a turn left, and which refusal does a met limit get. Where
 * a check returns an optional response, an empty one means the route may go on. Turns are counted
 * in the rates that the call's context holds, so they are shared between calls.
 */
#include "service/routes/CallChecks.hpp"

#include "protocol/passes/Passes.hpp"
#include "protocol/records/Problem.hpp"
#include "service/routes/RouteAnswers.hpp"

namespace kobble::service::routes {

// Needs a signed call, as it reads the household without a null check. The pass must name both
// this household's id and its present key. The clock is cut to whole seconds and the end is
// exclusive: at 5,999 ms the time is 5, so a pass until 5 is over and one until 6 still holds.
bool passVouches(const Call& call, std::string_view token) {
    const auto pass = protocol::readSenderPass(token, call.context.deliveryPassKey.publicKey);
    return pass && pass->household == call.household->id && pass->key == call.household->publicKey &&
           pass->until > call.context.now() / 1000;
}

// Each side has its own friendship row, so both are read. A missing row gives false, while a
// failed read gives an error, and callers must test the two apart.
store::Result<bool> acceptedFriends(const Call& call, std::string_view other) {
    auto mine = call.context.store.friendship(call.household->id, other);
    if (!mine) return std::unexpected(mine.error());
    auto theirs = call.context.store.friendship(other, call.household->id);
    if (!theirs) return std::unexpected(theirs.error());
    return *mine && *theirs && (*mine)->status == store::FriendStatus::accepted &&
           (*theirs)->status == store::FriendStatus::accepted;
}

std::optional<http::HttpResponse> refuseTooOften(const Call& call, const RateRule& rule) {
    return call.context.rates.take(rule,
                                   call.household ? std::string_view(call.household->id) : std::string_view(),
                                   call.request.peer, call.context.now());
}

std::optional<http::HttpResponse> refuseWhenOutOfTurns(const Call& call, const RateRule& rule) {
    return call.context.rates.wouldRefuse(
        rule, call.household ? std::string_view(call.household->id) : std::string_view(), call.request.peer,
        call.context.now());
}

http::HttpResponse sealedToUnknownKey() {
    return refused(409, "That delivery is sealed to a key this service did not hand out.",
                   protocol::refusal::encryption);
}

// The numbers in these texts are written out, so they must be changed together with the limits in
// kDeliveryLimits.
std::optional<http::HttpResponse> deliveryRefusal(store::DeliveryAnswer answer) {
    using enum store::DeliveryAnswer;
    switch (answer) {
    case mailboxFull:
        return refused(429, "Their mailbox is full. Send again once they've opened some.",
                       protocol::refusal::limit);
    case minuteLimit:
        return refused(429, "That's 2 special deliveries this minute. Wait a minute, then send again.",
                       protocol::refusal::limit);
    case friendLimit:
        return refused(429, "That's 5 special deliveries to this friend today.", protocol::refusal::limit);
    case dayLimit:
        return refused(429, "That's 15 special deliveries today.", protocol::refusal::limit);
    case prekeySpent:
        return sealedToUnknownKey();
    case kept:
        break;
    }
    return std::nullopt;
}

std::optional<http::HttpResponse> refuseOverAllowance(const Call& call, std::string_view to) {
    auto met = call.context.store.deliveryAllowance(call.household->id, to, kDeliveryLimits, call.context.now());
    if (!met) return storeFailed(met.error());
    return deliveryRefusal(*met);
}

} // namespace kobble::service::routes
