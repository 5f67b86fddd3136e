#pragma once

#include "app/hotkeys/HotkeyAction.hpp"
#include "app/hotkeys/HotkeyRegistry.hpp"
#include "app/settings/AppSettings.hpp"

#include <functional>
#include <set>
#include <string>

namespace kobble::app {

// The hot-key id the desktop sees for an action: its position plus one (1 to 11).
std::uint32_t hotkeyId(HotkeyAction action);

// Binds every action afresh to its effective combination in `settings`: an action switched off or
// without a combination is unbound. Pressing runs `perform`; releasing the laser's keys runs
// `laserReleased`. Gives the ids of the actions whose combination the desktop refused.
std::set<std::string> bindHotkeys(const AppSettings& settings, HotkeyRegistry& registry,
                                  const std::function<void(HotkeyAction)>& perform,
                                  const std::function<void()>& laserReleased);

} // namespace kobble::app
