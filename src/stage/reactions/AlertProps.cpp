/*
 * Builds small vector props out of nested ShapeNodes. The style helpers fix the ink outline, arc()
 * turns y-up angles into Qt's, and the builders place rectangles, circles and paths at fractions
 * of `s` around the origin. Line widths and corner sizes given as bare numbers do not grow with
 * `s`, so a larger prop keeps the same outline. Accent strings pass through accent() before they
 * reach hexColour, while the paws' `fur` and the drop's colour go there directly.
 */
#include "stage/reactions/AlertProps.hpp"

#include "scene/graph/Colour.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <QPainterPath>
#include <algorithm>
#include <cctype>
#include <numbers>
#include <string>

namespace kobble::stage {
namespace {

using scene::ShapeNode;
using Style = ShapeNode::Style;
using NodePtr = std::shared_ptr<scene::Node>;
constexpr double pi = std::numbers::pi;

QColor inkColour() { return scene::hexColour(AlertProps::ink); }

Style filled(QColor fill) { return {.fill = fill}; }
Style outlined(std::optional<QColor> fill, double width, Qt::PenJoinStyle join = Qt::RoundJoin) {
    return {.fill = fill, .stroke = inkColour(), .lineWidth = width, .join = join};
}
Style line(QColor stroke, double width) { return {.stroke = stroke, .lineWidth = width}; }

// An arc about `centre` from angle `from` to `to` (radians, counter-clockwise with y up; `to`
// below `from` runs clockwise), joined to the path's current point.
void arc(QPainterPath& path, QPointF centre, double radius, double from, double to) {
    // arcTo wants the square around the circle, not a centre and radius. With `from` pi and `to` 2
    // pi it gets a start of -180 and a sweep of -180 degrees, which passes below the centre when y
    // points up.
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // QPainterPath counts its angles with y down: negated, they read as drawn here.
    path.arcTo(box, -from * 180 / pi, -(to - from) * 180 / pi);
}

std::shared_ptr<ShapeNode> circleAt(double radius, QPointF at, Style style) {
    auto node = ShapeNode::circle(radius, style);
    node->setPosition(at);
    return node;
}

} // namespace

// The length is tested first, so front() and begin() + 1 are never used on an empty view. "#FFF"
// fails on its length and "#12345G" on its last digit. The cast matters because isxdigit is
// undefined for a negative char.
bool AlertProps::isAccent(std::string_view hex) {
    return hex.size() == 7 && hex.front() == '#' &&
           std::all_of(hex.begin() + 1, hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

QColor AlertProps::accent(std::string_view hex) { return scene::hexColour(isAccent(hex) ? hex : themeAccent); }

NodePtr AlertProps::signBoard(std::string_view text, std::string_view accentHex, double s, const QFont& face) {
    auto label = scene::LabelNode::make(std::string(text), {.size = 0.2 * s,
                                                            .bold = false,
                                                            .color = inkColour(),
                                                            .centredVertically = true,
                                                            .face = face});
    // The label is built before the board because its measured width sets `w`: the text plus 0.12
    // s on each side, but at least 0.9 s. With s = 50, text 60 wide gives 72 and text 20 wide
    // gives the minimum of 45.
    const double w = std::max(0.9 * s, label->contentBounds().width() + 0.24 * s);
    auto root = scene::Node::make();
    root->addChild(ShapeNode::rect({-1.5, -0.32 * s, 3, 0.32 * s}, 0, filled(scene::hexColour("#B98A4E"))));
    root->addChild(ShapeNode::rect({-w / 2, 0, w, 0.36 * s}, 6, outlined(QColor(Qt::white), 2)));
    root->addChild(ShapeNode::rect({-w / 2 + 2, 0.36 * s - 5, w - 4, 3}, 1.5, filled(accent(accentHex))));
    label->setPosition({0, 0.18 * s - 1});
    root->addChild(label);
    return root;
}

// The body is centred on the origin. The cable leaves its right edge at 0.12 s and the prongs end
// on its left edge at -0.12 s, so a change of body width has to move both.
NodePtr AlertProps::plug(double s, std::string_view accentHex) {
    auto root = scene::Node::make();
    QPainterPath cable({0.12 * s, 0});
    cable.cubicTo({0.35 * s, -0.2 * s}, {0.6 * s, 0.18 * s}, {0.9 * s, -0.02 * s});
    root->addChild(ShapeNode::make(cable, line(inkColour(), 2)));
    root->addChild(ShapeNode::rect({-0.12 * s, -0.09 * s, 0.24 * s, 0.18 * s}, 4, outlined(accent(accentHex), 1.6)));
    const Style prong = outlined(scene::hexColour("#C9C3D3"), 0.8, Qt::MiterJoin);
    root->addChild(ShapeNode::rect({-0.2 * s, 0.04 * s - 1.2, 0.08 * s, 2.4}, 0, prong));
    root->addChild(ShapeNode::rect({-0.2 * s, -0.04 * s - 1.2, 0.08 * s, 2.4}, 0, prong));
    return root;
}

NodePtr AlertProps::umbrella(double s, std::string_view accentHex) {
    auto root = scene::Node::make();
    QPainterPath handle({0, 0.95 * s});
    handle.lineTo(0, 0.2 * s);
    arc(handle, {0.06 * s, 0.2 * s}, 0.06 * s, pi, 2 * pi);
    root->addChild(ShapeNode::make(handle, line(inkColour(), 2)));
    QPainterPath canopy({-0.75 * s, 0.9 * s});
    canopy.quadTo({0, 1.65 * s}, {0.75 * s, 0.9 * s});
    // Three scallops run back from right to left, each 0.5 s wide: x ends at 0.25 s, -0.25 s and
    // -0.75 s, where the canopy began. The middle one peaks at (0, 0.95 s), exactly where the
    // handle starts.
    for (int i = 1; i <= 3; ++i) {
        const double x = 0.75 * s - 0.5 * s * i;
        canopy.quadTo({x + 0.25 * s, 1.0 * s}, {x, 0.9 * s});
    }
    canopy.closeSubpath();
    root->addChild(ShapeNode::make(canopy, outlined(accent(accentHex), 2)));
    return root;
}

// The pivot is the origin: arc() joins it to the rim with one straight edge and closeSubpath()
// draws the other. The ribs, 54 to 126 degrees in steps of 18, lie inside the blade's 36 to 144
// and stop at 0.3 s, short of its rim at 0.32 s.
NodePtr AlertProps::fan(double s, std::string_view accentHex) {
    QPainterPath blade({0, 0});
    arc(blade, {0, 0}, 0.32 * s, 0.2 * pi, 0.8 * pi);
    blade.closeSubpath();
    auto root = ShapeNode::make(blade, outlined(accent(accentHex), 1.6));
    QColor rib = inkColour();
    rib.setAlphaF(0.6);
    for (const double t : {0.3, 0.4, 0.5, 0.6, 0.7}) {
        QPainterPath path({0, 0});
        path.lineTo(0.3 * s * std::cos(t * pi), 0.3 * s * std::sin(t * pi));
        root->addChild(ShapeNode::make(path, line(rib, 0.8)));
    }
    return root;
}

NodePtr AlertProps::cup(double s) {
    auto root = ShapeNode::rect({-0.1 * s, -0.12 * s, 0.2 * s, 0.24 * s}, 3, outlined(QColor(Qt::white), 1.6));
    root->addChild(ShapeNode::rect({-0.08 * s, 0.04 * s, 0.16 * s, 0.05 * s}, 0, filled(scene::hexColour("#7CC4F8"))));
    return root;
}

NodePtr AlertProps::clock(double s, std::string_view accentHex) {
    auto root = ShapeNode::ellipse({-0.17 * s, -0.17 * s, 0.34 * s, 0.34 * s}, outlined(QColor(Qt::white), 2));
    root->addChild(ShapeNode::circle(0.2 * s, line(accent(accentHex), 2)));
    // The rectangle starts at y = 0 instead of being centred on it, so rotating the node swings
    // the hand about the middle of the face. A caller finds it by its name, which the short hand
    // lacks.
    auto hand = ShapeNode::rect({-0.9, 0, 1.8, 0.12 * s}, 0, filled(inkColour()));
    hand->setName("hand");
    root->addChild(hand);
    root->addChild(ShapeNode::rect({0, -0.9, 0.08 * s, 1.8}, 0, filled(inkColour())));
    return root;
}

NodePtr AlertProps::cloud(double s) {
    QPainterPath path;
    path.addEllipse({-0.3 * s, -0.1 * s, 0.32 * s, 0.22 * s});
    path.addEllipse({-0.12 * s, -0.04 * s, 0.3 * s, 0.26 * s});
    path.addEllipse({0.05 * s, -0.1 * s, 0.26 * s, 0.2 * s});
    path.setFillRule(Qt::WindingFill); // the puffs overlap: one solid cloud
    return ShapeNode::make(path, filled(scene::hexColour("#C9CED6")));
}

NodePtr AlertProps::box(double s) {
    auto root = ShapeNode::rect({-0.2 * s, -0.16 * s, 0.4 * s, 0.32 * s}, 3, outlined(scene::hexColour("#D9A66A"), 2));
    root->addChild(ShapeNode::rect({-0.04 * s, -0.16 * s, 0.08 * s, 0.32 * s}, 0, filled(scene::hexColour("#F2D3A3"))));
    return root;
}

NodePtr AlertProps::newspaper(double s) {
    auto root = ShapeNode::rect({-0.22 * s, -0.16 * s, 0.44 * s, 0.32 * s}, 0, outlined(scene::hexColour("#FAF8F2"), 1.6));
    for (int i = 0; i < 4; ++i) {
        // Rows step down by 0.07 s from 0.08 s to -0.13 s, just inside the sheet's lower edge at
        // -0.16 s. Row 0 is the headline: wider, thicker and in ink.
        const double y = 0.08 * s - 0.07 * s * i;
        root->addChild(i == 0 ? ShapeNode::rect({-0.17 * s, y, 0.34 * s, 3}, 0, filled(inkColour()))
                              : ShapeNode::rect({-0.17 * s, y, 0.26 * s, 1.5}, 0, filled(scene::hexColour("#9A94A3"))));
    }
    return root;
}

NodePtr AlertProps::bulb(double s) {
    QColor glow = scene::hexColour("#FFE38A");
    glow.setAlphaF(0.45);
    auto root = ShapeNode::circle(0.22 * s, filled(glow));
    root->addChild(ShapeNode::ellipse({-0.12 * s, -0.06 * s, 0.24 * s, 0.26 * s}, outlined(scene::hexColour("#FFD84D"), 1.6)));
    root->addChild(ShapeNode::rect({-0.06 * s, -0.13 * s, 0.12 * s, 0.08 * s}, 0, outlined(scene::hexColour("#C9C3D3"), 1.2)));
    return root;
}

NodePtr AlertProps::clipboard(double s) {
    auto root = ShapeNode::rect({-0.17 * s, -0.22 * s, 0.34 * s, 0.44 * s}, 3, outlined(scene::hexColour("#B98A4E"), 1.8));
    root->addChild(ShapeNode::rect({-0.13 * s, -0.18 * s, 0.26 * s, 0.34 * s}, 0, filled(QColor(Qt::white))));
    for (int i = 0; i < 4; ++i)
        root->addChild(ShapeNode::rect({-0.09 * s, 0.08 * s - 0.07 * s * i, 0.18 * s, 1.5}, 0,
                                       filled(scene::hexColour("#9A94A3"))));
    root->addChild(ShapeNode::rect({-0.07 * s, 0.18 * s, 0.14 * s, 0.07 * s}, 2, outlined(scene::hexColour("#C9C3D3"), 1.4)));
    return root;
}

NodePtr AlertProps::envelope(double s, std::string_view accentHex) {
    auto root = ShapeNode::rect({-0.2 * s, -0.13 * s, 0.4 * s, 0.26 * s}, 2, outlined(QColor(Qt::white), 1.8));
    // The flap is left open, since closing it would stroke a second line along the envelope's top
    // edge. Its point at -0.02 s falls under the seal.
    QPainterPath flap({-0.2 * s, 0.13 * s});
    flap.lineTo(0, -0.02 * s);
    flap.lineTo(0.2 * s, 0.13 * s);
    root->addChild(ShapeNode::make(flap, line(inkColour(), 1.4)));
    root->addChild(circleAt(0.04 * s, {0, -0.01 * s}, filled(accent(accentHex))));
    return root;
}

NodePtr AlertProps::alarmBell(double s) {
    QPainterPath bell({-0.16 * s, -0.1 * s});
    bell.quadTo({-0.16 * s, 0.16 * s}, {0, 0.16 * s});
    bell.quadTo({0.16 * s, 0.16 * s}, {0.16 * s, -0.1 * s});
    // Closing the path draws the straight rim at -0.1 s. The two circles added next each overlap
    // the bell by 0.005 s at the middle, so no gap shows.
    bell.closeSubpath();
    auto root = ShapeNode::make(bell, outlined(scene::hexColour("#F2C12E"), 1.8));
    root->addChild(circleAt(0.035 * s, {0, -0.13 * s}, outlined(scene::hexColour("#B98A0E"), 1, Qt::MiterJoin)));
    root->addChild(circleAt(0.025 * s, {0, 0.18 * s}, outlined(scene::hexColour("#F2C12E"), 1, Qt::MiterJoin)));
    return root;
}

NodePtr AlertProps::batteryMeter(double s, std::string_view accentHex) {
    auto root = ShapeNode::rect({-0.2 * s, -0.09 * s, 0.4 * s, 0.18 * s}, 3, outlined(QColor(Qt::white), 1.8));
    root->addChild(ShapeNode::rect({0.2 * s, -0.04 * s, 0.04 * s, 0.08 * s}, 0, filled(inkColour())));
    // Drawn from x = 0 rightwards and then moved to -0.17 s, the bar keeps its left end when the
    // node is scaled in x: a scale of 1 ends at 0.17 s, and 0.5 ends at 0.
    auto charge = ShapeNode::rect({0, -0.06 * s, 0.34 * s, 0.12 * s}, 2, filled(accent(accentHex)));
    charge->setName("fill");
    charge->setPosition({-0.17 * s, 0});
    root->addChild(charge);
    return root;
}

NodePtr AlertProps::suitcase(double s, std::string_view accentHex) {
    auto root = ShapeNode::rect({-0.2 * s, -0.16 * s, 0.4 * s, 0.36 * s}, 5, outlined(scene::hexColour("#5C6375"), 1.8));
    root->addChild(ShapeNode::rect({-0.2 * s, 0, 0.4 * s, 0.05 * s}, 0, filled(accent(accentHex))));
    root->addChild(ShapeNode::rect({-0.07 * s, 0.2 * s, 0.14 * s, 0.06 * s}, 3, outlined(std::nullopt, 2)));
    for (const double x : {-0.12 * s, 0.12 * s})
        root->addChild(circleAt(0.035 * s, {x, -0.18 * s}, filled(inkColour())));
    return root;
}

NodePtr AlertProps::drop(double s, std::string_view colour) {
    const double r = 0.05 * s;
    // The outline runs from the tip down the right side, clockwise round the bottom and back up.
    // The arc begins at (r, 0), where the first curve ended, so arc() adds no joining line. With s
    // = 100, r is 5, the tip is at 12 and the bottom at -5.
    QPainterPath path({0, 2.4 * r});
    path.quadTo({r, 1.2 * r}, {r, 0});
    arc(path, {0, 0}, r, 0, -pi);
    path.quadTo({-r, 1.2 * r}, {0, 2.4 * r});
    return ShapeNode::make(path, outlined(scene::hexColour(colour), 1));
}

NodePtr AlertProps::flake(double s) {
    QPainterPath path;
    // Three full diameters 60 degrees apart make six arms. Each reaches s / 2 either way, so `s`
    // is the whole width of the flake here.
    for (const double degrees : {0.0, 60.0, 120.0}) {
        const double a = degrees * pi / 180;
        path.moveTo(std::cos(a) * s / 2, std::sin(a) * s / 2);
        path.lineTo(-std::cos(a) * s / 2, -std::sin(a) * s / 2);
    }
    return ShapeNode::make(path, {.stroke = scene::hexColour("#9DD1F5"), .lineWidth = 1.6, .cap = Qt::RoundCap});
}

NodePtr AlertProps::paperPlane(double s, std::string_view accentHex) {
    auto root = scene::Node::make();
    // Both wings share the fold from (0.3 s, 0) to (-0.12 s, 0), so a change to either end has to
    // be made in `upper` and `lower` alike.
    QPainterPath upper({0.3 * s, 0});
    upper.lineTo(-0.25 * s, 0.14 * s);
    upper.lineTo(-0.12 * s, 0);
    upper.closeSubpath();
    root->addChild(ShapeNode::make(upper, outlined(QColor(Qt::white), 1.6)));
    QPainterPath lower({0.3 * s, 0});
    lower.lineTo(-0.12 * s, 0);
    lower.lineTo(-0.2 * s, -0.1 * s);
    lower.closeSubpath();
    root->addChild(ShapeNode::make(lower, outlined(scene::hexColour("#E8E6F5"), 1.6)));
    root->addChild(ShapeNode::rect({-0.15 * s, 0.03 * s, 0.2 * s, 2}, 0, filled(accent(accentHex))));
    return root;
}

NodePtr AlertProps::openPaper(double s, std::string_view fur) {
    const double w = 0.66 * s, h = 0.46 * s;
    auto root = scene::Node::make();
    auto sheet = ShapeNode::rect({-w / 2, -h / 2, w, h}, 3, outlined(scene::hexColour("#FAF8F2"), 2));
    // Corners are a fifth of the block's shorter side, so that the thin text lines and the large
    // yellow block both stay in proportion.
    const auto piece = [&](QRectF box, std::string_view colour) {
        sheet->addChild(ShapeNode::rect(box, 0.2 * std::min(box.width(), box.height()), filled(scene::hexColour(colour))));
    };
    piece({-0.44 * w, 0.22 * h, 0.38 * w, 0.12 * h}, ink);
    piece({-0.44 * w, -0.1 * h, 0.38 * w, 0.26 * h}, "#FFC53D");
    piece({-0.44 * w, -0.3 * h, 0.38 * w, 0.06 * h}, "#B9B3C2");
    for (int k = 0; k < 3; ++k) piece({0.06 * w, 0.3 * h - k * 0.15 * h, 0.38 * w, 0.05 * h}, "#B9B3C2");
    piece({0.06 * w, -0.15 * h, 0.26 * w, 0.05 * h}, "#B9B3C2");
    sheet->addChild(ShapeNode::rect({-0.9, -h / 2 + 1.5, 1.8, h - 3}, 0, filled(scene::hexColour("#C9C3CF"))));
    for (const double x : {-0.44 * w, 0.44 * w}) {
        auto paw = circleAt(0.055 * s, {x, -0.34 * h}, outlined(scene::hexColour(fur), 1.6, Qt::MiterJoin));
        // Raises the paws above the blocks and the fold, which hang from the same sheet.
        paw->setZPosition(1);
        sheet->addChild(paw);
    }
    root->addChild(sheet);
    return root;
}

} // namespace kobble::stage
