/*
 * Turns each change NetworkManager announces into the snapshot's vpnUp and, when a tunnel falls, a
 * VpnDropped event. Whether a tunnel is up is worked out in the watch's callback; the comparison
 * with the last reading runs on the source's queue, where wasUp_ lives.
 */
#include "platform/signals/bus/network/VPNSource.hpp"

#include "platform/signals/bus/network/TunnelReading.hpp"
#include "platform/signals/bus/watch/ManagedObjects.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::platform {

VPNSource::VPNSource(QDBusConnection system) : bus_(std::move(system)) {}

VPNSource::~VPNSource() = default;

void VPNSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    const SourceLoop::Ticket ticket = loop_.start(std::move(hub));
    loop_.post(ticket, [this](SourceLoop::Ticket) { wasUp_.reset(); });
    networkManager_ = std::make_unique<ManagedObjects>(
        bus_, QStringLiteral("org.freedesktop.NetworkManager"), QStringLiteral("/org/freedesktop"),
        [this, ticket](const ObjectTable& objects) {
            loop_.post(ticket, [this, up = tunnelUpOf(objects)](SourceLoop::Ticket t) {
                SourceRun& run = loop_.run();
                run.update(t, [&](signals::SignalSnapshot& snapshot) { snapshot.vpnUp = up; });
                // Stores the new reading whatever follows, so a drop is told once: up, down, down
                // gives one event at most. The first reading of a run has nothing before it and is
                // treated as if no tunnel had been up.
                const bool wasUp = std::exchange(wasUp_, up).value_or(false);
                signals::SignalSnapshot now;
                // A tunnel that fell with the whole network is the network's news, not the tunnel's.
                if (wasUp && !up && run.read(t, now) && now.networkUp) run.emit(t, signals::event::VpnDropped{});
            });
        });
}

void VPNSource::stop() {
    loop_.stop();
    networkManager_.reset();
}

} // namespace kobble::platform
