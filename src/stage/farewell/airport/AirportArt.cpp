/*
 * Builds the node trees for a side view of an aircraft and for an airport terminal out of filled
 * and outlined paths. The aircraft is derived from its type's row of proportions: length from the
 * pet's size, then fuselage height and nose from that length, and nearly every part is placed as a
 * fraction of these. Explicit z values do the layering, from the gear at 1 up through fin, hull,
 * windows and doors to the engines in front. Parts that callers look up get a name and hang
 * directly under the root.
 */
#include "stage/farewell/airport/AirportArt.hpp"

#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/farewell/FarewellProps.hpp"

#include <QColor>
#include <QPainterPath>
#include <algorithm>
#include <initializer_list>
#include <string>

namespace kobble::stage {
namespace {

using scene::ShapeNode;
using enum AircraftType;

const QColor kInk = farewellInk();

std::shared_ptr<ShapeNode> part(QPainterPath path, std::optional<QColor> fill, std::optional<QColor> stroke,
                                double width, double z) {
    auto node = ShapeNode::make(std::move(path), {.fill = fill, .stroke = stroke, .lineWidth = width, .join = Qt::RoundJoin});
    node->setZPosition(z);
    return node;
}

// The first point has to open the path with moveTo, since a QPainterPath otherwise starts at (0,
// 0). Closing it lets the outline cover the last edge as well.
QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& p : points) {
        if (first) path.moveTo(p);
        else path.lineTo(p);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// With y running up, (x, y) is the lower left corner. A radius of 0 gives square corners; half the
// height, as the engine pods use, gives fully round ends.
QPainterPath rounded(double x, double y, double w, double h, double r) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

QPainterPath oval(double x, double y, double w, double h) {
    QPainterPath path;
    path.addEllipse(QRectF(x, y, w, h));
    return path;
}

bool propeller(AircraftType type) { return type == dash8 || type == atr; }

// A pod with its dark intake closing the front end; `front` is the pod's front x.
std::shared_ptr<ShapeNode> engine(double cx, double cy, double length, double r, double z) {
    auto pod = part(rounded(cx - length / 2, cy - r, length, 2 * r, r), QColor("#D9DDE5"), kInk, 1.8, z);
    const double front = cx + length / 2;
    pod->addChild(part(rounded(front - 0.35 * r, cy - 0.85 * r, 0.35 * r, 1.7 * r, 0), QColor("#3B3F4C"), {}, 1, 0.01));
    return pod;
}

// Windows are centred on x and stop before `toX`; an empty range draws none. `pitch` must be above
// 0 or the loop would not end.
void addWindows(scene::Node& root, double fromX, double toX, double y, double pitch, double width, double height) {
    for (double x = fromX; x < toX; x += pitch)
        root.addChild(part(rounded(x - width / 2, y - height / 2, width, height, 0.2 * pitch), QColor("#3C4A63"), {}, 1, 2.2));
}

} // namespace

std::shared_ptr<scene::Node> aircraftNode(AircraftType type, double petSize, std::string_view tailHex, bool reduceMotion) {
    const AircraftShape& shape = shapeOf(type);
    // A string_view need not end in a null character, so its size is passed along.
    const QColor tail(QString::fromUtf8(tailHex.data(), static_cast<int>(tailHex.size())));
    const double L = shape.length * petSize;
    // An A320 at a pet size of 100 has L = 4.3 * 100 = 430, H = 0.115 * 430 = 49.45 and m = 0.081
    // * 430 = 34.83.
    const double H = shape.height * L;
    const double m = shape.nose * L;
    // Window pitch, from which the door's width also follows. The floor of 5 takes over once L is
    // below about 227.
    const double w = std::max(0.022 * L, 5.0);
    const double s = petSize;
    auto root = scene::Node::make();
    root->setName("aircraft");

    // The swept near wing, in front of the hull and set slightly further back on wide types.
    // Propeller types get a straight wing on top of the fuselage further down instead.
    if (!propeller(type)) {
        const double o = shape.wide ? -0.02 * L : 0;
        root->addChild(part(polygon({{0.1 * L + o, 0.73 * H}, {-0.14 * L + o, 0.60 * H}, {-0.2 * L + o, 0.50 * H},
                                     {0.06 * L + o, 0.63 * H}}),
                            QColor("#AEB6C4"), kInk, 1.5, 3));
    }
    QPainterPath hull;
    // The belly lies at 0.55 H and the roof at 1.55 H, so the body is H tall above the gear. The
    // nose tip sits at (0.97 - noseDrop) * H: 0.928 H for an A320, 0.85 H for a 787. Both nose
    // curves have a control point straight above or below the tip, so they meet there without a
    // kink.
    hull.moveTo(-0.5 * L, 1.45 * H);
    hull.lineTo(0.5 * L - m, 1.55 * H);
    hull.cubicTo(0.5 * L - 0.35 * m, 1.55 * H, 0.5 * L, 1.55 * H - shape.noseCurve * H, 0.5 * L,
                 0.55 * H + (0.42 - shape.noseDrop) * H);
    hull.quadTo(0.5 * L, 0.55 * H, 0.5 * L - m, 0.55 * H);
    hull.lineTo(-0.28 * L, 0.55 * H);
    hull.lineTo(-0.5 * L, 0.93 * H);
    hull.closeSubpath();
    root->addChild(part(hull, QColor("#F7F8FA"), kInk, 2, 2));

    if (type == b747) {
        QPainterPath hump;
        hump.moveTo(0.1 * L, 1.55 * H - 1);
        hump.quadTo(0.2 * L, 1.87 * H, 0.38 * L, 1.83 * H);
        hump.quadTo(0.44 * L, 1.8 * H, 0.45 * L, 1.5 * H);
        // The deck repeats the hump but reaches down into the hull, and its unstroked fill hides
        // the roof line beneath. The open hump is then stroked alone, which leaves no outline
        // across the join.
        QPainterPath deck = hump;
        deck.lineTo(0.45 * L, 1.3 * H);
        deck.lineTo(0.1 * L, 1.3 * H);
        deck.closeSubpath();
        root->addChild(part(deck, QColor("#F7F8FA"), {}, 1, 2.05));
        root->addChild(part(hump, {}, kInk, 2, 2.06));
    }
    root->addChild(part(rounded(-0.35 * L, 0.85 * H, 0.72 * L, 0.07 * H, 0), tail, {}, 1, 2.1));

    const double windowsEnd = 0.5 * L - 1.15 * m;
    if (type == a380) {
        addWindows(*root, -0.32 * L, windowsEnd, 0.55 * H + 0.42 * H, w, 0.45 * w, 0.11 * H);
        addWindows(*root, -0.32 * L, windowsEnd, 0.55 * H + 0.78 * H, w, 0.45 * w, 0.11 * H);
    } else {
        addWindows(*root, -0.32 * L, windowsEnd, 0.55 * H + 0.62 * H, w, 0.45 * w, 0.11 * H);
    }
    if (type == b747) addWindows(*root, 0.17 * L, 0.37 * L, 1.67 * H, w, 0.45 * w, 0.1 * H);
    // This dark band lies just under the cockpit window in z and reaches past it on all sides, so
    // it reads as a frame around it.
    if (type == a350)
        root->addChild(part(rounded(0.5 * L - 0.95 * m, 1.15 * H, 0.7 * m, 0.2 * H, 0.08 * H), QColor("#1B1F2A"), {}, 1, 2.25));

    // On the 747 the cockpit moves up to the hump's window row and further back from the nose tip.
    const double cy = type == b747 ? 1.67 * H : 1.25 * H;
    const double x0 = type == b747 ? 0.5 * L - 1.4 * m : 0.5 * L - 0.85 * m;
    auto cockpit = part(polygon({{x0, cy - 0.06 * H}, {x0 + 0.45 * m, cy - 0.06 * H}, {x0 + 0.3 * m, cy + 0.08 * H},
                                 {x0, cy + 0.08 * H}}),
                        QColor("#2B3346"), {}, 1, 2.3);
    cockpit->setName("cockpit");
    root->addChild(cockpit);
    auto door = part(rounded(0.5 * L - 1.5 * m - w, 0.73 * H, 0.9 * w, 0.6 * H, 2), {}, QColor("#8A93A6"), 1.2, 2.4);
    door->setName("door");
    root->addChild(door);
    // Draws nothing itself: it marks a point low on the fuselage that moves with the aircraft.
    auto hold = scene::Node::make();
    hold->setName("hold");
    hold->setPosition({-0.05 * L, 0.7 * H});
    root->addChild(hold);

    const double t = propeller(type) ? 1.3 : 1.45;
    const double finTop = 1.55 * H + t * H;
    root->addChild(part(polygon({{-0.47 * L, 1.45 * H}, {-0.505 * L, finTop}, {-0.44 * L, finTop}, {-0.33 * L, 1.53 * H}}),
                        tail, kInk, 2, 1.8));
    // The crj and the propeller types carry the tailplane at the top of the fin; on the others it
    // sits at fuselage height.
    const double ty = type == crj || propeller(type) ? finTop : 1.25 * H;
    root->addChild(part(oval(-0.52 * L, ty - 0.07 * H, 0.14 * L, 0.14 * H), QColor("#C9CED8"), kInk, 1.5, 2.6));

    if (type == crj) {
        // The sums are the pod's rear edge plus half its length, and its lower edge plus its
        // radius: this pod runs from -0.34 L to -0.18 L.
        root->addChild(engine(-0.34 * L + 0.08 * L, 1.38 * H + 0.22 * H, 0.16 * L, 0.22 * H, 2.7));
    } else if (propeller(type)) {
        root->addChild(part(rounded(-0.12 * L, 1.5 * H, 0.26 * L, 0.16 * H, 4), QColor("#AEB6C4"), kInk, 1.5, 3));
        root->addChild(engine(-0.03 * L + 0.08 * L, 1.33 * H + 0.17 * H, 0.16 * L, 0.17 * H, 3.2));
        auto prop = part(oval(0.13 * L - 2, 0.93 * H, 5, 1.15 * H), QColor("#5C6375"), kInk, 1, 3.3);
        prop->setName("prop");
        // With reduced motion the propeller gets no action and stays a still, full oval.
        if (!reduceMotion)
            prop->run(scene::Action::repeatForever(
                scene::Action::sequence({scene::Action::scaleTo(1, 0.15, 0.04), scene::Action::scaleTo(1, 1, 0.04)})));
        root->addChild(prop);
    } else {
        const double r = type == b777 ? 0.42 * H : shape.wide ? 0.36 * H : 0.3 * H;
        const double e = shape.wide ? 0.13 * L : 0.12 * L;
        // The four-engined types show a second, smaller pod further back, layered just behind the
        // main one.
        if (type == a380 || type == b747) root->addChild(engine(-0.12 * L, 0.55 * H - 0.2 * r, 0.9 * e, 0.85 * r, 3.4));
        root->addChild(engine(0.04 * L, 0.55 * H - 0.35 * r, e, r, 3.5));
    }

    // Legs and wheels share one node so they can be handled together. Its z is below the hull's,
    // which hides the tops of the legs.
    auto gear = scene::Node::make();
    gear->setName("gear");
    gear->setZPosition(1);
    // The wheel radius follows the pet's size, not the aircraft's length, so wheels are equally
    // big on every type: 8.5 at a size of 100.
    const double q = 0.085 * s;
    const QColor leg("#6B7180");
    const QColor tyre("#2A2A2A");
    // Slightly more than one nose length back, where the belly is already flat and the leg can
    // meet it. Legs end at 0.55 H + 0.02 s, a little inside the hull.
    const double noseX = 0.5 * L - 1.1 * m;
    const double mainX = -0.04 * L;
    for (const double x : {noseX, mainX})
        gear->addChild(part(rounded(x - 1.5, 0.08 * s, 3, 0.55 * H - 0.06 * s, 0), leg, {}, 1, 0));
    gear->addChild(part(oval(noseX - q, 0, 2 * q, 2 * q), tyre, kInk, 1, 0.1));
    const int wheels = shape.wide ? 3 : 2;
    for (int i = 0; i < wheels; ++i) {
        // Centres are 2.1 radii apart, leaving a gap of a tenth of a radius. Three wheels land at
        // -2 q, 0.1 q and 2.2 q from `mainX`, roughly centred on the leg.
        const double x = mainX + 2.1 * i * q - (wheels - 1) * q;
        gear->addChild(part(oval(x - q, 0, 2 * q, 2 * q), tyre, kInk, 1, 0.1));
    }
    root->addChild(gear);
    return root;
}

std::shared_ptr<scene::Node> terminalNode(double s) {
    auto root = scene::Node::make();
    root->setName("terminal");
    root->addChild(part(rounded(-2.2 * s, 0, 3.4 * s, 1.1 * s, 6), QColor("#D7DCE5"), kInk, 2, 0));
    root->addChild(part(rounded(-2.05 * s, 0.35 * s, 3.1 * s, 0.55 * s, 4), QColor("#8FB8DE"), QColor("#5E7FA3"), 1, 0.1));
    // Bars divide the glass front every 0.3 s from its left edge; across 3.1 s that makes eleven.
    for (double x = -2.05 * s; x < 1.05 * s; x += 0.3 * s)
        root->addChild(part(rounded(x, 0.35 * s, 1.5, 0.55 * s, 0), QColor("#5E7FA3"), {}, 1, 0.2));
    auto tower = scene::Node::make();
    tower->setName("tower");
    // The tower's parts are laid out around its own foot, so moving this node shifts them
    // together. At 1.6 s the shaft stands clear of the building, which ends at 1.2 s.
    tower->setPosition({1.6 * s, 0});
    tower->addChild(part(rounded(-0.12 * s, 0, 0.24 * s, 2 * s, 0), QColor("#C9CED8"), kInk, 2, 0));
    tower->addChild(part(polygon({{-0.36 * s, 2 * s}, {0.36 * s, 2 * s}, {0.42 * s, 2.4 * s}, {-0.42 * s, 2.4 * s}}),
                         QColor("#6FA8DC"), kInk, 2, 0.1));
    tower->addChild(part(rounded(-0.4 * s, 2.4 * s, 0.8 * s, 0.1 * s, 0), QColor("#8A93A6"), kInk, 1.5, 0.2));
    tower->addChild(part(rounded(-1, 2.5 * s, 2, 0.3 * s, 0), QColor("#5C5566"), {}, 1, 0.3));
    // The centre at 2.82 s puts the light at the tip of the mast, which ends at 2.8 s. Its
    // diameter is a fixed 6 and does not grow with the size.
    auto beacon = part(oval(-3, 2.82 * s - 3, 6, 6), QColor("#E5484D"), {}, 1, 0.4);
    beacon->run(scene::Action::repeatForever(
        scene::Action::sequence({scene::Action::fadeAlphaTo(0.2, 0.5), scene::Action::fadeAlphaTo(1, 0.5)})));
    tower->addChild(beacon);
    root->addChild(tower);
    return root;
}

} // namespace kobble::stage
