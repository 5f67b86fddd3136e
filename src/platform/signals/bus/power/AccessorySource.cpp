/*
 * Supplies its WatchSource base with two functions: one makes a UPower device watch on the given
 * bus, the other turns the watch's table into a change to the snapshot's accessories.
 */
#include "platform/signals/bus/power/AccessorySource.hpp"

#include "platform/signals/bus/power/UPowerReading.hpp"
#include "platform/signals/bus/watch/UPowerDevices.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::platform {

AccessorySource::AccessorySource(QDBusConnection system)
    : WatchSource(signals::SignalKind::accessories, "accessories",
                  [system](ObjectWatch::OnChange onChange) {
                      return std::make_unique<UPowerDevices>(system, std::move(onChange));
                  },
                  [](const ObjectTable& devices) -> signals::SnapshotMutation {
                      // The list is built here, before the change is applied, and replaces the old
                      // one whole, so an accessory that has gone disappears.
                      return [list = accessoriesOf(devices)](signals::SignalSnapshot& snapshot) {
                          snapshot.accessories = list;
                      };
                  }) {}

} // namespace kobble::platform
