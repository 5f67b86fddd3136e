#include "service/routes/CallChecks.hpp"

#include "protocol/passes/Passes.hpp"

namespace kobble::service::routes {

bool passVouches(const Call& call, std::string_view token) {
    const auto pass = protocol::readSenderPass(token, call.context.deliveryPassKey.publicKey);
    return pass && pass->household == call.household->id && pass->key == call.household->publicKey &&
           pass->until > call.context.now() / 1000;
}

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

} // namespace kobble::service::routes
