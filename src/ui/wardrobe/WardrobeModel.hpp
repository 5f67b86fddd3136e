#pragma once

#include "app/doors/Doors.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "content/catalogs/wardrobe/CosmeticCatalog.hpp"
#include "core/Uuid.hpp"
#include "render/look/PetLook.hpp"
#include "ui/wardrobe/OutfitChanges.hpp"
#include "ui/wardrobe/WardrobeReads.hpp"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <string>
#include <string_view>

namespace kobble::ui {

// The wardrobe window's view model (the context property `wardrobe`). It keeps nothing of the
// window's own: the view holds the chosen pet and tab and passes them in, so a window opened
// again starts afresh. Every change goes to the model, and shows once its household comes back.
class WardrobeModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    // Reads the household, its content and the pets' looks through the model's doors, asks a pet's
    // own picking of the brain and opens a profile through them; the outfits change through
    // `outfits`, and "Surprise me" draws from `draws`; both outlive the view model.
    WardrobeModel(const app::Doors& doors, OutfitChanges& outfits, wardrobe::Draws& draws,
                  QObject* parent = nullptr);

    int revision() const { return revision_; }
    // Redraws the window; told of every new copy of the model's household.
    void refresh();

    Q_INVOKABLE QString text(const QString& english) const;
    // The tabs: {value, label}.
    Q_INVOKABLE QVariantList tabs() const;
    // The pet column: {id, name, selected}.
    Q_INVOKABLE QVariantList pets(const QString& chosen) const;
    // The dressed pet: {id, name, wearing, picksOwn, canClear, tint}; empty when there is none.
    Q_INVOKABLE QVariantMap dressed(const QString& chosen) const;
    // The tab's tiles: {id, kind, name, on, help}.
    Q_INVOKABLE QVariantList tiles(const QString& chosen, const QString& slot) const;
    Q_INVOKABLE void tap(const QString& chosen, const QString& slot, const QString& tile);
    Q_INVOKABLE void surprise(const QString& chosen);
    Q_INVOKABLE void takeAllOff(const QString& chosen);
    Q_INVOKABLE void setPicksOwn(const QString& chosen, bool on);
    Q_INVOKABLE void openProfile(const QString& chosen);

    // A tile's look, for the portraits: the pet as it is when `tile` is empty.
    std::optional<render::PetLook> look(std::string_view chosen, std::string_view slot, std::string_view tile) const;

Q_SIGNALS:
    void changed();

private:
    std::optional<brain::Pet> pet(std::string_view chosen) const;
    std::vector<wardrobe::Tile> tilesOf(const brain::Pet& pet, std::string_view slot) const;

    render::PetLook lookOf(const brain::Pet& pet) const;

    const app::HouseholdReads& household_;
    app::HouseholdChanges& changes_;
    app::WindowDoor& windows_;
    OutfitChanges& outfits_;
    wardrobe::Draws& draws_;
    int revision_ = 0;
};

} // namespace kobble::ui
