/*
 * Answers the visit routes: sending, listing, extending, treating and ending a visit. A handler
 * checks the request first, then hands the store the visit and the calling household's id, and
 * turns a failed store call into storeFailed. Whatever changes a visit ends in visitChanged, which
 * words refusals, tells the other household and builds the reply. The handlers keep no state of
 * their own: the store, the clock and the pokes come with the call's context.
 */
#include "core/FriendsBounds.hpp"
#include "core/codec/Json.hpp"
#include "protocol/Routes.hpp"
#include "protocol/records/Problem.hpp"
#include "protocol/records/WireBounds.hpp"
#include "protocol/records/WireRecords.hpp"
#include "service/http/JsonBody.hpp"
#include "service/routes/CallChecks.hpp"
#include "service/routes/RecordViews.hpp"
#include "service/routes/RouteAnswers.hpp"
#include "service/routes/Router.hpp"

#include <algorithm>

namespace kobble::service::routes {
namespace {

// Scaled by 1000 to match the context's clock, which counts milliseconds. Multiplying before the
// cast keeps any fraction down to a millisecond.
constexpr auto kVisitLength = static_cast<std::int64_t>(protocol::records::Visit::baseLength * 1000);
constexpr auto kVisitExtension = static_cast<std::int64_t>(protocol::records::Visit::extension * 1000);
constexpr std::size_t kVisitIdLength = 24;

// The visit is read again after the change, so the reply shows what the store now holds; one that
// has gone by then gives the same 404 as an unknown id.
http::HttpResponse visitChanged(store::VisitChange change, const Call& call, std::string_view id) {
    switch (change) {
    case store::VisitChange::unknown:
        return refused(404, "There is no such visit.");
    case store::VisitChange::refused:
        return refused(409, "That visit is over or cannot change so.");
    case store::VisitChange::done:
        break;
    }
    auto visit = call.context.store.visit(id);
    if (!visit) return storeFailed(visit.error());
    if (!*visit) return refused(404, "There is no such visit.");
    // Either side may make the change, and the caller learns of it from the reply. When A's pet
    // visits B, a call by A pokes B and a call by B pokes A.
    const std::string& other = (*visit)->from == call.household->id ? (*visit)->to : (*visit)->from;
    call.context.poke(other, protocol::LivePoke::visit);
    return replyWith(visitRecord(**visit));
}

// Nothing is written until every check has passed. The sender is taken from the call's household,
// never from the body.
http::HttpResponse sendVisit(const Call& call) {
    auto body = http::readBody<protocol::records::VisitRequest>(call.request.body);
    if (!body) return http::HttpResponse::problem(body.error());
    // The walk cleans the pet's name before it is judged.
    if (auto problem = protocol::records::boundProblem(body->pet)) return refused(400, std::move(*problem));
    if (!isPetName(body->pet.name)) return refused(400, "A pet's name is 1 to 24 characters.");
    auto friends = acceptedFriends(call, body->to);
    if (!friends) return storeFailed(friends.error());
    if (!*friends) return refused(403, "Pets visit friends both sides accepted.");
    // One reading of the clock serves the day windows, the running check and the start, so the end
    // is exactly kVisitLength after the start.
    const std::int64_t now = call.context.now();
    // The visits each household's sync lists, either way: the client reads at most 200.
    auto out = call.context.store.visits(call.household->id, false, now - kVisitsKeptFor);
    if (!out) return storeFailed(out.error());
    // The new visit is not in the list yet, hence "at least": with a limit of 200, 199 listed
    // visits let one more in and 200 refuse it.
    if (out->size() >= core::bounds::maxVisitsEachWay)
        return refused(429, "That's 200 visits in a day. Send the next one tomorrow.",
                       protocol::refusal::limit);
    auto hosted = call.context.store.visits(body->to, true, now - kVisitsKeptFor);
    if (!hosted) return storeFailed(hosted.error());
    if (hosted->size() >= core::bounds::maxVisitsEachWay)
        return refused(429, "They've had 200 visits in a day. Send the next one tomorrow.",
                       protocol::refusal::limit);
    // Only the caller's own outgoing visits are compared, so another household's pet of the same
    // name does not clash. A visit whose end equals now no longer blocks, and a stored pet that
    // cannot be decoded is compared as a default one instead of failing the send.
    if (std::ranges::any_of(*out, [&](const store::VisitRow& v) {
            return !v.ended && v.end > now &&
                   core::decodeText<protocol::records::VisitingPet>(v.pet)
                           .value_or(protocol::records::VisitingPet{})
                           .name == body->pet.name;
        })) {
        return refused(409, "That pet is visiting already.");
    }
    // Encoded after boundProblem, which may change the name in place, so the store gets the pet as
    // it was judged.
    auto pet = core::encodeText(body->pet);
    if (!pet) return refused(400, "The pet is not readable.");
    const std::string id = randomId(kVisitIdLength);
    if (auto added = call.context.store.addVisit({.id = id,
                                                  .from = call.household->id,
                                                  .to = body->to,
                                                  .pet = *pet,
                                                  .start = now,
                                                  .end = now + kVisitLength});
        !added) {
        return storeFailed(added.error());
    }
    return visitChanged(store::VisitChange::done, call, id);
}

http::HttpResponse listVisits(const Call& call) {
    const auto direction = call.request.queryValue("direction");
    // A missing direction equals neither word and is refused here too, so below, anything but
    // "incoming" means outgoing.
    if (direction != "incoming" && direction != "outgoing")
        return refused(400, "The direction is incoming or outgoing.");
    auto visits = call.context.store.visits(call.household->id, direction == "incoming", call.context.now());
    if (!visits) return storeFailed(visits.error());
    std::vector<protocol::records::Visit> list;
    for (const auto& row : *visits)
        list.push_back(visitRecord(row));
    return replyWith(list);
}

// Nothing is read from the body, yet it must pass the JSON check before the store is asked.
http::HttpResponse extend(const Call& call) {
    if (auto checked = http::checkJsonBody(call.request.body); !checked)
        return http::HttpResponse::problem(checked.error());
    auto change = call.context.store.extendVisit(call.params[0], call.household->id, kVisitExtension,
                                                 call.context.now());
    if (!change) return storeFailed(change.error());
    return visitChanged(*change, call, call.params[0]);
}

http::HttpResponse treat(const Call& call) {
    if (auto checked = http::checkJsonBody(call.request.body); !checked)
        return http::HttpResponse::problem(checked.error());
    auto change = call.context.store.treatVisit(call.params[0], call.household->id, call.context.now());
    if (!change) return storeFailed(change.error());
    // Called for its poke and its refusals; on success the visit it replies with is dropped for an
    // empty answer.
    const http::HttpResponse reply = visitChanged(*change, call, call.params[0]);
    return reply.status == 200 ? http::HttpResponse::empty() : reply;
}

http::HttpResponse endVisit(const Call& call) {
    auto body = http::readBody<protocol::records::VisitEnd>(call.request.body);
    if (!body) return http::HttpResponse::problem(body.error());
    if (auto problem = protocol::records::boundProblem(body->labels))
        return refused(400, std::move(*problem));
    // Encoded only once the labels are within bounds, and before the store call, so labels that
    // cannot be encoded leave the visit running.
    auto labels = core::encodeText(body->labels);
    if (!labels) return refused(400, "The labels are not readable.");
    auto change =
        call.context.store.endVisit(call.params[0], call.household->id, *labels, call.context.now());
    if (!change) return storeFailed(change.error());
    const http::HttpResponse reply = visitChanged(*change, call, call.params[0]);
    return reply.status == 200 ? http::HttpResponse::empty() : reply;
}

} // namespace

// The handlers for extending, treating and ending read params[0] unchecked, so their route
// patterns must carry the visit's id as first parameter.
void addVisitRoutes(Router& router) {
    router.add({protocol::route::sendVisit, sendVisit});
    router.add({protocol::route::listVisits, listVisits});
    router.add({protocol::route::extendVisit, extend});
    router.add({protocol::route::treatVisit, treat});
    router.add({protocol::route::endVisit, endVisit});
}

} // namespace kobble::service::routes
