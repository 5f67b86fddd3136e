#include "platform/network/ScoresGet.hpp"

#include "platform/friends/SigningTransport.hpp"

#include <utility>

namespace kobble::platform {

app::HubScores::Get scoresGet(std::shared_ptr<HttpTransport> http,
                              const std::shared_ptr<friends::HelperSigner>& household) {
    return [http = friends::signedAs(household, std::move(http))](
               const std::string& url, std::function<void(std::optional<app::ScoresReply>)> done) {
        http->get(url, [done = std::move(done)](std::expected<HttpReply, HttpTransport::Error> reply) {
            done(reply ? std::optional(app::ScoresReply{reply->status, std::move(reply->body)}) : std::nullopt);
        });
    };
}

} // namespace kobble::platform
