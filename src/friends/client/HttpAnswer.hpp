#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace kobble::friends {

// Replies are read whole, within these bounds; past one, a body is not read at all.
inline constexpr std::size_t maxReplyBytes = 256 * 1024;
inline constexpr std::size_t maxSyncReplyBytes = 2 * 1024 * 1024;
inline constexpr std::size_t maxProblemBytes = 16 * 1024;

// How long a request may go without a byte arriving, in seconds.
inline constexpr double requestTimeoutSeconds = 20;
inline constexpr double deliveryPostTimeoutSeconds = 12; // each attempt of posting a delivery
inline constexpr double liveRequestTimeoutSeconds = 15;
// How long a request may take in all, however steadily its bytes come.
inline constexpr double requestDeadlineSeconds = 60;

// An answer of the service as the transport hands it over.
struct HttpAnswer {
    int status = 0;
    std::string body;
    std::map<std::string, std::string> headers; // names in lower case
    // The body went past its bound and was left unread.
    bool tooLarge = false;

    bool operator==(const HttpAnswer&) const = default;
};

// The bound on an answer's body once its status is known: a failure brings only a problem body.
constexpr std::size_t bodyLimit(int status, std::size_t replyLimit) {
    return status >= 200 && status <= 299 ? replyLimit : maxProblemBytes;
}

} // namespace kobble::friends
