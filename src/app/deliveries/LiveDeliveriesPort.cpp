#include "app/deliveries/LiveDeliveries.hpp"
#include "app/model/AppModel.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "stage/hooks/StageAlertReactions.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageHooks.hpp"

namespace kobble::app {

LiveDeliveries::Port LiveDeliveries::portOf(AppModel& model,
                                            std::shared_ptr<const content::ContentBundle> content,
                                            std::function<bool()> reduceMotion) {
    return {
        .settings = [&model]() -> const AppSettings& { return model.settings(); },
        .setSettings = [&model](AppSettings settings) { model.setSettings(std::move(settings)); },
        .content = [content = std::move(content)] { return content; },
        .household = [&model]() -> const brain::Household& { return model.engine()->brain.household; },
        .headless = [&model] { return model.headless(); },
        .stage = [&model]() -> stage::StageAlertReactions& {
            return model.services().stageHooks->alertReactions();
        },
        .stageHidden = [&model] { return model.services().stageHooks->controls().isHidden(); },
        .studio = [&model] { return model.services().stageHooks->extras().studioBackdrop().has_value(); },
        .reduceMotion = std::move(reduceMotion),
        .refreshCast = [&model] { model.services().cast->refreshStageZida(); },
        .friends = [&model] { return model.services().friends->atlasFriends(); },
        .online = [&model] { return model.isOnline(); },
        .friendsIdentity = [] { return false; },
        .newID = [] { return core::Uuid::random(); },
    };
}

} // namespace kobble::app
