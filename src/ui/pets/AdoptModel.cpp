/*
 * Reads the household and the content catalog afresh on each call and shapes them into variant
 * maps and lists for the adopt window. Nothing is cached: the one piece of state is a revision
 * number that tells QML to ask again. Portraits are handed out as paths made of kind, fur and
 * mood, not as images. The two adoptions go on to the surroundings and return a name to show.
 */
#include "ui/pets/AdoptModel.hpp"

#include "app/glue/cast/PetLooks.hpp"
#include "brain/pets/Kind.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "render/theme/Theme.hpp"
#include "ui/pets/PetsValues.hpp"
#include "ui/pets/ZidaReads.hpp"

#include <QColor>

#include <algorithm>

namespace kobble::ui {

namespace {

// The model outlives the window: its content is borrowed, not shared.
std::string furOf(const content::ContentBundle& content, std::string_view coat, core::Kind kind) {
    // Aliasing an empty shared_ptr gives a pointer without a reference count, which never deletes
    // the content. The PetLooks holding it is gone by the end of this statement.
    return app::PetLooks(std::shared_ptr<const content::ContentBundle>(std::shared_ptr<void>(), &content)).fur(coat, kind);
}

// The fur's '#' is dropped because in a URL it would begin the fragment and cut off what follows.
// Fur "#c08040" with mood "happy" ends the path in "/c08040/happy".
QString portraitPath(core::Kind kind, std::string fur, std::string_view mood) {
    std::erase(fur, '#');
    return pets::qText("look/" + std::string(core::enumId(kind)) + "/" + fur + "/" + std::string(mood));
}

// An id that names no kind gives the fallback instead of failing.
core::Kind kindOr(const QString& kind, core::Kind otherwise) {
    return core::enumFromId<core::Kind>(kind.toStdString()).value_or(otherwise);
}

} // namespace

// Decoded to UTF-16 first, as the categories belong to characters and not to UTF-8 bytes.
std::string trimmedName(const std::string& name) {
    QString text = QString::fromStdString(name);
    // The name kept is the half-open range from..to, and both loops stop when the ends meet, so a
    // name of spaces alone comes out empty. For tab, space, "Mia", space, line break (7 units),
    // from stops at 2 and to stays at 7: the line break ends the trimming and also keeps the space
    // before it.
    qsizetype from = 0, to = text.size();
    // Unicode space separators and the tab, not line breaks.
    while (from < to && (text[from] == QLatin1Char('\t') || text[from].category() == QChar::Separator_Space)) ++from;
    while (to > from && (text[to - 1] == QLatin1Char('\t') || text[to - 1].category() == QChar::Separator_Space)) --to;
    return text.mid(from, to - from).toStdString();
}

AdoptModel::AdoptModel(PetsSurroundings& pets, QObject* parent) : QObject(parent), pets_(pets) {}

// Invokable methods have no change signal of their own; a binding that also reads revision is
// evaluated again when it moves.
void AdoptModel::refresh() {
    ++revision_;
    Q_EMIT changed();
}

QVariantMap AdoptModel::header() const {
    const episodes::HouseholdEngine* engine = pets_.engine();
    // No engine gives an empty map, so both keys are then undefined in QML.
    if (engine == nullptr) return {};
    const brain::Household& household = engine->brain.household;
    return {{"count", pets::qText(content::L("{count} of {limit} in your household",
                                             {{"count", content::LN(household.countedZida().size())},
                                              {"limit", content::LN(zida::petLimit)}}))},
            {"room", household.hasRoom()}};
}

QVariantList AdoptModel::cast() const {
    const episodes::HouseholdEngine* engine = pets_.engine();
    const content::ContentBundle* content = pets_.content();
    if (engine == nullptr || content == nullptr) return {};
    const auto& zida = engine->brain.household.zida;
    QVariantList cards;
    // Compared by the template a pet was made from, not by name, so a pet of the user's own making
    // with the same name does not hide the card.
    for (const content::DefaultPetDefinition& pet : content->zida.zida) {
        // Every pet counts, wherever it is: on vacation, in the box or away.
        if (std::ranges::any_of(zida, [&](const brain::Pet& p) { return p.templateID == pet.id; })) continue;
        // An unknown kind in the catalog is drawn as a cat, while the tint below still gets the
        // kind's text as written.
        const core::Kind kind = core::enumFromId<core::Kind>(pet.kind).value_or(core::Kind::cat);
        cards.push_back(QVariantMap{{"id", pets::qText(pet.id)},
                                    {"name", pets::qText(pet.name)},
                                    {"line", pets::qText(pet.line)},
                                    {"portrait", portraitPath(kind, furOf(*content, pet.coat, kind), "happy")},
                                    {"tint", render::Theme::tint(pet.id, pet.kind).qColor()}});
    }
    return cards;
}

QVariantList AdoptModel::kinds() const {
    const content::ContentBundle* content = pets_.content();
    if (content == nullptr) return {};
    QVariantList tiles;
    for (const std::string_view id : core::EnumIds<core::Kind>::ids) {
        // Dereferenced without a check because the id comes from the enum's own table.
        const core::Kind kind = *core::enumFromId<core::Kind>(id);
        // A kind without a definition or without coats still gets its tile: the empty coat id goes
        // to furOf, which is given the kind as well.
        const QString coat = firstCoat(pets::qText(std::string(id)));
        tiles.push_back(QVariantMap{{"kind", pets::qText(std::string(id))},
                                    {"name", pets::qText(brain::displayName(kind))},
                                    {"portrait", portraitPath(kind, furOf(*content, coat.toStdString(), kind), "neutral")}});
    }
    return tiles;
}

QString AdoptModel::firstCoat(const QString& kind) const {
    const content::ContentBundle* content = pets_.content();
    // Missing content and an unknown kind both end as null here and give an empty string.
    const content::KindDefinition* found = content ? content->species.kind(kind.toStdString()) : nullptr;
    return found && !found->coats.empty() ? pets::qText(found->coats.front().id) : QString();
}

QVariantList AdoptModel::coats(const QString& kindText) const {
    const content::ContentBundle* content = pets_.content();
    const content::KindDefinition* found = content ? content->species.kind(kindText.toStdString()) : nullptr;
    // Leaves before the cat fallback below, so a kind the catalog lacks gives no swatches rather
    // than a cat's.
    if (found == nullptr) return {};
    const core::Kind kind = kindOr(kindText, core::Kind::cat);
    QVariantList swatches;
    for (const content::CoatDefinition& coat : found->coats) {
        // The definition is at hand, so its fur is used directly; furOf would only look the coat
        // up again.
        swatches.push_back(QVariantMap{{"id", pets::qText(coat.id)},
                                       {"name", pets::qText(content::L(coat.name))},
                                       {"portrait", portraitPath(kind, coat.fur, "neutral")}});
    }
    return swatches;
}

QString AdoptModel::portrait(const QString& kindText, const QString& coat, const QString& mood) const {
    const content::ContentBundle* content = pets_.content();
    if (content == nullptr) return {};
    const core::Kind kind = kindOr(kindText, core::Kind::cat);
    return portraitPath(kind, furOf(*content, coat.toStdString(), kind), mood.toStdString());
}

QString AdoptModel::adoptTemplate(const QString& id) {
    const content::ContentBundle* content = pets_.content();
    if (content == nullptr) return {};
    const auto& cast = content->zida.zida;
    const auto pet = std::ranges::find(cast, id.toStdString(), &content::DefaultPetDefinition::id);
    // An id not in the catalog adopts nothing, and the empty name returned tells the caller so.
    if (pet == cast.end()) return {};
    pets_.adoptTemplate(*pet);
    return pets::qText(pet->name);
}

// The coat id is passed on unchecked, and an unknown kind becomes a cat.
QString AdoptModel::adopt(const QString& kindText, const QString& coat, const QString& name) {
    const core::Kind kind = kindOr(kindText, core::Kind::cat);
    const std::string trimmed = trimmedName(name.toStdString());
    pets_.adopt(kind, coat.toStdString(), trimmed);
    // An empty name goes to the surroundings as empty; the kind's display name stands in for it
    // only in the returned text.
    return pets::qText(trimmed.empty() ? brain::displayName(kind) : trimmed);
}

} // namespace kobble::ui

#include "moc_AdoptModel.cpp"
