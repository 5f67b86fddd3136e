#include "ui/openers/ModelLookups.hpp"

#include "app/model/AppModel.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/Uuid.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "episodes/record/Episode.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageHooks.hpp"

namespace kobble::ui {

std::optional<std::string> ModelLookups::petName(const core::Uuid& pet) const {
    const auto names = model_.engine()->brain.household.names();
    const auto found = names.find(pet);
    if (found == names.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> ModelLookups::helperName(std::string_view helper) const {
    const auto* definition = model_.content().helpers.helper(helper);
    if (definition == nullptr) return std::nullopt;
    return definition->name;
}

std::optional<episodes::Episode> ModelLookups::recapEpisode() const { return model_.engine()->replayEpisode(); }

void ModelLookups::endStudio() {
    stage::StageExtras& extras = stageHooks_->extras();
    if (extras.studioRunning()) extras.endStudio();
}

} // namespace kobble::ui
