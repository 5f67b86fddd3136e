#pragma once

#include "scene/graph/Node.hpp"

#include <QSizeF>
#include <optional>

namespace kobble::scene {

// The root of a scene graph: a size in points, origin at the bottom left, y upwards. Time comes
// from outside: whoever owns the scene passes its clock's reading to `advance`.
class Scene : public Node {
public:
    explicit Scene(QSizeF size) : size_(size) {}
    static std::shared_ptr<Scene> make(QSizeF size) { return std::make_shared<Scene>(size); }

    QSizeF size() const { return size_; }
    // Node positions stay as they are: they are points, not fractions of the size.
    void setSize(QSizeF size) { size_ = size; }

    // Runs every action on to `time` (seconds). The first reading only starts the clock; a
    // reading earlier than the last moves nothing.
    void advance(double time);

private:
    QSizeF size_;
    std::optional<double> lastTime_;
};

} // namespace kobble::scene
