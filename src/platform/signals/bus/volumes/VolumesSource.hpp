#pragma once

#include "platform/signals/source/SourceLoop.hpp"
#include "signals/SignalSource.hpp"
#include "signals/device/VolumeInfo.hpp"

#include <QDBusConnection>

#include <memory>
#include <optional>
#include <vector>

namespace kobble::platform {

class ManagedObjects;

// The volumes kind: the mounted volumes that can leave the computer, as UDisks2 announces its
// filesystems' mount points, with `volumeUnmounted` when a listed volume goes away. Started and
// stopped on the Qt main thread, whose event loop delivers UDisks2's signals.
class VolumesSource final : public signals::SignalSource {
public:
    explicit VolumesSource(QDBusConnection system = QDBusConnection::systemBus());
    ~VolumesSource() override;

    signals::SignalKinds kinds() const override { return {signals::SignalKind::volumes}; }
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override;

private:
    QDBusConnection bus_;
    std::unique_ptr<ManagedObjects> udisks_;
    // On the queue: the volumes last written in this run; none before its first reading, which
    // only sets what later readings compare with.
    std::optional<std::vector<signals::VolumeInfo>> listed_;
    SourceLoop loop_{"volumes"};
};

} // namespace kobble::platform
