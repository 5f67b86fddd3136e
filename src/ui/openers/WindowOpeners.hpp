#pragma once

#include <functional>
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
struct WindowLookups {
    std::function<std::optional<std::string>(const core::Uuid&)> petName;
    std::function<std::optional<std::string>(std::string_view)> helperName;
    // The household's last episode, else its sample episode; none with too few pets.
    std::function<std::optional<episodes::Episode>()> recapEpisode;
    // Ends studio mode when it runs, so that a saved moment's sheet is seen.
    std::function<void()> endStudio;
};

// Registers on `door` an opener for every window of the application, each presenting its window
// on `router`, and the closer by id. The door must be cleared before the router goes.
void registerWindowOpeners(app::WindowDoor& door, WindowRouter& router, WindowLookups lookups);

} // namespace kobble::ui
