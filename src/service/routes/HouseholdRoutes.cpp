/*
 * Registers households, changes and deletes them, and gives each its whole picture in one sync.
 * Registration is the case without a household on the call, so the caller proves itself with the
 * key in the body. Profile changes and deletions poke every listed friend, which prompts them to
 * sync. Sync answers from the household's version: an unchanged version gets an empty 304, and
 * anything else gets friends, visits and waiting deliveries together.
 */
#include "core/codec/Json.hpp"
#include "protocol/Routes.hpp"
#include "protocol/records/WireBounds.hpp"
#include "protocol/records/WireForms.hpp"
#include "protocol/records/WireRecords.hpp"
#include "service/auth/RequestSignature.hpp"
#include "service/http/JsonBody.hpp"
#include "service/routes/CallChecks.hpp"
#include "service/routes/RecordViews.hpp"
#include "service/routes/RouteAnswers.hpp"
#include "service/routes/Router.hpp"

#include <fmt/format.h>

namespace kobble::service::routes {
namespace {

constexpr std::size_t kHouseholdIdLength = 24;

// Returns the summary encoded anew from the parsed record, so what is stored is the service's own
// text and not the client's bytes. The bounds are checked first. The error is a ready 400 that the
// caller hands back as it is.
std::expected<std::string, http::HttpResponse>
summaryText(protocol::records::HouseholdSummary& summary) {
    if (auto problem = protocol::records::boundProblem(summary))
        return std::unexpected(refused(400, std::move(*problem)));
    auto text = core::encodeText(summary);
    if (!text) return std::unexpected(refused(400, "The summary is not readable."));
    return std::move(*text);
}

// The refusal when the key is no key or the request was not signed with it: only the key's holder
// registers it, as anyone may read a friend's key off a friends list.
std::optional<http::HttpResponse> unproven(const Call& call, const std::string& publicKey) {
    if (!protocol::records::isPublicKey(publicKey))
        return refused(400, "The public key is not a 32-byte key in base64.");
    if (auto proven = auth::checkKeySignature(call.request, publicKey, call.context.store, call.context.now() / 1000);
        !proven) {
        return http::HttpResponse::problem(proven.error());
    }
    return std::nullopt;
}

// A registration's turn is taken once it is well formed and signed with its key: a request that
// is refused for what it carries costs the address nothing, so it cannot lock out a newcomer. An
// address with no turn left is refused before its signature costs a check.
http::HttpResponse registerHousehold(const Call& call) {
    // This look takes no turn, so the one taken further down is still needed: other requests may
    // use up the last turn while this one is being checked.
    if (auto many = refuseWhenOutOfTurns(call, kRegistrations)) return *many;
    auto body = http::readBody<protocol::records::Registration>(call.request.body);
    if (!body) return http::HttpResponse::problem(body.error());
    if (!isDisplayName(body->displayName)) return refused(400, "Pick a name of 1 to 24 characters.");
    auto summary = summaryText(body->summary);
    if (!summary) return summary.error();
    if (auto refusal = unproven(call, body->publicKey)) return *refusal;
    if (auto many = refuseTooOften(call, kRegistrations)) return *many;
    // The reply carries the id that the store returns and not the random one made here, as the two
    // differ when the key already holds a household.
    auto id = call.context.store.registerHousehold({.id = randomId(kHouseholdIdLength),
                                                    .publicKey = body->publicKey,
                                                    .displayName = body->displayName,
                                                    .summary = *summary});
    if (!id) return storeFailed(id.error());
    return replyWith(protocol::records::Registered{*id});
}

// A household's helpers alone: no name, no summary, no friends to be found by. A key that already
// holds a household answers its id, whatever kind it is.
http::HttpResponse registerHelpers(const Call& call) {
    // Has its own rate rule, so helper registrations and full ones do not use up each other's
    // turns. The steps are those of registerHousehold without the name and summary.
    if (auto many = refuseWhenOutOfTurns(call, kHelperRegistrations)) return *many;
    auto body = http::readBody<protocol::records::HelperRegistration>(call.request.body);
    if (!body) return http::HttpResponse::problem(body.error());
    if (auto refusal = unproven(call, body->publicKey)) return *refusal;
    if (auto many = refuseTooOften(call, kHelperRegistrations)) return *many;
    // The summary is an empty JSON object and not an empty text, so it still parses wherever a
    // summary is read. With acceptsDeliveries false, postDelivery refuses anything addressed to
    // this household.
    auto id = call.context.store.registerHousehold({.id = randomId(kHouseholdIdLength),
                                                    .publicKey = body->publicKey,
                                                    .displayName = {},
                                                    .summary = "{}",
                                                    .acceptsDeliveries = false,
                                                    .helpersOnly = true});
    if (!id) return storeFailed(id.error());
    return replyWith(protocol::records::Registered{*id});
}

http::HttpResponse updateProfile(const Call& call) {
    auto body = http::readBody<protocol::records::Profile>(call.request.body);
    if (!body) return http::HttpResponse::problem(body.error());
    if (!isDisplayName(body->displayName)) return refused(400, "Pick a name of 1 to 24 characters.");
    auto summary = summaryText(body->summary);
    if (!summary) return summary.error();
    const std::string& id = call.household->id;
    // Read before the update, so a failure to list the friends leaves the profile unchanged. After
    // it, the only step left is the pokes.
    auto friends = call.context.store.friends(id);
    if (!friends) return storeFailed(friends.error());
    auto updated = call.context.store.updateProfile(id, body->displayName, *summary);
    if (!updated) return storeFailed(updated.error());
    for (const auto& f : *friends)
        call.context.poke(f.friendship.friendId, protocol::LivePoke::friendship);
    return http::HttpResponse::empty();
}

http::HttpResponse deleteHousehold(const Call& call) {
    const std::string& id = call.household->id;
    // The friends have to be listed before the household goes, as there may be no friendships left
    // to read afterwards. They are poked only once the delete has succeeded.
    auto friends = call.context.store.friends(id);
    if (!friends) return storeFailed(friends.error());
    auto deleted = call.context.store.deleteHousehold(id);
    if (!deleted) return storeFailed(deleted.error());
    for (const auto& f : *friends)
        call.context.poke(f.friendship.friendId, protocol::LivePoke::friendship);
    return http::HttpResponse::empty();
}

// The quotes are part of the value, as HTTP requires for an entity tag: version 7 gives "v7" with
// its quotes.
std::string syncTag(const store::HouseholdRow& household) {
    return fmt::format("\"v{}\"", household.version);
}

http::HttpResponse sync(const Call& call) {
    // The tag is made from the row the call came with, before the lists are read. If something
    // changes in between, the reply carries newer data under the older tag, and the next sync
    // fetches again instead of missing the change.
    const std::string tag = syncTag(*call.household);
    // Compared as one exact text, so a weak tag or a list of tags does not match and gets the full
    // reply. No list is read on this path.
    if (call.request.header("if-none-match") == tag) return {304, {{"ETag", tag}}, {}};
    auto friends = friendsOf(call.context.store, call.household->id);
    if (!friends) return storeFailed(friends.error());
    protocol::records::FriendsSnapshot snapshot;
    snapshot.friends = std::move(*friends);
    const std::int64_t since = call.context.now() - kVisitsKeptFor;
    // Runs twice over the same window: first the visits to this household, then those from it,
    // each into its own list of the snapshot.
    for (auto [incoming, list] : {std::pair{true, &snapshot.incoming}, {false, &snapshot.outgoing}}) {
        auto visits = call.context.store.visits(call.household->id, incoming, since);
        if (!visits) return storeFailed(visits.error());
        for (const auto& row : *visits)
            list->push_back(visitRecord(row));
    }
    // Reading the deliveries here does not remove them. They stay in the mailbox for later syncs
    // until the client acknowledges them or they no longer count as waiting.
    auto waiting = call.context.store.waitingDeliveries(call.household->id, call.context.now());
    if (!waiting) return storeFailed(waiting.error());
    for (const auto& d : *waiting)
        snapshot.deliveries.push_back({d.id, d.from, d.envelope});
    // The bare version, for example 7, where the tag has "v7". It matches the text that the
    // mailbox route returns.
    snapshot.pulse = std::to_string(call.household->version);
    http::HttpResponse reply = replyWith(snapshot);
    reply.headers.emplace_back("ETag", tag);
    return reply;
}

} // namespace

// The two registration handlers do not touch the call's household, while the other three read it
// without a null check and so need routes that require a signed household.
void addHouseholdRoutes(Router& router) {
    router.add({protocol::route::registerHousehold, registerHousehold});
    router.add({protocol::route::registerHelpers, registerHelpers});
    router.add({protocol::route::updateProfile, updateProfile});
    router.add({protocol::route::deleteHousehold, deleteHousehold});
    router.add({protocol::route::sync, sync});
}

} // namespace kobble::service::routes
