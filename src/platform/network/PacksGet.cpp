#include "platform/network/PacksGet.hpp"

#include <utility>

namespace kobble::platform {

app::LivePacks::Get packsGet(std::shared_ptr<HttpTransport> http) {
    return [http = std::move(http)](const std::string& url, std::function<void(std::optional<app::LivePacks::Reply>)> done) {
        http->get(url, [done = std::move(done)](std::expected<HttpReply, HttpTransport::Error> reply) {
            done(reply ? std::optional(app::LivePacks::Reply{reply->status, std::move(reply->body)}) : std::nullopt);
        });
    };
}

} // namespace kobble::platform
