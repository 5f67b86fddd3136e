#pragma once

#include "launch/ProgramWindows.hpp"
#include "stage/menus/PlainMenus.hpp"

#include <memory>
#include <optional>

namespace kobble {

// The program's windows, loaded with the first one asked for: until then neither the windows
// module nor Qt Quick is in the process. Where the module cannot be loaded (said once in the log)
// no window opens and the rest of the program runs on. Main thread only.
class Windows {
public:
    explicit Windows(WindowsWiring wiring) : wiring_(std::move(wiring)) {}
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    // The windows, made now if they were not; null when the module cannot be loaded.
    ProgramWindows* load();
    // The windows if they were made; for what there is nothing to do on before.
    ProgramWindows* loaded() const { return windows_.get(); }

    // Opens the tray's panel by the tray's place, loading the windows first; whether it shows.
    bool showPanel();

    // The pets' menus for screen readers, whose windows load with the first menu shown.
    stage::PlainMenus& plainMenus() { return plainMenus_; }

private:
    // Answers whether a screen reader listens as the windows' menus do, without loading them.
    class PlainMenusOnLoad final : public stage::PlainMenus {
    public:
        explicit PlainMenusOnLoad(Windows& windows) : windows_(windows) {}
        bool screenReaderActive() const override;
        void popUp(const scene::PetMenu& menu, QPointF at) override;

    private:
        Windows& windows_;
    };

    std::optional<WindowsWiring> wiring_; // handed to the windows when they are made
    std::unique_ptr<ProgramWindows> windows_;
    PlainMenusOnLoad plainMenus_{*this};
};

} // namespace kobble
