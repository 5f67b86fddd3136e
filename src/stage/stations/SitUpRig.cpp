/*
 * Builds a mug with a handle, coffee and two wisps of steam under one named root, all in the
 * constructor. The steam then runs on repeating scene actions, so nothing here needs a tick, and
 * applyStations can keep the root and let the rig object go.
 */
#include "stage/stations/SitUpRig.hpp"

#include "scene/graph/ShapeNode.hpp"
#include "stage/held/carry/HeldArt.hpp"
#include "stage/stations/StationArt.hpp"

#include <QPainterPath>

namespace kobble::stage::stations {

SitUpRig::SitUpRig(double size, bool reduceMotion) {
    using scene::Action;
    using scene::ShapeNode;
    const double s = size, w = 0.22 * s, h = 0.24 * s;
    const QColor ink = HeldArt::ink();
    root_->setName(std::string(sitUpNode));
    root_->setZPosition(1);
    cup_->setPosition({0.5 * s, 0});

    QPainterPath handle({0.5 * w - 1, 0.74 * h});
    // Both ends lie a point inside the mug's side, and the body is added afterwards, so it covers
    // the joins.
    handle.cubicTo({0.98 * w, 0.8 * h}, {0.98 * w, 0.2 * h}, {0.5 * w - 1, 0.26 * h});
    cup_->addChild(ShapeNode::make(handle, {.stroke = ink, .lineWidth = 2.4}));
    cup_->addChild(ShapeNode::rect({-0.5 * w, 0, w, h}, 0.03 * s, {.fill = QColor("#F4EFE6"), .stroke = ink, .lineWidth = 1.8}));
    cup_->addChild(ShapeNode::ellipse({-0.4 * w, 0.92 * h - 0.1 * h, 0.8 * w, 0.2 * h}, {.fill = QColor("#6B4226")}));

    QPainterPath curl({0, 0});
    curl.cubicTo({0.05 * s, 0.07 * s}, {-0.05 * s, 0.13 * s}, {0, 0.2 * s});
    // The second wisp starts 0.9 s late, half of the 1.8 s cycle, so one is rising while the other
    // fades. The wait stands outside the repeat, or it would lengthen that wisp's cycle.
    for (const auto& [x, delay] : {std::pair{-0.2 * w, 0.0}, {0.2 * w, 0.9}}) {
        auto wisp = ShapeNode::make(curl, {.stroke = QColor("#C9CED8"), .lineWidth = 1.6, .cap = Qt::RoundCap});
        wisp->setPosition({x, h});
        cup_->addChild(wisp);
        if (reduceMotion) {
            // Without motion the wisps stand still but visible; the alpha of 0 below relies on the
            // actions to bring them up.
            wisp->setAlpha(0.7);
            continue;
        }
        wisp->setAlpha(0);
        // Rises and fades, then starts again from the rim.
        wisp->run(Action::sequence(
            {Action::wait(delay),
             Action::repeatForever(Action::sequence(
                 {Action::group({Action::moveBy(0, 0.12 * s, 1.8),
                                 Action::sequence({Action::fadeAlphaTo(0.8, 0.5), Action::fadeOut(1.3)})}),
                  Action::moveTo(x, h, 0)}))}));
    }
    root_->addChild(cup_);
}

} // namespace kobble::stage::stations
