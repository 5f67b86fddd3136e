#include "platform/friends/SigningTransport.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace kobble::platform::friends {

SigningTransport::SigningTransport(std::shared_ptr<HttpTransport> inner, std::shared_ptr<HelperSigner> household)
    : inner_(std::move(inner)), household_(std::move(household)) {}

void SigningTransport::get(const std::string& url, const Headers& headers, Done done) {
    household_->sign("GET", url, [inner = inner_, url, headers, done = std::move(done)](Headers fields) mutable {
        Headers all = headers;
        std::ranges::move(fields, std::back_inserter(all));
        inner->get(url, all, std::move(done));
    });
}

std::shared_ptr<HttpTransport> signedAs(const std::shared_ptr<HelperSigner>& household,
                                        std::shared_ptr<HttpTransport> transport) {
    if (!household) return transport;
    return std::make_shared<SigningTransport>(std::move(transport), household);
}

} // namespace kobble::platform::friends
