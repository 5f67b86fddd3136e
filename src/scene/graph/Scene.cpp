#include "scene/graph/Scene.hpp"

#include <algorithm>

namespace kobble::scene {

void Scene::advance(double time) {
    const double dt = lastTime_ ? std::max(0.0, time - *lastTime_) : 0.0;
    lastTime_ = lastTime_ ? std::max(*lastTime_, time) : time;
    advanceActions(dt);
}

void Scene::drawSoon(const std::shared_ptr<const Node>& node, const Node& parent) {
    // A scene no renderer draws ahead holds the latest few.
    if (coming_.size() == roomForComing) coming_.erase(coming_.begin());
    coming_.push_back({node, parent.weak_from_this()});
}

} // namespace kobble::scene
