#include "stage/surprises/SurpriseStage.hpp"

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
    return {.kind = coat.starts_with("frog") ? core::Kind::frog : core::Kind::cat, .fur = "#F6C445"};
}

// The ring is drawn again each time it loses this share of the time left.
constexpr double badgeStep = 1.0 / 50;

} // namespace

void SurpriseStage::spawnRare(SurpriseRun& run) {
    if (!run.instance.rareCoat || stage_.displays().empty()) return;
    const DisplayInfo& display = stage_.displays().front();
    const auto scene = stage_.scene(display.id);
    if (!scene) return;
    const double s = size();
    auto sprite = scene::PetSprite::make(core::Uuid::random(), rareLook(*run.instance.rareCoat), s, parts_.stage.art.cache,
                                         parts_.stage.art.artist);
    const auto screens = stage_.screens();
    sprite->setBackingScale(screens.empty() ? 2 : screens.front().scale);

    std::vector<const Surface*> onDisplay;
    for (const Surface& surface : stage_.surfaces())
        if (surface.display == display.id) onDisplay.push_back(&surface);
    std::optional<Surface> spot;
    if (!onDisplay.empty())
        spot = *onDisplay[std::min(onDisplay.size() - 1,
                                   static_cast<std::size_t>(parts_.stage.random.unit() * static_cast<double>(onDisplay.size())))];
    else
        spot = stage_.floor(display.id);
    QPointF point;
    if (spot) {
        const double from = spot->minX + 60;
        point = {parts_.stage.random.uniform(from, std::max(from, spot->maxX - 60)), spot->y};
    } else {
        const QRectF& frame = display.frame;
        const double visibleBottom = display.visibleFrame.y();
        const bool aboveDock = !display.dockHidden && visibleBottom > frame.y() + 1;
        point = {frame.center().x(), aboveDock ? visibleBottom : frame.y()};
    }
    point -= display.frame.topLeft();

    sprite->setPosition(point);
    sprite->setPose(core::Pose::sit, core::Mood::happy);
    sprite->setZPosition(400);
    sprite->setAlpha(0);
    scene->addChild(sprite);
    sprite->run(scene::Action::fadeIn(0.2));
    run.rareSprite = sprite;
    run.sparkle = scene::Effects::sparkle(point, scene->effects(), s, stage_.reduceMotion, 0);

    // The badge's node holds the drawn ring, which the countdown draws again as it runs down.
    run.rareBadge = scene::Node::make();
    run.rareBadge->setPosition({point.x(), point.y() + s + 6});
    scene->overlay().addChild(run.rareBadge);
    run.rareStart = clock_.now();
    updateRare(run, clock_.now());
    hooks_.motion().animateUntil(clock_.now().adding(rareSeconds));
    // No household pet carries the surprise's id: the application decides who voices the line.
    stage_.reports.send(report::Speak{run.instance.id, {"rare.spawn", {}}});
}

void SurpriseStage::updateRare(SurpriseRun& run, core::Date now) {
    if (!run.rareBadge || !run.rareStart) return;
    const double left = std::max(0.0, 1 - now.since(*run.rareStart) / rareSeconds);
    const double shown = std::ceil(left / badgeStep) * badgeStep;
    if (badgeShown_ == shown) return;
    badgeShown_ = shown;
    for (const auto& child : std::vector(run.rareBadge->children()))
        child->removeFromParent();
    const OverlayView badge = hostedView(scene::RareBadgeView::make(parts_.stage.view, shown));
    // Centred on its node, above the creature; views hang down from their top-left corner.
    badge.node->setPosition({-badge.size.width() / 2, badge.size.height()});
    run.rareBadge->addChild(badge.node);
}

} // namespace kobble::stage
