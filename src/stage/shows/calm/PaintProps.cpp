/*
 * Draws the easel, the brush and a little landscape that is added one element at a time. paint
 * asks element for the shape that belongs to a step, and element places it through Picture, which
 * turns fractions of the picture into easel coordinates. The easel has to be built first, because
 * paint looks for its named canvas; frame then closes the picture from above the paint.
 */
#include "stage/shows/calm/PaintProps.hpp"

#include "render/paint/HexColour.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <QPainterPath>
#include <array>

namespace kobble::stage::calm {
namespace {

// The canvas's inner picture, in easel points: fractions of it become points.
struct Picture {
    double s;
    // (0, 0) is the picture's lower left corner and y grows upwards. With s = 100, at(0.5, 0.5) is
    // (0, 87.5), and the picture spans -48 to 48 by 52 to 123, just inside the canvas's -50 to 50
    // by 50 to 125.
    QPointF at(double fx, double fy) const { return {-0.48 * s + fx * 0.96 * s, 0.52 * s + fy * 0.71 * s}; }
    QRectF box(double fx, double fy, double fw, double fh) const {
        return {at(fx, fy), QSizeF(fw * 0.96 * s, fh * 0.71 * s)};
    }
};

// Flat paint: no outline, square corners.
std::shared_ptr<scene::Node> patch(const QRectF& box, std::string_view fill) { return ShowProps::roundedRect(box, 0, fill, 0); }
std::shared_ptr<scene::Node> blob(const QRectF& box, std::string_view fill) { return ShowProps::ellipse(box, fill, 0); }
// The radius is in points, not in fractions: the two axes scale differently, so a fraction would
// turn the circle into an ellipse.
std::shared_ptr<scene::Node> dot(QPointF centre, double radius, std::string_view fill) {
    return blob({centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius}, fill);
}

std::shared_ptr<scene::Node> house(const Picture& p) {
    return ShowProps::group({patch(p.box(0.6, 0.2, 0.18, 0.18), "#F2A65A"),
                             ShowProps::polygon({p.at(0.58, 0.38), p.at(0.8, 0.38), p.at(0.69, 0.5)}, "#E5484D", 0)});
}

std::shared_ptr<scene::Node> element(int step, const Picture& p) {
    const double s = p.s;
    switch (step) {
    // The sky starts at 0.4, while the hill's crest reaches -0.1 + 0.6 = 0.5, so the two overlap
    // in the middle.
    case 0: return patch(p.box(0, 0.4, 1, 0.6), "#BFE6FA");
    case 1: {
        // The hill runs off the picture's edges; the canvas ends it.
        auto hill = ShowProps::group({blob(p.box(-0.1, -0.1, 1.2, 0.6), "#7FC77A")});
        QPainterPath picture;
        picture.addRect(p.box(0, 0, 1, 1));
        hill->setClip(picture);
        return hill;
    }
    case 2: return dot(p.at(0.8, 0.8), 0.1 * s, "#FFD66B");
    // The crown is centred over the trunk (0.22 + 0.025 = 0.245) and hangs below the trunk's top,
    // so no gap shows.
    case 3: return ShowProps::group({patch(p.box(0.22, 0.2, 0.05, 0.25), "#8A5A3B"), dot(p.at(0.245, 0.52), 0.12 * s, "#3DB36B")});
    case 4: {
        static constexpr std::array<std::string_view, 3> kPetals{"#F7A8C4", "#F6C445", "#E5484D"};
        auto flowers = scene::Node::make();
        for (int k = 0; k < 5; ++k) flowers->addChild(dot(p.at(0.45 + 0.08 * k, 0.15), 0.025 * s, kPetals[k % 3]));
        return flowers;
    }
    case 5: return blob(p.box(0.35, 0.72, 0.25, 0.12), "#FFFFFF");
    // The path ends at 0.2, the height at which the house's wall begins.
    case 7: return patch(p.box(0.62, 0, 0.08, 0.2), "#E6D3A8");
    case 8: {
        // Birds far off stay the same few points whatever the size.
        auto birds = scene::Node::make();
        for (const QPointF v : {p.at(0.3, 0.78), p.at(0.4, 0.72), p.at(0.5, 0.78)})
            birds->addChild(ShowProps::line({v + QPointF(-4, 3), v, v + QPointF(4, 3)}, "#3A3542", 1.5));
        return birds;
    }
    case 9: {
        auto fence = scene::Node::make();
        // The five pickets run from 0.05 to 0.315, and the rail from 0.04 to 0.34 sticks out past
        // both ends.
        for (int k = 0; k < 5; ++k) fence->addChild(patch(p.box(0.05 + 0.06 * k, 0.05, 0.025, 0.14), "#FFFFFF"));
        fence->addChild(patch(p.box(0.04, 0.12, 0.3, 0.025), "#FFFFFF"));
        return fence;
    }
    // Step 6 has no case of its own and is drawn here, as is a step outside 0 to 9.
    default: return house(p);
    }
}

} // namespace

std::shared_ptr<scene::Node> easel(double s) {
    auto canvas = ShowProps::roundedRect({-0.5 * s, 0.5 * s, s, 0.75 * s}, 2, "#FFFDF7", 2);
    // paint finds the canvas by this name and draws nothing without it.
    canvas->setName("canvas");
    return ShowProps::group({ShowProps::line({{-0.35 * s, 0}, {0, 1.5 * s}}, "#8A5A3B", 3),
                             ShowProps::line({{0.35 * s, 0}, {0, 1.5 * s}}, "#8A5A3B", 3), canvas});
}

std::shared_ptr<scene::Node> brush(double s) {
    auto tip = ShowProps::ellipse({0.29 * s, 0.16 * s, 0.06 * s, 0.06 * s}, "#5B4BDB", 0.8);
    return ShowProps::group({ShowProps::line({{0, 0}, {0.3 * s, 0.18 * s}}, "#B98A4E", 2.5), tip});
}

void paint(scene::Node& easel, int step, double size, double speed) {
    if (!easel.childNamed("canvas")) return;
    auto painted = element(step, Picture{size});
    painted->setAlpha(0);
    // Paint lies at 1 and the frame at 2, so the frame stays on top even of paint added after it.
    painted->setZPosition(1);
    easel.addChild(painted);
    // Dividing by the speed keeps the fade in step with the show: at speed 2 it takes 0.6 s.
    painted->run(scene::Action::fadeIn(1.2 / speed));
}

void frame(scene::Node& easel, double s) {
    // The frame's rectangle lies 0.03 s outside the canvas on all four sides.
    auto gold = scene::ShapeNode::rect({-0.53 * s, 0.47 * s, 1.06 * s, 0.81 * s}, 3,
                                       {.stroke = render::hexColour("#C99A2E"), .lineWidth = 5, .cap = Qt::RoundCap,
                                        .join = Qt::RoundJoin});
    gold->setZPosition(2);
    easel.addChild(gold);
}

} // namespace kobble::stage::calm
