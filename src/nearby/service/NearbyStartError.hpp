#pragma once

namespace kobble::nearby {

// Why LAN Mode could not start: either way the user is told it cannot start on this network.
enum class [[nodiscard]] NearbyStartError {
    noDaemon,   // no mDNS daemon answers, so the computer can neither advertise nor browse
    noListener, // no TCP port could be opened for incoming connections
};

} // namespace kobble::nearby
