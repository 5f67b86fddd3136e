#include "ui/collection/CollectionModel.hpp"

#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/glue/cast/PetLooks.hpp"
#include "app/life/Outfits.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "brain/belongings/Belongings.hpp"
#include "brain/mind/Brain.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "ui/kit/ViewText.hpp"
#include "ui/wardrobe/PetPortrait.hpp"
#include "ui/collection/CollectionReads.hpp"
#include "ui/doors/WindowHousehold.hpp"
#include "ui/home/cards/HomeText.hpp"

namespace kobble::ui {

CollectionModel::CollectionModel(const WindowHousehold& household, const app::Doors& doors, QObject* parent)
    : QObject(parent), household_(household), reads_(doors.household), windows_(doors.windows) {}

render::PetLook CollectionModel::lookOf(const brain::Pet& pet) const {
    // The household's content outlives the page; the catalog is only lent.
    const app::PetLooks looks(std::shared_ptr<const content::ContentBundle>(std::shared_ptr<void>(), &reads_.content()));
    return looks.look(pet, false);
}

namespace {

QString collectionText(const std::string& text) { return QString::fromStdString(text); }

// A portrait not found yet is a grey silhouette, whatever the coat.
constexpr std::string_view notFoundFur = "#D6D2DC";

} // namespace

void CollectionModel::refresh() {
    ++revision_;
    Q_EMIT changed();
}

QString CollectionModel::text(const QString& english, const QVariantMap& values) const {
    const std::string key = english.toStdString();
    return collectionText(content::L(key, viewValues(key, values)));
}

QVariantMap CollectionModel::stats() const {
    const brain::Brain* brain = household_.brain();
    const collection::Stats stats = brain ? collection::stats(*brain) : collection::Stats{};
    return {{"found", stats.found},
            {"total", stats.total},
            {"outfitsYours", stats.outfitsYours},
            {"outfitsTotal", stats.outfitsTotal},
            {"outfitsToEarn", stats.outfitsToEarn},
            {"things", stats.things}};
}

QVariantList CollectionModel::sections() const {
    QVariantList list;
    const brain::Brain* brain = household_.brain();
    if (!brain) return list;
    const auto& found = brain->household.collection;
    for (const auto& section : collection::sections(*brain)) {
        QVariantList entries;
        int foundHere = 0;
        for (const auto& entry : section.entries) {
            const bool isFound = found.contains(entry.id);
            foundHere += isFound ? 1 : 0;
            entries.append(QVariantMap{
                {"id", collectionText(entry.id)},
                {"name", collectionText(entry.name)},
                {"found", isFound},
                {"help", collectionText(isFound ? entry.name : entry.how.value_or(content::L("Not found yet")))},
                {"label", collectionText(isFound ? entry.name : content::L("{name}, not found yet", {{"name", entry.name}}))}});
        }
        list.append(QVariantMap{{"id", collectionText(section.id)},
                                {"title", collectionText(section.title)},
                                {"note", collectionText(section.note.value_or(""))},
                                {"found", foundHere},
                                {"entries", entries}});
    }
    return list;
}

std::optional<brain::Pet> CollectionModel::pet() const {
    const brain::Brain* brain = household_.brain();
    if (!brain) return std::nullopt;
    if (auto out = brain->household.outZida(); !out.empty()) return out.front();
    if (!brain->household.zida.empty()) return brain->household.zida.front();
    return std::nullopt;
}

QVariantMap CollectionModel::modelPet() const {
    const auto shown = pet();
    if (!shown) return {};
    return {{"id", collectionText(shown->id.text())}};
}

QVariantList CollectionModel::outfits(const QString& slot, const QString& filter) const {
    QVariantList list;
    const brain::Brain* brain = household_.brain();
    const auto tab = core::enumFromId<WardrobeSlot>(slot.toStdString());
    const auto kept = core::enumFromId<OutfitFilter>(filter.toStdString());
    if (!brain || !tab || !kept) return list;
    for (const auto& entry : collection::outfits(*brain, *tab, *kept)) {
        const std::string name = content::L(entry.item.name);
        list.append(QVariantMap{{"id", collectionText(entry.item.id)},
                                {"name", collectionText(name)},
                                {"isNew", entry.isNew},
                                {"label", collectionText(entry.isNew ? content::L("{name}, new", {{"name", name}}) : name)}});
    }
    return list;
}

QVariantList CollectionModel::things() const {
    QVariantList list;
    const brain::Brain* brain = household_.brain();
    if (!brain) return list;
    const brain::Household& household = brain->household;
    for (const auto& thing : brain::belongings::all(*brain)) {
        const auto* definition = brain->content->belongings.item(thing.item);
        const std::string name = capitalisedFirst(definition ? content::L(definition->name) : thing.item);
        const brain::Pet* owner = household.pet(thing.owner);
        const std::string ownerName = owner ? owner->name : "?";
        const brain::Pet* borrower = thing.loan ? household.pet(thing.loan->borrower) : nullptr;
        const std::string subtitle =
            borrower ? content::L("{owner}'s, with {borrower} for now", {{"owner", ownerName}, {"borrower", borrower->name}})
                     : content::L("{owner}'s", {{"owner", ownerName}});
        list.append(QVariantMap{{"id", collectionText(thing.id.text())},
                                {"name", collectionText(name)},
                                {"subtitle", collectionText(subtitle)},
                                {"condition", collectionText(content::label(thing.condition))},
                                {"color", collectionText(definition ? definition->color : "#9AA0A8")},
                                {"color2", collectionText(definition ? definition->color2 : "#FFFFFF")}});
    }
    return list;
}

void CollectionModel::openWardrobe() {
    const auto shown = pet();
    windows_.open(app::windows::Wardrobe{shown ? std::optional(shown->id) : std::nullopt});
}

std::optional<CollectionModel::Portrait> CollectionModel::portrait(std::string_view kind, std::string_view id) const {
    const brain::Brain* brain = household_.brain();
    if (!brain) return std::nullopt;
    if (kind == "piece") {
        const auto shown = pet();
        const auto* item = brain->content->cosmetics.cosmetic(id);
        if (!shown || !item) return std::nullopt;
        return Portrait{app::Outfits::trying(lookOf(*shown), *item), false};
    }
    for (const auto& section : collection::sections(*brain)) {
        for (const auto& entry : section.entries) {
            if (entry.id != id) continue;
            const bool found = brain->household.collection.contains(entry.id);
            render::PetLook look;
            look.kind = entry.kind;
            look.fur = found ? entry.fur : std::string(notFoundFur);
            return Portrait{std::move(look), !found};
        }
    }
    return std::nullopt;
}

QImage CollectionPortraits::requestImage(const QString& path, QSize* size, const QSize& requestedSize) {
    const int pixels = requestedSize.width() > 0 ? requestedSize.width() : 96;
    if (size) *size = QSize(pixels, pixels);
    const std::string kind = imagePathPart(path, 0);
    const auto shown = model_.portrait(kind, imagePathPart(path, 1));
    if (!shown) return petPortrait(std::nullopt, core::Mood::neutral, pixels);
    return petPortrait(shown->look, kind == "piece" ? core::Mood::happy : core::Mood::neutral, pixels, shown->silhouette);
}

} // namespace kobble::ui

#include "moc_CollectionModel.cpp"
