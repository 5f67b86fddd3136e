#pragma once

#include "app/services/Service.hpp"
#include "ui/openers/WindowOpeners.hpp"

namespace kobble::app {
class AppModel;
}
namespace kobble::stage {
class StageHooks;
}

namespace kobble::ui {

// The openers' reads of the application model: names from the model's copy of the household and
// the content's helper catalog, the episode a recap link shows, and the stage's studio mode to end
// through `stageHooks`.
class ModelLookups final : public WindowLookups {
public:
    ModelLookups(const app::AppModel& model, const app::Service<stage::StageHooks>& stageHooks)
        : model_(model), stageHooks_(stageHooks) {}

    std::optional<std::string> petName(const core::Uuid& pet) const override;
    std::optional<std::string> helperName(std::string_view helper) const override;
    std::optional<episodes::Episode> recapEpisode() const override;
    void endStudio() override;

private:
    const app::AppModel& model_;
    const app::Service<stage::StageHooks>& stageHooks_;
};

} // namespace kobble::ui
