/*
 * Builds small effects out of shape and text nodes, placed at fractions of `size` from a point,
 * and leaves their timing to actions, so nothing is ticked or tracked here afterwards. A piece
 * that plays once ends its sequence with a removal, which takes it off its parent. Puffs work
 * differently: their balls come from a pool kept for each thread and can be taken again once the
 * pool holds the sole reference. preparePuff fills that pool ahead of time, which helps a later
 * puff on the same thread with the same size and colour.
 */
#include "scene/effects/Effects.hpp"

#include "render/paint/SVGPath.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/PathConversion.hpp"
#include "scene/graph/Scene.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace kobble::scene {

namespace {

constexpr double pi = std::numbers::pi;

Action removal() { return Action::removeFromParent(); }

std::shared_ptr<LabelNode> textNode(std::string text, double size, std::string_view colour) {
    return LabelNode::make(std::move(text), {.size = size, .bold = true, .color = hexColour(colour)});
}

void place(const std::shared_ptr<Node>& node, QPointF at, Node& parent) {
    node->setPosition(at);
    parent.addChild(node);
}

} // namespace

const QPainterPath& Effects::heartPath() {
    // Built on the first call and shared from then on. The SVG outline is y down around (49, 47),
    // so the mapping both centres and flips it: the corner (43, 46.5) becomes (-6, 0.5) and the
    // point (49, 52.5) becomes (0, -5.5).
    static const QPainterPath path = toPainterPath(
        render::SVGPath::path("M49 52.5 L43 46.5 A3.7 3.7 0 0 1 49 42.3 A3.7 3.7 0 0 1 55 46.5 Z"),
        [](render::Point p) { return render::Point{p.x - 49, 47 - p.y}; });
    return path;
}

std::shared_ptr<ShapeNode> Effects::heart(double scale) {
    auto node = ShapeNode::make(heartPath(), {.fill = hexColour("#FF4D6D"), .stroke = hexColour(ink), .lineWidth = 1});
    node->setScale(scale);
    return node;
}

void Effects::hearts(QPointF at, Node& parent, double size, bool reduceMotion) {
    if (reduceMotion) {
        auto one = heart(size / 40);
        place(one, {at.x(), at.y() + 1.05 * size}, parent);
        one->run(Action::sequence({Action::wait(0.8), Action::fadeOut(0.2), removal()}));
        return;
    }
    for (int i = 0; i < 3; ++i) {
        // The outline is 12 units wide, so the middle heart spans 12/34, about 0.35 of `size`, and
        // the outer two 12/46, about 0.26.
        auto h = heart(i == 1 ? size / 34 : size / 46);
        // Hidden until its turn: the hearts start 0.08 s apart, and the later ones would otherwise
        // show during their wait.
        h->setAlpha(0);
        place(h, {at.x() + 0.3 * size * (i - 1), at.y() + 0.9 * size}, parent);
        h->run(Action::sequence({Action::wait(0.08 * i),
                                 Action::group({Action::fadeIn(0.1), Action::moveBy(6.0 * (i - 1), 0.5 * size, 0.6)}),
                                 Action::fadeOut(0.15), removal()}));
    }
}

std::shared_ptr<Node> Effects::dustCloud(QPointF at, double size, bool reduceMotion) {
    auto cloud = Node::make();
    cloud->setName("dust");
    cloud->setPosition(at);
    for (int i = 0; i < 6; ++i) {
        // Sixth turns around a flattened ring, 0.32 by 0.22 of `size`, whose centre is raised by
        // 0.45 of it; the first puff sits at (0.32, 0.45) times `size`.
        const double a = i * pi / 3;
        auto puff = ShapeNode::circle(0.28 * size,
                                      {.fill = hexColour("#EDE7DD"), .stroke = hexColour(ink), .lineWidth = 2});
        puff->setPosition({0.32 * size * std::cos(a), 0.22 * size * std::sin(a) + 0.45 * size});
        // The growing step lasts from 0.18 s for the first puff to 0.28 s for the last, while the
        // shrinking step is the same for all, so the puffs fall out of step instead of pulsing as
        // one.
        if (!reduceMotion)
            puff->run(Action::repeatForever(
                Action::sequence({Action::scaleTo(1.15, 0.18 + 0.02 * i), Action::scaleTo(0.9, 0.18)})));
        cloud->addChild(puff);
    }
    auto bang = textNode("!!", 0.4 * size, "#E5484D");
    bang->setPosition({0.5 * size, 0.95 * size});
    cloud->addChild(bang);
    if (reduceMotion) return cloud;
    for (int i = -1; i <= 1; ++i) {
        auto s = textNode(std::string(star), 0.22 * size, "#F6C445");
        s->setPosition({0.45 * size * i, (i == 0 ? 0.95 : 0.85) * size});
        s->run(Action::repeatForever(Action::sequence({Action::fadeOut(0.2), Action::fadeIn(0.2)})));
        cloud->addChild(s);
    }
    // The three moves add up to 0 (3 - 6 + 3), so however long the shaking repeats, the cloud does
    // not wander from the position it had.
    cloud->run(Action::repeatForever(
        Action::sequence({Action::moveBy(3, 0, 0.06), Action::moveBy(-6, 0, 0.12), Action::moveBy(3, 0, 0.06)})));
    return cloud;
}

