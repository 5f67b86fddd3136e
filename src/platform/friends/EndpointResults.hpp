#pragma once

#include "friends/endpoints/EndpointError.hpp"
#include "platform/friends/FriendsClient.hpp"

#include <expected>
#include <type_traits>
#include <utility>

// What the client's endpoint operations share in handing over their results.
namespace kobble::platform::friends {

template <class T>
using EndpointResult = std::expected<T, kobble::friends::EndpointError>;

// Any failure an endpoint meets, as the one error its operations report.
template <class E>
std::unexpected<kobble::friends::EndpointError> endpointFailure(E error) {
    if constexpr (std::is_constructible_v<kobble::friends::EndpointError, E>)
        return std::unexpected(kobble::friends::EndpointError(std::move(error)));
    else
        return std::unexpected(kobble::friends::endpointError(std::move(error)));
}

// A `done` for a step on the client that hands its result to the main queue.
template <class T>
FriendsClient::EndpointDone<T> onMain(FriendsClient& client, FriendsClient::EndpointDone<T> done) {
    return [&client, done = std::move(done)](EndpointResult<T> result) mutable {
        client.answer(std::move(done), std::move(result));
    };
}

} // namespace kobble::platform::friends
