/*
 * Builds the node trees for a held phone and for the basket of phones, with most measures taken as
 * fractions of the pet size. `phone` draws the body and a clipped screen, then picks one helper by
 * mode to add the marks. The helpers send their loops through `animate`, which starts nothing
 * under reduced motion, so each mark also needs a resting look that reads well when still. The
 * finished root has no parent; placing it is up to the caller.
 */
#include "stage/cases/phones/PhoneArt.hpp"

#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <QPainterPath>
#include <cmath>

namespace kobble::stage {

namespace {

using scene::Action;
using scene::ShapeNode;
using Style = ShapeNode::Style;

QColor colour(std::string_view hex) { return scene::hexColour(hex); }

Style filled(std::string_view hex) { return {.fill = colour(hex)}; }

Style outlined(std::string_view hex, double width) {
    return {.stroke = colour(hex), .lineWidth = width, .cap = Qt::RoundCap, .join = Qt::RoundJoin};
}

// `x` and `y` give the lower left corner, as y grows upwards in these drawings.
std::shared_ptr<ShapeNode> rect(double x, double y, double w, double h, double corner, Style style) {
    return ShapeNode::rect(QRectF(x, y, w, h), corner, style);
}

std::shared_ptr<ShapeNode> dot(QPointF at, double radius, std::string_view hex) {
    auto node = ShapeNode::circle(radius, filled(hex));
    node->setPosition(at);
    return node;
}

// Runs the steps again and again unless motion is reduced.
void animate(scene::Node& node, std::vector<Action> steps, bool reduceMotion) {
    if (!reduceMotion) node.run(Action::repeatForever(Action::sequence(std::move(steps))));
}

std::string_view screenColour(PhoneMode mode) {
    switch (mode) {
    case PhoneMode::text:
        return "#8CC4FF";
    case PhoneMode::scroll:
        return "#F4F1EA";
    case PhoneMode::call:
        return "#7BE0A3";
    // Dark, because the viewfinder frame has the same pale colour as the scroll screen and would
    // vanish on it.
    case PhoneMode::film:
    case PhoneMode::live:
        return "#2A2F3A";
    }
    // Reached only by a value outside the enum.
    return "#F4F1EA";
}

void typingDots(scene::Node& screen, double w, bool reduced) {
    // Pauses before and after each dot's blink, which itself takes 0.55. The dots first light up
    // at 0, 0.18 and 0.36, and their rounds last 0.95, 1.05 and 1.15.
    constexpr std::array<std::pair<double, double>, 3> waits{{{0, 0.4}, {0.18, 0.32}, {0.36, 0.24}}};
    for (int i = 0; i < 3; ++i) {
        auto typed = dot({(i - 1) * 0.22 * w, 0}, 0.07 * w, PhoneArt::ink);
        // The moving dots start at the alpha their loop ends on, so a new round begins without a
        // jump.
        typed->setAlpha(reduced ? 0.8 : 0.25);
        const auto [before, after] = waits[static_cast<std::size_t>(i)];
        animate(*typed,
                {Action::wait(before), Action::fadeAlphaTo(1, 0.2), Action::fadeAlphaTo(0.25, 0.35), Action::wait(after)},
                reduced);
        screen.addChild(typed);
    }
}

void scrollingBars(scene::Node& screen, double w, double h, bool reduced) {
    auto bars = scene::Node::make();
    for (int i = 0; i < 4; ++i)
        bars->addChild(rect(-0.36 * w, 0.2 * h * i - 0.3 * h, (i % 2 == 0 ? 0.72 : 0.5) * w, 0.07 * h, 1,
                            filled("#B9B3C2")));
    // The bars sit 0.2 h apart and slide down by just that much before the instant jump back, so
    // the rows keep their heights across the jump. The lowest bar slides to the phone's bottom
    // edge, where the screen's clip hides it.
    animate(*bars, {Action::moveBy(0, -0.2 * h, 0.45), Action::moveBy(0, 0.2 * h, 0)}, reduced);
    screen.addChild(bars);
}

// Takes the phone's root, not its screen, because the arcs lie outside the glass and the screen's
// clip would cut them away.
void soundWaves(scene::Node& root, double w, bool reduced) {
    for (int i = 0; i < 2; ++i) {
        const double radius = (0.7 + 0.35 * i) * w;
        QPainterPath arc;
        // A box centred on the middle of the phone's right edge, so both arcs, with radii 0.7 w
        // and 1.05 w, spread from that point.
        const QRectF box(0.5 * w - radius, -radius, 2 * radius, 2 * radius);
        constexpr double degrees = 180 / 3.141592653589793;
        // Qt wants degrees: the arc runs about 40 degrees to either side of straight right.
        // Without this move first, `arcTo` would draw a line from the path's origin to the start
        // of the arc.
        arc.arcMoveTo(box, -0.7 * degrees);
        arc.arcTo(box, -0.7 * degrees, 1.4 * degrees);
        auto wave = ShapeNode::make(arc, outlined("#59B77F", 1.6));
        wave->setAlpha(reduced ? 0.9 : 0.2);
        animate(*wave,
                {Action::wait(0.25 * i), Action::fadeAlphaTo(1, 0.25), Action::fadeAlphaTo(0.2, 0.5), Action::wait(0.3)},
                reduced);
        root.addChild(wave);
    }
}

// `frameHeight` is a share of h measured from -0.32 h. Filming passes 0.52, which puts the top at
// 0.2 h, just under the red dot; going live passes 0.44, for a top at 0.12 h under the badge.
void viewfinder(scene::Node& screen, double w, double h, double frameHeight) {
    Style frame = outlined("#F4F1EA", 0.8);
    frame.cap = Qt::FlatCap;
    screen.addChild(rect(-0.36 * w, -0.32 * h, 0.72 * w, frameHeight * h, 1, frame));
}

void recording(scene::Node& screen, double w, double h, bool reduced) {
    auto red = dot({-0.2 * w, 0.28 * h}, 0.13 * w, "#E5484D");
    animate(*red, {Action::fadeAlphaTo(0.25, 0.5), Action::fadeAlphaTo(1, 0.5)}, reduced);
    screen.addChild(red);
    viewfinder(screen, w, h, 0.52);
}

void liveBadge(scene::Node& screen, double w, double h, bool reduced) {
    auto badge = rect(-0.36 * w, 0.16 * h, 0.72 * w, 0.14 * h, 1.5, filled("#E5484D"));
    animate(*badge, {Action::fadeAlphaTo(0.4, 0.5), Action::fadeAlphaTo(1, 0.5)}, reduced);
    screen.addChild(badge);
    // Added beside the badge instead of inside it, so it stays bright while the badge fades. Its
    // centre at 0.23 h is the middle of the badge.
    screen.addChild(dot({-0.26 * w, 0.23 * h}, 0.045 * w, "#FFFFFF"));
    viewfinder(screen, w, h, 0.44);
}

} // namespace

std::shared_ptr<scene::Node> PhoneArt::phone(double size, PhoneMode mode, bool reduceMotion) {
    const double w = 0.2 * size;
    const double h = 0.34 * size;
    auto root = scene::Node::make();
    root->setName(std::string(phoneName));
    Style body = filled(ink);
    body.stroke = colour("#5D5866");
    body.lineWidth = 1.2;
    root->addChild(rect(-w / 2, -h / 2, w, h, 0.24 * w, body));
    // The margins are fixed and do not scale. At size 100 the body is 20 by 34 and the glass 16 by
    // 26, with 3.5 below it and 4.5 above; the glass needs a size above about 24 to have any
    // height.
    const QRectF glass(-w / 2 + 2, -h / 2 + 3.5, w - 4, h - 8);
    auto screen = ShapeNode::rect(glass, 0.14 * w, filled(screenColour(mode)));
    // Scrolled lines stay on the glass.
    QPainterPath cut;
    cut.addRoundedRect(glass, 0.14 * w, 0.14 * w);
    screen->setClip(cut);
    root->addChild(screen);
    switch (mode) {
    case PhoneMode::text:
        typingDots(*screen, w, reduceMotion);
        break;
    case PhoneMode::scroll:
        scrollingBars(*screen, w, h, reduceMotion);
        break;
    case PhoneMode::call:
        soundWaves(*root, w, reduceMotion);
        break;
    case PhoneMode::film:
        recording(*screen, w, h, reduceMotion);
        break;
    case PhoneMode::live:
        liveBadge(*screen, w, h, reduceMotion);
        break;
    }
    return root;
}

std::shared_ptr<scene::Node> PhoneArt::jar(double s) {
    auto root = scene::Node::make();
    root->setName(std::string(jarName));
    root->setZPosition(-0.3);
    constexpr std::array<std::pair<double, std::string_view>, 3> phones{{{-0.25, "#8CC4FF"}, {0.05, "#F4F1EA"}, {0.3, "#7BE0A3"}}};
    for (int i = -1; i <= 1; ++i) {
        const auto [turn, screen] = phones[static_cast<std::size_t>(i + 1)];
        auto phone = scene::Node::make();
        phone->setPosition({0.208 * s * i, 0.22 * s});
        // Turns the phone about its bottom centre, since its body is drawn upwards from y = 0.
        phone->setRotation(turn);
        Style body = filled(ink);
        body.stroke = colour(ink);
        body.lineWidth = 1.2;
        body.join = Qt::RoundJoin;
        phone->addChild(rect(-0.08 * s, 0, 0.16 * s, 0.3 * s, 3, body));
        phone->addChild(rect(-0.06 * s, 0.04 * s, 0.12 * s, 0.2 * s, 2, filled(screen)));
        root->addChild(phone);
    }
    // Added after the phones, so the basket covers their lower parts. An unturned phone reaches
    // from 0.22 s to 0.52 s and the rim lies at 0.4 s, which leaves about 0.12 s showing.
    QPainterPath basket;
    basket.moveTo(-0.4 * s, 0.4 * s);
    basket.lineTo(-0.336 * s, 0);
    basket.lineTo(0.336 * s, 0);
    basket.lineTo(0.4 * s, 0.4 * s);
    basket.closeSubpath();
    Style weave = filled("#C99A5B");
    weave.stroke = colour(ink);
    weave.lineWidth = 1.8;
    weave.join = Qt::RoundJoin;
    root->addChild(ShapeNode::make(basket, weave));
    for (const double y : {0.12, 0.24}) root->addChild(rect(-0.368 * s, y * s, 0.736 * s, 1.4, 0, filled("#8C5E36")));
    return root;
}

} // namespace kobble::stage