void Effects::label(std::string text, QPointF at, Node& parent, double size, std::string_view colour,
                    bool reduceMotion) {
    auto node = textNode(std::move(text), 0.3 * size, colour);
    place(node, {at.x() + 0.35 * size, at.y() + size}, parent);
    if (reduceMotion) {
        node->run(Action::sequence({Action::wait(1.2), removal()}));
        return;
    }
    node->setScale(0.2);
    node->run(Action::sequence({Action::scaleTo(1, 0.15), Action::wait(1), Action::fadeOut(0.2), removal()}));
}

void Effects::joyTears(QPointF at, Node& parent, double size, bool reduceMotion) {
    if (reduceMotion) return;
    for (const int e : {-1, 1}) {
        for (int i = 0; i < 2; ++i) {
            const double w = 0.07 * size;
            const double h = 0.1 * size;
            auto drop = ShapeNode::ellipse({-w / 2, -h / 2, w, h},
                                           {.fill = hexColour("#8FD0F7"), .stroke = hexColour("#3D7BB5"), .lineWidth = 1});
            place(drop, {at.x() + 0.1 * size * e, at.y() + 0.53 * size}, parent);
            // Tears fly outwards on the side of their eye: 0.28 of `size` for the first and 0.42
            // for the second, then half as far again while falling. Height goes from 0.53 up by
            // 0.16 and down by 0.6, so a tear fades out at 0.09 of `size` above `at`.
            const double dx = (0.28 + 0.14 * i) * e * size;
            drop->run(Action::sequence(
                {Action::wait(0.09 * i), Action::moveBy(dx, 0.16 * size, 0.2).withCurve(TimingCurve::easeOut),
                 Action::group({Action::moveBy(dx / 2, -0.6 * size, 0.4).withCurve(TimingCurve::easeIn),
                                Action::fadeOut(0.4)}),
                 removal()}));
        }
    }
}

std::shared_ptr<Node> Effects::sparkle(QPointF at, Node& parent, double size, bool reduceMotion, double duration) {
    auto ring = Node::make();
    for (int i = 0; i < 8; ++i) {
        auto s = textNode(std::string(star), 0.2 * size, "#F6C445");
        const double a = i * pi / 4;
        s->setPosition({0.65 * size * std::cos(a), 0.65 * size * std::sin(a)});
        ring->addChild(s);
    }
    place(ring, {at.x(), at.y() + 0.45 * size}, parent);
    if (!reduceMotion) ring->run(Action::repeatForever(Action::rotateBy(pi, 2)));
    // Runs beside the endless rotation, which ends when the ring is removed. Under reduce motion
    // the ring stands still but a positive duration still takes it away.
    if (duration > 0) ring->run(Action::sequence({Action::wait(duration), Action::fadeOut(0.2), removal()}));
    return ring;
}

void Effects::confetti(QPointF at, Node& parent, double width, bool reduceMotion, core::PCG32& random) {
    // Leaves before touching `random`, so its state does not move under reduce motion. Otherwise
    // each piece makes six draws in a fixed order, 240 calls in all; reordering them changes the
    // picture a given seed produces.
    if (reduceMotion) return;
    static constexpr std::array<std::string_view, 6> colours{"#FF9A62", "#F6C445", "#74C69A",
                                                             "#FF6B9A", "#3FB8AF", "#CFE2FF"};
    for (int i = 0; i < 40; ++i) {
        auto piece = ShapeNode::rect({-3, -5, 6, 10}, 1.5, {.fill = hexColour(colours[i % colours.size()])});
        const double x = at.x() + random.doubleIn(-width / 2, width / 2);
        const double y = at.y() + random.doubleIn(120, 260);
        piece->setRotation(random.doubleIn(0, pi));
        place(piece, {x, y}, parent);
        const double dx = random.doubleIn(-40, 40);
        const double dy = -random.doubleIn(160, 280);
        const double fall = random.doubleIn(1.4, 2.2);
        // The spin takes 2 s whatever the fall takes, so the fade waits for the longer of the two.
        // Pieces start 120 to 260 above `at` and drop 160 to 280, ending between 100 above it and
        // 160 below.
        piece->run(Action::sequence({Action::group({Action::moveBy(dx, dy, fall), Action::rotateBy(3 * pi, 2)}),
                                     Action::fadeOut(0.3), removal()}));
    }
}

