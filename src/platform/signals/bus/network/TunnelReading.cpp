/*
 * Scans NetworkManager's objects for an active connection of type vpn or wireguard whose state is
 * activated, and stops at the first one found.
 */
#include "platform/signals/bus/network/TunnelReading.hpp"

#include "platform/signals/bus/watch/BusValues.hpp"

namespace kobble::platform {

namespace {

const QString activeInterface = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
// NM_ACTIVE_CONNECTION_STATE_ACTIVATED
constexpr double activated = 2;

} // namespace

bool tunnelUpOf(const ObjectTable& networkManager) {
    for (const auto& [path, interfaces] : networkManager.objects()) {
        const auto active = interfaces.find(activeInterface);
        if (active == interfaces.end()) continue;
        const QString type = busText(active->second, QStringLiteral("Type"));
        const bool tunnel = type == QStringLiteral("vpn") || type == QStringLiteral("wireguard");
        // A tunnel still connecting, with State 1, does not count, and neither does one whose
        // State is missing.
        if (tunnel && busNumber(active->second, QStringLiteral("State")) == activated) return true;
    }
    return false;
}

} // namespace kobble::platform
