/*
 * Connects the delivery desk to the window router: its model as `desk`, its pet pictures as an
 * image provider, and its QML view by name. The opener then answers a request for the desk by
 * presenting that view in a window, so the view has to be registered before the first request is
 * handled.
 */
#include "ui/deliveries/DeliveryDeskViews.hpp"

#include "app/deliveries/DeliveryDeskWindow.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/Services.hpp"
#include "app/services/household/Deliveries.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "render/theme/Theme.hpp"
#include "ui/pets/ModelLooks.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

// The lookup keeps a reference to the model, so it must not outlive it. It asks for the pet anew
// at each call, so a changed mood or outfit shows up in the next picture.
PetAvatars::Find deskPetsOf(const app::AppModel& model) {
    return [&model](std::string_view petId) -> std::optional<AvatarPet> {
        const auto& engine = model.engine();
        const auto id = core::Uuid::parse(petId);
        // Null for a malformed id, for a household without a running engine and for a pet that is
        // no longer there; all three end in no avatar.
        const brain::Pet* pet = engine && id ? engine->brain.household.pet(*id) : nullptr;
        if (!pet) return std::nullopt;
        return AvatarPet{lookOf(model, *pet), pet->mood,
                         render::Theme::tint(pet->templateID, core::enumId(pet->kind))};
    };
}

DeliveryDeskViews::DeliveryDeskViews(WindowRouter& router, const app::AppModel& model,
                                     const WindowHousehold& household, const app::Services& services)
    // The model's content stays the same for the whole run.
    : desk_({.household = household, .catalog = model.content().deliveries, .deliveries = services.deliveries}) {
    // The router gets the address of `desk_`, so this object must stay where it is for as long as
    // the router uses it.
    registerWith(router, desk_, deskPetsOf(model));
}

void DeliveryDeskViews::registerWith(WindowRouter& router, DeliveryDeskModel& desk, PetAvatars::Find pets) {
    router.provide(QStringLiteral("desk"), &desk);
    // Each call of the factory makes a new provider with its own copy of the lookup.
    router.provideImages(QStringLiteral("deskpets"), [pets = std::move(pets)] { return new PetAvatars(pets); });
    router.registerView("DeliveryDeskView",
                        QUrl(QStringLiteral("qrc:/kobble/qml/deliveries/DeliveryDeskView.qml")));
}

void registerDeliveryDeskOpener(app::WindowDoor& door, WindowRouter& router) {
    door.on<app::windows::DeliveryDesk>([&router](const app::windows::DeliveryDesk& request) {
        const WindowSpec spec{.id = DeliveryDeskModel::window,
                              .title = content::L("Special delivery"),
                              .size = QSize(720, 760),
                              .resizable = true,
                              .floating = false,
                              .view = "DeliveryDeskView",
                              .minimum = QSize(620, 640)};
        // A request without a friend passes an empty string, which DeliveryDeskModel::start()
        // reads as nobody chosen.
        router.present(spec, {{"friendID", QString::fromStdString(request.friendID.value_or(""))}});
    });
}

} // namespace kobble::ui
