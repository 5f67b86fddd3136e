#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"
#include "render/look/PetLook.hpp"

#include <QObject>
#include <QQuickImageProvider>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <string_view>

namespace kobble::app {
class HouseholdReads;
class WindowDoor;
struct Doors;
} // namespace kobble::app

namespace kobble::ui {

class WindowHousehold;

// The collection page's view model (the context property `collection`): the summary, the
// portraits, the outfit pieces and the things the pets own. It changes nothing; the page keeps its
// own part, tab and filter.
class CollectionModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    // `household`, the windows' household door, and the doors outlive the view model: the pets
    // are drawn in the household's content, as the wardrobe the page opens draws them.
    CollectionModel(const WindowHousehold& household, const app::Doors& doors, QObject* parent = nullptr);

    int revision() const { return revision_; }
    void refresh();

    Q_INVOKABLE QString text(const QString& english, const QVariantMap& values = {}) const;
    // {found, total, outfitsYours, outfitsTotal, outfitsToEarn, things}
    Q_INVOKABLE QVariantMap stats() const;
    // [{id, title, note, found, entries: [{id, name, found, help}]}]
    Q_INVOKABLE QVariantList sections() const;
    // The pet the outfit tiles try pieces on: {id}; empty without pets.
    Q_INVOKABLE QVariantMap modelPet() const;
    // [{id, name, isNew}] of a wardrobe tab and filter ("all", "yours", "new").
    Q_INVOKABLE QVariantList outfits(const QString& slot, const QString& filter) const;
    // [{id, name, subtitle, condition, color, color2}]
    Q_INVOKABLE QVariantList things() const;
    Q_INVOKABLE void openWardrobe();

    // A portrait: a collection entry ("entry/<id>", grey when not found) or the model pet trying a
    // piece on ("piece/<id>").
    struct Portrait {
        render::PetLook look;
        bool silhouette = false;
    };
    std::optional<Portrait> portrait(std::string_view kind, std::string_view id) const;

Q_SIGNALS:
    void changed();

private:
    std::optional<brain::Pet> pet() const;

    // How the pet is drawn now, in its outfit.
    render::PetLook lookOf(const brain::Pet& pet) const;

    const WindowHousehold& household_;
    const app::HouseholdReads& reads_;
    app::WindowDoor& windows_;
    int revision_ = 0;
};

// Serves "image://collection/<entry|piece>/<id>/..." to the page.
class CollectionPortraits final : public QQuickImageProvider {
public:
    static constexpr const char* id = "collection";
    explicit CollectionPortraits(const CollectionModel& model)
        : QQuickImageProvider(QQuickImageProvider::Image), model_(model) {}
    QImage requestImage(const QString& path, QSize* size, const QSize& requestedSize) override;

private:
    const CollectionModel& model_;
};

} // namespace kobble::ui
