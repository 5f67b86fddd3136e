/*
 * Keeps one pet's texture, hit area and carried nodes in step with its state. The value setters
 * ignore an equal value, store a new one and call refresh(); setBoxName() alone leaves the refresh
 * to a later change. refresh() builds the picture with pictureOf(), asks the cache for a texture
 * only when the request differs from the last, then places the carried nodes and calls onRefresh_.
 * Changes to what a pose's pictures are drawn from also take a new drawnFrom_ number.
 */
#include "scene/pets/PetSprite.hpp"

#include "scene/textures/PetCanvas.hpp"

#include <QTransform>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace kobble::scene {

namespace {
std::uint64_t nextDrawnFrom() {
    // The counter is shared by all sprites and hands out 1 first, so 0 is never given. Relaxed
    // order is enough because only the uniqueness of the number matters.
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}
} // namespace

PetSprite::PetSprite(core::Uuid petID, render::PetLook look, double pointSize, TextureCache& cache,
                     const PetArtist& artist)
    : petID_(petID), look_(std::move(look)), pointSize_(pointSize), cache_(cache), artist_(artist) {
    setName(petID_.text());
    // 20 of the 140 canvas units above the bottom: the line the pet stands on.
    setAnchor({0.5, 1.0 / 7.0});
    drawnFromChanged();
    // This first refresh always asks for a texture: asked_ starts with scale 0, backingScale_ with
    // 2.
    refresh();
}

void PetSprite::drawnFromChanged() { drawnFrom_ = nextDrawnFrom(); }

void PetSprite::setLook(render::PetLook look) {
    if (look == look_) return;
    look_ = std::move(look);
    drawnFromChanged();
    refresh();
}

void PetSprite::setFacingLeft(bool left) {
    if (left == facingLeft_) return;
    facingLeft_ = left;
    refresh();
}

void PetSprite::setPointSize(double pointSize) {
    if (pointSize == pointSize_) return;
    pointSize_ = pointSize;
    drawnFromChanged();
    refresh();
}

void PetSprite::setBackingScale(double scale) {
    if (scale == backingScale_) return;
    backingScale_ = scale;
    drawnFromChanged();
    refresh();
}

void PetSprite::refresh() {
    const double side = PetCanvas::points(pointSize_);
    setSize({side, side});
    Asked asked{pictureOf(pose_, frameIndex_, facingLeft_), pointSize_, backingScale_};
    // A change the drawing does not show (a mood the pose has no face for, a frame drawn like the
    // last) keeps the picture, and the pixels on the screen stay as they are.
    if (asked != asked_) {
        // Most changes turn a frame or a facing: the look is hashed again only when it changed.
        if (asked.picture.look != asked_.picture.look) askedLookHash_ = TextureCache::lookHash(asked.picture.look);
        // Stored before the fetch is set up: the lambda reads asked_ when it runs, so it gets the
        // latest request and the hash that belongs to it.
        asked_ = std::move(asked);
        // Taken when next needed: only the last of several changes before then is drawn.
        setTextureLater(
            [this] { return cache_.texture(asked_.picture, askedLookHash_, asked_.pointSize, asked_.scale); });
    }
    // Placement goes by the sprite's own look, pose and facing, so it runs even when the picture
    // is kept.
    placeHeadgear();
    placeHeld();
    if (onRefresh_) onRefresh_();
}

PetPicture PetSprite::pictureOf(core::Pose pose, int frame, bool facingLeft) const {
    if (pose == core::Pose::box && boxName_) return PetPicture::boxOf(*boxName_, look_, frame);
    return artist_.reading(PetPicture{look_, pose, mood_, frame, facingLeft, false});
}

void PetSprite::setPose(core::Pose pose, core::Mood mood) {
    if (pose == pose_ && mood == mood_) return;
    if (pose != pose_) frameIndex_ = 0;
    pose_ = pose;
    mood_ = mood;
    drawnFromChanged();
    refresh();
}

