/*
 * Shapes the household into maps and lists for the pets app's QML and turns its taps into
 * requests. The reads start from the engine that PetsSurroundings gives at that moment and come
 * back empty while there is none, so no pet data is cached here. Actions take pet ids as text,
 * ignore text that does not parse, and go out through the household door, PetsSurroundings, the
 * household life or the router's window door. QML learns of new values through refresh(), which
 * the owner calls on a new engine copy and which some actions here call themselves.
 */
#include "ui/pets/ZidaModel.hpp"

#include "app/services/Service.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"

#include "brain/pets/Kind.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "episodes/calendar/CheckInReward.hpp"
#include "episodes/checkin/CheckInService.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "render/theme/Theme.hpp"
#include "ui/doors/WindowHousehold.hpp"
#include "ui/kit/Components.hpp"
#include "ui/pets/ZidaReads.hpp"
#include "ui/pets/PetsValues.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QColor>

#include <algorithm>

namespace kobble::ui {

namespace {

// Gives nothing for text that is not an id, which is how the actions below come to ignore it.
std::optional<core::Uuid> petId(const QString& text) { return core::Uuid::parse(text.toStdString()); }

// The rare frog reads as its own name; other items in the language.
std::string rewardName(const episodes::CheckInReward& reward) {
    return reward.isRare() ? std::string(episodes::CheckInReward::rareFrogName) : content::L(reward.item);
}

} // namespace

// The household holds at most one farewell at a time, so a single comparison settles it.
bool isLeaving(const brain::Household& household, const core::Uuid& pet) {
    return household.farewell && household.farewell->pet == pet;
}

ZidaModel::ZidaModel(WindowHousehold& household, PetsSurroundings& pets,
                     const app::Service<app::HouseholdLife>& life, WindowRouter& router, QObject* parent)
    : QObject(parent), household_(household), pets_(pets), life_(life), router_(router) {}

// As the constructor above, but the call-back feedback runs on the clock passed in.
ZidaModel::ZidaModel(WindowHousehold& household, PetsSurroundings& pets,
                     const app::Service<app::HouseholdLife>& life, WindowRouter& router,
                     OutcomeFeedback::Clock clock, QObject* parent)
    : QObject(parent), household_(household), pets_(pets), life_(life), router_(router), calling_(std::move(clock)) {}

// The revision goes up before the signal, so whatever reads it in answer to the signal already
// sees the new number.
void ZidaModel::refresh() {
    ++revision_;
    Q_EMIT changed();
}

// An empty map means the household is not loaded. Missing content is milder: the collection's
// total is taken as 0 and the cells are still built.
QVariantMap ZidaModel::roster() const {
    const episodes::HouseholdEngine* engine = pets_.engine();
    const content::ContentBundle* content = pets_.content();
    if (engine == nullptr) return {};
    const brain::Household& household = engine->brain.household;
    const zida::Roster roster = zida::roster(household, content ? content->species.collection.total : 0);

    QVariantList cells;
    for (const zida::RosterCell& cell : roster.cells) {
        const brain::Pet& pet = *cell.pet;
        QVariantMap made{{"id", pets::qText(pet.id.text())},
                         {"name", pets::qText(pet.name)},
                         {"tint", render::Theme::tint(pet.templateID, core::enumId(pet.kind)).qColor()},
                         {"opacity", cell.portraitOpacity}};
        // The two forms carry different keys: "where" exists only on an away cell, while "out",
        // "rare" and "leaving" exist only on one that is here. A reader has to look at "form"
        // first.
        if (cell.form == zida::CellForm::away) {
            made["form"] = QStringLiteral("away");
            // A pet can be away without details of its trip. The place then falls back to a plain
            // "away", the spoken text drops the place and time, and the tooltip is empty.
            made["where"] = pets::qText(cell.away ? zida::atShort(*cell.away) : content::L("away"));
            made["accessible"] = pets::qText(cell.away ? content::L("{name}, away {where}, back at {time}",
                                                          {{"name", pet.name},
                                                           {"where", zida::atShort(*cell.away)},
                                                           {"time", zida::shortTime(cell.away->until)}})
                                             : content::L("{name}, away", {{"name", pet.name}}));
            made["tooltip"] = pets::qText(cell.away ? zida::isAt(*cell.away) + ". " + content::L("Call back is at the top of Pets.")
                                          : std::string());
        } else {
            const bool leaving = isLeaving(household, pet.id);
            made["form"] = QStringLiteral("here");
            made["out"] = cell.out;
            made["rare"] = pet.isRare;
            made["leaving"] = leaving;
            made["accessible"] = pets::qText(content::L("{name}, {kind}, {feeling}, {where}",
                                              {{"name", pet.name},
                                               {"kind", brain::displayName(pet.kind)},
                                               {"feeling", moodStyle(pet.mood).feeling},
                                               {"where", cell.out ? content::L("on the desktop") : content::L("at home")}}));
            // Names what a click will do, not the present state, so it has to stay the opposite of
            // "out", as toggleOut is.
            made["tooltip"] = pets::qText(cell.out ? content::L("Click to send home") : content::L("Click to bring out"));
        }
        cells.push_back(made);
    }
    // The count is of pets on the desktop: with two out, the header starts with "2 of" and then
    // the limit.
    return {{"header", pets::qText(content::L("{out} of {limit} out", {{"out", content::LN(roster.outCount)},
                                                             {"limit", content::LN(zida::petLimit)}}))},
            {"cells", cells},
            {"adopt", roster.adoptCell},
            {"notFound", roster.notFound}};
}

// The ids in these rows are what callBack takes back as text.
QVariantList ZidaModel::away() const {
    const episodes::HouseholdEngine* engine = pets_.engine();
    if (engine == nullptr) return {};
    QVariantList rows;
    for (const zida::AwayInfo& away : zida::awayZida(engine->brain.household)) {
        rows.push_back(QVariantMap{{"id", pets::qText(away.pet.text())},
                                   {"name", pets::qText(away.name)},
                                   {"isAt", pets::qText(zida::isAt(away))},
                                   {"when", pets::qText(zida::sinceUntil(away))},
                                   {"spoken", pets::qText(zida::spoken(away))}});
    }
    return rows;
}

// Each row is a pet on vacation with the pets that could go in its place. The row's id is the pet
// to bring back and a swap's id the one to send away, in the order swapVacation takes them.
QVariantList ZidaModel::vacation() const {
    const episodes::HouseholdEngine* engine = pets_.engine();
    if (engine == nullptr) return {};
    QVariantList rows;
    for (const zida::VacationRow& row : zida::vacationZida(engine->brain.household)) {
        QVariantList swaps;
        for (const brain::Pet* other : row.swaps) {
            swaps.push_back(QVariantMap{{"id", pets::qText(other->id.text())},
                                        {"name", pets::qText(other->name)},
                                        {"label", pets::qText(content::L("Send {name} instead", {{"name", other->name}}))}});
        }
        rows.push_back(QVariantMap{{"id", pets::qText(row.pet->id.text())},
                                   {"name", pets::qText(row.pet->name)},
                                   {"line", pets::qText(content::L("On vacation"))},
                                   {"swaps", swaps}});
    }
    return rows;
}

// The "stray" key is present only while there is one to show; the check-in keys are filled
// whenever the engine is there.
QVariantMap ZidaModel::visitors() const {
    const episodes::HouseholdEngine* engine = pets_.engine();
    const content::ContentBundle* content = pets_.content();
    if (engine == nullptr) return {};
    const brain::Brain& brain = engine->brain;
    QVariantMap made;

    const auto& visit = brain.household.stray;
    // A stray shows from its arrival until it is gone, and only with content loaded, since its
    // name, kind and fur come from there.
    if (visit && visit->arrived && !visit->gone && content != nullptr) {
        const auto& strays = content->strays.strays;
        const auto stray = std::ranges::find(strays, visit->strayID, &content::StrayDefinition::id);
        // A visit whose id the content does not list leaves the map without a stray.
        if (stray != strays.end()) {
            // A kind that does not parse is shown as a dog, so the portrait path still names a
            // real kind.
            const auto kind = core::enumFromId<core::Kind>(stray->kind).value_or(core::Kind::dog);
            QString fur = pets::qText(stray->fur);
            // PetPortraits expects six characters without the #, so "#ffcc00" must go into the
            // path as "ffcc00"; with the # left in, the portrait would be transparent.
            fur.remove(QLatin1Char('#'));
            // Feeding stops at three: after two feeds the label reads "Feed 2/3" and canFeed is
            // true, after the third it is false.
            made["stray"] = QVariantMap{
                {"name", pets::qText(stray->name)},
                {"portrait", QStringLiteral("look/%1/%2/happy").arg(pets::qText(std::string(core::enumId(kind))), fur)},
                {"tint", render::Theme::tint(std::nullopt, core::enumId(kind)).qColor()},
                {"status", pets::qText(visit->askedToMoveIn ? content::L("asked to move in") : content::L("Stray · today"))},
                {"asked", visit->askedToMoveIn},
                {"feed", pets::qText(content::L("Feed {count}/3", {{"count", content::LN(visit->feeds)}}))},
                {"canFeed", visit->feeds < 3}};
        }
    }

    const core::Date now = household_.now();
    const core::Calendar calendar = brain.calendar();
    const episodes::CheckInService checkIn;
    const auto event = engine->events().active(now, calendar);
    // A running calendar event lends its name to the check-in; otherwise the everyday title is
    // used.
    made["title"] = pets::qText(event ? content::L(event->event.name) : content::L("Daily check-in"));
    const bool claimed = checkIn.claimedToday(brain);
    made["claimable"] = !claimed;
    // Claimed is tested first, so once today's reward is taken the line shows the streak and no
    // longer the item.
    if (claimed) {
        made["status"] = pets::qText(content::L("Claimed today · {count}-day streak", {{"count", content::LN(checkIn.streak(brain))}}));
    } else if (const auto reward = engine->events().reward(now, calendar)) {
        made["status"] = pets::qText(content::L("Today: {item}", {{"item", rewardName(*reward)}}));
    } else {
        made["status"] = pets::qText(content::L("Nothing to claim today"));
    }
    return made;
}

// The pointer leads into the engine copy of this moment. Use it within the call and don't keep it,
// as a later copy of the household may replace that one.
const brain::Pet* ZidaModel::comfortPet() const {
    const episodes::HouseholdEngine* engine = pets_.engine();
    if (engine == nullptr) return nullptr;
    const brain::Household& household = engine->brain.household;
    return household.comfortPetID ? household.pet(*household.comfortPetID) : nullptr;
}

// Empty when there is no comfort pet, whether none is chosen or the chosen id finds no pet.
QVariantMap ZidaModel::comfort() const {
    const brain::Pet* pet = comfortPet();
    if (pet == nullptr) return {};
    const bool gentle = pets_.gentleDayOn();
    const auto breathing = pets_.breathingPet();
    // "breathing" compares an optional with an id: no breathing pet equals no id, and another
    // pet's breathing does not count either.
    return {{"id", pets::qText(pet->id.text())},
            {"name", pets::qText(pet->name)},
            {"subtitle", pets::qText(gentle ? content::L("Gentle day: the others are keeping it calm until tomorrow.")
                                  : content::L("Your comfort pet"))},
            {"out", pet->status.is<brain::PetStatus::Out>()},
            {"breathing", breathing == pet->id},
            {"gentle", gentle}};
}

void ZidaModel::act(episodes::EngineInput input) {
    household_.actOnEngine(std::move(input));
}

void ZidaModel::toggleOut(const QString& pet) {
    if (const auto id = petId(pet); id) household_.toggleOut(*id);
}

void ZidaModel::treat(const QString& pet) {
    // A treat is an input of the brain, so it is wrapped twice; the stray and check-in inputs
    // below belong to the engine itself and are wrapped once.
    if (const auto id = petId(pet)) act(episodes::EngineInput(episodes::input::Brain{brain::BrainInput{brain::input::Treat{*id}}}));
}

void ZidaModel::openProfile(const QString& pet) {
    if (const auto id = petId(pet)) router_.door().open(app::windows::Profile{*id});
}

// Reads the farewell afresh, so an accessibility action named before a change still does right.
void ZidaModel::farewell(const QString& pet) {
    const auto id = petId(pet);
    const episodes::HouseholdEngine* engine = pets_.engine();
    if (!id || engine == nullptr) return;
    // One action serves both directions: a pet already leaving is asked to stay, any other is sent
    // away.
    if (isLeaving(engine->brain.household, *id)) {
        // Goes to the household life directly because PetsSurroundings offers the request but not
        // its answers.
        life_->letThemStay(*id);
    } else {
        pets_.sendAwayForGood(*id);
    }
}

void ZidaModel::adopt() { router_.door().open(app::windows::Adopt{}); }

void ZidaModel::swapVacation(const QString& bringBack, const QString& sendAway) {
    const auto back = petId(bringBack);
    const auto away = petId(sendAway);
    // Both ids must parse and differ; swapping a pet with itself does nothing.
    if (back && away && *back != *away) pets_.swapVacation(*back, *away);
}

void ZidaModel::callBack(const QString& pet) {
    const auto id = petId(pet);
    if (!id) return;
    // The id is captured by value because the work is handed to the feedback runner and the parsed
    // id is local to this function. The outcome may reach `done` now or later.
    calling_.feedback().run(id->text(), [this, id = *id](OutcomeFeedback::Done done) { pets_.callBack(id, std::move(done)); });
}

void ZidaModel::feedStray() { act(episodes::EngineInput(episodes::input::FeedStray{})); }

// The stray leaves at once: its goodbye wave on the desktop is not in this build.
void ZidaModel::shooStray() {
    household_.sendStrayAway();
}

void ZidaModel::acceptStray() { act(episodes::EngineInput(episodes::input::AcceptStray{})); }

void ZidaModel::claimCheckIn() { act(episodes::EngineInput(episodes::input::ClaimCheckIn{})); }

void ZidaModel::openVisitors() { router_.door().open(app::windows::Visitors{}); }

void ZidaModel::askHowsToday() {
    const brain::Pet* pet = comfortPet();
    // The question is asked only of a comfort pet that is out on the desktop; at home or away, the
    // tap does nothing.
    if (pet != nullptr && pet->status.is<brain::PetStatus::Out>()) pets_.askHowsToday(*pet);
}

// Starts or stops the comfort pet's breathing, and both need the pet to be out.
void ZidaModel::breathe() {
    const brain::Pet* pet = comfortPet();
    if (pet == nullptr || !pet->status.is<brain::PetStatus::Out>()) return;
    const auto breathing = pets_.breathingPet();
    // With no pet breathing, or a different one, this is false and breathing starts for the
    // comfort pet.
    if (breathing == pet->id) {
        // False because the user's tap ended it, not its natural end.
        pets_.finishBreathing(false);
    } else {
        pets_.startBreathing(pet->id);
    }
    refresh(); // the breathing pet is not a value the model announces
}

void ZidaModel::gentleDay() {
    // Without a comfort pet the gentle day can be neither started nor ended from here.
    if (comfortPet() == nullptr) return;
    if (pets_.gentleDayOn()) {
        pets_.endGentleDay();
    } else {
        pets_.startGentleDay();
    }
    // Makes the views read gentleDayOn() again at once, so the subtitle and the "gentle" flag
    // follow the tap.
    refresh();
}

} // namespace kobble::ui

#include "moc_ZidaModel.cpp"
