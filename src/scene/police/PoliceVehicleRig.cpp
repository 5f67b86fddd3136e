/*
 * Assembles a police vehicle as a node tree and drives its moving parts. root_ carries the
 * position and body_, its child, holds the pieces, lettering, light bar and rotors, so face() can
 * mirror the whole drawing without touching the root. make() fills in only the parts the kind's
 * layout has, which is why start() and stop() test for the light bar and rotors. Seat and exits
 * are kept as offsets for a vehicle facing right, and point() turns an x offset into a place for
 * the current facing.
 */
#include "scene/police/PoliceVehicleRig.hpp"

#include "render/props/PoliceArt.hpp"
#include "render/props/PoliceVehicleArt.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/police/PoliceProps.hpp"
#include "scene/props/BelongingNodes.hpp"
#include "scene/props/PropNodes.hpp"

#include <algorithm>
#include <numbers>

namespace kobble::scene {

using render::PoliceArt;
using render::PoliceVehicleArt;

namespace {

// Keeps the lettering from vanishing on small vehicles: a line of 10 units at a width of 20 would
// be 2 points and becomes 3.
constexpr double minLetteringSize = 3;
constexpr const char* rotorGrey = "#4A4553";

// The main rotor seen from the side: a blurred disc and the blade.
std::shared_ptr<Node> mainRotor(double w, double u) {
    auto rotor = Node::make();
    // The blur grows with the vehicle but stays at least 3 points high: 5 at a width of 100, still
    // 3 at a width of 40.
    const double blurHeight = std::max(5 * u, 3.0);
    rotor->addChild(ShapeNode::ellipse({-w / 2, -blurHeight / 2, w, blurHeight}, {.fill = hexColour("#4A455355")}));
    // Centred on the rotor's origin, so that scaling the node in x narrows the blade evenly
    // towards its middle.
    auto blade = ShapeNode::rect({-w / 2, -1.4 * u, w, 2.8 * u}, 1.4 * u,
                                 {.fill = hexColour(rotorGrey),
                                  .stroke = hexColour(render::PropPiece::ink),
                                  .lineWidth = std::max(1.2 * u, 0.8)});
    blade->setZPosition(0.01);
    rotor->addChild(blade);
    return rotor;
}

std::shared_ptr<Node> tailRotorNode(double u) {
    auto rotor = Node::make();
    rotor->addChild(ShapeNode::circle(6 * u, {.fill = hexColour("#4A455344")}));
    // Reaches 6 units to either side of the origin, so the rotation turns it in place.
    auto blade = ShapeNode::rect({-6 * u, -0.9 * u, 12 * u, 1.8 * u}, 0.9 * u, {.fill = hexColour(rotorGrey)});
    blade->setZPosition(0.01);
    rotor->addChild(blade);
    return rotor;
}

} // namespace

PoliceVehicleRig PoliceVehicleRig::make(content::PoliceVehicle kind, double width) {
    // Layout values are in hundredths of the width: at a width of 60, an x of 50 becomes 30
    // points.
    const double u = width / 100;
    const auto layout = PoliceVehicleArt::layout(kind);
    PoliceVehicleRig rig;
    rig.kind_ = kind;
    rig.width_ = width;
    rig.root_ = Node::make();
    rig.body_ = Node::make();
    rig.root_->addChild(rig.body_);
    PropNodes::build(PoliceVehicleArt::pieces(kind), *rig.body_, u);

    for (const auto& [text, line] : {std::pair{PoliceArt::letteringTop, layout.top},
                                     std::pair{PoliceArt::letteringBottom, layout.bottom}}) {
        auto label = LabelNode::make(std::string(text), {.size = std::max(line.size * u, minLetteringSize),
                                                         .bold = true,
                                                         .color = hexColour(PoliceVehicleArt::policeBlue),
                                                         .centredVertically = true});
        label->setPosition({line.at.x * u, line.at.y * u});
        label->setZPosition(0.9);
        rig.body_->addChild(label);
        // Kept besides being a child of the body, because face() has to flip each label again.
        rig.labels_.push_back(std::move(label));
    }
    if (layout.lightBarWidth) {
        rig.lightBar_ = PoliceProps::lightBar(*layout.lightBarWidth * u);
        rig.lightBar_->setPosition({layout.lightBarAt.x * u, layout.lightBarAt.y * u});
        // The z values rise from the lettering at 0.9 through the light bar to the rotors at 1,
        // which sets their order where they overlap.
        rig.lightBar_->setZPosition(0.95);
        rig.body_->addChild(rig.lightBar_);
    }
    if (layout.rotorWidth) {
        rig.rotor_ = mainRotor(*layout.rotorWidth * u, u);
        rig.rotor_->setPosition({layout.rotorAt.x * u, layout.rotorAt.y * u});
        // The tail rotor is made only along with the main one, so a layout without rotorWidth has
        // neither.
        rig.tailRotor_ = tailRotorNode(u);
        rig.tailRotor_->setPosition({layout.tailRotorAt.x * u, layout.tailRotorAt.y * u});
        for (const auto& rotor : {rig.rotor_, rig.tailRotor_}) {
            rotor->setZPosition(1);
            rig.body_->addChild(rotor);
        }
    }
    if (layout.seat) rig.seat_ = QPointF(layout.seat->x * u, layout.seat->y * u);
    for (const double exit : layout.exits) rig.exits_.push_back(exit * u);
    return rig;
}

void PoliceVehicleRig::face(bool left) {
    facingLeft_ = left;
    const double x = left ? -1 : 1;
    body_->setXScale(x);
    // Mirrored twice, the lettering reads left to right on either side.
    for (const auto& label : labels_) label->setXScale(x);
}

void PoliceVehicleRig::start(bool reduceMotion) {
    // Comes before the early return because the bar handles reduced motion itself, by showing both
    // lamps steady.
    if (lightBar_) PoliceProps::startFlashing(*lightBar_, reduceMotion);
    if (reduceMotion) return;
    BelongingNodes::startSpinning(*body_);
    spinRotors();
}

void PoliceVehicleRig::spinRotors() {
    if (rotor_) {
        // Narrowing to 0.3 and back looks like a blade turning, seen from the side. It changes the
        // rotor's own x scale, not the body's, so it does not disturb the mirroring in face().
        rotor_->run(Action::repeatForever(Action::sequence({Action::scaleXTo(0.3, 0.25), Action::scaleXTo(1, 0.25)})),
                    std::string(rotorKey));
    }
    if (tailRotor_)
        tailRotor_->run(Action::repeatForever(Action::rotateBy(2 * std::numbers::pi, 0.5)), std::string(rotorKey));
}

void PoliceVehicleRig::roll(double pointsPerSecond) { BelongingNodes::setRollingSpeed(*body_, pointsPerSecond); }

void PoliceVehicleRig::stop() {
    if (lightBar_) PoliceProps::stopFlashing(*lightBar_);
    BelongingNodes::stopSpinning(*body_);
    for (const auto& rotor : {rotor_, tailRotor_})
        if (rotor) rotor->removeAction(rotorKey);
    // Removing the action leaves the scale wherever it was between 0.3 and 1, so the blade is put
    // back to full width. The tail rotor keeps the angle it stopped at.
    if (rotor_) rotor_->setXScale(1);
}

// `x` counts forward from the vehicle's origin: with the root at 200, 30 gives 230 facing right
// and 170 facing left.
double PoliceVehicleRig::point(double x) const {
    const double at = root_->position().x();
    return facingLeft_ ? at - x : at + x;
}

} // namespace kobble::scene
