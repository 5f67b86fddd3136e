/*
 * Turns the household, the friends and the atlas directory into the lists and maps the QML page
 * reads, and passes the page's actions on to the surroundings. Reads take the current household
 * and friends at each call; without a brain, those that need the household come back empty.
 * Sending and calling back run through one outcome runner each. Any change of either runner raises
 * the revision and emits the change signal, which is the page's cue to read again.
 */
#include "ui/atlas/AtlasModel.hpp"

#include "app/services/household/Friends.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/travel/Travel.hpp"
#include "content/text/Localization.hpp"
#include "ui/atlas/AtlasDirectory.hpp"
#include "ui/friends/FriendsAppsSurroundings.hpp"
#include "ui/doors/WindowHousehold.hpp"
#include "ui/atlas/AtlasText.hpp"
#include "ui/atlas/FriendCard.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/kit/ViewText.hpp"

#include <QPointer>

namespace kobble::ui {
namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }
QString q(std::string_view text) { return qUtf8(text); }

// None when the text is no id, which callers treat differently: sending falls back to the first
// ready pet, calling back and opening a profile do nothing.
std::optional<core::Uuid> petID(const QString& text) { return core::Uuid::parse(text.toStdString()); }

// The pets a pin shows: the first five at home, each out on the desktop or not, or the first
// three on vacation at a place, who all look happy there.
QVariantList pinPets(const brain::Household& household, const atlas::AtlasPin& pin) {
    constexpr std::size_t kAtHome = 5, kAway = 3;
    QVariantList pets;
    if (pin.kind == atlas::AtlasPin::Kind::home) {
        for (const brain::Pet& pet : atlas::zidaHere(household)) {
            if (pets.size() == kAtHome) break;
            pets.push_back(QVariantMap{{"id", q(pet.id.text())}, {"out", pet.status.is<brain::PetStatus::Out>()}});
        }
    } else if (pin.kind == atlas::AtlasPin::Kind::place) {
        for (const zida::AwayInfo& away : atlas::vacationers(household, pin.id)) {
            if (pets.size() == kAway) break;
            pets.push_back(QVariantMap{{"id", q(away.pet.text())}, {"out", false}});
        }
    }
    // Still empty for a friend's cottage, whose visiting pets are told of in the entry's subtitle
    // instead.
    return pets;
}

} // namespace

AtlasModel::AtlasModel(const WindowHousehold& household, FriendsAppsSurroundings& surroundings, QObject* parent)
    : QObject(parent), household_(household), surroundings_(surroundings) {
    // The lists come from invokable methods, which have no change signal of their own. Passing the
    // runners' changes on through refresh lets a binding that also reads the revision run again
    // once a pet has left or come back.
    connect(&sending_, &OutcomeRunner::changed, this, &AtlasModel::refresh);
    connect(&recall_, &OutcomeRunner::changed, this, &AtlasModel::refresh);
}

// Both runners get the same clock. The connections must match those of the other constructor, or
// the page would miss outcomes on one of the two paths.
AtlasModel::AtlasModel(const WindowHousehold& household, FriendsAppsSurroundings& surroundings, OutcomeFeedback::Clock clock,
                       QObject* parent)
    : QObject(parent), household_(household), surroundings_(surroundings), sending_(clock), recall_(clock) {
    connect(&sending_, &OutcomeRunner::changed, this, &AtlasModel::refresh);
    connect(&recall_, &OutcomeRunner::changed, this, &AtlasModel::refresh);
}

// The count goes up before the signal, so a binding woken by it already reads the new revision.
// Callers may also use it directly when the household or the friends changed.
void AtlasModel::refresh() {
    ++revision_;
    Q_EMIT changed();
}

// The English wording is itself the lookup key, so the text in QML has to match the key exactly.
QString AtlasModel::text(const QString& english, const QVariantMap& values) const {
    const std::string key = english.toStdString();
    return q(content::L(key, viewValues(key, values)));
}

QVariantList AtlasModel::filters() const {
    QVariantList options;
    // The values are the enum's ids, the same strings that entries turns back into a filter.
    for (const atlas::AtlasFilter filter : core::allCases<atlas::AtlasFilter>())
        options.push_back(QVariantMap{{"value", q(core::enumId(filter))}, {"label", q(atlas::title(filter))}});
    return options;
}

