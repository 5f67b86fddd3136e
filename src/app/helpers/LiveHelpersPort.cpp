#include "app/helpers/LiveHelpers.hpp"

#include "app/model/AppModel.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

namespace kobble::app {

namespace {

std::vector<helpers::HelperState::FactItem> factItems(const content::FactCatalog& catalog) {
    std::vector<helpers::HelperState::FactItem> items;
    for (const auto& topic : catalog.topics)
        for (const std::string& fact : topic.facts) items.push_back({topic.name, fact});
    return items;
}

} // namespace

LiveHelpers::Port LiveHelpers::portOf(AppModel& model) {
    return {.hub = model.services().hub,
            .database = model.database(),
            .now = [&model] { return model.clock()->now(); },
            .calendar = [&model] { return model.clock()->calendar(); },
            .ready =
                [&model] {
                    return model.started() && !model.versionVerdict().isRetired() &&
                           !model.headless() && !model.storageRecoveryRequired() && !model.suppressSaves();
                },
            .mayWrite = [&model] { return !model.storageRecoveryRequired() && !model.suppressSaves(); },
            .zidaHidden =
                [&model] {
                    return model.services().stage->stageHidden() || model.services().stage->isPutAway() ||
                           model.engine()->brain.household.outZida().empty();
                },
            .studio = [&model] { return model.services().stageExtras->studioBackdrop().has_value(); },
            .deliver = [&model](const helpers::HelperAlert& alert) { model.services().helpersGlue->deliver(alert); },
            .withdraw = [&model](const helpers::HelperAlert& alert) { model.services().helpersGlue->withdraw(alert); },
            .sourcesChanged = [&model] { model.updateSources(); },
            .runs = FocusRuns::portOf(model),
            .services = [&model]() -> const content::ServiceCatalog& { return model.content().services; },
            .facts = factItems(model.content().facts)};
}

} // namespace kobble::app
