#pragma once

#include "nearby/service/NearbyResolver.hpp"
#include "platform/avahi/AvahiConnection.hpp"

#include <memory>
#include <string>

namespace kobble::platform::avahi {

// Resolves a browse result of `serviceType` on its own interface and protocol to the address of
// the same family.
class AvahiResolver final : public nearby::NearbyResolver {
public:
    AvahiResolver(std::shared_ptr<AvahiConnection> connection, std::string serviceType)
        : connection_(std::move(connection)), serviceType_(std::move(serviceType)) {}

    std::unique_ptr<nearby::NearbyResolving>
    resolve(const nearby::NearbyBrowseResult& result,
            std::function<void(std::optional<nearby::NearbyResolved>)> done) override;

private:
    std::shared_ptr<AvahiConnection> connection_;
    std::string serviceType_;
};

} // namespace kobble::platform::avahi