QVariantList AtlasModel::entries(const QString& filter, const QString& query) const {
    const brain::Brain* brain = household_.brain();
    if (brain == nullptr) return {};
    // An unknown filter id shows everything instead of an empty list.
    const auto chosen = core::enumFromId<atlas::AtlasFilter>(filter.toStdString()).value_or(atlas::AtlasFilter::all);
    // Fetched once, so that the cottages and the labels looked up below come from the same list.
    const std::vector<friends::Friend> friends = surroundings_.atlasFriends();
    QVariantList rows;
    for (const atlas::AtlasEntry& entry : atlas::entries(brain->household, friends, chosen, query.toStdString())) {
        QVariantMap row{{"key", q(entry.pin.key())},
                        {"title", q(entry.title)},
                        {"subtitle", q(entry.subtitle)},
                        {"symbol", q(entry.symbol)},
                        {"x", entry.point.x},
                        {"y", entry.point.y},
                        {"tint", q(atlas::tint(entry.pin))},
                        {"pets", pinPets(brain->household, entry.pin)}};
        // Only cottages carry a label; on other rows the key is absent and reads as undefined in
        // QML. The tint, by contrast, is present on each row and is an empty string for the home.
        if (entry.pin.kind == atlas::AtlasPin::Kind::friendHome)
            if (const auto friendHome = atlas::atlasFriend(friends, entry.pin.id))
                row.insert("label", q(atlas::friendLabel(*friendHome)));
        rows.push_back(row);
    }
    return rows;
}

bool AtlasModel::stillListed(const QString& pin) const {
    const auto chosen = atlas::AtlasPin::fromKey(pin.toStdString());
    // A key that cannot be read also counts as listed; only a friend's cottage can be reported
    // gone.
    if (!chosen || chosen->kind != atlas::AtlasPin::Kind::friendHome) return true;
    return atlas::atlasFriend(surroundings_.atlasFriends(), chosen->id).has_value();
}

QVariantMap AtlasModel::placeCard(const QString& placeID) const {
    const brain::Brain* brain = household_.brain();
    const auto place = content::atlas::Place::withID(placeID.toStdString());
    if (brain == nullptr || !place) return {};
    QVariantList there;
    for (const zida::AwayInfo& away : atlas::vacationers(brain->household, place->id))
        there.push_back(QVariantMap{{"id", q(away.pet.text())},
                                    {"name", q(away.name)},
                                    {"line", q(atlas::leftAndBack(away))},
                                    {"spoken", q(zida::spoken(away))}});
    QVariantList ready;
    // The same source that send takes its first pet from when none is named.
    for (const brain::Pet& pet : surroundings_.vacationReady())
        ready.push_back(QVariantMap{{"id", q(pet.id.text())}, {"name", q(pet.name)}});
    // Counted without regard to this card's place, so a place with no vacationers can still be
    // full. With a limit of 2 and two pets away elsewhere, the card says full and "Away now: 2 of
    // 2".
    const auto away = brain::travel::awayZida(*brain).size();
    const auto limit = static_cast<std::size_t>(brain::Household::awayLimit);
    return {{"id", placeID},
            {"name", q(place->name())},
            {"blurb", q(place->blurb())},
            {"symbol", q(place->symbol)},
            {"tint", q(place->tint)},
            {"vacationers", there},
            {"ready", ready},
            {"full", away >= limit},
            {"limitLine", q(content::L("Away now: {count} of {limit}", {{"count", content::LN(away)},
                                                                         {"limit", content::LN(limit)}}))}};
}

QVariantMap AtlasModel::friendCard(const QString& friendID) const {
    const brain::Brain* brain = household_.brain();
    const auto friendHome = atlas::atlasFriend(surroundings_.atlasFriends(), friendID.toStdString());
    if (brain == nullptr || !friendHome) return {};
    // The guests are worked out for the brain's time at this call, so the card has to be read
    // again to follow visits that begin or end.
    return atlas::friendCard(*friendHome, atlas::guestsOf(*friendHome, surroundings_.friends().incomingVisits(), brain->now()),
                             atlas::visiting(brain->household, *friendHome),
                             [this](std::string_view coat, core::Kind kind) { return household_.fur(coat, kind); });
}

QVariantList AtlasModel::awayRows() const {
    const brain::Brain* brain = household_.brain();
    if (brain == nullptr) return {};
    const std::vector<friends::Friend> friends = surroundings_.atlasFriends();
    QVariantList rows;
    for (const zida::AwayInfo& away : zida::awayZida(brain->household)) {
        auto target = atlas::whereAway(brain->household, away);
        // A cottage the atlas does not show is nowhere to go.
        if (target && target->kind == atlas::AtlasPin::Kind::friendHome && !atlas::atlasFriend(friends, target->id))
            target.reset();
        rows.push_back(QVariantMap{{"id", q(away.pet.text())},
                                   {"name", q(away.name)},
                                   {"line", q(zida::atShort(away))},
                                   {"spoken", q(zida::spoken(away))},
                                   {"target", target ? q(target->key()) : QString()}});
    }
    return rows;
}

