/*
 * Draws the balloon, the changing screen and the phone as node trees sized from the pet, and works
 * out how the balloon looks at a given moment of a breath. The root names let the stations find
 * and remove a drawing later, and the inner names let a tick reach the parts that move. The
 * functions keep no state: the caller passes in the time or the fill.
 */
#include "stage/stations/StationArt.hpp"

#include "render/accessories/ComfortArt.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <QColor>
#include <QPainterPath>
#include <cmath>

namespace kobble::stage::stations {

namespace {

const QColor woodDark("#6E4A2C");
const QColor ink("#2B2118");

std::shared_ptr<scene::Node> named(std::string_view name, QPointF at, double z) {
    auto root = scene::Node::make();
    root->setName(std::string(name));
    root->setPosition(at);
    root->setZPosition(z);
    return root;
}

// Without a stroke colour the box has no outline; the line width matters only when one is given.
std::shared_ptr<scene::ShapeNode> box(QRectF r, double corner, QColor fill, std::optional<QColor> stroke = {}) {
    return scene::ShapeNode::rect(r, corner, {.fill = fill, .stroke = stroke, .lineWidth = 1});
}

} // namespace

std::shared_ptr<scene::Node> breatheBalloon(double size) {
    // Beside the pet, on a string from about its shoulder.
    auto root = named(breatheNode, {size * 0.52, size * 0.12}, 1);
    const double top = size * 0.62;
    QPainterPath string;
    // The path has no explicit start, so it begins at the origin, the root's own position. The
    // balloon is added after the string and hides its upper end.
    string.cubicTo(QPointF(size * 0.08, 0.35 * top), QPointF(-size * 0.08, 0.7 * top), QPointF(0, top));
    root->addChild(scene::ShapeNode::make(string, {.stroke = ink, .lineWidth = 1.6, .cap = Qt::RoundCap}));

    auto balloon = scene::Node::make();
    balloon->setName("balloon");
    balloon->setPosition({0, top});
    // A heart, its point at the knot.
    const double r = size * 0.2;
    QPainterPath heart(QPointF(0, -r));
    heart.cubicTo(QPointF(-1.75 * r, -0.2 * r), QPointF(-r, 1.55 * r), QPointF(0, 0.55 * r));
    heart.cubicTo(QPointF(r, 1.55 * r), QPointF(1.75 * r, -0.2 * r), QPointF(0, -r));
    heart.closeSubpath();
    balloon->addChild(scene::ShapeNode::make(heart, {.fill = QColor(QString::fromLatin1(render::ComfortArt::scarfColor.data(),
                                                                                         render::ComfortArt::scarfColor.size())),
                                                     .stroke = ink,
                                                     .lineWidth = 2.2,
                                                     .join = Qt::RoundJoin}));
    auto shine = scene::ShapeNode::ellipse(QRectF(-0.17 * r, -0.1 * r, 0.34 * r, 0.2 * r), {.fill = QColor(255, 255, 255, 178)});
    shine->setPosition({-0.55 * r, 0.62 * r});
    shine->setRotation(0.5);
    balloon->addChild(shine);
    root->addChild(balloon);
    // Sets the resting look, which stays until the first tick and throughout with reduced motion.
    breathe(*root, size, std::nullopt);
    return root;
}

// Gives 0 for empty and 1 for full over a 10 s cycle, 4 s in and 6 s out. 2 s gives 0.5, 4 s gives
// 1, 7 s gives 0.5 again and 10 s starts over at 0. A negative or non-finite time counts as empty.
double breathFill(double seconds) {
    constexpr double in = 4, out = 6;
    if (!std::isfinite(seconds) || seconds < 0) return 0;
    const double t = std::fmod(seconds, in + out);
    // Eased both ways, as a breath is.
    const auto ease = [](double x) { return 0.5 - 0.5 * std::cos(x * M_PI); };
    return t < in ? ease(t / in) : 1 - ease((t - in) / out);
}

void breathe(scene::Node& rig, double size, std::optional<double> fill) {
    const auto balloon = rig.childNamed("balloon");
    if (!balloon) return;
    const double at = fill.value_or(0.5);
    // The scale runs from 0.8 to 1.4, and the resting 1.1 is its middle. At size 100 a full breath
    // also lifts the balloon from 62 to 70 points; the 0.62 has to match `top` in breatheBalloon,
    // or the heart would leave its string.
    balloon->setScale(fill ? 0.8 + 0.6 * at : 1.1);
    balloon->setPosition({0, size * (0.62 + (fill ? 0.08 * at : 0))});
}

std::shared_ptr<scene::Node> changingScreen(double size) {
    // In front of the pet: it changes behind it.
    auto root = named(changingNode, {0, 0}, 6);
    const double panel = size * 0.36;
    const double h = size * 0.9;
    const QColor cloth[] = {QColor("#FBCFE8"), QColor("#FCE7F3"), QColor("#FBCFE8")};
    for (int i = 0; i < 3; ++i) {
        // Centres the three panels on the pet: at size 100 they start at -54, -18 and 18 and end
        // at 54.
        const double x = (i - 1.5) * panel;
        // The middle panel stands forward; the folds show as the side panels' darker edges.
        root->addChild(box(QRectF(x, size * 0.04, panel, h), 2, cloth[i], QColor("#9D174D")));
        root->addChild(box(QRectF(x + panel * 0.12, size * 0.1, panel * 0.76, h * 0.5), 2, cloth[i].darker(108)));
        root->addChild(box(QRectF(x + panel * 0.1, 0, size * 0.03, size * 0.06), 1, woodDark));
        root->addChild(box(QRectF(x + panel * 0.82, 0, size * 0.03, size * 0.06), 1, woodDark));
    }
    // A sock flung over the top.
    root->addChild(box(QRectF(panel * 0.3, h + size * 0.01, size * 0.16, size * 0.06), 3, QColor("#60A5FA")));
    // The hanging part of the sock reaches up into the lying part, from 0.8 to 0.93 sizes against
    // 0.91 to 0.97, so the two read as one piece.
    root->addChild(box(QRectF(panel * 0.3, h - size * 0.1, size * 0.06, size * 0.13), 3, QColor("#60A5FA")));
    return root;
}

std::shared_ptr<scene::Node> phone(double size) {
    // Held low in front of the body, screen toward the pet.
    auto root = named(phoneNode, {size * 0.12, size * 0.3}, 5);
    const QRectF body(-size * 0.09, 0, size * 0.18, size * 0.3);
    root->addChild(box(body, size * 0.03, ink));
    const QRectF glass = body.adjusted(size * 0.015, size * 0.025, -size * 0.015, -size * 0.025);
    root->addChild(box(glass, size * 0.015, QColor("#E0F2FE")));
    auto window = scene::Node::make();
    window->setName("screen");
    QPainterPath clip;
    clip.addRect(glass);
    // The clip sits on the still window and not on the feed, or it would travel up with the posts.
    window->setClip(clip);
    auto feed = scene::Node::make();
    // tickStations reaches the feed through the names "screen" and "feed"; with either changed the
    // posts would silently stand still.
    feed->setName("feed");
    const QColor post[] = {QColor("#F472B6"), QColor("#A3E635"), QColor("#FBBF24"), QColor("#60A5FA")};
    // Two screens' worth of posts, so the scroll can wrap.
    for (int i = 0; i < 8; ++i) {
        // With y up, the rectangle's bottom() is the glass's upper edge, so rows run downwards
        // from there. At size 100 the first is at 25.5 and the fifth at -0.5, which a scroll of 26
        // brings to where the first was, in the same colour.
        const double y = glass.bottom() - size * 0.02 - i * size * 0.065;
        feed->addChild(box(QRectF(glass.left() + size * 0.012, y - size * 0.04, size * 0.035, size * 0.035), 1, post[i % 4]));
        feed->addChild(box(QRectF(glass.left() + size * 0.055, y - size * 0.03, glass.width() * 0.5, size * 0.015), 1,
                           QColor("#94A3B8")));
    }
    window->addChild(feed);
    root->addChild(window);
    return root;
}

} // namespace kobble::stage::stations
