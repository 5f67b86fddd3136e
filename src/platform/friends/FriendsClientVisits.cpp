/*
 * Sends the requests for visits, treats, look-around passes and reports, and prepares the signed
 * request for the live connection. Most methods wrap the completion with onMain, then hand a path
 * and body to send, whose reply is decoded and passed through handOn, or to sendUnread, which
 * reports just success or failure. liveRequest differs: it sends nothing and gives its caller an
 * address with signature headers. The methods keep no state of their own between calls.
 */
#include "friends/client/HttpAnswer.hpp"
#include "friends/client/RequestSigner.hpp"
#include "friends/endpoints/DeliveryEndpoints.hpp"
#include "friends/endpoints/LookEndpoints.hpp"
#include "friends/endpoints/VisitEndpoints.hpp"
#include "platform/friends/EndpointResults.hpp"
#include "platform/friends/FriendsClient.hpp"

namespace kobble::platform::friends {

using kobble::friends::Empty;
using kobble::friends::FriendsError;
using kobble::friends::LookPass;
using kobble::friends::Visit;
using kobble::friends::visitPath;

namespace {

// A reply read, or the failure that came instead, as the endpoint's result.
template <class T>
auto handOn(FriendsClient::EndpointDone<T> done) {
    // Turns the SendError of a failed send into the failure type the endpoint's completion takes;
    // a value is moved through unchanged. Calls to sendUnread need no such bridge and take the
    // completion directly.
    return [done = std::move(done)](std::expected<T, kobble::friends::SendError> reply) {
        if (!reply) return done(endpointFailure(std::move(reply.error())));
        done(std::move(*reply));
    };
}

} // namespace

void FriendsClient::sendVisit(std::string friendID, kobble::friends::VisitingPet pet,
                              EndpointDone<Visit> done) {
    // The friend's id travels in the body, so unlike the calls that name a visit in their path,
    // this one has no path failure to handle.
    run([this, body = kobble::friends::VisitRequest{std::move(friendID), std::move(pet)},
         done = onMain(*this, std::move(done))]() mutable {
        send<Visit, kobble::friends::VisitRequest>(
            {.method = "POST", .path = std::string(kobble::friends::visitsPath)}, body,
            handOn(std::move(done)));
    });
}

void FriendsClient::visits(bool incoming, EndpointDone<std::vector<Visit>> done) {
    run([this, incoming, done = onMain(*this, std::move(done))]() mutable {
        // A GET goes out with std::nullopt, no body at all, whereas the POST in extend passes an
        // Empty value.
        send<std::vector<Visit>, Empty>({.method = "GET", .path = kobble::friends::visitListPath(incoming)},
                                        std::nullopt, handOn(std::move(done)));
    });
}

void FriendsClient::extend(std::string visitID, EndpointDone<Visit> done) {
    run([this, visitID = std::move(visitID), done = onMain(*this, std::move(done))]() mutable {
        auto path = visitPath(protocol::route::extendVisit, visitID);
        // An id that makes no path ends the call here with badPath, before anything is sent.
        if (!path) return done(std::unexpected(kobble::friends::badPath()));
        send<Visit, Empty>({.method = "POST", .path = std::move(*path)}, Empty{}, handOn(std::move(done)));
    });
}

void FriendsClient::sendTreat(std::string visitID, EndpointDone<void> done) {
    run([this, visitID = std::move(visitID), done = onMain(*this, std::move(done))]() mutable {
        // The result of visitPath goes on unopened, failure included, since sendUnread takes it as
        // it is; the report calls below give the same parameter a plain string.
        sendUnread<Empty>(visitPath(protocol::route::treatVisit, visitID), "POST", Empty{}, std::move(done));
    });
}

void FriendsClient::endVisit(std::string visitID, std::vector<kobble::friends::CrossLabel> labels,
                             EndpointDone<void> done) {
    run([this, visitID = std::move(visitID), body = kobble::friends::VisitEnd{std::move(labels)},
         done = onMain(*this, std::move(done))]() mutable {
        sendUnread<kobble::friends::VisitEnd>(visitPath(protocol::route::endVisit, visitID), "POST", body,
                                              std::move(done));
    });
}

void FriendsClient::liveRequest(core::Completion<kobble::friends::LiveRequest, FriendsError> done) {
    // The completion is not wrapped with onMain here; each outcome goes through answer, with
    // FriendsError as the failure type.
    run([this, done = std::move(done)]() mutable {
        using Result = std::expected<kobble::friends::LiveRequest, FriendsError>;
        const auto address =
            kobble::friends::liveAddress(baseURL_.toString(QUrl::FullyEncoded).toStdString());
        // A missing address and one that does not parse both end as an empty parts, so the single
        // test below covers the two.
        const auto parts = address ? core::Url::read(*address) : std::nullopt;
        if (!parts)
            return answer<Result>(std::move(done), std::unexpected(FriendsError::network(
                                                       std::string(kobble::friends::kBadURLMessage))));
        // Signed over GET, the live path and an empty body, with a timestamp and nonce of its own.
        auto headers = kobble::friends::signRequest(*store_, "GET", *parts, "", now_());
        if (!headers) return answer<Result>(std::move(done), std::unexpected(std::move(headers.error())));
        // The URL handed out is the very string the signed parts were read from. Changing one
        // without the other would leave the headers signing a different request.
        answer<Result>(std::move(done), kobble::friends::LiveRequest{.url = *address, .headers = headers->fields()});
    });
}

// The look-around endpoints and the reports of peers met on the local network.

void FriendsClient::lookAroundPass(core::ed25519::PublicKey key, EndpointDone<LookPass> done) {
    // The body is built in the capture list, so lookPassRequestOf runs during the call itself,
    // before the job does.
    run([this, body = kobble::friends::lookPassRequestOf(key), done = onMain(*this, std::move(done))]() mutable {
        // Sets its own time-out and reply bound, where the other send calls of this file leave the
        // defaults.
        send<LookPass, kobble::friends::LookPassRequest>(
            {.method = "POST",
             .path = std::string(kobble::friends::lookPassPath),
             .timeoutSeconds = kobble::friends::requestTimeoutSeconds,
             .replyLimit = kobble::friends::maxPassReplyBytes},
            body, handOn(std::move(done)));
    });
}

void FriendsClient::reportLook(core::Bytes session, std::string reason, std::string pass, std::int64_t until,
                               std::string certificate, EndpointDone<void> done) {
    // Built while the call is still running, because session and reason are parameters that the
    // job does not capture.
    run([this,
         body = kobble::friends::lookReportOf(session, reason, std::move(pass), until, std::move(certificate)),
         done = onMain(*this, std::move(done))]() mutable {
        sendUnread<kobble::friends::LookReport>(std::string(kobble::friends::nearbyReportPath), "POST", body,
                                                std::move(done));
    });
}

void FriendsClient::reportNearby(core::Bytes publicKey, std::string reason, std::string context,
                                 EndpointDone<void> done) {
    run([this, body = kobble::friends::nearbyReportOf(publicKey, reason, std::move(context)),
         done = onMain(*this, std::move(done))]() mutable {
        // Goes to the same path as reportLook; the two reports differ in their body type.
        sendUnread<kobble::friends::NearbyReport>(std::string(kobble::friends::nearbyReportPath), "POST",
                                                  body, std::move(done));
    });
}

} // namespace kobble::platform::friends
