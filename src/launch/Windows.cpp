#include "launch/Windows.hpp"

#include "platform/modules/LoadedModule.hpp"

#include <QAccessible>

namespace kobble {

Windows::~Windows() = default;

ProgramWindows* Windows::load() {
    if (windows_ || !wiring_) return windows_.get();
    // Tried once: a module that cannot be loaded is not looked for again.
    WindowsWiring wiring = std::move(*wiring_);
    wiring_.reset();
    const auto* entry =
        platform::loadModule<WindowsEntry>(KOBBLE_WINDOWS_MODULE, windowsEntrySymbol, windowsEntryVersion, "the windows");
    if (entry) windows_ = entry->make(std::move(wiring));
    return windows_.get();
}

bool Windows::showPanel() {
    auto* windows = load();
    if (windows) windows->showPanel();
    return windows && windows->panelShown();
}

// The windows' menus answer so too (ui::PlainPetMenus).
bool Windows::PlainMenusOnLoad::screenReaderActive() const {
    if (auto* windows = windows_.loaded()) return windows->plainMenus().screenReaderActive();
    return QAccessible::isActive();
}

void Windows::PlainMenusOnLoad::popUp(const scene::PetMenu& menu, QPointF at) {
    if (auto* windows = windows_.load()) windows->plainMenus().popUp(menu, at);
}

} // namespace kobble
