/*
 * Supplies its WatchSource base with two functions: one makes a UPower device watch on the given
 * bus, the other turns the watch's table into a change to the snapshot's controllers.
 */
#include "platform/signals/bus/power/ControllerSource.hpp"

#include "platform/signals/bus/power/UPowerReading.hpp"
#include "platform/signals/bus/watch/UPowerDevices.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::platform {

ControllerSource::ControllerSource(QDBusConnection system)
    : WatchSource(signals::SignalKind::controller, "controllers",
                  [system](ObjectWatch::OnChange onChange) {
                      return std::make_unique<UPowerDevices>(system, std::move(onChange));
                  },
                  [](const ObjectTable& devices) -> signals::SnapshotMutation {
                      // The change carries its own finished list and no reference to the table, so
                      // it can be applied after the table has moved on.
                      return [list = controllersOf(devices)](signals::SignalSnapshot& snapshot) {
                          snapshot.controllers = list;
                      };
                  }) {}

} // namespace kobble::platform
