#include "app/model/BrainReader.hpp"

#include "app/model/AppModel.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

namespace kobble::app {

const brain::Brain* brainIn(const episodes::HouseholdEngine* engine) {
    return engine ? &engine->brain : nullptr;
}

std::function<const brain::Brain*()> brainReader(const AppModel& model) {
    return [&model] { return brainIn(model.engine().get()); };
}

} // namespace kobble::app
