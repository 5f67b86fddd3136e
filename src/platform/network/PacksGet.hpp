#pragma once

#include "app/packs/PackDownloads.hpp"
#include "platform/signals/weather/HttpTransport.hpp"

#include <memory>

namespace kobble::platform {

// The service's pack list and packs fetched over `http`: an answer of any status is handed on, a
// request that got none (unreachable, or larger than the transport takes) is none.
class HttpPackDownloads final : public app::PackDownloads {
public:
    explicit HttpPackDownloads(std::shared_ptr<HttpTransport> http) : http_(std::move(http)) {}

    void get(const std::string& url, std::function<void(std::optional<app::PackReply>)> done) override;

private:
    std::shared_ptr<HttpTransport> http_;
};

} // namespace kobble::platform
