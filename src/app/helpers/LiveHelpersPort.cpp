/*
 * Builds the table of callbacks and values through which the helpers reach the AppModel. The
 * callbacks that need the model hold it by reference and look up its services when called, so the
 * model has to outlive the port. The hub, database, facts and doors are instead taken once, when
 * the port is built.
 */
#include "app/helpers/LiveHelpers.hpp"

#include "app/helpers/NotchIsland.hpp"
#include "app/links/InstalledApps.hpp"
#include "app/model/AppModel.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageMoments.hpp"

#include <algorithm>

namespace kobble::app {

namespace {

// Flattens the catalogue in its own order; a topic without facts adds nothing.
std::vector<helpers::HelperState::FactItem> factItems(const content::FactCatalog& catalog) {
    std::vector<helpers::HelperState::FactItem> items;
    for (const auto& topic : catalog.topics)
        for (const std::string& fact : topic.facts) items.push_back({topic.name, fact});
    return items;
}

// Gerald confirms reminders when he is out; else the first pet out does.
std::optional<brain::Pet> confirmingPet(const brain::Household& household) {
    // A local copy, and the pet is returned by value too, so the result stays valid when the
    // household changes afterwards.
    const auto out = household.outZida();
    const auto gerald = std::ranges::find(out, std::optional<std::string>("gerald"), &brain::Pet::templateID);
    if (gerald != out.end()) return *gerald;
    return out.empty() ? std::nullopt : std::optional(out.front());
}

// The outlets keep a reference to the model and must not be used after it is gone.
QuickReminders::Outlets remindersOf(AppModel& model) {
    return {.schedule = [&model](const std::string& id, const std::string& title, const std::string& body,
                                 core::Date at) { model.services().shell->schedule(id, title, body, at); },
            .withdraw = [&model](const std::string& id) { model.services().shell->withdraw(id); },
            .later = [&model](double seconds, std::function<void()> job) { model.later(seconds, std::move(job)); },
            .confirm =
                [&model](const std::string& when) {
                    // The pet is chosen when the confirmation is spoken, not when the port is
                    // built, so it is one that is out at that moment. With no pet out nothing is
                    // said.
                    const auto pet = confirmingPet(model.engine()->brain.household);
                    if (!pet) return;
                    model.services().stage->speak(pet->id, brain::LineRequest{"remind.set", {{"when", when}}}, 0,
                                                  std::nullopt, SoundReason::ambient);
                },
            .started = [&model] { model.services().life->completeStarter(StarterTask::remind); }};
}

} // namespace

// Designated initialisers have to follow the order in which Port declares its fields, so a new
// field goes in at its declared place.
LiveHelpers::Port LiveHelpers::portOf(AppModel& model) {
    return {.hub = model.services().hub,
            .database = model.database(),
            .now = [&model] { return model.clock()->now(); },
            .calendar = [&model] { return model.clock()->calendar(); },
            .ready =
                [&model] {
                    // Stricter than mayWrite below: it asks for the same two storage conditions
                    // and also for a started, unretired program that is not headless. A headless
                    // run can therefore be allowed to write and still not be ready.
                    return model.started() && !model.versionVerdict().isRetired() &&
                           !model.headless() && !model.storageRecoveryRequired() && !model.suppressSaves();
                },
            .mayWrite = [&model] { return !model.storageRecoveryRequired() && !model.suppressSaves(); },
            .zidaHidden =
                [&model] {
                    return model.services().stageHooks->controls().isHidden() || model.services().stageHooks->controls().isPutAway() ||
                           model.engine()->brain.household.outZida().empty();
                },
            .quietUntil = [&model] { return model.services().stage->quietUntil(); },
            .studio = [&model] { return model.services().stageHooks->extras().studioBackdrop().has_value(); },
            .deliver =
                [&model](const helpers::HelperAlert& alert) {
                    // A download a pet brought needs no card of its own.
                    if (model.services().heldItems->takeFetchClaim(alert.dedupeKey)) return;
                    // Goes through the same glue as withdraw, so a card can be taken back where it
                    // was handed out.
                    model.services().helpersGlue->deliver(alert);
                },
            .withdraw =
                [&model](const helpers::HelperAlert& alert) {
                    model.services().helpersGlue->withdraw(alert);
                },
            .beforeRules =
                [&model](const signals::SignalEvent& event) {
                    // Uses the same heldItems that deliver asks for a claim, so a pet's fetch
                    // begun on the event can spare the alert its card.
                    model.services().heldItems->fetchIfWanted(event);
                },
            .sourcesChanged = [&model] { model.updateSources(); },
            .runs =
                [&model](FocusRuns::Centre centre) {
                    // The runs own their surroundings, and the centre they are lent is moved in.
                    return std::make_unique<FocusRuns>(model.doors(), std::make_unique<ModelFocusSurroundings>(model),
                                                       std::move(centre));
                },
            .services = [&model]() -> const content::ServiceCatalog& { return model.content().services; },
            .facts = factItems(model.content().facts),
            .reminders = remindersOf(model),
            .desktopEntry = [](std::string_view id) { return installedDesktopEntry(id, xdgDataDirs()); },
            .island = {.shown =
                           [&model] {
                               // Asked anew on each call, so a changed setting or a lost notch
                               // counts without building a new port.
                               return model.settings().useNotch && model.services().stageHooks->moments().hasNotch();
                           },
                       .pet = [&model](bool forAgent) -> std::optional<render::PetLook> {
                           const auto& household = model.engine()->brain.household;
                           const auto* pet = forAgent ? NotchIsland::agentPet(household) : NotchIsland::runPet(household);
                           // With no fitting pet the island gets no look, and the cast is not
                           // asked.
                           if (pet == nullptr) return std::nullopt;
                           return model.services().cast->look(pet->id);
                       },
                       .set =
                           [&model](const std::optional<scene::NotchIslandModel>& island) {
                               // An empty island is handed on as well, so the stage also hears
                               // when there is none to show.
                               model.services().stageHooks->moments().setIsland(island);
                           }},
            .tips = model.doors()};
}

} // namespace kobble::app
