#include "friends/client/RequestSigner.hpp"
#include "friends/endpoints/VisitEndpoints.hpp"
#include "platform/friends/EndpointResults.hpp"
#include "platform/friends/FriendsClient.hpp"

namespace kobble::platform::friends {

using kobble::friends::Empty;
using kobble::friends::FriendsError;
using kobble::friends::Visit;
using kobble::friends::visitPath;

namespace {

// A reply read, or the failure that came instead, as the endpoint's result.
template <class T>
auto handOn(FriendsClient::EndpointDone<T> done) {
    return [done = std::move(done)](std::expected<T, kobble::friends::SendError> reply) {
        if (!reply) return done(endpointFailure(std::move(reply.error())));
        done(std::move(*reply));
    };
}

} // namespace

void FriendsClient::sendVisit(std::string friendID, kobble::friends::VisitingPet pet,
                              EndpointDone<Visit> done) {
    run([this, body = kobble::friends::VisitRequest{std::move(friendID), std::move(pet)},
         done = onMain(*this, std::move(done))]() mutable {
        send<Visit, kobble::friends::VisitRequest>(
            {.method = "POST", .path = std::string(kobble::friends::visitsPath)}, body,
            handOn(std::move(done)));
    });
}

void FriendsClient::visits(bool incoming, EndpointDone<std::vector<Visit>> done) {
    run([this, incoming, done = onMain(*this, std::move(done))]() mutable {
        send<std::vector<Visit>, Empty>({.method = "GET", .path = kobble::friends::visitListPath(incoming)},
                                        std::nullopt, handOn(std::move(done)));
    });
}

void FriendsClient::extend(std::string visitID, EndpointDone<Visit> done) {
    run([this, visitID = std::move(visitID), done = onMain(*this, std::move(done))]() mutable {
        auto path = visitPath(protocol::route::extendVisit, visitID);
        if (!path) return done(std::unexpected(kobble::friends::badPath()));
        send<Visit, Empty>({.method = "POST", .path = std::move(*path)}, Empty{}, handOn(std::move(done)));
    });
}

void FriendsClient::sendTreat(std::string visitID, EndpointDone<void> done) {
    run([this, visitID = std::move(visitID), done = onMain(*this, std::move(done))]() mutable {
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
    run([this, done = std::move(done)]() mutable {
        using Result = std::expected<kobble::friends::LiveRequest, FriendsError>;
        const auto address =
            kobble::friends::liveAddress(baseURL_.toString(QUrl::FullyEncoded).toStdString());
        const auto parts = address ? core::Url::read(*address) : std::nullopt;
        if (!parts)
            return answer<Result>(std::move(done), std::unexpected(FriendsError::network(
                                                       std::string(kobble::friends::kBadURLMessage))));
        // Signed over GET, the live path and an empty body, with a timestamp and nonce of its own.
        auto headers = kobble::friends::signRequest(*store_, "GET", *parts, "", now_());
        if (!headers) return answer<Result>(std::move(done), std::unexpected(std::move(headers.error())));
        answer<Result>(std::move(done), kobble::friends::LiveRequest{.url = *address, .headers = headers->fields()});
    });
}

} // namespace kobble::platform::friends
