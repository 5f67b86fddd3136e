/*
 * Wires StagePlay to the running model through three callbacks. They hold the model by reference,
 * so it must outlive the port.
 */
#include "app/glue/play/StagePlay.hpp"

#include "app/model/AppModel.hpp"
#include "episodes/engine/EngineInput.hpp"

namespace kobble::app {

StagePlay::Port StagePlay::portOf(AppModel& model) {
    return {.services = [&model]() -> const Services& { return model.services(); },
            .actOnEngine = [&model](episodes::EngineInput input) { model.act(std::move(input)); },
            .roomMenuItems = [&model](const brain::Pet& pet) { return model.roomMenuItems(pet); }};
}

} // namespace kobble::app
