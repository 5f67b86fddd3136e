/*
 * Brings the registry in line with the settings, one action at a time, and collects the ids of the
 * combinations that were refused. A refusal doesn't stop the loop, so the later actions are still
 * bound.
 */
#include "app/hotkeys/HotkeyBinding.hpp"

namespace kobble::app {

std::uint32_t hotkeyId(HotkeyAction action) {
    return static_cast<std::uint32_t>(action) + 1;
}

std::set<std::string> bindHotkeys(const AppSettings& settings, HotkeyRegistry& registry,
                                  const std::function<void(HotkeyAction)>& perform,
                                  const std::function<void()>& laserReleased) {
    std::set<std::string> taken;
    for (const HotkeyAction action : core::allCases<HotkeyAction>()) {
        const auto combo = settings.combo(action);
        if (!combo) {
            registry.unbind(hotkeyId(action));
            continue;
        }
        std::function<void()> onRelease;
        if (action == HotkeyAction::laser) onRelease = laserReleased;
        // The press handler runs after this call has returned, so it holds copies of `perform` and
        // `action`.
        if (!registry.bind(hotkeyId(action), *combo, [perform, action] { perform(action); }, onRelease)) {
            taken.insert(std::string(core::enumId(action)));
        }
    }
    return taken;
}

} // namespace kobble::app
