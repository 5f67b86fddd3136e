#pragma once

#include "nearby/service/NearbyResolver.hpp"
#include "platform/avahi/AvahiConnection.hpp"

#include <memory>

namespace kobble::platform::avahi {

// Resolves a browse result on its own interface and protocol to the address of the same family.
class AvahiResolver final : public nearby::NearbyResolver {
public:
    explicit AvahiResolver(std::shared_ptr<AvahiConnection> connection) : connection_(std::move(connection)) {}

    std::unique_ptr<nearby::NearbyResolving>
    resolve(const nearby::NearbyBrowseResult& result,
            std::function<void(std::optional<nearby::NearbyResolved>)> done) override;

private:
    std::shared_ptr<AvahiConnection> connection_;
};

} // namespace kobble::platform::avahi
