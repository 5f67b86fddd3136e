#pragma once

#include "scene/graph/Scene.hpp"

#include <functional>

namespace kobble::scene {

// The transparent scene of one display's overlay, in the overlay's points (origin bottom left).
// Three layers: `zida` for the pets and what stands among them, `effects` above them, and
// `overlay` on top for bubbles, hints and cards.
class StageScene : public Scene {
public:
    explicit StageScene(QSizeF size);
    static std::shared_ptr<StageScene> make(QSizeF size) { return std::make_shared<StageScene>(size); }

    Node& zida() const { return *zida_; }
    Node& effects() const { return *effects_; }
    Node& overlay() const { return *overlay_; }
    static constexpr double effectsZ = 100;
    static constexpr double overlayZ = 200;

    // Called once per frame with the frame time, before the actions run.
    void setOnFrame(std::function<void(double)> onFrame) { onFrame_ = std::move(onFrame); }
    // One frame at `time` (seconds on the stage's clock).
    void update(double time);

private:
    std::shared_ptr<Node> zida_ = Node::make();
    std::shared_ptr<Node> effects_ = Node::make();
    std::shared_ptr<Node> overlay_ = Node::make();
    std::function<void(double)> onFrame_;
};

} // namespace kobble::scene
