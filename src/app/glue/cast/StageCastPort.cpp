/*
 * Wraps the model in two callables that hold it by reference, so the model must outlive the port.
 */
#include "app/glue/cast/StageCast.hpp"
#include "app/model/AppModel.hpp"

namespace kobble::app {

StageCast::Port StageCast::portOf(AppModel& model) {
    return {.services = [&model]() -> const Services& { return model.services(); },
            .actOnEngine = [&model](episodes::EngineInput input) { model.act(std::move(input)); }};
}

} // namespace kobble::app
