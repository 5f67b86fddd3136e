#include "app/glue/play/StagePlay.hpp"

#include "app/model/AppModel.hpp"
#include "episodes/engine/EngineInput.hpp"

namespace kobble::app {

StagePlay::Port StagePlay::portOf(AppModel& model) {
    return {.services = [&model]() -> const Services& { return model.services(); },
            .settings = [&model]() -> const AppSettings& { return model.settings(); },
            .setSettings = [&model](AppSettings settings) { model.setSettings(std::move(settings)); },
            .perform = [&model](BrainActor::Change change) { model.perform(std::move(change)); },
            .actOnEngine = [&model](episodes::EngineInput input) { model.act(std::move(input)); },
            .hour = [&model](core::Date at) { return model.clock()->calendar().hour(at); },
            .roomMenuItems = [&model](const brain::Pet& pet) { return model.roomMenuItems(pet); }};
}

} // namespace kobble::app
