#include "scene/graph/Scene.hpp"

#include <algorithm>

namespace kobble::scene {

void Scene::advance(double time) {
    const double dt = lastTime_ ? std::max(0.0, time - *lastTime_) : 0.0;
    lastTime_ = lastTime_ ? std::max(*lastTime_, time) : time;
    advanceActions(dt);
}

} // namespace kobble::scene
