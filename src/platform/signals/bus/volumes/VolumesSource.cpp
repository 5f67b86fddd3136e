#include "platform/signals/bus/volumes/VolumesSource.hpp"

#include "platform/signals/bus/volumes/VolumeReading.hpp"
#include "platform/signals/bus/watch/ManagedObjects.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SignalSnapshot.hpp"

#include <algorithm>

namespace kobble::platform {

VolumesSource::VolumesSource(QDBusConnection system) : bus_(std::move(system)) {}

VolumesSource::~VolumesSource() = default;

void VolumesSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    run_.begin(std::move(hub));
    run_.write([this](const signals::HubHandle&) { listed_.reset(); });
    udisks_ = std::make_unique<ManagedObjects>(
        bus_, QStringLiteral("org.freedesktop.UDisks2"), QStringLiteral("/org/freedesktop/UDisks2"),
        [this](const ObjectTable& objects) {
            run_.write([this, volumes = volumesOf(objects)](const signals::HubHandle& hub) {
                hub.update([&](signals::SignalSnapshot& snapshot) { snapshot.volumes = volumes; });
                const auto before = std::exchange(listed_, volumes);
                if (!before) return;
                for (const signals::VolumeInfo& volume : *before) {
                    const auto still = std::ranges::find(volumes, volume.id(), &signals::VolumeInfo::id);
                    if (still == volumes.end()) hub.emit(signals::event::VolumeUnmounted{volume.name});
                }
            });
        });
}

void VolumesSource::stop() {
    run_.end();
    udisks_.reset();
}

} // namespace kobble::platform
