#include "platform/friends/SigningTransport.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace kobble::platform::friends {

SigningTransport::SigningTransport(std::shared_ptr<HttpTransport> inner, std::shared_ptr<HelperSigner> household)
    : inner_(std::move(inner)), household_(std::move(household)) {}

void SigningTransport::get(const std::string& url, const Headers& headers, Done done) {
    household_->sign("GET", url, [inner = inner_, url, headers, done = std::move(done)](HelperSigner::Signature signature) mutable {
        // The service turned the registration away for a while: it would turn this away too, so
        // the helper hears it is busy, and until when, rather than that nobody answers.
        if (signature.busyFor) {
            const auto seconds = static_cast<long long>(std::ceil(*signature.busyFor));
            return done(HttpReply{.status = 429, .body = {}, .headers = {{"retry-after", std::to_string(seconds)}}});
        }
        Headers all = headers;
        std::ranges::move(signature.fields, std::back_inserter(all));
        inner->get(url, all, std::move(done));
    });
}

std::shared_ptr<HttpTransport> signedAs(const std::shared_ptr<HelperSigner>& household,
                                        std::shared_ptr<HttpTransport> transport) {
    if (!household) return transport;
    return std::make_shared<SigningTransport>(std::move(transport), household);
}

} // namespace kobble::platform::friends
