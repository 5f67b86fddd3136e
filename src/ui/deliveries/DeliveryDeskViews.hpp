#pragma once

#include "app/services/Service.hpp"
#include "ui/deliveries/DeliveryDeskModel.hpp"
#include "ui/panel/PetAvatars.hpp"

namespace kobble::app {
class AppModel;
struct Services;
class WindowDoor;
} // namespace kobble::app

namespace kobble::ui {

class WindowHousehold;
class WindowRouter;

// The special delivery desk ("DeliveryDeskView", the window "delivery-desk") with its model over
// the windows' household door, the model's content and its deliveries' slot, and the household's
// pets as its avatars draw them ("image://deskpets/<pet id>"). Made once the router and the model
// exist; lives as long as they do.
class DeliveryDeskViews {
public:
    DeliveryDeskViews(WindowRouter& router, const app::AppModel& model, const WindowHousehold& household,
                      const app::Services& services);
    // Registers the view, its model and the pictures with `router`; tests do the same.
    static void registerWith(WindowRouter& router, DeliveryDeskModel& desk, PetAvatars::Find pets);

private:
    DeliveryDeskModel desk_;
};

// The household's pets in their moods, for the pet row.
PetAvatars::Find deskPetsOf(const app::AppModel& model);
// Opens the desk for `windows::DeliveryDesk`, a fresh composition at each request.
void registerDeliveryDeskOpener(app::WindowDoor& door, WindowRouter& router);

} // namespace kobble::ui
