#include "ui/wardrobe/WardrobeViews.hpp"

#include "app/model/AppModel.hpp"
#include "ui/wardrobe/PetPortrait.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QQmlEngine>
#include <QUrl>

#include <random>

namespace kobble::ui {

namespace {

constexpr int portraitDefaultPixels = 140;

// A surprise is neither stored nor repeatable: the system's generator, not the household's.
wardrobe::Draws systemDraws() {
    return {.index = [](std::size_t count) {
                static std::random_device device;
                return std::uniform_int_distribution<std::size_t>(0, count - 1)(device);
            },
            .coin = [] {
                static std::random_device device;
                return std::bernoulli_distribution(0.5)(device);
            }};
}

} // namespace

QImage WardrobePortraits::requestImage(const QString& path, QSize* size, const QSize& requestedSize) {
    const int pixels = requestedSize.width() > 0 ? requestedSize.width() : portraitDefaultPixels;
    if (size) *size = QSize(pixels, pixels);
    return petPortrait(model_.look(imagePathPart(path, 0), imagePathPart(path, 1), imagePathPart(path, 2)),
                       core::Mood::happy, pixels);
}

void LifeOutfits::setOutfit(const core::Uuid& pet, const std::optional<std::string>& cosmetic,
                            std::string_view slot) {
    model_.services().life->setOutfit(pet, cosmetic, slot);
}

void LifeOutfits::setJobOutfit(const core::Uuid& pet, const content::JobOutfit& job, bool on) {
    model_.services().life->setJobOutfit(pet, job, on);
}

void LifeOutfits::clearOutfit(const core::Uuid& pet) { model_.services().life->clearOutfit(pet); }

WardrobeViews::WardrobeViews(WindowRouter& router, app::AppModel& model)
    : outfits_(model), model_(model.doors(), outfits_, systemDraws()) {
    registerWith(router, model_);
    engineWatch_ = router.inSight().watch([this] { model_.refresh(); });
    model.watchEngine(engineWatch_);
}

void WardrobeViews::registerWith(WindowRouter& router, WardrobeModel& model) {
    router.provide(QStringLiteral("wardrobe"), &model);
    router.provideImages(QString::fromLatin1(WardrobePortraits::id), [&model] { return new WardrobePortraits(model); });
    router.registerView("WardrobeView", QUrl(QStringLiteral("qrc:/kobble/qml/wardrobe/WardrobeView.qml")));
}

} // namespace kobble::ui
