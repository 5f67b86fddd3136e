/*
 * Puts a golden creature, its sparkle and a countdown ring on the first display, and takes all
 * three down together. Spawning records the start time, and each later countdown call measures
 * against it, redraws the ring when needed and returns true once the time is up. Catching and
 * hit-testing look for the display whose scene holds the creature. Neither removes it: a catch
 * only plays the hearts, and the caller has to end the visit through clear.
 */
#include "stage/surprises/RareVisitor.hpp"

#include "scene/effects/Effects.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "scene/views/prompts/RareBadgeView.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/speech/SceneOverlayViews.hpp"
#include "stage/world/WorldRandom.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

namespace {

// The golden visitor: a frog for a frog's coat, else a cat.
render::PetLook rareLook(const std::string& coat) {
    // Only the start of the coat's name is tested, so an empty coat gives the cat.
    return {.kind = coat.starts_with("frog") ? core::Kind::frog : core::Kind::cat, .fur = "#F6C445"};
}

// The ring is drawn again each time it loses this share of the time left.
constexpr double badgeStep = 1.0 / 50;

} // namespace

RareVisitor::RareVisitor(StageParts parts) : parts_(std::move(parts)) {}

void RareVisitor::spawn(const std::string& coat, const core::Uuid& surprise) {
    StageController& stage = parts_.controller;
    // Without a display, or without its scene below, nothing is stored and no line is spoken, so
    // counting() does not turn true.
    if (stage.displays().empty()) return;
    const DisplayInfo& display = stage.displays().front();
    const auto scene = stage.scene(display.id);
    if (!scene) return;
    const double s = stage.pointSize();
    auto sprite = scene::PetSprite::make(core::Uuid::random(), rareLook(coat), s, parts_.art.cache, parts_.art.artist);
    const auto screens = stage.screens();
    sprite->setBackingScale(screens.empty() ? 2 : screens.front().scale);

    std::vector<const Surface*> onDisplay;
    for (const Surface& surface : stage.surfaces())
        if (surface.display == display.id) onDisplay.push_back(&surface);
    // The draw times the number of surfaces, cut to a whole number, is the index: with 4 surfaces
    // a draw of 0.6 gives 2.4, so index 2. The min keeps a draw of exactly 1 inside the list.
    std::optional<Surface> spot;
    if (!onDisplay.empty())
        spot = *onDisplay[std::min(onDisplay.size() - 1,
                                   static_cast<std::size_t>(parts_.random.unit() * static_cast<double>(onDisplay.size())))];
    else
        spot = stage.floor(display.id);
    QPointF point;
    if (spot) {
        // Keeps 60 points from both ends. On a surface narrower than 120 the range shrinks to one
        // point: from 100 to 180, both bounds become 160.
        const double from = spot->minX + 60;
        point = {parts_.random.uniform(from, std::max(from, spot->maxX - 60)), spot->y};
    } else {
        const QRectF& frame = display.frame;
        const double visibleBottom = display.visibleFrame.y();
        // With y up, y() is a frame's lower edge. A visible frame starting more than a point
        // higher means a dock lies below, and the visitor sits on top of it.
        const bool aboveDock = !display.dockHidden && visibleBottom > frame.y() + 1;
        point = {frame.center().x(), aboveDock ? visibleBottom : frame.y()};
    }
    // From global points to the scene's own; under() adds the same offset back.
    point -= display.frame.topLeft();

    sprite->setPosition(point);
    sprite->setPose(core::Pose::sit, core::Mood::happy);
    sprite->setZPosition(400);
    sprite->setAlpha(0);
    scene->addChild(sprite);
    sprite->run(scene::Action::fadeIn(0.2));
    sprite_ = sprite;
    sparkle_ = scene::Effects::sparkle(point, scene->effects(), s, stage.reduceMotion, 0);

    // The badge's node holds the drawn ring, which the countdown draws again as it runs down.
    badge_ = scene::Node::make();
    badge_->setPosition({point.x(), point.y() + s + 6});
    scene->overlay().addChild(badge_);
    // The start has to be stored before the first countDown, which does nothing without it; that
    // call draws the full ring at once.
    const core::Date now = parts_.clock.now();
    start_ = now;
    countDown(now);
    parts_.hooks.motion().animateUntil(now.adding(seconds));
    // No household pet carries the surprise's id: the application decides who voices the line.
    stage.reports.send(report::Speak{surprise, {"rare.spawn", {}}});
}

// Rounds the share left up to the next fiftieth, so the ring changes about every 0.1 seconds. At
// 1.23 seconds the share is 0.754, or 37.7 steps, which becomes 38 and is drawn as 0.76.
bool RareVisitor::countDown(core::Date now) {
    if (!counting()) return false;
    const double since = now.since(*start_);
    const double left = std::max(0.0, 1 - since / seconds);
    const double shown = std::ceil(left / badgeStep) * badgeStep;
    // Exact comparison works because the same step gives the same number; an unset value differs
    // from any number, so the first call draws.
    if (badgeShown_ != shown) {
        badgeShown_ = shown;
        // Walks a copy, since removing a child changes the list.
        for (const auto& child : std::vector(badge_->children()))
            child->removeFromParent();
        const OverlayView badge = hostedView(scene::RareBadgeView::make(parts_.view, shown));
        // Centred on its node, above the creature; views hang down from their top-left corner.
        badge.node->setPosition({-badge.size.width() / 2, badge.size.height()});
        badge_->addChild(badge.node);
    }
    return since >= seconds;
}

// The ring and sparkle go at once, while the sprite stays in its scene until its fade has removed
// it. The pointers are dropped right away, so a fading visitor can no longer be caught or hit.
// Calling it again does nothing.
void RareVisitor::clear() {
    if (sparkle_) sparkle_->removeFromParent();
    if (badge_) badge_->removeFromParent();
    if (sprite_) {
        sprite_->run(scene::Action::sequence({scene::Action::fadeOut(0.3), scene::Action::removeFromParent()}));
        parts_.hooks.motion().animateUntil(parts_.clock.now().adding(0.3));
    }
    sparkle_.reset();
    badge_.reset();
    sprite_.reset();
    start_.reset();
    badgeShown_.reset();
}

bool RareVisitor::catchIt() {
    if (!sprite_ || !sprite_->parent()) return false;
    StageController& stage = parts_.controller;
    for (const DisplayInfo& info : stage.displays()) {
        const auto scene = stage.scene(info.id);
        if (!scene || sprite_->parent() != scene.get()) continue;
        scene::Effects::hearts(sprite_->position(), scene->effects(), stage.pointSize(), stage.reduceMotion);
        return true;
    }
    return false;
}

// The sprite's hit area is in its scene's points, so each display's origin is added before the
// comparison with the global point.
std::optional<DisplayID> RareVisitor::under(QPointF point) const {
    if (!sprite_) return std::nullopt;
    StageController& stage = parts_.controller;
    for (const DisplayInfo& info : stage.displays()) {
        const auto scene = stage.scene(info.id);
        if (!scene || sprite_->parent() != scene.get()) continue;
        if (sprite_->hitRect().translated(info.frame.topLeft()).contains(point)) return info.id;
    }
    return std::nullopt;
}

} // namespace kobble::stage