std::shared_ptr<Node> Effects::changingScreen(QPointF at, Node& parent, double size) {
    const double w = 0.42 * size;
    const double h = 0.92 * size;
    const QColor wood = hexColour("#B98A4E");
    QColor faint = wood;
    faint.setAlphaF(0.4f);
    auto screen = Node::make();
    for (int i = -1; i <= 1; ++i) {
        // Three panels side by side, each with its right edge shifted by `fold`. For a `size` of
        // 100 they start at x -63, -21 and 21, and their right edges shift by -5, 0 and 5, which
        // makes the screen look folded.
        const double x0 = i * w - w / 2;
        const double fold = 0.05 * size * i;
        QPainterPath panel;
        panel.moveTo(x0, 0);
        panel.lineTo(x0 + w, fold);
        panel.lineTo(x0 + w, fold + h);
        panel.lineTo(x0, h);
        panel.closeSubpath();
        screen->addChild(ShapeNode::make(panel, {.fill = hexColour("#FFF6E3"), .stroke = wood,
                                                 .lineWidth = std::max(0.04 * size, 2.0), .join = Qt::RoundJoin}));
        screen->addChild(ShapeNode::rect({x0 + 0.2 * w, 0.25 * h, 0.6 * w, 0.5 * h}, 0, {.stroke = faint, .lineWidth = 1}));
    }
    screen->setScale(0.1);
    place(screen, at, parent);
    // Over well before the first garment's 0.5 s wait ends. The garments are children of the
    // screen, so they share its scale and leave with it if the caller removes it early.
    screen->run(Action::scaleTo(1, 0.18));
    static constexpr std::array<std::string_view, 3> garments{"#E5484D", "#3D7BE5", "#F6C445"};
    for (int o = 0; o < 3; ++o) {
        const double d = o == 1 ? -1 : 1;
        const double gw = 0.16 * size;
        const double gh = 0.1 * size;
        auto garment = ShapeNode::rect({-gw / 2, -gh / 2, gw, gh}, 0.03 * size,
                                       {.fill = hexColour(garments[static_cast<std::size_t>(o)]),
                                        .stroke = hexColour(ink), .lineWidth = 1.5});
        garment->setAlpha(0);
        garment->setPosition({0, 0.9 * h});
        screen->addChild(garment);
        // The middle garment flies left, the others right, thrown 0.3, 0.5 and 0.7 of `size` after
        // waits of 0.5, 0.85 and 1.2 s. The last is gone 2 s after the start (1.2 + 0.05 + 0.3 +
        // 0.45).
        garment->run(Action::sequence(
            {Action::wait(0.5 + 0.35 * o), Action::fadeIn(0.05),
             Action::group({Action::moveBy(d * size * (0.3 + 0.2 * o), 0.35 * size, 0.3), Action::rotateBy(d * pi, 0.3)}),
             Action::group({Action::moveBy(d * 0.1 * size, -0.9 * size, 0.45), Action::fadeOut(0.45)}), removal()}));
    }
    return screen;
}

namespace {

// The balls of puffs of dust on a thread. Every landing and every kicked step puffs: its balls
// come back rather than being made again each time, with the path and the brush they were drawn
// with.
class PuffBalls {
public:
    static constexpr std::size_t perPuff = 3;

