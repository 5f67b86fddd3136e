#pragma once

#include "scene/graph/Node.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/held/carry/HeldArt.hpp"
#include "stage/held/carry/HeldProp.hpp"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <memory>
#include <optional>

namespace kobble::stage {

// One drawn arm: an ink outline, the fur on top and a paw at the hand.
struct CarryArm {
    CarryArm(QColor fur, QColor ink, double k);
    std::shared_ptr<scene::Node> node = scene::Node::make();
    std::shared_ptr<scene::ShapeNode> outline, tube, paw;
};

// What a rig reads around it.
class CarrySurroundings {
public:
    virtual ~CarrySurroundings() = default;
    // A uniform draw in [0, 1).
    virtual double draw() = 0;
    // Whether the desktop's appearance is dark now.
    virtual bool darkMode() const = 0;
};

// What a holding pet carries on its sprite: the item's picture on its mount (a head pad, a basket,
// a pole), the arms holding it, its name tag and, under strain, sweat drops. Every frame a small
// simulation tilts the item like a damped pendulum driven by the pet's walk and pushes, lets it
// slip on its mount and swing from the pole; heavier loads and more strain sway slower, sag and
// tremble. Laid out in the pet art's 120 by 120 units (y down, feet on 110, centred on 60).
class CarryRig {
public:
    struct Pose {
        double x = 60, y = 0, angle = 0;
    };
    // The tag follows the desktop's appearance, checked every 1.5 s of frames.
    CarryRig(const HeldProp& prop, CarryStyle style, double size, double headTopHeight, QColor fur,
             std::unique_ptr<CarrySurroundings> around);

    void update(double dt, double ax, bool moving, double walkFactor, double strain, bool reduceMotion);
    // Where the tag may stand, in the root's points; the stage sets it each frame.
    std::optional<QRectF> tagArea;

    const std::shared_ptr<scene::Node>& root() const { return root_; }
    double k() const { return k_; }
    const Pose& itemPose() const { return itemPose_; }
    double theta() const { return theta_; }
    double slip() const { return slip_; }
    double psi() const { return psi_; }
    double fit() const { return fit_; }
    double itemWidth() const { return itemWidth_; }
    const HeldTag* tag() const { return tag_ ? &*tag_ : nullptr; }
    std::optional<QPointF> tagAt() const { return tagAt_; }
    std::optional<QPointF> tagTarget() const { return tagTarget_; }
    const scene::Node& drops() const { return *drops_; }
    const CarryArm& armLeft() const { return armLeft_; }
    const CarryArm& armBehind() const { return armBehind_; }

private:
    QPointF node(double x, double y) const { return {(x - 60) * k_, (110 - y) * k_}; }
    void buildMount();
    void layout(double strain, bool moving);
    void placeTag(double dt, bool reduceMotion);
    void sweat(double strain, double dt, bool reduceMotion);
    void placeArm(CarryArm& arm, QPointF shoulder, QPointF hand, double bend, QSizeF paw) const;
    double uniform(double lo, double hi) { return lo + (hi - lo) * around_->draw(); }

    HeldProp prop_;
    CarryStyle style_;
    double size_ = 64, k_ = 64.0 / 120, headTop_ = 40;
    std::unique_ptr<CarrySurroundings> around_;
    std::shared_ptr<scene::Node> root_ = scene::Node::make();
    std::shared_ptr<scene::Node> back_ = scene::Node::make(), itemLayer_ = scene::Node::make(),
                                 front_ = scene::Node::make(), arms_ = scene::Node::make(),
                                 drops_ = scene::Node::make(), pivot_ = scene::Node::make();
    std::shared_ptr<scene::Node> item_;
    CarryArm armLeft_, armRight_, armBehind_;
    double itemBaseY_ = 0, itemWidth_ = 0, itemHeight_ = 0, fit_ = 1, mountHalf_ = 25;
    std::shared_ptr<scene::Node> ring_, basketBack_, basketFront_;
    std::shared_ptr<scene::ShapeNode> shaft_, wood_, bar_, barWood_, cord_, cup_;
    double theta_ = 0, omega_ = 0, slip_ = 0, slipV_ = 0, psi_ = 0, psiV_ = 0;
    double t_ = 0, p1_ = 0, p2_ = 0, nextShift_ = 5, shift_ = 0, phase_ = 0, dropIn_ = 1.5;
    Pose itemPose_;
    std::optional<HeldTag> tag_;
    std::optional<QPointF> tagTarget_, tagAt_;
    double tagClock_ = 0, darkCheck_ = 0;
};

} // namespace kobble::stage
