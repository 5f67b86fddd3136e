#pragma once

#include "app/usage/UsagePing.hpp"
#include "core/Ed25519.hpp"

#include <memory>
#include <optional>
#include <string>

namespace kobble::app {
class ServiceVerdicts;
}
namespace kobble::platform {
class WeatherProvider;
}
namespace kobble::platform::friends {
class HelperSigner;
}

namespace kobble {

// What the program's own service offers, as config.json configures it.
struct ServiceParts {
    std::shared_ptr<app::ServiceVerdicts> verdicts;
    std::shared_ptr<app::UsagePingSender> usagePingSender; // none without a configured service
    std::optional<std::string> domain;
    app::UsagePingSystem usagePingSystem;
    std::shared_ptr<platform::WeatherProvider> weather; // none without a configured service or website
    bool desktopWeather = false;                        // the desktop's weather library is asked first
    std::optional<std::string> serviceBase;             // none without a configured service
    // Who signs the helpers' requests to the service; none without a configured service.
    std::shared_ptr<platform::friends::HelperSigner> household;
    std::optional<core::ed25519::PublicKey> packsKey;   // none: no content pack verifies
    // The service's key for sender passes; none: no friend's delivery is taken.
    std::optional<core::ed25519::PublicKey> deliveryPassKey;
    // The service's key for look passes; none: look around does not start.
    std::optional<core::ed25519::PublicKey> lookAroundPassKey;
};

} // namespace kobble
