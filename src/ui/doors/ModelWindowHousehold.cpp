#include "ui/doors/ModelWindowHousehold.hpp"

#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/glue/cast/PetLooks.hpp"
#include "app/model/AppModel.hpp"
#include "app/model/BrainReader.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/household/Cases.hpp"
#include "app/services/stage/Cast.hpp"
#include "app/services/stage/StageGlue.hpp"
#include "brain/time/BrainClock.hpp"
#include "brain/mind/BrainInput.hpp"
#include "episodes/engine/EngineInput.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageHooks.hpp"

namespace kobble::ui {

WindowHousehold::~WindowHousehold() = default;

core::Date ModelWindowHousehold::now() const { return model_.clock()->now(); }

const brain::Brain* ModelWindowHousehold::brain() const { return app::brainIn(model_.engine().get()); }

void ModelWindowHousehold::act(brain::BrainInput input) { model_.act(std::move(input)); }

void ModelWindowHousehold::actOnEngine(episodes::EngineInput input) { model_.act(std::move(input)); }

void ModelWindowHousehold::toggleOut(const core::Uuid& pet) { model_.services().cast->toggleOut(pet); }

void ModelWindowHousehold::sendStrayAway() { model_.services().cast->sendStrayAway(); }

const protocol::ServiceSwitches& ModelWindowHousehold::switches() const { return model_.serviceSwitches(); }

std::optional<std::string> ModelWindowHousehold::storageError() const { return model_.storageError(); }

std::string ModelWindowHousehold::fur(std::string_view coat, core::Kind kind) const {
    // The model outlives its windows; the content is only lent.
    const app::PetLooks looks(std::shared_ptr<const content::ContentBundle>(std::shared_ptr<void>(), &model_.content()));
    return looks.fur(coat, kind);
}

void ModelWindowHousehold::announce(const std::string& text, int priority) { model_.doors().voice.announce(text, priority); }

bool ModelWindowHousehold::isPutAway() const { return model_.services().stageHooks->controls().isPutAway(); }

void ModelWindowHousehold::setPutAway(bool away) {
    if (away) return model_.services().stageHooks->controls().putAway();
    model_.services().stage->bringBack();
}

void ModelWindowHousehold::completeStarter(app::StarterTask task) { model_.services().life->completeStarter(task); }

const app::AppSettings& ModelWindowHousehold::settings() const { return model_.settings(); }

void ModelWindowHousehold::setSettings(app::AppSettings settings) { model_.setSettings(std::move(settings)); }

void ModelWindowHousehold::letOut(const core::Uuid& pet) { model_.services().cases->letOut(pet); }

} // namespace kobble::ui
