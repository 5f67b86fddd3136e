/*
 * Finds the looks behind the phone's pictures and ties the view model to the router and the
 * application model, so that changes there reach `PhonesModel::refresh`.
 */
#include "ui/phones/PhonesViews.hpp"

#include "app/model/AppModel.hpp"
#include "brain/phones/Phones.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "ui/pets/ModelLooks.hpp"
#include "ui/phones/PhoneWallpaper.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

std::optional<AvatarPet> ModelPhoneLooks::selfie(const core::Uuid& id) const {
    const auto& engine = model_.engine();
    // Without an engine there is no household to search, so the result is empty, as it is for an
    // unknown post or author.
    const auto post = engine ? brain::phones::post(engine->brain, id) : std::nullopt;
    const brain::Pet* author = post ? engine->brain.household.pet(post->author) : nullptr;
    if (!author) return std::nullopt;
    // The outfit stored with the post wins, so a selfie keeps it after the pet changes; a post
    // without one falls back to the author's present outfit.
    const auto look = looksOf(model_).look(author->kind, author->coat, post->outfit.value_or(author->outfit));
    return AvatarPet{look, core::Mood::happy, phones::discTint(*author)};
}

std::optional<render::PetLook> ModelPhoneLooks::look(const core::Uuid& id) const {
    const auto& engine = model_.engine();
    const brain::Pet* pet = engine ? engine->brain.household.pet(id) : nullptr;
    if (!pet) return std::nullopt;
    return lookOf(model_, *pet);
}

PhonesViews::PhonesViews(WindowRouter& router, app::AppModel& model, const WindowHousehold& household)
    : model_(model.doors(), household), looks_(model) {
    registerWith(router, model_, looks_);
    // The watch must exist before it is handed to the engine and the settings. Declared last in
    // the class, it also goes first, before the model its callback uses.
    watch_ = router.inSight().watch([this] { model_.refresh(); });
    model.watchEngine(watch_);
    model.watchSettings(watch_);
}

void PhonesViews::registerWith(WindowRouter& router, PhonesModel& model, const PhoneLooks& looks) {
    router.provide(QStringLiteral("phones"), &model);
    router.provideImages(QLatin1String(PhonePictures::id), [&looks] { return new PhonePictures(looks); });
    router.registerView("PhonesView", QUrl(QStringLiteral("qrc:/kobble/qml/phones/PhonesView.qml")));
}

} // namespace kobble::ui
