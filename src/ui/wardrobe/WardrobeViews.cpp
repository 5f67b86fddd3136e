/*
 * Connects the wardrobe to the running application. Thin adapters pass outfit changes to the
 * household's life and random draws to the app's generator, and an image provider renders
 * portraits from the model's looks. The constructor builds the model on the adapters, registers it
 * with the router, then watches the engine so that the window is refreshed.
 */
#include "ui/wardrobe/WardrobeViews.hpp"

#include "app/model/AppModel.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "core/PCG32.hpp"
#include "ui/wardrobe/PetPortrait.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QQmlEngine>
#include <QUrl>

namespace kobble::ui {

namespace {

constexpr int portraitDefaultPixels = 140;

} // namespace

QImage WardrobePortraits::requestImage(const QString& path, QSize* size, const QSize& requestedSize) {
    // Only the width counts, as the portrait is square: 64 by 200 gives 64 by 64. No usable width
    // gives the default.
    const int pixels = requestedSize.width() > 0 ? requestedSize.width() : portraitDefaultPixels;
    if (size) *size = QSize(pixels, pixels);
    return petPortrait(model_.look(imagePathPart(path, 0), imagePathPart(path, 1), imagePathPart(path, 2)),
                       core::Mood::happy, pixels);
}

// `count` must be at least 1; for 0, `count - 1` wraps to the largest value.
std::size_t DoorDraws::index(std::size_t count) { return draws_.intIn<std::size_t>(0, count - 1); }

bool DoorDraws::coin() { return draws_.chance(0.5); }

void LifeOutfits::setOutfit(const core::Uuid& pet, const std::optional<std::string>& cosmetic,
                            std::string_view slot) {
    life_->setOutfit(pet, cosmetic, slot);
}

void LifeOutfits::setJobOutfit(const core::Uuid& pet, const content::JobOutfit& job, bool on) {
    life_->setJobOutfit(pet, job, on);
}

void LifeOutfits::clearOutfit(const core::Uuid& pet) { life_->clearOutfit(pet); }

// `model_` keeps references to `outfits_` and `draws_`, so both are declared before it and
// destroyed after it.
WardrobeViews::WardrobeViews(WindowRouter& router, app::AppModel& model, const app::Service<app::HouseholdLife>& life)
    : outfits_(life), draws_(model.doors().draws), model_(model.doors(), outfits_, draws_) {
    registerWith(router, model_);
    engineWatch_ = router.inSight().watch([this] { model_.refresh(); });
    model.watchEngine(engineWatch_);
}

void WardrobeViews::registerWith(WindowRouter& router, WardrobeModel& model) {
    router.provide(QStringLiteral("wardrobe"), &model);
    // Each call makes a new provider, since a QML engine owns the one it is given. The provider
    // refers to `model`, which must outlive it.
    router.provideImages(QString::fromLatin1(WardrobePortraits::id), [&model] { return new WardrobePortraits(model); });
    router.registerView("WardrobeView", QUrl(QStringLiteral("qrc:/kobble/qml/wardrobe/WardrobeView.qml")));
}

} // namespace kobble::ui
