/*
 * Connects the Desk app to the router and to the sources it shows. The constructor builds the
 * model, registers it with the view and the picture finder, and then has one shared callback
 * refresh the model on changes. The finder reads the inbox at each request, so it follows arrivals
 * and deletions.
 */
#include "ui/deliveries/DeskAppViews.hpp"

#include "app/deliveries/DeliveryLooks.hpp"
#include "app/deliveries/InboxReaders.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/household/Deliveries.hpp"
#include "app/services/household/Friends.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "render/theme/Theme.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

#include <algorithm>

namespace kobble::ui {

// A text that is no valid id is treated like an id not in the inbox: both end at items.end() and
// give no picture, as does a delivery whose script can't be read.
PetAvatars::Find inboxPetsOf(const app::Service<app::Deliveries>& deliveries,
                             std::shared_ptr<const content::ContentBundle> content) {
    return [&deliveries, content = std::move(content)](std::string_view deliveryID) -> std::optional<AvatarPet> {
        const auto id = core::Uuid::parse(deliveryID);
        const auto& items = deliveries->deliveryInbox().items;
        const auto item = id ? std::ranges::find(items, *id, &deliveries::DeliveryInbox::Item::id) : items.end();
        if (item == items.end()) return std::nullopt;
        const auto script = app::inboxScript(*item, content->deliveries);
        if (!script) return std::nullopt;
        return AvatarPet{app::petLook(script->pet, content), inboxFace(*script, content->deliveries),
                         render::Theme::tint(std::nullopt, script->pet.kind)};
    };
}

// The content pointer is built with an empty owner, so it neither counts nor frees the content.
// watch_ is declared after desk_, so this object lets go of the callback before the model it
// refreshes is destroyed.
DeskAppViews::DeskAppViews(WindowRouter& router, app::AppModel& model, const app::Services& services)
    : desk_(model.doors(), services.deliveries, services.friends) {
    // The model keeps its content for as long as the views live.
    const std::shared_ptr<const content::ContentBundle> content(std::shared_ptr<void>(), &model.content());
    registerWith(router, desk_, inboxPetsOf(services.deliveries, content));
    watch_ = std::make_shared<const std::function<void()>>([this] { desk_.refresh(); });
    services.deliveries->watchInbox(watch_);
    services.friends->watch(watch_);
    // The route on this network follows LAN Mode.
    services.lanMode->watch(watch_);
    model.watchSettings(watch_);
}

void DeskAppViews::registerWith(WindowRouter& router, DeskAppModel& desk, PetAvatars::Find pets) {
    router.provide(QStringLiteral("deskApp"), &desk);
    router.provideImages(QStringLiteral("inboxpets"), [pets = std::move(pets)] { return new PetAvatars(pets); });
    router.registerView("DeskApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/DeskApp.qml")));
}

} // namespace kobble::ui
