#pragma once

#include "platform/signals/source/SourceLoop.hpp"
#include "signals/SignalSource.hpp"

#include <QDBusConnection>

#include <memory>
#include <optional>

namespace kobble::platform {

class ManagedObjects;

// The vpn kind: whether NetworkManager has a VPN or WireGuard connection up, as it announces its
// active connections, with `vpnDropped` when a tunnel goes down while the network stays up. Started
// and stopped on the Qt main thread, whose event loop delivers NetworkManager's signals.
class VPNSource final : public signals::SignalSource {
public:
    explicit VPNSource(QDBusConnection system = QDBusConnection::systemBus());
    ~VPNSource() override;

    signals::SignalKinds kinds() const override { return {signals::SignalKind::vpn}; }
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override;

private:
    QDBusConnection bus_;
    std::unique_ptr<ManagedObjects> networkManager_;
    // On the queue: the tunnel at the last reading of this run; none before the first.
    std::optional<bool> wasUp_;
    SourceLoop loop_{"vpn"};
};

} // namespace kobble::platform
