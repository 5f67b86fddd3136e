#pragma once

#include "scene/graph/Node.hpp"

#include <QSizeF>
#include <memory>
#include <optional>
#include <vector>

namespace kobble::scene {

// The root of a scene graph: a size in points, origin at the bottom left, y upwards. Time comes
// from outside: whoever owns the scene passes its clock's reading to `advance`.
class Scene : public Node {
public:
    explicit Scene(QSizeF size) : size_(size) { coming_.reserve(roomForComing); }
    static std::shared_ptr<Scene> make(QSizeF size) { return std::make_shared<Scene>(size); }

    QSizeF size() const { return size_; }
    // Node positions stay as they are: they are points, not fractions of the size.
    void setSize(QSizeF size) { size_ = size; }

    // Runs every action on to `time` (seconds). The first reading only starts the clock; a
    // reading earlier than the last moves nothing.
    void advance(double time);

    // A node about to be added under `parent`, which is in this scene, such as a puff planned with
    // a pet's path: its renderer draws it ahead, between frames, so that the frame that first shows
    // it makes nothing for it.
    struct Coming {
        std::weak_ptr<const Node> node;
        std::weak_ptr<const Node> parent;
    };
    void drawSoon(const std::shared_ptr<const Node>& node, const Node& parent);
    // Those asked for since the renderer last drew them ahead, which takes them.
    std::vector<Coming>& coming() { return coming_; }

private:
    // A puff's balls, and a few more: asking costs no allocation then.
    static constexpr std::size_t roomForComing = 8;

    QSizeF size_;
    std::vector<Coming> coming_;
    std::optional<double> lastTime_;
};

} // namespace kobble::scene
