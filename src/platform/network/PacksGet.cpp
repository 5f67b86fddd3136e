/*
 * Adapts the transport's reply to the caller's optional one: status and body are moved on, the
 * kind of error is dropped.
 */
#include "platform/network/PacksGet.hpp"

#include <utility>

namespace kobble::platform {

void HttpPackDownloads::get(const std::string& url, std::function<void(std::optional<app::PackReply>)> done) {
    http_->get(url, [done = std::move(done)](std::expected<HttpReply, HttpTransport::Error> reply) {
        done(reply ? std::optional(app::PackReply{reply->status, std::move(reply->body)}) : std::nullopt);
    });
}

} // namespace kobble::platform
