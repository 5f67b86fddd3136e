/*
 * Simulates and draws a carried thing: the item tipping and sliding on its mount, the arms
 * reaching for it, the tag above and drops of sweat. The constructor builds the nodes once; each
 * update then steps the tilt, the slip and a pole's swing, and layout turns them into positions.
 * placeTag follows the target layout has set, so it must run after it. Layout works in units of
 * 1/120 of the pet's size with y growing downwards, and node() converts them to the sprite's
 * points.
 */
#include "stage/held/carry/CarryRig.hpp"

#include "scene/graph/Action.hpp"
#include "stage/held/DrawnFrame.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kobble::stage {

namespace {

using scene::ShapeNode;

// What sets one way of carrying apart. Stiffness pulls the item upright and loss works against it;
// gain is how strongly the pet's movement tips it. The slip values are a second spring for sliding
// sideways, up to slipLimit units.
struct StyleConstants {
    double stiffness, loss, damping, wobble, gain, slipDrive, slipStiffness, slipDamping, slipLimit;
};

StyleConstants constants(CarryStyle style) {
    switch (style) {
    case CarryStyle::pad: return {50, 14, 7, 0.6, 0.045, 0.5, 30, 8, 3};
    case CarryStyle::palm: return {30, 18, 3, 1.0, 0.06, 0.3, 22, 6, 3};
    case CarryStyle::balance: return {30, 16, 2, 1.3, 0.06, 0.3, 18, 5, 3};
    case CarryStyle::basket: return {60, 8, 9, 0.35, 0.03, 0, 40, 10, 0};
    case CarryStyle::pole: return {34, 26, 3.4, 1.1, 0.07, 0, 40, 10, 0};
    }
    // A value outside the enum behaves like a basket.
    return {60, 8, 9, 0.35, 0.03, 0, 40, 10, 0};
}

bool textual(HeldProp::Kind kind) {
    return kind == HeldProp::Kind::link || kind == HeldProp::Kind::text || kind == HeldProp::Kind::note;
}

// Keeps `value` within ±limit; past it, the value sits on the limit and its rate turns back by `bounce`.
void bound(double& value, double& rate, double limit, double bounce) {
    if (std::abs(value) <= limit) return;
    value = std::copysign(limit, value);
    // With a bounce of 0.3, a rate of 2 comes back as -0.6.
    rate *= -bounce;
}

QPainterPath line(QPointF from, QPointF to) {
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

ShapeNode::Style stroke(QColor colour, double width) {
    return {.stroke = colour, .lineWidth = width, .cap = Qt::RoundCap, .join = Qt::RoundJoin};
}

} // namespace

// The fur tube lies over a wider ink line, which leaves 2.4 units of outline showing on each side.
CarryArm::CarryArm(QColor fur, QColor ink, double k)
    : outline(ShapeNode::make({}, stroke(ink, 12 * k))), tube(ShapeNode::make({}, stroke(fur, 7.2 * k))),
      paw(ShapeNode::make({}, {.fill = fur, .stroke = ink, .lineWidth = 2.2 * k})) {
    tube->setZPosition(0.1);
    paw->setZPosition(0.2);
    node->addChild(outline);
    node->addChild(tube);
    node->addChild(paw);
}

// k_ is the number of points in a unit, 1 for a pet of size 120. The pet's base is at y 110, so a
// head 90 points high on that pet puts headTop_ at 20.
CarryRig::CarryRig(const HeldProp& prop, CarryStyle style, double size, double headTopHeight, QColor fur,
                   std::unique_ptr<CarrySurroundings> around)
    : prop_(prop), style_(style), size_(size), k_(size / 120), headTop_(110 - headTopHeight / (size / 120)),
      around_(std::move(around)), armLeft_(fur, HeldArt::ink(), k_), armRight_(fur, HeldArt::ink(), k_),
      armBehind_(fur, HeldArt::ink(), k_) {
    // Random starting points keep several pets from swaying in step.
    t_ = uniform(0, 20);
    p1_ = uniform(0, 6);
    p2_ = uniform(0, 6);
    nextShift_ = uniform(3, 7);
    root_->setName("heldItem");
    root_->setZPosition(9);
    back_->setZPosition(-10);
    // HeldStage finds the parts that take the pointer by this name.
    itemLayer_->setName("heldGrip");
    // On a pole the item hangs in front of the shaft; otherwise the mount's front covers the
    // item's foot.
    itemLayer_->setZPosition(style == CarryStyle::pole ? 1.5 : 0);
    front_->setName("heldGrip");
    front_->setZPosition(1);
    arms_->setZPosition(2);
    drops_->setZPosition(3);
    armBehind_.node->setZPosition(-10.5);

    item_ = HeldArt::picture(prop, size * HeldArt::pictureFactor(prop.weight));
    const QRectF f = drawnFrame(*item_);
    // Centres the item and puts its lower edge on the pivot, so it tips about its foot. With y
    // growing upwards here, top() is that lower edge.
    item_->setPosition({-f.center().x(), -f.top()});
    itemBaseY_ = -f.top();
    itemWidth_ = f.width() / k_;
    itemHeight_ = f.height() / k_;
    if (!prop.tag.empty()) tag_.emplace(prop.tag, around_->darkMode());

    for (const auto& child : {back_, itemLayer_, front_, arms_, drops_, armBehind_.node}) root_->addChild(child);
    if (tag_) root_->addChild(tag_->node());
    arms_->addChild(armLeft_.node);
    arms_->addChild(armRight_.node);
    pivot_->addChild(item_);
    itemLayer_->addChild(pivot_);

    // The order matters: buildMount sets the fit that scaling and layout use, and layout sets the
    // target placeTag needs. A dt of 0 puts the tag there at once, without easing.
    buildMount();
    pivot_->setScale(fit_);
    layout(prop.strain, false);
    placeTag(0, true);
}

void CarryRig::buildMount() {
    const QColor ink = HeldArt::ink();
    switch (style_) {
    case CarryStyle::pad: {
        mountHalf_ = std::clamp(0.3 * itemWidth_, 17.0, 40.0);
        const double hw = mountHalf_ * k_;
        ring_ = scene::Node::make();
        ring_->addChild(ShapeNode::ellipse({-hw, -5 * k_, 2 * hw, 10 * k_},
                                           {.fill = QColor("#FFD66B"), .stroke = ink, .lineWidth = 2.2 * k_}));
        QPainterPath stitches;
        for (const auto& [from, to, control] : {std::tuple{-0.85, -0.4, -0.6}, {-0.25, 0.2, 0.0}, {0.35, 0.8, 0.6}}) {
            stitches.moveTo(from * hw, 2 * k_);
            stitches.quadTo(control * hw, -3 * k_, to * hw, -2 * k_);
        }
        ring_->addChild(ShapeNode::make(stitches, stroke(QColor("#E5484D"), 1.8 * k_)));
        front_->addChild(ring_);
        // Shrinks an item too wide for its ring: at 100 units the ring's half is 30 and the fit
        // stays 1; at 300 the half stops at 40 and the fit is 208 / 300, about 0.69.
        fit_ = std::min(1.0, 2 * mountHalf_ * 2.6 / itemWidth_);
        break;
    }
    case CarryStyle::basket: {
        mountHalf_ = std::clamp(0.42 * itemWidth_, 25.0, 62.0);
        const double hw = mountHalf_ * k_;
        const double h = 0.72 * hw;
        basketBack_ = scene::Node::make();
        // The opening goes behind the item and the body in front, so the item appears to stand
        // inside.
        basketBack_->addChild(ShapeNode::ellipse({-hw, 19 * k_, 2 * hw, 10 * k_},
                                                 {.fill = QColor("#7A5A36"), .stroke = ink, .lineWidth = 2.2 * k_}));
        back_->addChild(basketBack_);
        basketFront_ = scene::Node::make();
        QPainterPath body({-h, 0});
        body.lineTo(-hw, 24 * k_);
        body.quadTo(0, 17 * k_, hw, 24 * k_);
        body.lineTo(h, 0);
        body.quadTo(0, -6 * k_, -h, 0);
        basketFront_->addChild(ShapeNode::make(body, {.fill = QColor("#E8B86B"), .stroke = ink, .lineWidth = 2.2 * k_,
                                                      .join = Qt::RoundJoin}));
        QPainterPath weave;
        weave.moveTo(-0.84 * hw, 16 * k_);
        weave.quadTo(0, 10 * k_, 0.84 * hw, 16 * k_);
        weave.moveTo(-0.76 * hw, 8 * k_);
        weave.quadTo(0, 2 * k_, 0.76 * hw, 8 * k_);
        for (const double f : {-0.7, -0.35, 0.0, 0.35, 0.7}) {
            weave.moveTo(f * hw, 21 * k_);
            weave.lineTo(f * 0.9 * h, -k_);
        }
        basketFront_->addChild(ShapeNode::make(weave, stroke(QColor("#B98A4E"), 1.8 * k_)));
        QPainterPath rim({-hw, 24 * k_});
        rim.quadTo(0, 17 * k_, hw, 24 * k_);
        basketFront_->addChild(ShapeNode::make(rim, stroke(ink, 3.2 * k_)));
        front_->addChild(basketFront_);
        // An item 200 wide reaches the largest half of 62, so it is scaled by 155 / 200, about
        // 0.78.
        fit_ = std::min(1.0, 2 * mountHalf_ * 1.25 / itemWidth_);
        break;
    }
    case CarryStyle::pole: {
        // These lines start empty because layout redraws them as the pole tilts; the cup keeps its
        // shape and is just moved.
        shaft_ = ShapeNode::make({}, stroke(ink, 6.4 * k_));
        wood_ = ShapeNode::make({}, stroke(QColor("#E8B86B"), 2.6 * k_));
        bar_ = ShapeNode::make({}, stroke(ink, 4.4 * k_));
        barWood_ = ShapeNode::make({}, stroke(QColor("#E8B86B"), 1.8 * k_));
        cord_ = ShapeNode::make({}, stroke(ink, 1.4 * k_));
        QPainterPath cup({-7 * k_, 0});
        cup.lineTo(-5 * k_, -9 * k_);
        cup.lineTo(5 * k_, -9 * k_);
        cup.lineTo(7 * k_, 0);
        cup.closeSubpath();
        cup_ = ShapeNode::make(cup, {.fill = QColor("#B98A4E"), .stroke = ink, .lineWidth = 2 * k_, .join = Qt::RoundJoin});
        for (const auto& part : {shaft_, wood_, bar_, barWood_, cord_, cup_}) front_->addChild(part);
        break;
    }
    case CarryStyle::palm:
    // Nothing is drawn between the item and the paw or head it rests on, and it is not scaled
    // down.
    case CarryStyle::balance: break;
    }
}

void CarryRig::update(double dt, double ax, bool moving, double walkFactor, double strain, bool reduceMotion) {
    // A long pause counts as 0.05 s, since one large step would throw the springs about.
    dt = std::min(dt, 0.05);
    t_ += dt;
    const double w = static_cast<double>(static_cast<int>(prop_.weight));
    const double s = strain;
    const double push = std::clamp(ax / k_, -420.0, 420.0);
    double a = 0;
    if (moving) {
        phase_ += walkFactor * 2 * std::numbers::pi * 1.8 * dt;
        a = 55 * std::sin(phase_) + push;
    } else {
        nextShift_ -= dt;
        // Fades to 2 percent within a second however the frames fall; after half a second about 14
        // percent is left.
        shift_ *= std::pow(0.02, dt);
        if (nextShift_ < 0) {
            nextShift_ = uniform(4, 9);
            // Now and then a standing pet shifts its load: a weight of 1 gives a push of 53, to
            // either side.
            shift_ = (18 * w + 35) * (around_->draw() < 0.5 ? -1 : 1);
        }
        a = push + 5 * std::sin(1.1 * t_) + shift_;
    }
    if (reduceMotion || !(dt > 0)) {
        // With reduced motion, or no time passed, the load is set upright and still.
        theta_ = omega_ = slip_ = slipV_ = psi_ = psiV_ = 0;
    } else {
        const StyleConstants c = constants(style_);
        // The net pull towards upright. A pad with weight 0 has 50 - 14 = 36 without strain and
        // 22.5 - 14 = 8.5 at full strain. At weight 2 and full strain it would be about 1.9, so
        // the floor of 3 keeps some pull.
        const double K = std::max((1 - 0.55 * s) * c.stiffness / (1 + 0.12 * w) - (1 + 0.08 * w) * c.loss, 3.0);
        const double D = (1 + 0.05 * w) * (1 - 0.25 * s) * c.damping;
        const double W = (0.25 + 2.4 * s + 0.3 * w) * c.wobble;
        // Two sines of different pace make a sway that does not look regular and stays within 1
        // either way.
        const double n = 0.6 * std::sin(17.3 * t_ + p1_) + 0.4 * std::sin(8.1 * t_ + p2_);
        // The minus before the movement term makes the load lag behind: speeding up to the right
        // tips it left.
        const double alpha = n * W - K * theta_ - D * omega_ - (1 + 0.1 * w) * c.gain * a;
        // The rate is stepped before the tilt, which then uses the new rate; the other way round a
        // spring gains energy from its steps.
        omega_ += alpha * dt;
        theta_ += omega_ * dt;
        // The tilt stops at 0.55 radians, about 32 degrees.
        bound(theta_, omega_, 0.55, 0.3);
        slipV_ += (-c.slipDrive * a - c.slipStiffness * slip_ - c.slipDamping * slipV_) * dt;
        slip_ += slipV_ * dt;
        // A limit of 0, as for basket and pole, holds the slip at zero.
        bound(slip_, slipV_, c.slipLimit, 0.25);
        if (style_ == CarryStyle::pole) {
            // The item under the bar swings on its own, driven against the pole's turning, up to
            // about 40 degrees.
            psiV_ += (-9 * psi_ - 1.6 * psiV_ - 0.9 * alpha - 0.012 * a) * dt;
            psi_ = std::clamp(psi_ + psiV_ * dt, -0.7, 0.7);
        }
    }
    layout(s, moving);
    placeTag(dt, reduceMotion);
    sweat(s, dt, reduceMotion);
}

// Each style sets the same few values: P is where the item is held, A its tilt, L and R the paws
// with their sizes and bends. The code after the switch places the item, the tag's target and the
// arms from these.
void CarryRig::layout(double s, bool moving) {
    const double w = static_cast<double>(static_cast<int>(prop_.weight));
    // The load weighs the pet down: weight 2 at full strain lowers the mount by 5 units and gives
    // a C of 18, which lowers the paws by a share that depends on the style.
    const double v = 2.8 * s + 1.1 * w;
    const double C = 1.5 * w + 15 * s;
    const double D = headTop_ + v;
    const double u = itemWidth_ * fit_;
    const double th = theta_;
    const double ph = phase_;
    QPointF P, L, R;
    double A = th, bendL = 0, bendR = 0;
    QSizeF pawL, pawR;
    switch (style_) {
    case CarryStyle::pad: {
        ring_->setPosition(node(60, D + 1));
        P = {60 + slip_, D - 3};
        L = moving ? QPointF(36 - 6 * std::sin(ph), 97 + 3 * std::cos(ph)) : QPointF(37, 98);
        bendL = moving ? -8 : -9;
        pawL = {5.6, 5.6};
        const double r = std::min(mountHalf_ + 12, 0.42 * u);
        // The paw follows the item's side: r out along its tilted base and 6 up. An untilted,
        // unstrained load of weight 0 puts it at P plus (r, -6).
        R = P + QPointF(r * std::cos(th) + 6 * std::sin(th), r * std::sin(th) - 6 * std::cos(th) + C);
        pawR = {5.6, 5.6};
        bendR = 12;
        break;
    }
    case CarryStyle::palm: {
        const double Y = headTop_ + 14 + v + 0.9 * C;
        // The item and the paw under it slide together, by half the slip.
        P = {90 + 0.5 * slip_, Y - 6};
        L = moving ? QPointF(72, 100 + 1.5 * std::sin(ph)) : QPointF(72, 100);
        pawL = {5, 5};
        bendL = -4;
        R = {90 + 0.5 * slip_, Y};
        pawR = {8.5, 4};
        bendR = 14;
        break;
    }
    case CarryStyle::balance: {
        const double lean = -2.4 * th + (moving ? 0.06 * std::sin(2 * ph) : 0);
        // The arms work like a seesaw against the tilt. Standing with a tilt of 0.1, lean is -0.24
        // and the offset about -9, so the left paw rises by 9 units and the right one sinks by as
        // much.
        const double l = 38 * std::clamp(lean, -0.9, 0.9);
        P = {60 + slip_, D + 0.5};
        L = {10, 84 + l + 0.2 * C};
        pawL = {5.6, 5.6};
        bendL = -6;
        R = {110, 84 - l + 0.2 * C};
        pawR = {5.6, 5.6};
        bendR = 6;
        break;
    }
    case CarryStyle::basket: {
        // A basket shows about a third of the simulated tilt, and item and paws turn with it.
        const double beta = 0.35 * th;
        const double h0 = textual(prop_.kind) ? 20 : 22;
        const double m = mountHalf_ + 1;
        for (const auto& part : {basketBack_, basketFront_}) {
            part->setPosition(node(60, D + 2));
            part->setRotation(-beta);
        }
        P = {60 + h0 * std::sin(beta), D + 2 - h0 * std::cos(beta)};
        A = beta;
        L = {60 - m * std::cos(beta) + 14 * std::sin(beta), D + 2 - m * std::sin(beta) - 14 * std::cos(beta) + 0.4 * C};
        R = {60 + m * std::cos(beta) + 14 * std::sin(beta), D + 2 + m * std::sin(beta) - 14 * std::cos(beta) + 0.4 * C};
        pawL = pawR = {5.4, 5.4};
        bendL = -14;
        bendR = 14;
        break;
    }
    case CarryStyle::pole: {
        const double g = 99 + 0.5 * v;
        // Long enough to hang the item clear above the head: with headTop_ at 20, an item 60 high
        // needs 150 units, while one 10 high gets the least length of 110.
        const double n = std::max(110 - headTop_ + fit_ * itemHeight_, 110.0);
        const QPointF Q(84 + n * std::sin(th), g - n * std::cos(th));
        shaft_->setPath(line(node(84, g), node(Q.x(), Q.y())));
        wood_->setPath(shaft_->path());
        cup_->setPosition(node(84, g - 2));
        // The bar reaches 4 units past the item on each side, and is at least 40 long.
        const double hb = std::max(0.5 * u + 4, 20.0);
        const QPointF along(std::cos(th), std::sin(th));
        const QPointF barLeft = Q - hb * along, barRight = Q + hb * along;
        bar_->setPath(line(node(barLeft.x(), barLeft.y()), node(barRight.x(), barRight.y())));
        barWood_->setPath(bar_->path());
        // The item hangs 5 units below the bar's middle. Its cord ends turn with psi_ while the
        // bar turns with the pole, so the two cords slant differently.
        const QPointF T = Q + QPointF(0, 5);
        const double c = 0.4 * u;
        const QPointF hang(std::cos(psi_), std::sin(psi_));
        QPainterPath cord = line(node(barLeft.x(), barLeft.y()), node((T - c * hang).x(), (T - c * hang).y()));
        cord.moveTo(node(barRight.x(), barRight.y()));
        cord.lineTo(node((T + c * hang).x(), (T + c * hang).y()));
        cord_->setPath(cord);
        P = T;
        A = psi_;
        L = {83 + 14 * std::sin(th), g - 14 * std::cos(th)};
        pawL = {5.2, 5.2};
        bendL = -12;
        // Strain makes the upper paw slide down the shaft: a C of 18 brings it from 40 to 34.6
        // units above the foot.
        const double b = 40 - 0.3 * C;
        R = {85 + b * std::sin(th), g - b * std::cos(th)};
        pawR = {5.2, 5.2};
        bendR = 14;
        break;
    }
    }

    itemPose_ = {P.x(), P.y(), A};
    const double H = itemHeight_ * fit_;
    // The tag goes above the item's tilted top, but on a pole above the bar, as the item hangs
    // below.
    const QPointF over = style_ == CarryStyle::pole ? QPointF(P.x(), P.y() - 8)
                                                    : QPointF(P.x() + H * std::sin(A), P.y() - H * std::cos(A));
    tagTarget_ = node(over.x(), over.y()) + QPointF(0, 3 * k_);
    pivot_->setPosition(node(P.x(), P.y()));
    // The sign flips because the angle is measured with y downwards and the node turns with y
    // upwards.
    pivot_->setRotation(-A);
    // On a pole the item moves down by its full height, so it swings from its upper edge instead
    // of standing on its foot. The pivot applies the fit, so the height is unscaled here.
    item_->setPosition({item_->position().x(), itemBaseY_ - (style_ == CarryStyle::pole ? itemHeight_ * k_ : 0)});

    // The paws tremble by 0.1 units at rest and by 0.9 at full strain.
    const double e = 0.8 * s + 0.1;
    const QPointF jitter(e * std::sin(31 * t_), e * std::cos(27 * t_));
    const QPointF leftShoulder(42, 88 + 0.8 * v), rightShoulder(78, 88 + 0.8 * v);
    const bool palm = style_ == CarryStyle::palm;
    // Carrying on the palm uses the arm drawn behind the body in place of the left one, so exactly
    // one of the two is shown.
    armLeft_.node->setHidden(palm);
    armBehind_.node->setHidden(!palm);
    placeArm(palm ? armBehind_ : armLeft_, leftShoulder, L + jitter, bendL, pawL);
    placeArm(armRight_, rightShoulder, R + QPointF(-jitter.x(), jitter.y()), bendR, pawR);
}

void CarryRig::placeArm(CarryArm& arm, QPointF shoulder, QPointF hand, double bend, QSizeF paw) const {
    const QPointF S = node(shoulder.x(), shoulder.y());
    const QPointF E = node(hand.x(), hand.y());
    const QPointF d = E - S;
    // The lower limit avoids dividing by zero when the hand is on the shoulder.
    const double length = std::max(std::hypot(d.x(), d.y()), 0.001);
    // Pushes the middle sideways off the straight line; the sign of bend picks the side. The curve
    // itself bows out by half of it.
    const QPointF control = (S + E) / 2 + bend * k_ * QPointF(-d.y(), d.x()) / length;
    QPainterPath path(S);
    path.quadTo(control, E);
    arm.outline->setPath(path);
    arm.tube->setPath(path);
    QPainterPath pawPath;
    pawPath.addEllipse(E, paw.width() * k_, paw.height() * k_);
    arm.paw->setPath(pawPath);
}

void CarryRig::placeTag(double dt, bool reduceMotion) {
    if (!tag_ || !tagTarget_) return;
    tagClock_ += dt;
    darkCheck_ += dt;
    // The theme is looked up every 1.5 seconds or so, so the tag may follow a change with that
    // delay.
    if (darkCheck_ > 1.5) {
        darkCheck_ = 0;
        if (around_->darkMode() != tag_->dark()) tag_->setDark(!tag_->dark());
    }
    double x = tagTarget_->x(), y = tagTarget_->y();
    if (tagArea) {
        // QRectF's bottom() is the area's top edge here: y grows upwards.
        if (tagArea->width() > tag_->width())
            x = std::clamp(x, tagArea->left() + tag_->width() / 2, tagArea->right() - tag_->width() / 2);
        // The position is the tag's lower edge, so its height is taken off the limit. It is never
        // pushed below the sprite's origin by this.
        if (tagArea->bottom() < y + tag_->height()) y = std::max(tagArea->bottom() - tag_->height(), 0.0);
    }
    const QPointF target(x, y);
    if (reduceMotion || !(dt > 0) || !tagAt_) {
        tagAt_ = target;
    } else {
        // Closes the same share of the gap for the same time at any frame rate, about 30 percent
        // in 0.05 s.
        tagAt_ = *tagAt_ + (target - *tagAt_) * (1 - std::exp(-7 * dt));
    }
    tag_->node()->setPosition(*tagAt_);
    // Undoes the sprite's rocking so the tag stays level.
    tag_->node()->setRotation(root_->parent() ? -root_->parent()->rotation() : 0);
    tag_->animate(tagClock_, reduceMotion);
}

void CarryRig::sweat(double strain, double dt, bool reduceMotion) {
    // Counts down without strain as well, so the first drop can come as soon as the strain passes
    // 0.38.
    dropIn_ -= dt;
    if (reduceMotion || strain <= 0.38 || dropIn_ >= 0) return;
    // Drops come faster with strain: about 0.8 to 1.5 seconds apart at 0.5, and 0.35 to 0.65 at
    // full strain.
    dropIn_ = (1.8 - 1.3 * strain) * uniform(0.7, 1.3);
    QPainterPath path({0, 0});
    path.quadTo(-2.4 * k_, -2 * k_, 0, -5.4 * k_);
    path.quadTo(2.4 * k_, -2 * k_, 0, 0);
    auto drop = ShapeNode::make(path, {.fill = QColor("#7CC7FF"), .stroke = HeldArt::ink(), .lineWidth = 0.9 * k_,
                                       .cap = Qt::RoundCap, .join = Qt::RoundJoin});
    drop->setPosition(node(82, headTop_ + 12));
    drops_->addChild(drop);
    // Each drop removes itself once it has faded, so they do not pile up in drops_.
    drop->run(scene::Action::sequence({scene::Action::group({scene::Action::moveBy(3 * k_, -24 * k_, 0.85),
                                                             scene::Action::fadeOut(0.85)}),
                                       scene::Action::removeFromParent()}));
}

} // namespace kobble::stage
