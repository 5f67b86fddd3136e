#include "ui/household/HouseholdModel.hpp"

#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/mind/readings/Readings.hpp"
#include "content/text/Localization.hpp"
#include "core/text/Graphemes.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "render/theme/Theme.hpp"
#include "ui/doors/WindowHousehold.hpp"
#include "ui/household/MapGeometry.hpp"
#include "ui/kit/Components.hpp"
#include "ui/pets/PetsValues.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <map>

namespace kobble::ui {

namespace {

constexpr std::size_t feedLimit = 20;

QVariantList flat(const std::vector<QPointF>& points) {
    QVariantList made;
    for (const QPointF& point : points) made << point.x() << point.y();
    return made;
}

QVariantList dashes(const std::vector<double>& dash) {
    QVariantList made;
    for (const double length : dash) made << length;
    return made;
}

} // namespace

std::string youInitial(const std::string& name) {
    // The initial of "You" as the language writes it, a letter of its own script.
    if (name.empty()) return content::L("initial|Y");
    return QString::fromStdString(core::firstGraphemes(name, 1)).toUpper().toStdString();
}

std::string_view feedTint(brain::MemoryKind kind) {
    using K = brain::MemoryKind;
    switch (kind) {
    case K::fight: case K::sprayed: case K::beef: case K::staredown: return "#FDECEC";
    case K::cameHome: case K::makeUp: case K::peacemaker: case K::napPile: case K::groupHang: return "#E9F6EE";
    case K::sideTaken: case K::coldShoulder: return "#F1ECF8";
    case K::pettedALot: case K::jealous: return "#EAF1FB";
    case K::crush: case K::gift: return "#FFF0F5";
    default: return "#F3F3F5";
    }
}

HouseholdModel::HouseholdModel(WindowHousehold& household, PetsSurroundings& pets, std::function<std::string()> youName,
                               WindowRouter& router, QObject* parent)
    : QObject(parent), household_(household), pets_(pets), youName_(std::move(youName)), router_(router) {}

void HouseholdModel::refresh() {
    ++revision_;
    Q_EMIT changed();
}

QVariantMap HouseholdModel::header() const {
    const brain::Brain* brain = household_.brain();
    if (brain == nullptr) return {};
    const brain::Household& household = brain->household;
    const auto labels = brain::readings::pairLabels(household);
    const auto beefs = std::ranges::count(labels, brain::RelationshipLabel::beef, &brain::PairLabel::label);
    const std::string count = std::to_string(household.countedZida().size());
    QVariantMap made{
        {"title", pets::qText(content::L("{count, plural, one {# pet} other {# pets}} · day {day} together", {{"count", count}, {"day", content::LN(household.day)}}))},
        {"mood", pets::qText(content::L("Mood: {mood}", {{"mood", brain::label(brain::readings::mood(household))}}))},
        {"rep", pets::qText(content::L("Your rep: {rep}", {{"rep", brain::label(brain::readings::rep(household))}}))},
        {"hangDone", household.groupHangDay == household.day},
    };
    if (beefs > 0) made["beefs"] = pets::qText(content::L("{count, plural, one {# beef going on} other {# beefs going on}}", {{"count", std::to_string(beefs)}}));
    return made;
}

QVariantMap HouseholdModel::map(double width, double height) const {
    const brain::Brain* brain = household_.brain();
    if (brain == nullptr) return {};
    const brain::Household& household = brain->household;
    const auto labels = brain::readings::pairLabels(household);
    const auto order = map::ringOrder(household.presentZida(), labels);
    const map::Ring ring = map::ring(QSizeF(width, height), order.size());

    std::map<core::Uuid, QPointF> points;
    QVariantList nodes;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const brain::Pet& pet = order[i];
        points[pet.id] = ring.points[i];
        const bool inBeef = std::ranges::any_of(labels, [&](const brain::PairLabel& label) {
            return label.label == brain::RelationshipLabel::beef && (label.a == pet.id || label.b == pet.id);
        });
        const core::Mood shown = pet.mood == core::Mood::neutral && inBeef ? core::Mood::angry : pet.mood;
        const std::string trust = std::to_string(static_cast<int>(std::round(pet.trust)));
        nodes.push_back(QVariantMap{
            {"id", pets::qText(pet.id.text())},
            {"name", pets::qText(pet.name)},
            {"x", ring.points[i].x()},
            {"y", ring.points[i].y()},
            {"ring", moodStyle(shown).ring.qColor()},
            {"trust", pets::qText(trust)},
            {"accessible", pets::qText(content::L("{name}, trust {trust} out of 10. Open profile.", {{"name", pet.name}, {"trust", trust}}))}});
    }

