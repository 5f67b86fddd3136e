/*
 * Turns each UDisks2 object table into the snapshot's volume list and tells which listed volumes
 * have gone. The table is read in the watcher's callback; the resulting list is posted to the
 * loop's queue, where the snapshot and `listed_` are updated.
 */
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
    const SourceLoop::Ticket ticket = loop_.start(std::move(hub));
    // Posted, not done here, because `listed_` belongs to the queue; a restart then compares with
    // nothing from the previous run.
    loop_.post(ticket, [this](SourceLoop::Ticket) { listed_.reset(); });
    udisks_ = std::make_unique<ManagedObjects>(
        bus_, QStringLiteral("org.freedesktop.UDisks2"), QStringLiteral("/org/freedesktop/UDisks2"),
        [this, ticket](const ObjectTable& objects) {
            loop_.post(ticket, [this, volumes = volumesOf(objects)](SourceLoop::Ticket t) {
                loop_.run().update(t, [&](signals::SignalSnapshot& snapshot) { snapshot.volumes = volumes; });
                // With A and B listed and a reading of only B, `before` holds both and one event,
                // for A, follows.
                const auto before = std::exchange(listed_, volumes);
                if (!before) return;
                for (const signals::VolumeInfo& volume : *before) {
                    const auto still = std::ranges::find(volumes, volume.id(), &signals::VolumeInfo::id);
                    if (still == volumes.end()) loop_.run().emit(t, signals::event::VolumeUnmounted{volume.name});
                }
            });
        });
}

void VolumesSource::stop() {
    loop_.stop();
    udisks_.reset();
}

} // namespace kobble::platform
