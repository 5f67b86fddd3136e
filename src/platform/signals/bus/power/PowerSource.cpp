/*
 * Combines the UPower device table and the active power profile into the snapshot's power, and
 * tells when the computer moves between battery and adapter. News from either watch leads to read,
 * which looks at what both hold at that moment, so a change in one is joined with the latest of
 * the other. The state is computed there and handed by value to the queue, where the snapshot is
 * written and the events are emitted.
 */
#include "platform/signals/bus/power/PowerSource.hpp"

#include "platform/signals/bus/power/UPowerReading.hpp"
#include "platform/signals/bus/watch/ObjectProperties.hpp"
#include "platform/signals/bus/watch/UPowerDevices.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::platform {

namespace {

const QString profilesService = QStringLiteral("net.hadess.PowerProfiles");
const QString profilesPath = QStringLiteral("/net/hadess/PowerProfiles");

} // namespace

PowerSource::PowerSource(QDBusConnection system) : bus_(std::move(system)) {}

PowerSource::~PowerSource() = default;

void PowerSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    const SourceLoop::Ticket ticket = loop_.start(std::move(hub));
    devices_ = std::make_unique<UPowerDevices>(bus_, [this, ticket](const ObjectTable&) { read(ticket); });
    profiles_ = std::make_unique<ObjectProperties>(bus_, profilesService, profilesPath, profilesService,
                                                   [this, ticket](const ObjectTable&) { read(ticket); });
}

void PowerSource::stop() {
    loop_.stop();
    devices_.reset();
    profiles_.reset();
}

void PowerSource::read(SourceLoop::Ticket ticket) {
    // Until UPower has told all its devices there is nothing to say: a battery without its adapter
    // would look like a move between them. The devices' own news comes once they are whole.
    if (!devices_->settled() || devices_->table().find(UPowerDevices::displayDevice, UPowerDevices::device) == nullptr) {
        return;
    }
    // An absent ActiveProfile turns into an empty string, so without the profiles service
    // low-power mode reads as off.
    const bool powerSaver =
        profiles_->properties().value(QStringLiteral("ActiveProfile")).toString() == QStringLiteral("power-saver");
    loop_.post(ticket, [this, state = powerStateOf(devices_->table(), powerSaver)](SourceLoop::Ticket t) {
        SourceRun& run = loop_.run();
        run.update(t, [&](signals::SignalSnapshot& snapshot) { snapshot.power = state; });
        // The exchange happens for each reading, so going from true to false emits ChargerPlugged
        // once, and further readings of false emit nothing. With no earlier reading there is no
        // move to tell.
        const std::optional<bool> was = std::exchange(wasOnBattery_, state.onBattery);
        if (!was || *was == state.onBattery) return;
        if (state.onBattery) {
            run.emit(t, signals::event::ChargerUnplugged{});
        } else {
            run.emit(t, signals::event::ChargerPlugged{});
        }
    });
}

} // namespace kobble::platform
