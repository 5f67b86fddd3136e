#pragma once

#include "nearby/service/NearbyInterfaces.hpp"

#include <filesystem>
#include <string_view>

namespace kobble::platform {

// The computer's interfaces for the LAN service: those getifaddrs lists up and not loopback, with
// their index and kind from the kernel's device folder (/sys/class/net).
class SystemInterfaces final : public nearby::NearbyInterfaces {
public:
    explicit SystemInterfaces(std::filesystem::path devices = "/sys/class/net") : devices_(std::move(devices)) {}

    std::vector<nearby::NearbyInterface> list() const override;

    // Wi-Fi when the device is wireless; wired for any other Ethernet device but a bridge or a
    // cellular modem; other for the rest (tunnels, loopback, a name that is no device).
    static nearby::NearbyInterfaceKind kindOf(const std::filesystem::path& devices, std::string_view name);

private:
    std::filesystem::path devices_;
};

} // namespace kobble::platform
