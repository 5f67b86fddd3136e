#pragma once

#include "scene/views/kit/View.hpp"

namespace kobble::scene {

// Puts a tree of views into the scene: lays the root out and turns its y-down points into the
// scene's y-up ones. Place the host by the scene point of the view's top-left corner.
class ViewHost : public Node {
public:
    explicit ViewHost(ViewPtr root);
    static std::shared_ptr<ViewHost> make(ViewPtr root) { return std::make_shared<ViewHost>(std::move(root)); }

    const ViewPtr& root() const { return root_; }
    // Lays the root out at its size for `proposal` (its ideal size by default) and answers it.
    QSizeF layout(const Proposal& proposal = {});
    QSizeF size() const { return root_->size(); }
    void setTopLeft(QPointF scenePoint) { setPosition(scenePoint); }

    // Presses the view at `point` (the root's points, y down); answers whether anything took it.
    bool pressAt(QPointF point) const;

private:
    ViewPtr root_;
};

} // namespace kobble::scene