    QVariantList lines;
    QVariantList chips;
    for (const brain::PairLabel& label : labels) {
        const auto a = points.find(label.a);
        const auto b = points.find(label.b);
        if (a == points.end() || b == points.end()) continue;
        for (const map::Stroke& stroke : map::strokes(label)) {
            lines.push_back(QVariantMap{
                {"colour", lineColour(pets::qText(stroke.colour))},
                {"width", stroke.width},
                {"round", stroke.round},
                {"dash", dashes(stroke.dash)},
                {"points", flat(stroke.zigzag ? map::zigzag(a->second, b->second) : std::vector<QPointF>{a->second, b->second})}});
        }
        if (const auto tag = map::tag(label)) {
            const QPointF at = map::chipPoint(a->second, b->second, ring.centre);
            chips.push_back(QVariantMap{{"x", at.x()}, {"y", at.y()}, {"label", pets::qText(tag->style)}, {"text", pets::qText(tag->text)}});
        }
    }
    return {{"centre", QVariantMap{{"x", ring.centre.x()}, {"y", ring.centre.y()}}},
            {"initial", pets::qText(youInitial(youName_ ? youName_() : std::string()))},
            {"nodes", nodes},
            {"lines", lines},
            {"chips", chips}};
}

QVariantList HouseholdModel::feed() const {
    const brain::Brain* brain = household_.brain();
    if (brain == nullptr) return {};
    const core::Date now = household_.now();
    static constexpr std::string_view keys[] = {"makeItUp", "splitTheDock", "stayOut", "giveTreat", "sayHi"};
    QVariantList items;
    for (const brain::FeedItem& item : brain::readings::feed(brain->household, brain->calendar(), feedLimit)) {
        QVariantList actions;
        for (const auto action : item.actions) {
            const std::string key(keys[static_cast<int>(action)]);
            actions.push_back(QVariantMap{{"key", pets::qText(key)},
                                          {"label", pets::qText(brain::FeedItem::label(action))},
                                          {"kind", action == brain::FeedItem::Action::stayOut ? "secondary" : "outlined"}});
        }
        const bool found = brain->household.pet(item.memory.owner) != nullptr;
        items.push_back(QVariantMap{{"id", pets::qText(item.memory.id.text())},
                                    {"owner", found ? pets::qText(item.memory.owner.text()) : QString()},
                                    {"text", pets::qText(item.text)},
                                    {"age", pets::qText(relativeAge(item.memory.at, now))},
                                    {"tint", pets::qText(std::string(feedTint(item.memory.kind)))},
                                    {"actions", actions}});
    }
    return items;
}

QColor HouseholdModel::lineColour(const QString& style) const {
    const auto& palette = render::Theme::relationship();
    const auto found = palette.find(style.toStdString());
    return found == palette.end() ? QColor() : found->second.line.qColor();
}

void HouseholdModel::act(brain::BrainInput input) {
    household_.actOnEngine(episodes::EngineInput(episodes::input::Brain{std::move(input)}));
}

void HouseholdModel::groupHang() { act(brain::BrainInput{brain::input::GroupHang{}}); }

void HouseholdModel::treatsForAll() { act(brain::BrainInput{brain::input::TreatsForAll{}}); }

void HouseholdModel::openProfile(const QString& pet) {
    if (const auto id = core::Uuid::parse(pet.toStdString())) router_.door().open(app::windows::Profile{*id});
}

void HouseholdModel::perform(const QString& memoryText, const QString& action) {
    const brain::Brain* brain = household_.brain();
    const auto id = core::Uuid::parse(memoryText.toStdString());
    if (brain == nullptr || !id) return;
    const auto& memories = brain->household.memories;
    const auto memory = std::ranges::find(memories, *id, &brain::Memory::id);
    if (memory == memories.end()) return;
    if (action == QLatin1String("makeItUp")) act(brain::BrainInput{brain::input::MakeItUp{memory->id}});
    else if (action == QLatin1String("splitTheDock") && memory->actors.size() >= 2) {
        act(brain::BrainInput{brain::input::MakePeace{memory->actors[0], memory->actors[1]}});
    } else if (action == QLatin1String("giveTreat")) act(brain::BrainInput{brain::input::Treat{memory->owner}});
    else if (action == QLatin1String("sayHi")) act(brain::BrainInput{brain::input::Pet{memory->owner}});
}

} // namespace kobble::ui

#include "moc_HouseholdModel.cpp"
