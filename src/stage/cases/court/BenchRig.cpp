/*
 * Builds the bench once as a small node tree and animates it by running actions on its nodes. The
 * owner hangs the root under a node of its choice and later takes it off again; the gavel, the
 * block and the whole bench move separately, and their timings are matched by hand.
 */
#include "stage/cases/court/BenchRig.hpp"

#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"

namespace kobble::stage {

namespace {

using scene::Action;

std::shared_ptr<scene::ShapeNode> board(QRectF box, double corner, std::string_view fill, double line) {
    return scene::ShapeNode::rect(
        box, corner,
        {.fill = scene::hexColour(fill), .stroke = scene::hexColour(BenchRig::ink), .lineWidth = line});
}

} // namespace

BenchRig::BenchRig(double height, double size, bool reduceMotion)
    : root_(scene::Node::make()), gavel_(scene::Node::make()), height_(height), size_(size),
      reduceMotion_(reduceMotion) {
    const double s = size;
    const double h = height;
    // The front begins 0.06 × size below the origin; the extra height brings its top edge to `h`,
    // where the top board starts.
    const double front = h + 0.06 * s;
    root_->setName(std::string(name));
    root_->setZPosition(6);
    root_->addChild(board({-0.75 * s, -0.06 * s, 1.5 * s, front}, 2, "#8A5A33", 1.8));
    root_->addChild(board({-0.63 * s, -0.06 * s + 0.16 * front, 0.51 * s, 0.6 * front}, 2, "#5E3D22", 1.2));
    root_->addChild(board({0.12 * s, -0.06 * s + 0.16 * front, 0.51 * s, 0.6 * front}, 2, "#5E3D22", 1.2));
    root_->addChild(board({-0.1 * s, -0.06 * s + 0.4 * front, 0.2 * s, 0.07 * s}, 1.5, "#F2C12E", 1.2));
    root_->addChild(board({-0.75 * s - 4, h, 1.5 * s + 8, 0.07 * s}, 2, "#A9733F", 1.8));
    block_ = board({-0.07 * s, 0, 0.14 * s, 0.045 * s}, 1.5, "#5E3D22", 1.4);
    block_->setPosition({0.21 * s, h + 0.07 * s});
    root_->addChild(block_);
    // The gavel turns about the handle's left end. At rest its head is centred at -0.13 + 0.34 =
    // 0.21 × size, right over the block, and its underside at 0.12 clears the block's top at
    // 0.115.
    gavel_->setPosition({-0.13 * s, h + 0.17 * s});
    gavel_->setZPosition(0.3);
    gavel_->addChild(board({0, -0.01 * s, 0.34 * s, 0.02 * s}, 1, "#C58A4B", 1.2));
    gavel_->addChild(board({0.295 * s, -0.05 * s, 0.09 * s, 0.1 * s}, 2, "#E8B86B", 1.4));
    root_->addChild(gavel_);
}

void BenchRig::appear() {
    if (reduceMotion_) return;
    root_->setScale(0.7);
    root_->setAlpha(0);
    root_->run(Action::group({Action::scaleTo(1, 0.25), Action::fadeIn(0.25)}));
}

void BenchRig::bang() {
    if (reduceMotion_) return;
    // Drops a swing still under way; the new one uses absolute angles, so it ends flat from any
    // start.
    gavel_->removeAction(bangKey);
    const auto squash = Action::perform([block = std::weak_ptr(block_)](scene::Node&) {
        if (const auto node = block.lock())
            node->run(Action::sequence({Action::scaleTo(1, 0.7, 0.04), Action::scaleTo(1, 1, 0.1)}));
    });
    gavel_->run(Action::sequence({Action::rotateTo(raised, 0.2), Action::wait(0.1), Action::rotateTo(0, 0.07), squash,
                                  Action::rotateTo(0.12, 0.14), Action::rotateTo(0, 0.12)}),
                std::string(bangKey));
    // The gavel lands after 0.2 + 0.1 + 0.07 = 0.37 s, so the jolt starts with the blow. Up and
    // down cancel out.
    root_->run(Action::sequence({Action::wait(0.36), Action::moveBy(0, 1.6, 0.04), Action::moveBy(0, -1.6, 0.08)}));
}

} // namespace kobble::stage
