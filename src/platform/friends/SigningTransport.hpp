#pragma once

#include "platform/friends/HelperSigner.hpp"
#include "platform/signals/weather/HttpTransport.hpp"

#include <memory>
#include <string>

namespace kobble::platform::friends {

// The helpers' requests to the household's service, signed by `household` (see `HelperSigner`):
// the service answers only a household it knows. Without a household to sign, a request goes
// unsigned, and the service refuses it.
class SigningTransport final : public HttpTransport {
public:
    SigningTransport(std::shared_ptr<HttpTransport> inner, std::shared_ptr<HelperSigner> household);

    using HttpTransport::get;
    void get(const std::string& url, const Headers& headers, Done done) override;

private:
    std::shared_ptr<HttpTransport> inner_;
    std::shared_ptr<HelperSigner> household_;
};

// The transport signing as the household, or the transport itself when there is none.
[[nodiscard]] std::shared_ptr<HttpTransport> signedAs(const std::shared_ptr<HelperSigner>& household,
                                                      std::shared_ptr<HttpTransport> transport);

} // namespace kobble::platform::friends
