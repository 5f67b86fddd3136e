/*
 * Feeds tunnelUpOf hand-built object tables, with no bus involved, and checks that a lone active
 * connection counts as a tunnel only with type vpn or wireguard and state 2.
 */
#include "platform/signals/bus/network/TunnelReading.hpp"

#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

ObjectTable activeConnection(const char* type, uint state) {
    ObjectTable table;
    table.put(QStringLiteral("/org/freedesktop/NetworkManager/ActiveConnection/1"),
              {{QStringLiteral("org.freedesktop.NetworkManager.Connection.Active"),
                {{QStringLiteral("Type"), QString::fromLatin1(type)}, {QStringLiteral("State"), state}}}});
    return table;
}

TEST(TunnelReading, OnlyAnActivatedVpnOrWireGuardConnectionIsATunnel) {
    const struct {
        const char* type;
        uint state;
        bool up;
    } cases[] = {
        {"vpn", 2, true},           {"wireguard", 2, true}, {"vpn", 1, false}, // still activating
        {"vpn", 4, false},          {"802-3-ethernet", 2, false},
    };
    for (const auto& c : cases) EXPECT_EQ(tunnelUpOf(activeConnection(c.type, c.state)), c.up) << c.type << c.state;
    // An empty table, with no connection to look at, reads as no tunnel.
    EXPECT_FALSE(tunnelUpOf(ObjectTable{}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
