/*
 * Gathers the openers of the separate areas on one door and adds a shared closer, so requests to
 * open and to close a window both end at the same router.
 */
#include "ui/openers/WindowOpeners.hpp"

#include "app/services/shell/WindowDoor.hpp"
#include "ui/deliveries/DeliveryDeskViews.hpp"
#include "ui/nearby/NoteWindowModel.hpp"
#include "ui/openers/AreaOpeners.hpp"
#include "ui/router/WindowRouter.hpp"

#include <string>

namespace kobble::ui {

void registerWindowOpeners(app::WindowDoor& door, WindowRouter& router, WindowLookups& lookups) {
    openers::registerHouseholdOpeners(door, router, lookups);
    openers::registerHelperOpeners(door, router, lookups);
    openers::registerStoryOpeners(door, router, lookups);
    openers::registerProgramOpeners(door, router, lookups);
    registerDeliveryDeskOpener(door, router);
    NoteWindowModel::registerOpener(door, router);
    // The id comes in as a view and is copied into a string of its own before the router gets it.
    door.onClose([&router](std::string_view id) { router.close(std::string(id)); });
}

} // namespace kobble::ui
