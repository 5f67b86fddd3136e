#pragma once

#include "platform/signals/source/SourceLoop.hpp"
#include "signals/SignalSource.hpp"

#include <QDBusConnection>

#include <memory>
#include <optional>

namespace kobble::platform {

class ObjectProperties;
class UPowerDevices;

// The power kind: battery, adapter and low-power mode as UPower and power-profiles-daemon announce
// them, written as the snapshot's `power`, with `chargerUnplugged` and `chargerPlugged` when the
// computer moves between battery and adapter. Nothing is polled: both services say what changed.
// Started and stopped on the Qt main thread, whose event loop delivers the services' signals.
class PowerSource final : public signals::SignalSource {
public:
    explicit PowerSource(QDBusConnection system = QDBusConnection::systemBus());
    ~PowerSource() override;

    signals::SignalKinds kinds() const override { return {signals::SignalKind::power}; }
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override;

private:
    void read(SourceLoop::Ticket ticket);

    QDBusConnection bus_;
    std::unique_ptr<UPowerDevices> devices_;
    std::unique_ptr<ObjectProperties> profiles_;
    // On the queue. Kept across stop and start, so a plug-in while stopped is told at the next start.
    std::optional<bool> wasOnBattery_;
    SourceLoop loop_{"power"};
};

} // namespace kobble::platform