void PetSprite::setBoxName(std::optional<std::string> name) {
    if (name == boxName_) return;
    boxName_ = std::move(name);
    // Setting the name before setPose() switches to the box pose lets that one refresh draw the
    // named box.
    drawnFromChanged();
}

void PetSprite::showFrame(int n) {
    const int count = std::max(1, artist_.frameCount(pose_));
    // The second remainder brings negative numbers into range: with 4 frames, -1 gives -1, then 3,
    // the last frame. The minimum count of 1 above keeps the division valid.
    const int frame = ((n % count) + count) % count;
    if (frame == frameIndex_) return;
    frameIndex_ = frame;
    refresh();
}

void PetSprite::advanceFrame() {
    const int count = artist_.frameCount(pose_);
    if (count <= 1) return;
    frameIndex_ = (frameIndex_ + 1) % count;
    refresh();
}

QRectF PetSprite::uprightHitRect() const {
    const double p = pointSize_;
    const QPointF at = position();
    // At 100 points the body is 80 wide and reaches from 5 below the feet to 95 above; the 4-point
    // margin makes that 88 by 108.
    return QRectF(at.x() - 0.4 * p, at.y() - 0.05 * p, 0.8 * p, 0.05 * p + bodyHeight()).adjusted(-4, -4, 4, 4);
}

QRectF PetSprite::turned(const QRectF& upright) const {
    if (rotation() == 0) return upright;
    // The drawing turns about the node's position, its feet.
    const QPointF at = position();
    // The steps apply to a point in reverse order: feet to the origin, turn, and back. mapRect
    // then gives the upright bounds of the turned shape, so the result can be larger than
    // `upright`.
    QTransform turn;
    turn.translate(at.x(), at.y());
    turn.rotateRadians(rotation());
    turn.translate(-at.x(), -at.y());
    return turn.mapRect(upright);
}

void PetSprite::squash(double amount) {
    // NaN is caught first because clamp would pass it through. An amount of 0.2 goes to 1.2 wide
    // by 0.8 tall, then 0.95 by 1.05, then back to 1.
    const double a = std::isnan(amount) ? 0.04 : std::clamp(amount, 0.04, 0.28);
    run(Action::sequence({Action::scaleTo(1 + a, 1 - a, 0.04), Action::wait(0.2 * a + 0.03),
                          Action::scaleTo(1 - a / 4, 1 + a / 4, 0.07), Action::scaleTo(1, 1, 0.07)}),
        "squash");
}

void PetSprite::adopt(const std::shared_ptr<Node>& node) {
    if (node->parent() != this) addChild(node);
}

void PetSprite::wear(std::shared_ptr<Node> node, double lift) {
    if (!node) return;
    adopt(node);
    headgear_.push_back({node, lift});
    placeHeadgear();
}

void PetSprite::hold(std::shared_ptr<Node> node, double ahead, double up, bool mirror) {
    if (!node) return;
    adopt(node);
    held_.push_back({node, ahead, up, mirror});
    placeHeld();
}

void PetSprite::placeHeadgear() {
    // Drops nodes that are gone or now have another parent; the loop below relies on this when it
    // uses lock() unchecked.
    std::erase_if(headgear_, [this](const Worn& w) { return !carries(w.node.lock()); });
    if (headgear_.empty()) return;
    const QPointF anchor = artist_.headgearAnchor(look_, pose_, pointSize_);
    const double f = facingLeft_ ? -1 : 1;
    for (const auto& worn : headgear_) {
        const auto node = worn.node.lock();
        node->setPosition({anchor.x() * f, anchor.y() + worn.lift});
        node->setXScale(f);
    }
}

void PetSprite::placeHeld() {
    std::erase_if(held_, [this](const Held& h) { return !carries(h.node.lock()); });
    const double f = facingLeft_ ? -1 : 1;
    for (const auto& held : held_) {
        const auto node = held.node.lock();
        node->setPosition({held.ahead * f, held.up});
        // The position follows the facing for every held node, but the node's own drawing is
        // flipped only on request.
        if (held.mirror) node->setXScale(f);
    }
}

} // namespace kobble::scene