    static PuffBalls& ofThisThread() {
        // One pool per thread, so it needs no lock and a ball is only handed out on the thread
        // that made it.
        thread_local PuffBalls balls;
        return balls;
    }
    // A ball whose puff is over, of the same size and colour, when there is one; else a new one.
    std::shared_ptr<ShapeNode> take(double radius, QColor colour) {
        // The lambda must take the pointer by reference: a copy would raise the count to 2 and no
        // ball would ever look idle.
        const auto done = std::ranges::find_if(balls_, [&](const auto& ball) { return idle(*ball, ball.use_count(), radius, colour); });
        if (done == balls_.end()) return make(radius, colour);
        // Taken off before its fade ended, it may still have it running.
        ShapeNode& ball = **done;
        ball.removeAllActions();
        // A puff that ran to its end leaves its ball at alpha 0 and scale 1.6. The position is not
        // reset, as `puff` sets it on placing. Returning a copy of the pointer makes the ball busy
        // at once, so the next take finds another.
        ball.setAlpha(1);
        ball.setScale(1);
        return *done;
    }
    // Makes balls of that size and colour until a puff's worth are idle, as far as the balls kept
    // reach, and has `scene` draw those idle ahead.
    void ready(double radius, QColor colour, Scene* scene, const Node& parent) {
        auto idleOnes = std::ranges::count_if(balls_, [&](const auto& ball) { return idle(*ball, ball.use_count(), radius, colour); });
        for (; idleOnes < std::ptrdiff_t(perPuff); ++idleOnes) {
            // The returned pointer counts as one use and the pool's copy as a second, so a count
            // of 1 means the pool did not take the ball and it dies right here; making more would
            // be wasted work.
            if (make(radius, colour).use_count() == 1) break; // not kept: no room
        }
        if (!scene) return;
        // The first idle ones, which the puff takes.
        std::size_t asked = 0;
        // Walks the pool in the same order as `take`, so the balls drawn ahead are the ones handed
        // out next.
        for (const auto& ball : balls_) {
            if (asked == perPuff) break;
            if (!idle(*ball, ball.use_count(), radius, colour)) continue;
            scene->drawSoon(ball, parent);
            ++asked;
        }
    }

private:
    // A few puffs' worth: more at once are made and let go of as before.
    static constexpr std::size_t kept = 24;

    PuffBalls() { balls_.reserve(kept); }
    static bool sameKind(const ShapeNode& ball, double radius, QColor colour) {
        // The radius is recovered from the outline: a circle of radius 8 around its origin has the
        // bounds (-8, -8, 16, 16).
        return ball.style().fill == colour && ball.path().boundingRect() == QRectF(-radius, -radius, 2 * radius, 2 * radius);
    }
    // Held by nothing else: off the scene, and no action holds it.
    static bool idle(const ShapeNode& ball, long uses, double radius, QColor colour) {
        return uses == 1 && sameKind(ball, radius, colour);
    }
    // A new ball, kept when there is room, with room for the actions it runs.
    std::shared_ptr<ShapeNode> make(double radius, QColor colour) {
        auto ball = ShapeNode::circle(radius, {.fill = colour});
        ball->keepRoomForActions();
        // While there is room the ball joins the pool; when full, it replaces an idle ball of
        // another kind. Failing both, it still works for its puff but is freed when the last
        // holder lets go.
        if (balls_.size() < kept) {
            balls_.push_back(ball);
        } else if (const auto gone = std::ranges::find_if(balls_, [&](const auto& held) {
                       // Not one of its own kind: those made ready with it would push each other out.
                       return held.use_count() == 1 && !sameKind(*held, radius, colour);
                   });
                   gone != balls_.end()) {
            *gone = ball;
        }
        return ball;
    }

    // Exactly one reference per ball belongs here, and `idle` counts on that: any other lasting
    // holder keeps its ball from being reused.
    std::vector<std::shared_ptr<ShapeNode>> balls_;
};

} // namespace

void Effects::puff(QPointF at, Node& parent, double size, std::string_view colour) {
    const QColor fill = hexColour(colour);
    for (int i = -1; i <= 1; ++i) {
        // The radius factor has to match the one in preparePuff, or the balls made ready are not
        // recognised as the same kind.
        auto ball = PuffBalls::ofThisThread().take(0.08 * size, fill);
        place(ball, {at.x() + 0.15 * size * i, at.y() + 2}, parent);
        ball->run(Action::sequence(
            {Action::group({Action::moveBy(8.0 * i, 10, 0.35), Action::fadeOut(0.35), Action::scaleTo(1.6, 0.35)}),
             removal()}));
    }
}

void Effects::preparePuff(Node& parent, double size, std::string_view colour) {
    // The cast gives null when the parent's root is not a Scene; the balls are then still made,
    // just not drawn ahead.
    PuffBalls::ofThisThread().ready(0.08 * size, hexColour(colour), dynamic_cast<Scene*>(&parent.root()), parent);
    parent.keepRoomForChildren(parent.children().size() + PuffBalls::perPuff);
}

} // namespace kobble::scene
