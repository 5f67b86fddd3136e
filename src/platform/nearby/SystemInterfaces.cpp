/*
 * Adds the kernel's index and a kind to the interfaces that localInterfaces reports. The kind is
 * read from the device's folder, first from signs of wireless or a DEVTYPE, then from the hardware
 * type. A file that cannot be read counts as empty, so a device without any of them ends up as
 * other.
 */
#include "platform/nearby/SystemInterfaces.hpp"

#include "platform/nearby/LocalInterfaces.hpp"

#include <fstream>
#include <net/if.h>
#include <string>

namespace kobble::platform {

using nearby::NearbyInterfaceKind;

namespace {

// The first line of a small device file, empty when it cannot be read.
std::string firstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// The DEVTYPE of the device's uevent ("wlan", "bridge", "wwan"), empty when it has none.
std::string deviceType(const std::filesystem::path& device) {
    std::ifstream in(device / "uevent");
    constexpr std::string_view key = "DEVTYPE=";
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(key)) return line.substr(key.size());
    return {};
}

// The name becomes one path component, so a slash or a dot name would lead out of the devices
// folder. IF_NAMESIZE counts the closing NUL, hence the strict comparison.
bool isDeviceName(std::string_view name) {
    return !name.empty() && name.size() < IF_NAMESIZE && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos;
}

} // namespace

NearbyInterfaceKind SystemInterfaces::kindOf(const std::filesystem::path& devices, std::string_view name) {
    if (!isDeviceName(name)) return NearbyInterfaceKind::other;
    const std::filesystem::path device = devices / name;
    std::error_code error;
    const std::string type = deviceType(device);
    // Wireless devices and bridges can report hardware type 1 as well, so they must be sorted out
    // before that file is read.
    if (std::filesystem::exists(device / "wireless", error) || type == "wlan") return NearbyInterfaceKind::wifi;
    if (type == "bridge" || type == "wwan") return NearbyInterfaceKind::other;
    // ARPHRD_ETHER
    return firstLine(device / "type") == "1" ? NearbyInterfaceKind::wired : NearbyInterfaceKind::other;
}

std::vector<nearby::NearbyInterface> SystemInterfaces::list() const {
    std::vector<nearby::NearbyInterface> listed;
    for (auto& interface : localInterfaces()) {
        const unsigned index = if_nametoindex(interface.name.c_str());
        // Zero means no interface has this name any more; it may have gone since the list was
        // read.
        if (index == 0) continue;
        const NearbyInterfaceKind kind = kindOf(devices_, interface.name);
        listed.push_back({int(index), kind, std::move(interface)});
    }
    return listed;
}

} // namespace kobble::platform
