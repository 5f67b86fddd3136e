/*
 * Lets households become friends by invitation and then confirm, remove, block or report each
 * other. An invitation is a random code with an end time; taking it goes through a check of both
 * friend counts before the store decides. Changes to a friendship poke the other household after
 * the store has made them, so that its next sync can pick them up. Most handlers share the same
 * refusals for a bad body and for an id that is not among the caller's friends.
 */
#include "core/FriendsBounds.hpp"
#include "core/codec/Json.hpp"
#include "protocol/Routes.hpp"
#include "protocol/records/Problem.hpp"
#include "protocol/records/WireRecords.hpp"
#include "service/http/JsonBody.hpp"
#include "service/routes/CallChecks.hpp"
#include "service/routes/RecordViews.hpp"
#include "service/routes/RouteAnswers.hpp"
#include "service/routes/Router.hpp"

#include <algorithm>

namespace kobble::service::routes {
namespace {

constexpr std::size_t kInviteCodeLength = 16;
// Twice the length that createInvite makes, so codes longer than today's are still looked up while
// an endless path segment is not.
constexpr std::size_t kMaxInviteCode = 32;

// Compares against plain ASCII ranges, so the result does not depend on the locale. An empty code
// is refused, and so is one of 33 characters.
bool isInviteCode(std::string_view code) {
    return !code.empty() && code.size() <= kMaxInviteCode && std::ranges::all_of(code, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    });
}

// The empty object that the friend actions carry.
std::optional<http::HttpResponse> refuseBadEmptyBody(const Call& call) {
    if (auto checked = http::checkJsonBody(call.request.body); !checked)
        return http::HttpResponse::problem(checked.error());
    return std::nullopt;
}

// Whether the household has as many friends as the client reads, `other` not among them.
store::Result<bool> hasMostFriends(store::FriendRecords& store, std::string_view household,
                                   std::string_view other) {
    auto friends = store.friends(household);
    if (!friends) return std::unexpected(friends.error());
    return friends->size() >= core::bounds::maxFriends &&
           std::ranges::none_of(*friends, [&](const auto& f) { return f.friendship.friendId == other; });
}

// A friendship the invitation would make past the most friends either household keeps.
std::optional<http::HttpResponse> refuseMoreFriends(const Call& call, std::string_view code) {
    auto inviter = call.context.store.inviteOwner(code, call.context.now());
    if (!inviter) return storeFailed(inviter.error());
    const std::string& me = call.household->id;
    // An unknown code or the caller's own is no matter of numbers. It passes here so that
    // acceptInvite can give the refusal that fits.
    if (!*inviter || **inviter == me) return std::nullopt;
    auto mine = hasMostFriends(call.context.store, me, **inviter);
    if (!mine) return storeFailed(mine.error());
    if (*mine) return refused(409, "You have 500 friends already.");
    auto theirs = hasMostFriends(call.context.store, **inviter, me);
    if (!theirs) return storeFailed(theirs.error());
    if (*theirs) return refused(409, "They have 500 friends already.");
    return std::nullopt;
}

http::HttpResponse notAFriend() {
    return refused(404, "There is no such friend.");
}

http::HttpResponse createInvite(const Call& call) {
    if (auto bad = refuseBadEmptyBody(call)) return *bad;
    if (auto many = refuseTooOften(call, kInvitations)) return *many;
    // The end time is in milliseconds like the clock, and the same value is stored and sent. The
    // turn was taken just before, so a failed store write still costs one.
    const std::string code = randomCode(kInviteCodeLength);
    const std::int64_t expiresAt = call.context.now() + call.context.inviteLifetime;
    if (auto added = call.context.store.addInvite({code, call.household->id, expiresAt}); !added)
        return storeFailed(added.error());
    return replyWith(
        protocol::records::Invite{.code = code,
                                  .url = "kobble://friend/" + code,
                                  .expiresAt = protocol::records::WireDate::ofMilliseconds(expiresAt)});
}

// The code's form is checked before any store call, and a malformed code gets the same text as an
// unknown one. The friend counts are checked before the invitation is taken, since the store's
// answer comes with the friendship already made.
http::HttpResponse acceptInvite(const Call& call) {
    if (auto bad = refuseBadEmptyBody(call)) return *bad;
    const std::string& code = call.params[0];
    if (!isInviteCode(code)) return refused(404, "This invitation is not good any more.");
    if (auto full = refuseMoreFriends(call, code)) return *full;
    const std::string& me = call.household->id;
    auto accepted = call.context.store.acceptInvite(code, me, call.context.now());
    if (!accepted) return storeFailed(accepted.error());
    // Every answer but accepted returns here, so the lines below can rely on the inviter's id
    // being that of a new or existing friend.
    switch (accepted->answer) {
    case store::InviteAnswer::unknown:
        return refused(404, "This invitation is not good any more.");
    case store::InviteAnswer::own:
        return refused(409, "This is your own invitation.");
    case store::InviteAnswer::refused:
        return refused(409, "This invitation cannot be taken.", protocol::refusal::closed);
    case store::InviteAnswer::youBlocked:
        return refused(409, "You blocked this household, so you can't be friends again.",
                       protocol::refusal::blocked);
    case store::InviteAnswer::accepted:
        break;
    }
    // The list is read again after the change because the reply is the inviter's full friend
    // record, not just an id. If the inviter is not in it, the caller gets a refusal and no poke
    // is sent.
    auto friends = friendsOf(call.context.store, me);
    if (!friends) return storeFailed(friends.error());
    const auto inviter = std::ranges::find(*friends, accepted->inviter, &protocol::records::Friend::id);
    if (inviter == friends->end()) return refused(409, "This invitation cannot be taken.");
    call.context.poke(accepted->inviter, protocol::LivePoke::friendship);
    return replyWith(*inviter);
}

// Confirm and remove: an action on one friendship that tells the friend.
template <auto Action>
http::HttpResponse friendAction(const Call& call) {
    // A DELETE request is let through without a look at its body; other methods must carry the
    // JSON object.
    if (call.request.method != "DELETE") {
        if (auto bad = refuseBadEmptyBody(call)) return *bad;
    }
    const std::string& friendId = call.params[0];
    auto done = (call.context.store.*Action)(call.household->id, friendId);
    if (!done) return storeFailed(done.error());
    // False from the store means there was no such friendship to act on. The poke below is skipped
    // then, so a caller cannot stir households that are not its friends.
    if (!*done) return notAFriend();
    call.context.poke(friendId, protocol::LivePoke::friendship);
    return http::HttpResponse::empty();
}

// A block also ends the visits between the two; the blocked household's next sync brings both.
http::HttpResponse blockFriend(const Call& call) {
    if (auto bad = refuseBadEmptyBody(call)) return *bad;
    const std::string& friendId = call.params[0];
    auto done = call.context.store.blockFriend(call.household->id, friendId, call.context.now());
    if (!done) return storeFailed(done.error());
    if (!*done) return notAFriend();
    call.context.poke(friendId, protocol::LivePoke::friendship);
    return http::HttpResponse::empty();
}

http::HttpResponse listFriends(const Call& call) {
    auto friends = friendsOf(call.context.store, call.household->id);
    if (!friends) return storeFailed(friends.error());
    return replyWith(*friends);
}

// The turn is taken before the friend is looked up, so reporting a household that is not a friend
// costs one too. A reason that is too long is refused earlier and costs nothing.
http::HttpResponse reportFriend(const Call& call) {
    auto body = http::readBody<protocol::records::FriendReport>(call.request.body);
    if (!body) return http::HttpResponse::problem(body.error());
    if (!isShortText(body->reason)) return refused(400, "A reason is at most 200 characters.");
    if (auto many = refuseTooOften(call, kReports)) return *many;
    const std::string& friendId = call.params[0];
    auto friends = call.context.store.friends(call.household->id);
    if (!friends) return storeFailed(friends.error());
    // Only a household on the caller's own list can be reported, whatever the state of the
    // friendship the store lists.
    if (std::ranges::none_of(*friends, [&](const auto& f) { return f.friendship.friendId == friendId; })) {
        return notAFriend();
    }
    auto added = call.context.store.addReport({.from = call.household->id,
                                               .about = friendId,
                                               .context = "friend",
                                               .reason = body->reason,
                                               .at = call.context.now()});
    if (!added) return storeFailed(added.error());
    return http::HttpResponse::empty();
}

} // namespace

// Confirm and remove are two instances of friendAction and differ only in the store method they
// call. The accept, confirm, remove, block and report handlers read the first path parameter, so
// their routes must carry one.
void addFriendRoutes(Router& router) {
    router.add({protocol::route::createInvite, createInvite});
    router.add({protocol::route::acceptInvite, acceptInvite});
    router.add({protocol::route::confirmFriend, friendAction<&store::Store::confirmFriend>});
    router.add({protocol::route::listFriends, listFriends});
    router.add({protocol::route::removeFriend, friendAction<&store::Store::removeFriend>});
    router.add({protocol::route::blockFriend, blockFriend});
    router.add({protocol::route::reportFriend, reportFriend});
}

} // namespace kobble::service::routes
