#pragma once

#include "app/services/Service.hpp"
#include "core/watch/Watchers.hpp"
#include "ui/wardrobe/WardrobeModel.hpp"

#include <QQuickImageProvider>

namespace kobble::core {
struct PCG32;
}

namespace kobble::app {
class AppModel;
class HouseholdLife;
}

namespace kobble::ui {

class WindowRouter;

// Serves "image://wardrobe/<pet>/<tab>/<tile>/..." to the wardrobe: the pet sitting, happy, as
// the tile would dress it; "<pet>//" is the pet as it is. Transparent for what is gone.
class WardrobePortraits final : public QQuickImageProvider {
public:
    static constexpr const char* id = "wardrobe";
    explicit WardrobePortraits(const WardrobeModel& model)
        : QQuickImageProvider(QQuickImageProvider::Image), model_(model) {}
    QImage requestImage(const QString& path, QSize* size, const QSize& requestedSize) override;

private:
    const WardrobeModel& model_;
};

// The outfit changes of the household's life (the model's slot, which follows the life the program
// sets).
class LifeOutfits final : public OutfitChanges {
public:
    explicit LifeOutfits(const app::Service<app::HouseholdLife>& life) : life_(life) {}

    void setOutfit(const core::Uuid& pet, const std::optional<std::string>& cosmetic,
                   std::string_view slot) override;
    void setJobOutfit(const core::Uuid& pet, const content::JobOutfit& job, bool on) override;
    void clearOutfit(const core::Uuid& pet) override;

private:
    const app::Service<app::HouseholdLife>& life_;
};

// "Surprise me" draws from the app's draws: a surprise is not stored.
class DoorDraws final : public wardrobe::Draws {
public:
    explicit DoorDraws(core::PCG32& draws) : draws_(draws) {}
    std::size_t index(std::size_t count) override;
    bool coin() override;

private:
    core::PCG32& draws_;
};

// The wardrobe window: its view model on the application model, and its QML registered with the
// router as "WardrobeView". Made once the router and the model exist; lives as long as they do.
class WardrobeViews {
public:
    WardrobeViews(WindowRouter& router, app::AppModel& model, const app::Service<app::HouseholdLife>& life);
    WardrobeModel& model() { return model_; }
    // Registers the view, its model and its portraits with `router`; tests do the same.
    static void registerWith(WindowRouter& router, WardrobeModel& model);

private:
    LifeOutfits outfits_;
    DoorDraws draws_;
    WardrobeModel model_;
    // Every new copy of the household redraws the open window.
    core::Watch engineWatch_;
};

} // namespace kobble::ui
