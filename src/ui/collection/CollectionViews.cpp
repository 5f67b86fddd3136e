#include "ui/collection/CollectionViews.hpp"

#include "app/glue/cast/PetLooks.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

render::PetLook ModelCollection::look(const brain::Pet& pet) const {
    const app::PetLooks looks(std::shared_ptr<const content::ContentBundle>(std::shared_ptr<void>(), &model_.content()));
    return looks.look(pet, false);
}

void ModelCollection::showWardrobe(const std::optional<core::Uuid>& pet) {
    router_.door().open(app::windows::Wardrobe{pet});
}

CollectionViews::CollectionViews(WindowRouter& router, app::AppModel& model, const WindowHousehold& household)
    : surroundings_(model, router), model_(household, surroundings_) {
    registerWith(router, model_);
}

void CollectionViews::registerWith(WindowRouter& router, CollectionModel& model) {
    router.provide(QStringLiteral("collection"), &model);
    router.provideImages(QString::fromLatin1(CollectionPortraits::id), [&model] { return new CollectionPortraits(model); });
    // A panel page: the panel loads it from qml/apps/ once the router knows its name.
    router.registerView("CollectionApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/CollectionApp.qml")));
}

} // namespace kobble::ui
