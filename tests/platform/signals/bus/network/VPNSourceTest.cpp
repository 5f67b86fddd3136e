/*
 * Runs VPNSource against dbusmock's NetworkManager on a private system bus and checks both the
 * vpnUp flag it writes and the VpnDropped events it tells. Network drives the mock through verbs
 * it has taught it, while SourceHub starts and stops the source and gathers what it reports. A
 * change travels from a verb over the bus into the hub's snapshot, so the tests wait for it rather
 * than read at once. A drop is expected when a tunnel falls while the network stays, but not when
 * the network went too or the source was stopped.
 */
#include "platform/signals/bus/network/VPNSource.hpp"

#include "platform/fixtures/PrivateBus.hpp"
#include "platform/signals/bus/fixtures/BusMock.hpp"
#include "platform/signals/bus/fixtures/SourceHub.hpp"

#include <gtest/gtest.h>

namespace kobble::platform {
using test::BusMock;
using test::PrivateBus;
using test::SourceHub;
namespace KOBBLE_TEST_UNIT {

const QString nmRoot = QStringLiteral("/org/freedesktop");
// The interface of the verbs the test teaches the mock.
const QString verbs = QStringLiteral("org.kobble.Test");

// dbusmock's NetworkManager on a private system bus, taught to bring tunnels up and down.
struct Network {
    Network() {
        test::ensureCoreApplication();
        // AddTunnel(name, type) makes the settings entry first, because the active connection
        // refers to it, and starts the connection in state 2, so a tunnel is up as soon as it is
        // added. It returns the new connection's path.
        verb(QStringLiteral("AddTunnel"), QStringLiteral("ss"), QStringLiteral("s"),
             QStringLiteral("conn = self.SettingsAddConnection({'connection': {'id': args[0], 'type': args[1]}})\n"
                            "ret = self.AddActiveConnection([], conn, '/', args[0], dbus.UInt32(2))"));
        verb(QStringLiteral("SetTunnelState"), QStringLiteral("su"), QString(),
             QStringLiteral("objects[args[0]].Set('org.freedesktop.NetworkManager.Connection.Active', 'State', "
                            "dbus.UInt32(args[1]))"));
        // The removal is signalled while the object still exists, and only then is the object
        // taken away.
        verb(QStringLiteral("RemoveTunnel"), QStringLiteral("s"), QString(),
             QStringLiteral("self.object_manager_emit_removed(args[0])\nself.RemoveObject(args[0])"));
    }
    // Qt keeps connections by name, and connectToBus with a name still registered hands back the
    // old connection. Without this the next test would talk to this test's bus.
    ~Network() { QDBusConnection::disconnectFromBus(QStringLiteral("kobble-vpn-source")); }

    QString addTunnel(const char* name, const char* type) {
        return run(QStringLiteral("AddTunnel"), {QString::fromLatin1(name), QString::fromLatin1(type)})
            .arguments()
            .value(0)
            .toString();
    }
    QDBusMessage run(const QString& verb, const QVariantList& arguments) {
        return networkManager.perform(nmRoot, verbs, verb, arguments);
    }
    std::shared_ptr<VPNSource> source() const {
        return std::make_shared<VPNSource>(
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-vpn-source")));
    }

    // The bus is declared before the mock because the mock needs its address while being built,
    // and so it also outlives the mock.
    PrivateBus bus{PrivateBus::Kind::system};
    BusMock networkManager{bus.address(), true, QStringLiteral("org.freedesktop.NetworkManager"),
                           {QStringLiteral("--template"), QStringLiteral("networkmanager")}};

private:
    void verb(const QString& name, const QString& in, const QString& out, const QString& code) {
        networkManager.teach(nmRoot, verbs, name, in, out, code);
    }
};

TEST(VPNSourceLive, ATunnelThatFallsWhileTheNetworkStaysIsDropped) {
    Network network;
    ASSERT_TRUE(network.networkManager.started()) << "dbusmock's networkmanager template did not start";
    // Up before the source starts: its first read finds it, whenever the bus tells it the
    // manager's owner.
    const QString tunnel = network.addTunnel("office", "vpn");
    SourceHub hub(network.source());
    hub.need(signals::SignalKind::vpn);
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return s.vpnUp; }));
    // The u suffix matters: the verb's signature is su, and a plain 4 would go out as a signed
    // integer.
    network.run(QStringLiteral("SetTunnelState"), {tunnel, 4u}); // deactivated
    ASSERT_TRUE(hub.waitForEvents(1));
    EXPECT_FALSE(hub.snapshot().vpnUp);
    EXPECT_EQ(hub.events(), (std::vector<signals::SignalEvent>{signals::event::VpnDropped{}}));

    const QString wireGuard = network.addTunnel("home", "wireguard");
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return s.vpnUp; }));
    // The snapshot says the network is down before the tunnel goes, so this fall counts as part of
    // the network's loss.
    hub.update([](signals::SignalSnapshot& s) { s.networkUp = false; });
    network.run(QStringLiteral("RemoveTunnel"), {wireGuard});
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return !s.vpnUp; }));
    // A tunnel up again is written after anything the fall would have told.
    network.run(QStringLiteral("SetTunnelState"), {tunnel, 2u});
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return s.vpnUp; }));
    EXPECT_EQ(hub.events().size(), 1u) << "a tunnel that fell with the network is not dropped";
}

TEST(VPNSourceLive, ATunnelDownAtStartIsNoDrop) {
    Network network;
    ASSERT_TRUE(network.networkManager.started()) << "dbusmock's networkmanager template did not start";
    const QString tunnel = network.addTunnel("office", "vpn");
    SourceHub hub(network.source());
    hub.need(signals::SignalKind::vpn);
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return s.vpnUp; }));

    hub.stop();
    network.run(QStringLiteral("SetTunnelState"), {tunnel, 4u});
    hub.need(signals::SignalKind::vpn);
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return !s.vpnUp; }));
    // Waiting for the tunnel to come up again gives a wrongly told drop the time to arrive before
    // the event list is checked.
    network.run(QStringLiteral("SetTunnelState"), {tunnel, 2u});
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return s.vpnUp; }));
    EXPECT_TRUE(hub.events().empty()) << "a tunnel that went while stopped is no drop";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
