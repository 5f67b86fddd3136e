#include "ui/home/cards/HomeCardReadsOf.hpp"

#include "app/glue/cases/CaseDesk.hpp"
#include "app/model/AppModel.hpp"
#include "brain/mind/readings/Readings.hpp"
#include "helpers/plans/PlannerSignals.hpp"
#include "brain/travel/Travel.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/ShowEngine.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageFarewell.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "ui/home/cards/ShowNights.hpp"
#include "ui/kit/Components.hpp"

namespace kobble::ui {

namespace {

HomePet::Where whereOf(const brain::PetStatus& status) {
    if (status.is<brain::PetStatus::Out>()) return HomePet::Where::out;
    if (status.is<brain::PetStatus::Home>()) return HomePet::Where::home;
    if (status.is<brain::PetStatus::InBox>()) return HomePet::Where::inBox;
    return HomePet::Where::away;
}

void readHousehold(HomeCardReads& reads, const app::AppModel& model, const app::Services& services) {
    const auto& engine = model.engine();
    if (!engine) return;
    const brain::Brain& brain = engine->brain;
    const brain::Household& household = brain.household;
    for (const brain::Pet& pet : household.zida) reads.pets.push_back({pet.id, pet.name, whereOf(pet.status)});
    reads.mood = brain::readings::mood(household);
    reads.moodReason = brain::readings::moodReason(household);
    reads.quick.chaos = household.chaos;

    auto& attention = reads.attention;
    for (const brain::TimeOut& timeOut : brain.timeOuts) {
        attention.timeOuts.push_back({timeOut.id, timeOut.pet, app::CaseDesk::sentenceLine(brain, timeOut)});
    }
    if (household.farewell) attention.farewell = AttentionReads::FarewellRead{household.farewell->pet, household.farewell->name};
    attention.farewellPlaying = services.stageHooks->farewell().farewellRunning();
    attention.farewellWanted = services.life->farewellWanted();
    if (const auto postcard = brain::travel::duePostcard(brain)) attention.postcardFrom = postcard->name;
    if (household.stray && household.stray->askedToMoveIn && !household.stray->gone) {
        for (const auto& stray : model.content().strays.strays) {
            if (stray.id == household.stray->strayID) attention.strayAsking = AttentionReads::StrayRead{stray.name, stray.kind, stray.fur};
        }
    }
    if (household.belongings) {
        const auto names = household.names();
        for (const content::Belonging& thing : *household.belongings) {
            if (!thing.loan || !thing.loan->awaitsAnswer()) continue;
            const auto name = [&](const core::Uuid& id) {
                const auto found = names.find(id);
                return found == names.end() ? std::string() : found->second;
            };
            const std::string fact = services.life->loanFact(thing).value_or("");
            // The card names the thing as the catalogue does, in the reader's language, never by its id.
            const auto* definition = model.content().belongings.item(thing.item);
            std::string sentence = content::L("{owner} wants the {thing} back from {borrower}",
                                              {{"owner", name(thing.owner)},
                                               {"thing", definition ? definition->name : content::L("thing")},
                                               {"borrower", name(thing.loan->borrower)}});
            if (!fact.empty()) sentence += " · " + fact;
            attention.reportedLoans.push_back({thing.id, std::move(sentence)});
        }
    }
}

} // namespace

std::optional<std::string> bringBackDescription(const app::HeldItem& item, const HomeClock& clock) {
    if (item.returnOnFocusEnd.value_or(false)) return content::L("when your focus ends");
    if (item.returnMeetingStart) return content::L("before your meeting at {time}", {{"time", clock.time(*item.returnMeetingStart)}});
    if (item.returnAppName) return content::L("when {app} opens", {{"app", *item.returnAppName}});
    if (item.returnAt) return content::L("at {time}", {{"time", clock.time(*item.returnAt)}});
    return std::nullopt;
}

HomeCardReads homeCardReads(const app::AppModel& model, const app::Services& services, const HomeStage& stage,
                            core::Date now, HomeClock clock) {
    const signals::SignalSnapshot snapshot = services.hub->snapshot();
    const app::Helpers::HomeGlance glance = services.helpers->homeGlance();
    HomeCardReads reads{.now = now, .clock = std::move(clock), .online = model.isOnline()};
    reads.quick = {.settings = model.settings(), .hasNotch = services.stageHooks->moments().hasNotch(), .putAway = services.stageHooks->controls().isPutAway()};
    readHousehold(reads, model, services);

    reads.live = {.games = snapshot.games, .flights = snapshot.flights, .parcels = snapshot.parcels,
                  .parcelWho = glance.parcelOwners};
    for (const auto& service : glance.services) reads.live.services.push_back({service.id, service.name, service.words, service.trouble});

    auto& next = reads.upNext;
    next.focus = services.helpers->focus();
    next.agents = glance.agents;
    next.events = snapshot.events;
    next.reminders = snapshot.reminders;
    next.calendarGranted = snapshot.calendarAccess == signals::PermissionStatus::granted;
    next.quickReminders = glance.reminders;
    if (const auto school = services.planner->glance()) {
        next.nextClass = school->next;
        next.dueSoon = school->dueSoon;
    }
    next.nowShowing = services.stageHooks->shows().nowShowing();
    next.planned = showNightRow(model.content().shows, stage.showNight());

    auto& attention = reads.attention;
    attention.oppName = stage.oppHere();
    for (const app::PermissionNeed need : model.pendingPermissions()) attention.pendingPermissions.push_back(app::title(need));
    attention.freshMoment = stage.freshMoment();
    attention.buildCount = stage.buildCount();

    auto& holding = reads.holding;
    holding.awakeNote = services.helpers->awakeNote();
    holding.awakeHolding = glance.awake;
    holding.held = services.heldItems->heldItems();
    holding.bringBack = [clock = reads.clock](const app::HeldItem& item) { return bringBackDescription(item, clock); };
    holding.ago = [now](core::Date since) { return relativeAge(since, now); };
    return reads;
}

} // namespace kobble::ui
