#pragma once

#include "app/model/AppModel.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/shell/AppShell.hpp"

namespace kobble::app {

// What LAN Mode takes from the household model: its settings, whether it is online and its user
// old enough, the time and new ids, the friends and the identity key, jobs for later and words for
// the screen reader, filled into LAN Mode's `Port`.
template <class Port>
void readModelInto(Port& port, AppModel& model) {
    port.settings = [&model]() -> const AppSettings& { return model.settings(); };
    port.setSettings = [&model](AppSettings settings) { model.setSettings(std::move(settings)); };
    port.online = [&model] { return model.isOnline(); };
    port.oldEnough = [&model] { return model.ageStatus() == AgeGate::Status::oldEnough; };
    port.now = [&model] { return model.clock()->now(); };
    port.newID = [] { return core::Uuid::random(); };
    port.friends = [&model] { return model.services().friends->friendsList(); };
    port.identityPresent = [&model] { return model.services().friends->identityPresent(); };
    port.after = [&model](double seconds, std::function<void()> job) { model.later(seconds, std::move(job)); };
    port.announce = [&model](const std::string& text) { model.services().shell->announce(text); };
}

} // namespace kobble::app
