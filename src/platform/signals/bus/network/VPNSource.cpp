#include "platform/signals/bus/network/VPNSource.hpp"

#include "platform/signals/bus/network/TunnelReading.hpp"
#include "platform/signals/bus/watch/ManagedObjects.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::platform {

VPNSource::VPNSource(QDBusConnection system) : bus_(std::move(system)) {}

VPNSource::~VPNSource() = default;

void VPNSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    run_.begin(std::move(hub));
    run_.write([this](const signals::HubHandle&) { wasUp_.reset(); });
    networkManager_ = std::make_unique<ManagedObjects>(
        bus_, QStringLiteral("org.freedesktop.NetworkManager"), QStringLiteral("/org/freedesktop"),
        [this](const ObjectTable& objects) {
            run_.write([this, up = tunnelUpOf(objects)](const signals::HubHandle& hub) {
                hub.update([&](signals::SignalSnapshot& snapshot) { snapshot.vpnUp = up; });
                const bool wasUp = std::exchange(wasUp_, up).value_or(false);
                signals::SignalSnapshot now;
                // A tunnel that fell with the whole network is the network's news, not the tunnel's.
                if (wasUp && !up && hub.read(now) && now.networkUp) hub.emit(signals::event::VpnDropped{});
            });
        });
}

void VPNSource::stop() {
    run_.end();
    networkManager_.reset();
}

} // namespace kobble::platform
