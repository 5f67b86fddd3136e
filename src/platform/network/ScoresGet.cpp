/*
 * Wraps the transport in a signing one once, then returns a getter that shares it between calls
 * and turns each reply into a status, a body and, if one can be read, a wait in seconds.
 */
#include "platform/network/ScoresGet.hpp"

#include "platform/friends/SigningTransport.hpp"

#include <charconv>
#include <utility>

namespace kobble::platform {

app::HubScores::Get scoresGet(std::shared_ptr<HttpTransport> http,
                              const std::shared_ptr<friends::HelperSigner>& household) {
    return [http = friends::signedAs(household, std::move(http))](
               const std::string& url, std::function<void(std::optional<app::ScoresReply>)> done) {
        http->get(url, [done = std::move(done)](std::expected<HttpReply, HttpTransport::Error> reply) {
            if (!reply) return done(std::nullopt);
            app::ScoresReply read{reply->status, std::move(reply->body)};
            if (const auto wait = reply->headers.find("retry-after"); wait != reply->headers.end()) {
                double seconds = 0;
                const std::string& text = wait->second;
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
                // The whole value must be a number from zero up: "120" and "1.5" are taken, while
                // "120s", "-5" or an HTTP date leave retryAfter unset.
                if (error == std::errc{} && end == text.data() + text.size() && seconds >= 0) read.retryAfter = seconds;
            }
            done(std::move(read));
        });
    };
}

} // namespace kobble::platform
