/*
 * Draws the visitor mark from a Spec and keeps it in step with the pet's facing and picture. A
 * build empties the node's containers and fills them for one style: shapes that must mirror go
 * under flipper_, letters and centred discs under letters_, and outline copies directly on the
 * node. Turning then only changes the flipper's scale and the labels' places. The outline does not
 * follow the sprite by itself, so syncPicture has to be called after the sprite's picture changes.
 */
#include "stage/marks/VisitorMarkNode.hpp"

#include "render/paint/HexColour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/marks/Silhouettes.hpp"
#include "stage/marks/VisitorMarkLayout.hpp"

#include <QPainterPath>
#include <algorithm>
#include <array>
#include <numbers>

namespace kobble::stage {

namespace L = VisitorMarkLayout;
using render::hexColour;
using scene::ShapeNode;

namespace {

// Just above the sprite's own drawing; parts behind the pet sit just below it.
constexpr double markZ = 0.000001;
// Relative to the mark, which itself sits at markZ: 0.000001 - 0.000002 leaves these parts at
// -0.000001, just behind the sprite. Changing either constant alone can bring them in front.
constexpr double behindZ = -0.000002;

// `path` cut into dashes of `on` points with gaps of `off`, starting with a dash.
QPainterPath dashed(const QPainterPath& path, double on, double off) {
    // With on 4.5 and off 3.5, a path of length 20 gives dashes at 0 to 4.5, 8 to 12.5 and 16 to
    // 20, the last one cut short. The sum of on and off must be above zero, or the loop would not
    // advance.
    QPainterPath dashes;
    const double length = path.length();
    if (length <= 0) return dashes;
    for (double at = 0; at < length; at += on + off) {
        const double end = std::min(at + on, length);
        // Curves are followed by short straight pieces of about 0.75 points: a full dash of 4.5
        // gets 6 of them, and a very short one still gets 2.
        const int steps = std::max(2, static_cast<int>((end - at) / 0.75));
        dashes.moveTo(path.pointAtPercent(path.percentAtLength(at)));
        for (int i = 1; i <= steps; ++i)
            dashes.lineTo(path.pointAtPercent(path.percentAtLength(at + (end - at) * i / steps)));
    }
    return dashes;
}

} // namespace

// The two containers are added once and reused; later builds replace only their children. The
// first build already reads the source sprite for an outline, so the sprite should exist by then.
VisitorMarkNode::VisitorMarkNode(Spec spec, const std::shared_ptr<scene::SpriteNode>& source)
    : spec_(std::move(spec)), flipper_(scene::Node::make()), letters_(scene::Node::make()), source_(source) {
    setName(std::string(nodeName));
    setZPosition(markZ);
    addChild(flipper_);
    addChild(letters_);
    build();
}

// The comparison makes repeated calls with the same spec cheap, since a rebuild throws away every
// node.
bool VisitorMarkNode::update(const Spec& spec) {
    if (spec == spec_) return false;
    spec_ = spec;
    build();
    return true;
}

void VisitorMarkNode::setFacingLeft(bool left) {
    if (left == facingLeft_) return;
    facingLeft_ = left;
    applyFacing();
}

// Each label's place is worked out from its stored right-facing x, not from where it is now, so
// repeated turns cannot drift: x = 15 gives -15 facing left and 15 again facing right. The labels
// themselves are not scaled, which would mirror their text.
void VisitorMarkNode::applyFacing() {
    const double f = facingLeft_ ? -1 : 1;
    flipper_->setXScale(f);
    for (const LetterSpot& spot : letterSpots_)
        spot.label->setPosition({spot.x * f, spot.label->position().y()});
}

void VisitorMarkNode::build() {
    flipper_->removeAllChildren();
    letters_->removeAllChildren();
    letterSpots_.clear();
    // The copies hang on the mark itself, so emptying the two containers does not remove them.
    for (const auto& copy : copies_)
        copy->removeFromParent();
    copies_.clear();
    // Only the dot and stray builds set this again; without the reset a change to another style
    // would keep the old height.
    topExtent_ = 0;

    // A stray's mark comes before the style choice, so it is drawn even when the style is off.
    if (spec_.info.role == VisitorInfo::Role::stray) {
        buildStray();
    } else {
        switch (spec_.style) {
        case VisitorMarkStyle::dots:
            buildDot();
            break;
        case VisitorMarkStyle::tag:
            buildTag();
            break;
        case VisitorMarkStyle::outline:
            buildOutline();
            break;
        case VisitorMarkStyle::pin:
            buildPin();
            break;
        case VisitorMarkStyle::off:
            break;
        }
    }
    // New labels start at their right-facing places, so a rebuild while the pet faces left has to
    // mirror them again.
    applyFacing();
}

// The rim grows with the disc but is at least 1 point wide: a disc of 10 would get 0.85 and is
// given 1.
std::shared_ptr<ShapeNode> VisitorMarkNode::disc(double d, std::string_view fill) const {
    return ShapeNode::circle(d / 2, {.fill = hexColour(fill),
                                     .stroke = hexColour(L::rimHex(spec_.dark)),
                                     .lineWidth = std::max(0.085 * d, 1.0)});
}

// The position is for a pet facing right; its x is kept so that applyFacing can mirror it. Empty
// text shows as a question mark.
void VisitorMarkNode::addLetter(const std::string& text, double fontSize, std::string_view colour, QPointF at) {
    auto label = scene::LabelNode::make(
        text.empty() ? std::string("?") : text,
        {.size = fontSize, .bold = true, .color = hexColour(colour), .centredVertically = true});
    label->setPosition(at);
    label->setZPosition(2);
    letters_->addChild(label);
    letterSpots_.push_back({label, at.x()});
}

// The disc can sit among the letters because it is centred at x = 0, where a turn changes nothing.
void VisitorMarkNode::buildDot() {
    const double d = L::dotDiameter(spec_.size);
    const double c = L::dotCenterY(spec_.kind, spec_.size, spec_.hat, spec_.moodMarks);
    auto dot = disc(d, spec_.info.colorHex);
    dot->setPosition({0, c});
    letters_->addChild(dot);
    addLetter(spec_.info.initial, 0.6 * d, spec_.info.inkHex, {0, c - 0.02 * d});
    // The extra point leaves room for the outer half of the rim, at most 0.77 points on the
    // largest disc of 18.
    topExtent_ = c + d / 2 + 1;
}

void VisitorMarkNode::buildStray() {
    const double s = spec_.size;
    const bool dark = spec_.dark;
    QPainterPath ellipse;
    // The ring spans -0.11 to 0.09 of s in height, so it lies around the feet at the origin.
    ellipse.addEllipse(QRectF(-0.49 * s, -0.11 * s, L::ringWidth(s), L::ringHeight(s)));
    auto ring = ShapeNode::make(dashed(ellipse, 4.5, 3.5), {.stroke = hexColour(L::strayRingHex(dark)),
                                                           .lineWidth = 1.5,
                                                           .cap = Qt::RoundCap});
    ring->setZPosition(behindZ);
    flipper_->addChild(ring);

    const double d = L::dotDiameter(s);
    const double c = L::dotCenterY(spec_.kind, s, spec_.hat, spec_.moodMarks);
    auto chip = disc(d, L::strayFillHex(dark));
    chip->setPosition({0, c});
    letters_->addChild(chip);
    addLetter("?", 0.66 * d, L::strayInkHex(dark), {0, c - 0.02 * d});
    topExtent_ = c + d / 2 + 1;
}

void VisitorMarkNode::buildTag() {
    const double s = spec_.size;
    const double w = L::tagWidth(s);
    const double h = L::tagHeight(s);
    // The second bound keeps the tag off the ground: at s = 40 the tag is 15.6 high, so it hangs
    // at 17.1 instead of 12.4 and its untilted lower edge stays 1.5 above the origin.
    const QPointF hang(0.24 * s, std::max(0.31 * s, h + 1.5));
    const QColor rim = hexColour(L::rimHex(spec_.dark));

    QPainterPath string(QPointF(0.2 * s, 0.37 * s));
    string.quadTo(QPointF(0.2 * s + w / 2, (0.37 * s + hang.y()) / 2 + 2), QPointF(hang.x(), hang.y() - 0.18 * w));
    flipper_->addChild(ShapeNode::make(string, {.stroke = rim, .lineWidth = 1, .cap = Qt::RoundCap}));

    auto tag = scene::Node::make();
    tag->setPosition(hang);
    tag->setRotation(-0.1);
    QPainterPath body;
    body.moveTo(-0.26 * w, 0);
    body.lineTo(0.26 * w, 0);
    body.lineTo(0.5 * w, -0.26 * w);
    body.lineTo(0.5 * w, -h);
    body.lineTo(-0.5 * w, -h);
    body.lineTo(-0.5 * w, -0.26 * w);
    body.closeSubpath();
    tag->addChild(ShapeNode::make(
        body, {.fill = hexColour(spec_.info.colorHex), .stroke = rim, .lineWidth = 1.1, .join = Qt::RoundJoin}));
    auto eyelet = ShapeNode::circle(std::max(0.075 * w, 1.0), {.fill = hexColour(spec_.dark ? "#2B2733" : "#FFFFFF"),
                                                                .stroke = rim,
                                                                .lineWidth = 0.7});
    eyelet->setPosition({0, -0.17 * w});
    tag->addChild(eyelet);
    flipper_->addChild(tag);

    // The letter is not a child of the tilted tag, so its place allows for the tilt by hand: 0.6 *
    // h down the tag at 0.1 radians moves it about 0.06 * h to the left. Change the rotation and
    // this offset together.
    addLetter(spec_.info.initial, 0.58 * w, spec_.info.inkHex, {hang.x() - 0.06 * h, hang.y() - 0.6 * h});
}

void VisitorMarkNode::buildOutline() {
    const double s = spec_.size;
    const double w = L::outlineWidth(s);
    // A diagonal step of 0.72 * w on both axes is about 1.02 * w long, so the outline is nearly as
    // thick at corners as at the sides.
    const double b = 0.72 * w;
    const std::array<QPointF, 8> offsets{QPointF(w, 0), QPointF(-w, 0), QPointF(0, w),   QPointF(0, -w),
                                         QPointF(b, b), QPointF(-b, b), QPointF(b, -b), QPointF(-b, -b)};
    const auto source = source_.lock();
    const QColor colour = hexColour(spec_.info.colorHex);
    // The eight copies share one silhouette, which is kept by picture and colour after its first
    // drawing. If the sprite is gone, they get an empty texture and size.
    for (const QPointF& offset : offsets) {
        auto copy = scene::SpriteNode::make(source ? Silhouettes::of(source->texture(), colour) : scene::Texture(),
                                            source ? source->size() : QSizeF());
        copy->setAnchor(source ? source->anchor() : QPointF(0.5, 0.5));
        copy->setPosition(offset);
        copy->setZPosition(behindZ);
        // On the mark itself, not the flipper: the picture already faces the right way.
        addChild(copy);
        copies_.push_back(copy);
    }

    const double c = L::chipDiameter(s);
    auto chip = disc(c, spec_.info.colorHex);
    // Half the diameter is added so that the chip's lower edge stays 0.015 * s above the origin at
    // any size.
    chip->setPosition({-0.26 * s, 0.015 * s + c / 2});
    flipper_->addChild(chip);
    addLetter(spec_.info.initial, 0.62 * c, spec_.info.inkHex, {-0.26 * s, 0.015 * s + c / 2 - 0.02 * c});
}

void VisitorMarkNode::buildPin() {
    const double s = spec_.size;
    const double p = L::pinDiameter(s);
    const QPointF centre(0.17 * s, 0.27 * s);
    auto pin = disc(p, spec_.info.colorHex);
    pin->setPosition(centre);
    flipper_->addChild(pin);

    QPainterPath arc;
    const double r = 0.34 * p;
    // From 0.62 π to 0.95 π counter-clockwise with y up: path angles count the other way round.
    arc.arcMoveTo(QRectF(-r, -r, 2 * r, 2 * r), -0.62 * 180);
    arc.arcTo(QRectF(-r, -r, 2 * r, 2 * r), -0.62 * 180, -0.33 * 180);
    QColor glintColour(Qt::white);
    glintColour.setAlphaF(0.75f);
    auto glint = ShapeNode::make(arc, {.stroke = glintColour, .lineWidth = std::max(0.07 * p, 1.0), .cap = Qt::RoundCap});
    glint->setPosition(centre);
    // Above the pin's disc but below the letter, which addLetter puts at 2.
    glint->setZPosition(1);
    flipper_->addChild(glint);

    addLetter(spec_.info.initial, 0.58 * p, spec_.info.inkHex, {0.17 * s, 0.27 * s - 0.03 * p});
}

// Does nothing for styles without copies or once the sprite is gone. The size is copied along with
// the texture, because a new picture may have other dimensions.
void VisitorMarkNode::syncPicture() {
    const auto source = source_.lock();
    if (!source || copies_.empty()) return;
    const scene::Texture silhouette = Silhouettes::of(source->texture(), hexColour(spec_.info.colorHex));
    for (const auto& copy : copies_) {
        copy->setTexture(silhouette);
        copy->setSize(source->size());
    }
}

} // namespace kobble::stage
