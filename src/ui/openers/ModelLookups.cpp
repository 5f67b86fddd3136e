#include "ui/openers/ModelLookups.hpp"

#include "app/model/AppModel.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/Uuid.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "episodes/record/Episode.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageHooks.hpp"

namespace kobble::ui {

WindowLookups modelLookups(const app::AppModel& model) {
    return {
        .petName = [&model](const core::Uuid& pet) -> std::optional<std::string> {
            const auto names = model.engine()->brain.household.names();
            const auto found = names.find(pet);
            if (found == names.end()) return std::nullopt;
            return found->second;
        },
        .helperName = [&model](std::string_view helper) -> std::optional<std::string> {
            const auto* definition = model.content().helpers.helper(helper);
            if (definition == nullptr) return std::nullopt;
            return definition->name;
        },
        .recapEpisode = [&model] { return model.engine()->replayEpisode(); },
        .endStudio =
            [&model] {
                stage::StageExtras& extras = model.services().stageHooks->extras();
                if (extras.studioRunning()) extras.endStudio();
            },
    };
}

} // namespace kobble::ui
