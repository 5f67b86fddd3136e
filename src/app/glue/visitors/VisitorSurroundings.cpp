#include "app/glue/visitors/VisitorSurroundings.hpp"

#include "app/model/AppModel.hpp"

#include <utility>

namespace kobble::app {

VisitorSurroundings::~VisitorSurroundings() = default;

Friends& ModelVisitorSurroundings::friends() { return *friends_; }

void ModelVisitorSurroundings::actOnEngine(episodes::EngineInput input) { model_.act(std::move(input)); }

} // namespace kobble::app
