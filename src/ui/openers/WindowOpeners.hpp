#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kobble::app {
class WindowDoor;
}
namespace kobble::core {
class Uuid;
}
namespace kobble::episodes {
struct Episode;
}

namespace kobble::ui {

class WindowRouter;

// What the openers read of the household to title and fill their windows.
class WindowLookups {
public:
    virtual ~WindowLookups() = default;

    // None for a pet or a helper that is not there.
    virtual std::optional<std::string> petName(const core::Uuid& pet) const = 0;
    virtual std::optional<std::string> helperName(std::string_view helper) const = 0;
    // The household's last episode, else its sample episode; none with too few pets.
    virtual std::optional<episodes::Episode> recapEpisode() const = 0;
    // Ends studio mode when it runs, so that a saved moment's sheet is seen.
    virtual void endStudio() = 0;
};

// Registers on `door` an opener for every window of the application, each presenting its window
// on `router`, and the closer by id. The door must be cleared before the router or `lookups` go.
void registerWindowOpeners(app::WindowDoor& door, WindowRouter& router, WindowLookups& lookups);

} // namespace kobble::ui
