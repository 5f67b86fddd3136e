#pragma once

#include "app/services/Service.hpp"
#include "content/bundle/ContentFwd.hpp"
#include "core/watch/Watchers.hpp"
#include "ui/deliveries/DeskAppModel.hpp"
#include "ui/panel/PetAvatars.hpp"

#include <memory>

namespace kobble::app {
class AppModel;
class Deliveries;
struct Services;
} // namespace kobble::app

namespace kobble::ui {

class WindowRouter;

// The panel's Desk app ("DeskApp") with its view model and the pictures of the kept deliveries'
// pets ("image://inboxpets/<delivery id>"). Lives as long as the router and the model.
class DeskAppViews {
public:
    DeskAppViews(WindowRouter& router, app::AppModel& model, const app::Services& services);
    // Registers the view, its model and the pictures with `router`; tests do the same.
    static void registerWith(WindowRouter& router, DeskAppModel& desk, PetAvatars::Find pets);

private:
    DeskAppModel desk_;
    // A change of the inbox, the settings or the friends redraws the open page.
    core::Watch watch_;
};

// The pet of each kept delivery of the `deliveries` slot that still reads, drawn from `content`,
// in the delivery's mood; both outlive the pictures.
PetAvatars::Find inboxPetsOf(const app::Service<app::Deliveries>& deliveries,
                             std::shared_ptr<const content::ContentBundle> content);

} // namespace kobble::ui