QVariantList AtlasModel::homePets() const {
    const brain::Brain* brain = household_.brain();
    if (brain == nullptr) return {};
    QVariantList rows;
    // Lists all the pets at home, unlike the home's pin, which stops at five.
    for (const brain::Pet& pet : atlas::zidaHere(brain->household)) {
        const std::string status = atlas::status(pet);
        rows.push_back(QVariantMap{
            {"id", q(pet.id.text())},
            {"name", q(pet.name)},
            {"status", q(status)},
            {"label", q(content::L("{name}, {status}. Opens its profile.", {{"name", pet.name}, {"status", status}}))}});
    }
    return rows;
}

QStringList AtlasModel::trails() const {
    const brain::Brain* brain = household_.brain();
    QStringList places;
    if (brain == nullptr) return places;
    for (const content::atlas::Place& place : content::atlas::Place::all())
        if (!atlas::vacationers(brain->household, place.id).empty()) places.push_back(q(place.id));
    return places;
}

QVariantList AtlasModel::lengths() const {
    QVariantList options;
    // The value is in whole hours, the form send takes back and matches to a length.
    for (const brain::VacationLength length : brain::vacationLengths)
        options.push_back(QVariantMap{{"value", brain::hours(length)}, {"label", q(atlas::length(length))}});
    return options;
}

void AtlasModel::send(const QString& placeID, const QString& pet, int hours) {
    const auto place = content::atlas::Place::withID(placeID.toStdString());
    auto chosen = petID(pet);
    // Text that is no id is treated like an empty one. With no pet ready either, the choice stays
    // empty and the run below ends in a failure.
    if (!chosen) {
        const auto ready = surroundings_.vacationReady();
        if (!ready.empty()) chosen = ready.front().id;
    }
    const brain::Brain* brain = household_.brain();
    const brain::Pet* known = brain && chosen ? brain->household.pet(*chosen) : nullptr;
    // Copied now, because the answer may come later, when the pointer into the household may no
    // longer hold. It is empty for a pet the household does not know.
    const std::string name = known ? known->name : std::string();
    // Hours that match no vacation length become two hours.
    const auto length = brain::vacationLength(hours).value_or(brain::VacationLength::twoHours);
    // The work is handed to the runner as a function that must call done with the outcome. The
    // guarded pointer is for the answer, which may arrive after this view model is gone; it turns
    // null then.
    sending_.feedback().run(std::nullopt, [this, place, chosen, name, length,
                                           self = QPointer<AtlasModel>(this)](OutcomeFeedback::Done done) {
        // Checked inside the run and not before it, so that a missing place or pet shows on the
        // runner as a failure.
        if (!place || !chosen) return done(ActionOutcome::failure(content::L("Not sent")));
        surroundings_.send(*chosen, *place, length, [self, place, chosen, name, done](std::optional<std::string> refused) {
            // The refusal's own text becomes the detail under the title.
            if (refused) return done(ActionOutcome::failure(content::L("Not sent"), *refused));
            if (self) Q_EMIT self->sent();
            std::optional<std::string> detail;
            // The household is read again, since the trip's details exist only after the sending.
            // If the view model or the brain is gone, or the pet is not found away, the success is
            // reported without a detail.
            const brain::Brain* now = self ? self->household_.brain() : nullptr;
            if (const auto away = now ? zida::awayInfo(now->household, *chosen) : std::nullopt) detail = zida::spoken(*away);
            done(ActionOutcome::success(
                content::L("{name} is on vacation at {place}", {{"name", name}, {"place", place->name()}}), detail));
        });
    });
}

void AtlasModel::callBack(const QString& pet) {
    const auto id = petID(pet);
    // No run starts for text that is no id, so the recall runner shows no outcome.
    if (!id) return;
    // The done function goes straight to the surroundings, which report the outcome themselves.
    recall_.feedback().run(std::nullopt, [this, id](OutcomeFeedback::Done done) { surroundings_.callBack(*id, std::move(done)); });
}

void AtlasModel::openProfile(const QString& pet) {
    if (const auto id = petID(pet)) surroundings_.showProfile(*id);
}

void AtlasModel::expand(const QString& selection, const QVariantMap& viewport) {
    // Stored before the window is asked for, so that a page reading the viewport as it opens finds
    // this one and not the last. A call without a viewport replaces an earlier one with an empty
    // map.
    handedViewport_ = viewport;
    surroundings_.showAtlas(selection.toStdString());
}

void AtlasModel::openFriends() { surroundings_.openFriends(); }

} // namespace kobble::ui

#include "moc_AtlasModel.cpp"
