/*
 * Builds a visitor's run, plays the effects that surround it and takes its nodes off the stage
 * again. stagedRun fills the OppRun that the other methods then take by reference, reading its
 * sprite for where to draw and its display for which scene to draw in. Without a scene the drawing
 * is skipped, while a roar's sound still goes out. Sounds and the pets' lines leave as reports
 * through the controller, and a scare's delayed steps wait in later_. Reduced motion keeps the
 * bubble, the label and the spray bottle but drops the droplets.
 */
#include "stage/opps/OppStaging.hpp"

#include "audio/reels/ReplayRecords.hpp"
#include "content/text/Localization.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/graph/SpriteNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/opps/OppAdmission.hpp"
#include "stage/opps/OppVisitors.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/speech/OverlayViews.hpp"
#include "stage/world/StageWorld.hpp"
#include "stage/world/WorldRandom.hpp"

#include <QPainterPath>
#include <algorithm>

namespace kobble::stage {
namespace {

using scene::Action;

constexpr double realAnchorY = 12.0 / 124.0;
constexpr double disguisedAnchorY = 1.0 / 7.0;
constexpr double oppZ = 40;
constexpr double fadeIn = 0.3;
constexpr int droplets = 14;

} // namespace

OppStaging::OppStaging(const StageParts& parts, OverlayViews& views, OppVisitors& visitors)
    : parts_(parts), views_(views), visitors_(visitors) {}

double OppStaging::size() const {
    return parts_.controller.pointSize();
}
core::Date OppStaging::now() const {
    return parts_.clock.now();
}
// The cap keeps a draw of exactly 1 out, so a draw multiplied by a count stays below that count.
double OppStaging::uniform() {
    return std::min(parts_.random.unit(), 1 - 1e-12);
}

void OppStaging::announce(const std::string& text, int priority) const {
    parts_.announce(text, priority);
}

void OppStaging::say(const core::Uuid& pet, std::string key) {
    parts_.controller.reports.send(report::Speak{pet, brain::LineRequest{.key = std::move(key)}});
}

// The delayed step shares ownership of the scare, so the scare outlives the wait even if its other
// owners let go. Whether it has ended is read when the step comes due, not when it is asked for.
void OppStaging::inScare(const std::shared_ptr<OppScare>& scare, double seconds,
                         std::function<void(OppScare&)> body) {
    later_.after(seconds, [scare, body = std::move(body)] {
        if (!scare->ended) body(*scare);
    });
}

bool OppStaging::unsettled(const ActorMode& m) {
    return isOneOf<mode::Hopping, mode::Flying, mode::Climbing, mode::Swinging, mode::EdgeHanging, mode::Falling,
                   mode::Dragged, mode::WallClimb>(m);
}

// Only a pet in the walking pose is changed, so calling this again on one that already runs
// neither restarts its frames nor kicks up more dust.
void OppStaging::runningLook(PetActor& pet) {
    if (pet.sprite->pose() != core::Pose::walk || parts_.controller.reduceMotion) return;
    pet.setPose(core::Pose::run, now());
    pet.runAge.reset();
    pet.sprite->showFrame(5);
    parts_.world.kickDust(pet, true);
}

// Null when the controller no longer lists the run's display, so callers check before they use its
// frame or floor.
const DisplayInfo* OppStaging::displayOf(const OppRun& run) const {
    const auto& displays = parts_.controller.displays();
    const auto found = std::ranges::find(displays, run.display, &DisplayInfo::id);
    return found == displays.end() ? nullptr : &*found;
}

double OppStaging::backingScale(DisplayID display) const {
    return scaleOf(parts_.controller.screens(), display);
}

OppRun OppStaging::stagedRun(OppEntry entry, scene::StageScene& scene, core::Date at) {
    OppRun run;
    run.visit = ++visitors_.visits;
    run.plan = std::move(entry.plan);
    run.display = entry.display.id;
    run.position = QPointF(entry.startX, entry.groundY);
    run.facingLeft = entry.facingLeft;
    // All three times start at the staging, so the first frame and the first phase are measured
    // from here.
    run.lastFrame = run.phaseStart = run.lastTick = at;
    run.targetX = entry.targetX;
    run.speed = entry.speed;
    run.lastPrintX = entry.startX;
    // The plan was moved out of the entry above, so the kind has to be read from the run.
    run.body = OppBody::make(run.plan.kind, size(), run.position, run.facingLeft, entry.floorID);
    const bool disguised = run.disguised();

    run.sprite = scene::SpriteNode::make(scene::Texture(), entry.spriteSize);
    run.sprite->setAnchor(QPointF(0.5, disguised ? disguisedAnchorY : realAnchorY));
    run.sprite->setZPosition(oppZ);
    run.shadow = scene::ShapeNode::ellipse(QRectF(-5, -1.5, 10, 3), {.fill = QColor(0, 0, 0, 61)});
    run.shadow->setZPosition(oppZ - 1);
    // A disguised visitor's shadow is made but not added to the scene, so code that fades or
    // removes run.shadow needs no null check.
    if (!disguised) scene.zida().addChild(run.shadow);
    scene.zida().addChild(run.sprite);

    // With reduced motion it fades in at its goal instead of walking there. Both positions are set
    // because moveOpp copies the body's place back into run.position: changing that one alone
    // would be undone by the next frame.
    if (parts_.controller.reduceMotion) {
        run.position.setX(run.targetX);
        run.body.x = run.targetX;
        run.sprite->setAlpha(0);
        run.shadow->setAlpha(0);
        run.sprite->run(Action::fadeIn(fadeIn));
        run.shadow->run(Action::fadeAlphaTo(1, fadeIn));
    }
    return run;
}

// The bubble goes at once, while the sprite and the shadow take a quarter of a second to fade and
// then detach themselves. The run's pointers to those two stay set.
void OppStaging::removeOpp(OppRun& run) {
    if (run.bubble) run.bubble->removeFromParent();
    run.bubble.reset();
    for (const auto& node : {std::static_pointer_cast<scene::Node>(run.sprite),
                             std::static_pointer_cast<scene::Node>(run.shadow)})
        node->run(Action::sequence({Action::fadeOut(0.25), Action::removeFromParent()}));
}

void OppStaging::roar(OppRun& run) {
    run.pose = render::OppPose::roar;
    run.frame = 0;
    parts_.controller.reports.send(report::Sound{audio::SoundEffect::roar});
    const auto scene = parts_.controller.scene(run.display);
    if (!scene) return;
    const QSizeF box = run.sprite->size();
    const QPointF at = run.sprite->position();
    // The label stands ahead of the middle, on the side it faces: for a sprite 100 wide, 35 to the
    // left when it faces left and 35 to the right otherwise.
    const double dx = 0.35 * box.width() * (run.facingLeft ? -1 : 1);
    scene::Effects::label(content::L("ROAR!"), at + QPointF(dx, 0.55 * box.height()), scene->effects(),
                          0.36 * size(), "#B91C1C", parts_.controller.reduceMotion);
}

// An empty line, or a display without a scene, leaves the bubble already up as it is; otherwise
// the new bubble replaces it.
void OppStaging::oppSay(OppRun& run, const std::optional<std::string>& line) {
    if (!line || line->empty()) return;
    const auto scene = parts_.controller.scene(run.display);
    if (!scene) return;
    if (run.bubble) run.bubble->removeFromParent();
    OverlayView view = views_.bubble(*line, BubbleTail::down, 0, !parts_.controller.reduceMotion);
    scene->overlay().addChild(view.node);
    // The move empties view.node, so it comes after the node has joined the overlay.
    run.bubble = std::move(view.node);
    run.bubbleSize = view.size;
    const core::Date at = now();
    const std::string name = content::L(std::string(content::englishShort(run.plan.kind)));
    parts_.hooks.moments().recordLine(
        audio::ReplayLine{.pet = core::Uuid::random(), .name = name, .text = *line}, at);
    // One second for each 12 bytes, held between 3 and 5: 24 bytes would give 2 and get 3, 48 get
    // 4. Letters that take several bytes in UTF-8 count for more.
    run.bubbleUntil = at.adding(std::clamp(static_cast<double>(line->size()) / 12, 3.0, 5.0));
    announce(name + ": " + *line, linePriority);
}

void OppStaging::spray(OppRun& run) {
    const auto scene = parts_.controller.scene(run.display);
    if (!scene) return;
    const double S = size();
    const QPointF at = run.sprite->position();
    const QSizeF box = run.sprite->size();
    QPainterPath shape;
    shape.addRoundedRect(QRectF(-0.09 * S, -0.16 * S, 0.18 * S, 0.32 * S), 3, 3);
    auto bottle = scene::ShapeNode::make(
        shape, {.fill = QColor("#60A5FA"), .stroke = QColor("#241f2b"), .lineWidth = 1.5});
    bottle->setName("oppSpray");
    // The bottle is behind the visitor: 90 to the right of a sprite 100 wide that faces left.
    const QPointF from = at + QPointF((run.facingLeft ? 0.9 : -0.9) * box.width(), 0.5 * box.height());
    bottle->setPosition(from);
    bottle->setZPosition(46);
    bottle->run(Action::sequence({Action::wait(1.2), Action::fadeOut(0.3), Action::removeFromParent()}));
    scene->effects().addChild(std::move(bottle));
    if (parts_.controller.reduceMotion) return;
    for (int i = 0; i < droplets; ++i) {
        auto drop = scene::ShapeNode::circle(0.035 * S, {.fill = QColor("#93C5FD")});
        drop->setPosition(from);
        drop->setZPosition(47);
        // Each drop aims at a random point in the middle two fifths of the width, between 0.3 and
        // 0.8 of the height above the sprite's position.
        const QPointF to =
            at + QPointF(box.width() * (uniform() * 0.4 - 0.2), box.height() * (0.3 + uniform() * 0.5));
        // Drops start 0.04 seconds apart. The last, number 13, sets off at 0.52 and is gone by
        // 0.97, before the bottle begins to fade at 1.2.
        drop->run(Action::sequence({Action::wait(0.04 * i), Action::moveTo(to.x(), to.y(), 0.25),
                                    Action::fadeOut(0.2), Action::removeFromParent()}));
        scene->effects().addChild(std::move(drop));
    }
    // The last turn goes back to zero, so the shake does not leave the sprite tilted.
    run.sprite->run(Action::sequence(
        {Action::rotateTo(0.08, 0.06), Action::rotateTo(-0.08, 0.12), Action::rotateTo(0, 0.06)}));
}

} // namespace kobble::stage
