/*
 * Choreographs scoring plays: each one stands its pets and props on the floor at once, then queues
 * timed steps with `later` and sets the scene's end. `reenactGoal` runs its whole timeline itself,
 * while the other four open with `linedUp` and hand the cheering, the sign and the ending to
 * `afterPlay`. The steps share no clock beyond their start, so the delays and action lengths have
 * to be changed together. Distances are multiples of the pet size, and floor positions go through
 * `localPoint` before a node in a display layer gets them.
 */
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/scenes/SceneCues.hpp"
#include "stage/scenes/SportsStage.hpp"

#include <numbers>

namespace kobble::stage {
namespace {

using scene::Action;
using NodePtr = std::shared_ptr<scene::Node>;
// Rotations are in radians, so an even multiple brings a prop back to its starting angle: -4 half
// turns are two full turns, 6 are three.
constexpr double kHalfTurn = std::numbers::pi;

// Along a quadratic curve in the parent's points, not turned with it.
Action flight(QPointF from, QPointF control, QPointF to, double seconds) {
    // `elapsed` is capped at the full time so that a late frame cannot carry the node past `to`.
    // The curve bends towards `control` without reaching it: halfway, the position is a quarter
    // `from`, half `control` and a quarter `to`.
    return Action::custom(seconds, [=](scene::Node& node, double elapsed) {
        const double t = std::min(elapsed / seconds, 1.0), u = 1 - t;
        node.setPosition(u * u * from + 2 * u * t * control + t * t * to);
    });
}

// The kick's arc: its top `arc` above the target, halfway along.
Action arcTo(QPointF from, QPointF to, double arc, double seconds) {
    // `arc` lifts the control point, and the path stays below that point. From height 0 to 80 with
    // an arc of 90, the control is at 170 and the ball is at 105 halfway through.
    return flight(from, {(from.x() + to.x()) / 2, to.y() + arc}, to, seconds);
}

NodePtr propLine(QPointF from, QPointF to, std::string_view colour, double width) {
    QPainterPath path;
    path.moveTo(from);
    path.lineTo(to);
    return scene::ShapeNode::make(path, {.stroke = scene::hexColour(colour), .lineWidth = width, .cap = Qt::RoundCap});
}

// Recording the prop in `scene.props` is what gets it removed at the end, so a prop added to a
// layer by hand would need the same entry.
void placeProp(SportsScene& scene, scene::Node& layer, const NodePtr& prop, QPointF at, double z = 0) {
    prop->setPosition(at);
    prop->setZPosition(z);
    layer.addChild(prop);
    scene.props.push_back(prop);
}

// As a child of the sprite the prop moves with the pet, and `at` and later moves are relative to
// the pet, not to the display.
void carryProp(SportsScene& scene, PetActor& actor, const NodePtr& prop, QPointF at) {
    prop->setPosition(at);
    actor.sprite->addChild(prop);
    scene.props.push_back(prop);
}

} // namespace

void SportsStage::reenactGoal(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                              SportsScene& scene, bool puck) {
    const double s = petSize(parts_);
    PetActor* scorer = nullptr;
    for (PetActor* a : cast)
        if (moment.happy.contains(a->pet.id)) {
            scorer = a;
            break;
        }
    if (scorer == nullptr) scorer = cast.front();
    PetActor* keeper = nullptr;
    for (PetActor* a : cast)
        if (a != scorer && moment.sad.contains(a->pet.id)) {
            keeper = a;
            break;
        }
    // Fallback when no other pet is sad: the first pet besides the scorer becomes keeper, and the
    // null test then stops later ones from replacing it.
    for (PetActor* a : cast)
        if (keeper == nullptr && a != scorer) keeper = a;
    // With `maxX` 1000 and a pet size of 100, the goal and keeper are at 870, the scorer at 540
    // and the referee at 370.
    const double goalX = surface.maxX - 1.3 * s;
    standOn(*keeper, surface, goalX, true);
    scene.cast.push_back(keeper->pet.id);
    standOn(*scorer, surface, goalX - 3.3 * s, false);
    scene.cast.push_back(scorer->pet.id);
    PetActor* referee = summonReferee(surface, goalX - 5 * s, 1, scene);
    const auto shown = parts_.controller.scene(keeper->display);
    // Both pets are already in `scene.cast`, so ending here still gives them back.
    if (!shown) return finishSports(scene, 0);

    const DisplayID display = keeper->display;
    // Captures by reference, so it may be used only during this call. The steps below capture
    // finished points or call `localPoint` again.
    const auto at = [&, display](double x, double y) {
        return parts_.controller.localPoint({x, y}, display);
    };
    const double y = surface.y;
    auto goal = puck ? goalNode(1.2 * s, 0.8 * s, "#E5484D") : goalNode(1.7 * s, 1.15 * s, "#FFFFFF");
    placeProp(scene, shown->zida(), goal, at(goalX, y), -50);
    NodePtr ball = puck ? NodePtr(scene::ShapeNode::ellipse(QRectF(-0.12 * s, -0.048 * s, 0.24 * s, 0.096 * s),
                                                            {.fill = scene::hexColour("#1B1B1B"),
                                                             .stroke = scene::hexColour("#5D5866"), .lineWidth = 1}))
                        : ballNode(0.11 * s);
    // For the ball this equals its radius of 0.11 pet sizes, so it rests on the floor instead of
    // sinking in.
    const double lift = puck ? 0.03 : 0.11;
    // Read back from the actor because `standOn` may have moved the requested spot to keep it on
    // the floor.
    const double scorerX = scorer->position.x();
    placeProp(scene, shown->effects(), ball, at(scorerX + 0.5 * s, y + lift * s));
    playSound(parts_, audio::SoundEffect::whistle);

    const core::Uuid scorerID = scorer->pet.id, keeperID = keeper->pet.id;
    const std::optional<core::Uuid> refereeID = referee ? std::optional(referee->pet.id) : std::nullopt;
    // Both targets lie inside the frame and right of its middle. The football goal reaches 0.85 to
    // the side and 1.15 up, the shot 0.55 and 0.8; for the puck it is 0.6 and 0.8 against 0.35 and
    // 0.15.
    const QPointF target = puck ? at(goalX + 0.35 * s, y + 0.15 * s) : at(goalX + 0.55 * s, y + 0.8 * s);
    const double arc = (puck ? 0.1 : 0.9) * s;
    later(0.6, scene, [this, s, scorerID, keeperID, ball, target, arc](SportsScene&) {
        const core::Date now = parts_.clock.now();
        if (PetActor* a = still(scorerID)) {
            a->setPose(core::Pose::jump, now);
            a->sprite->run(Action::sequence({Action::moveBy(0.35 * s, 0.12 * s, 0.14), Action::moveBy(0, -0.12 * s, 0.12)}));
        }
        // The 0.18 s wait lets the scorer's 0.14 s leap finish rising before the ball leaves.
        ball->run(Action::sequence({Action::wait(0.18), Action::group({arcTo(ball->position(), target, arc, 0.5),
                                                                      Action::rotateBy(-4 * kHalfTurn, 0.5)})}));
        if (PetActor* k = still(keeperID)) {
            k->setPose(core::Pose::jump, now);
            // The keeper dives left while the shot goes right of the middle, so it misses. The
            // dive takes 0.3 + 0.18 + 0.15 = 0.63 s, just inside the 0.65 s before the next step
            // sets the keeper upright.
            k->sprite->run(Action::sequence({Action::wait(0.3),
                                             Action::group({Action::rotateTo(1.2, 0.18), Action::moveBy(-0.45 * s, 0.25 * s, 0.18)}),
                                             Action::moveBy(0, -0.25 * s, 0.15)}));
        }
    });
    // The keeper is left out so that `react` does not disturb its dizzy pose. If it is the only
    // sad pet, no losing line is said.
    std::vector<core::Uuid> reacting;
    for (const PetActor* a : cast)
        if (a->pet.id != keeperID) reacting.push_back(a->pet.id);
    later(1.25, scene, [this, s, goal, ball, goalX, y, display, scorerID, keeperID, reacting, moment](SportsScene& sc) {
        goal->run(Action::sequence({Action::scaleXTo(1.06, 0.08), Action::scaleXTo(1, 0.12)}));
        ball->run(Action::moveBy(0, -0.65 * s, 0.3));
        playSound(parts_, audio::SoundEffect::cheer);
        // The display's scene is looked up again, as it may have gone since the kick; then there
        // is simply no confetti.
        if (const auto shownNow = parts_.controller.scene(display))
            scene::Effects::confetti(parts_.controller.localPoint({goalX, y + 1.3 * s}, display),
                                     shownNow->effects(), 3 * s, false, confetti_);
        const core::Date now = parts_.clock.now();
        if (PetActor* a = still(scorerID)) a->setPose(core::Pose::clap, now);
        if (PetActor* k = still(keeperID)) {
            // The dive leaves the sprite leaning at 1.2, so it has to be straightened before the
            // dizzy pose.
            k->sprite->setRotation(0);
            k->setPose(core::Pose::dizzy, now);
        }
        std::vector<PetActor*> now2;
        for (const core::Uuid& pet : reacting)
            if (PetActor* a = still(pet)) now2.push_back(a);
        react(moment, now2, sc);
    });
    later(2.1, scene, [this, s, refereeID, scorerID, moment](SportsScene& sc) {
        PetActor* referee = refereeID ? still(*refereeID) : nullptr;
        if (referee) moveReferee(*referee, referee->position.x() + 1.2 * s);
        playSound(parts_, audio::SoundEffect::whistle);
        // The scorer holds the sign when no referee came or it is no longer there; if the scorer
        // has gone too, no sign is shown.
        if (PetActor* holder = referee ? referee : still(scorerID)) holdSign(*holder, moment, sc);
    });
    finishSports(scene, 7.0);
}

// `at` is counted from now, so it has to fall after the play's decisive moment. With 1.6 the cheer
// comes at 1.6 s, the sign at 2.5 s and the end at 7.6 s. A pet that should keep its own pose must
// be left out of `cast`, because `react` runs on those still present.
void SportsStage::afterPlay(const SportsMoment& moment, const std::vector<PetActor*>& cast, PetActor& scorer,
                            PetActor* referee, double at, SportsScene& scene) {
    const double s = petSize(parts_);
    std::vector<core::Uuid> reacting;
    for (const PetActor* a : cast) reacting.push_back(a->pet.id);
    const core::Uuid scorerID = scorer.pet.id;
    const std::optional<core::Uuid> refereeID = referee ? std::optional(referee->pet.id) : std::nullopt;
    later(at, scene, [this, s, scorerID, reacting, moment](SportsScene& sc) {
        playSound(parts_, audio::SoundEffect::cheer);
        if (PetActor* a = still(scorerID)) {
            a->setPose(core::Pose::clap, parts_.clock.now());
            confetti(*a, a->position + QPointF(0, 1.6 * s), 3 * s);
        }
        std::vector<PetActor*> now;
        for (const core::Uuid& pet : reacting)
            if (PetActor* a = still(pet)) now.push_back(a);
        react(moment, now, sc);
    });
    later(at + 0.9, scene, [this, refereeID, scorerID, moment](SportsScene& sc) {
        playSound(parts_, audio::SoundEffect::whistle);
        PetActor* referee = refereeID ? still(*refereeID) : nullptr;
        if (PetActor* holder = referee ? referee : still(scorerID)) holdSign(*holder, moment, sc);
    });
    finishSports(scene, at + 6.0);
}

namespace {

std::vector<PetActor*> castWithout(const std::vector<PetActor*>& cast, const PetActor* left) {
    std::vector<PetActor*> kept;
    for (PetActor* a : cast)
        if (a != left) kept.push_back(a);
    return kept;
}

} // namespace

// The play's display scene once its pets stand; none ends the scene at once.
SportsStage::Play SportsStage::linedUp(const SportsMoment& moment, const std::vector<PetActor*>& cast,
                                       const Surface& surface, SportsScene& scene, double gap) {
    // The display is read only after the line-up, since standing on the floor can change which one
    // the scorer is on. A caller must return when `shown` is null, before it adds props or steps
    // to the ended scene.
    const LineUp team = lineUp(moment, cast, surface, scene, gap);
    auto shown = parts_.controller.scene(team.scorer->display);
    if (!shown) finishSports(scene, 0);
    return {team, std::move(shown)};
}

// The scorer runs through the rival's tackle and drops the ball past the line. With `maxX` 1000
// and a pet size of 100, the rival stands at 860, the line at 800 and the scorer at 500.
void SportsStage::touchdown(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                            SportsScene& scene) {
    const double s = petSize(parts_);
    const auto [team, shown] = linedUp(moment, cast, surface, scene, 3.6);
    if (!shown) return;
    const DisplayID display = team.scorer->display;
    const double lineX = team.rival->position.x() - 0.6 * s, y = surface.y;
    const QPointF foot = parts_.controller.localPoint({lineX, y}, display);
    placeProp(scene, shown->effects(), propLine({0, 0}, {0, 3}, "#FFFFFF", 0.08 * s), foot);
    placeProp(scene, shown->effects(),
          scene::ShapeNode::rect(QRectF(-0.06 * s, 0, 0.12 * s, 0.35 * s), 2,
                                 {.fill = scene::hexColour("#FF7F00"), .stroke = scene::hexColour(scene::Effects::ink)}),
          foot);
    NodePtr ball = footballNode(0.3 * s);
    carryProp(scene, *team.scorer, ball, {0.25 * s, 0.45 * s});
    playSound(parts_, audio::SoundEffect::whistle);
    const core::Uuid scorerID = team.scorer->pet.id, rivalID = team.rival->pet.id;
    later(0.4, scene, [this, s, scorerID, rivalID](SportsScene&) {
        const core::Date now = parts_.clock.now();
        if (PetActor* a = still(scorerID)) {
            a->setPose(core::Pose::walk, now);
            // From 500 in that example the run ends at 940, beyond both line and rival. It starts
            // at 0.4 s and lasts 0.9 s, so it is over just before the ball drops at 1.35 s.
            a->sprite->run(Action::moveBy(4.4 * s, 0, 0.9));
        }
        if (PetActor* r = still(rivalID)) {
            r->setPose(core::Pose::jump, now);
            // The rival leaps to meet the runner and lands half a pet size nearer; the rise and
            // fall of 0.2 cancel out, which puts it back on the floor.
            r->sprite->run(Action::sequence(
                {Action::wait(0.35), Action::group({Action::rotateTo(-1.2, 0.15), Action::moveBy(-0.5 * s, 0.2 * s, 0.15)}),
                 Action::moveBy(0, -0.2 * s, 0.12)}));
        }
    });
    later(1.35, scene, [this, s, ball, rivalID](SportsScene&) {
        // These moves are relative to the scorer, who carries the ball: its height goes from 0.45
        // to 0, bounces to 0.3 and returns to 0.
        ball->run(Action::sequence({Action::moveBy(0, -0.45 * s, 0.12), Action::moveBy(0.15 * s, 0.3 * s, 0.15),
                                    Action::moveBy(0.1 * s, -0.3 * s, 0.15)}));
        if (PetActor* r = still(rivalID)) {
            r->sprite->setRotation(0);
            r->setPose(core::Pose::dizzy, parts_.clock.now());
        }
    });
    // Without this the rival could be made to clap out of its dizzy pose if it was picked as a
    // fallback and is in fact happy.
    afterPlay(moment, castWithout(cast, team.rival), *team.scorer, team.referee, 1.6, scene);
}

// The kick passes between the posts at 0.6 + 0.7 = 1.3 s, and the cheer follows at 1.4 s while the
// ball is still falling away behind them.
void SportsStage::fieldGoal(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                            SportsScene& scene) {
    const double s = petSize(parts_);
    const auto [team, shown] = linedUp(moment, cast, surface, scene, 3.2);
    if (!shown) return;
    const DisplayID display = team.scorer->display;
    const double y = surface.y;
    auto posts = scene::Node::make();
    // Stem, crossbar and two uprights in pet sizes, measured from the foot of the stem, so the
    // whole frame can be placed by its point on the floor.
    for (const auto& [from, to] : std::vector<std::pair<QPointF, QPointF>>{
             {{0, 0}, {0, 1}}, {{-0.5, 1}, {0.5, 1}}, {{-0.5, 1}, {-0.5, 2.1}}, {{0.5, 1}, {0.5, 2.1}}})
        posts->addChild(propLine(from * s, to * s, "#F6C445", 0.07 * s));
    const QPointF postsAt = parts_.controller.localPoint({team.rival->position.x() + 0.6 * s, y}, display);
    placeProp(scene, shown->zida(), posts, postsAt, -50);
    NodePtr ball = footballNode(0.28 * s);
    placeProp(scene, shown->effects(), ball,
              parts_.controller.localPoint({team.scorer->position.x() + 0.45 * s, y + 0.1 * s}, display));
    playSound(parts_, audio::SoundEffect::whistle);
    const core::Uuid scorerID = team.scorer->pet.id;
    later(0.6, scene, [this, s, ball, postsAt, scorerID](SportsScene&) {
        if (PetActor* a = still(scorerID)) a->setPose(core::Pose::jump, parts_.clock.now());
        // The aim is 0.2 right and 1.7 up, which is between the uprights at -0.5 and 0.5 and above
        // the crossbar at 1. Both values share the posts' coordinates, so they can be added
        // directly.
        const QPointF from = ball->position(), to = postsAt + QPointF(0.2 * s, 1.7 * s);
        ball->run(Action::sequence({Action::group({flight(from, {(from.x() + to.x()) / 2, to.y() + 1.2 * s}, to, 0.7),
                                                   Action::rotateBy(6 * kHalfTurn, 0.7)}),
                                    Action::moveBy(0.8 * s, -0.4 * s, 0.3), Action::fadeOut(0.2)}));
    });
    afterPlay(moment, cast, *team.scorer, team.referee, 1.4, scene);
}

// The rival pitches and the scorer bats. The pitch starts at 0.5 s and takes 0.05 + 0.35 s, so it
// arrives exactly as the swing step runs at 0.9 s; changing one of these times means changing the
// other.
void SportsStage::homeRun(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                          SportsScene& scene) {
    const double s = petSize(parts_);
    const auto [team, shown] = linedUp(moment, cast, surface, scene, 3.0);
    if (!shown) return;
    const DisplayID display = team.scorer->display;
    const double y = surface.y;
    NodePtr bat = propLine({0, 0}, {0.55 * s, 0.2 * s}, "#C99A5B", 0.07 * s);
    bat->setRotation(1.2);
    carryProp(scene, *team.scorer, bat, {0.15 * s, 0.4 * s});
    NodePtr ball = scene::ShapeNode::circle(0.06 * s, {.fill = QColor(Qt::white), .stroke = scene::hexColour("#E5484D"),
                                                       .lineWidth = 1.2});
    // The ball waits invisibly beside the rival until the pitch fades it in.
    ball->setAlpha(0);
    placeProp(scene, shown->effects(), ball,
              parts_.controller.localPoint({team.rival->position.x() - 0.3 * s, y + 0.6 * s}, display));
    // Worked out now from where the scorer stands, so the pitch has a fixed end point in front of
    // the bat.
    const QPointF swing =
        parts_.controller.localPoint({team.scorer->position.x() + 0.4 * s, y + 0.45 * s}, display);
    const core::Uuid rivalID = team.rival->pet.id;
    later(0.5, scene, [this, ball, swing, rivalID](SportsScene&) {
        if (PetActor* r = still(rivalID)) r->setPose(core::Pose::jump, parts_.clock.now());
        ball->run(Action::sequence({Action::fadeIn(0.05), Action::moveTo(swing.x(), swing.y(), 0.35)}));
    });
    later(0.9, scene, [this, s, bat, ball, rivalID](SportsScene&) {
        bat->run(Action::rotateTo(-0.9, 0.12));
        playSound(parts_, audio::SoundEffect::thump);
        const QPointF p = ball->position();
        // Starts from wherever the pitch left the ball. The control point is as high as the end,
        // so the ball climbs steeply and then levels off: halfway it is 3.5 pet sizes across and
        // 4.5 up.
        ball->run(Action::sequence({flight(p, p + QPointF(3 * s, 6 * s), p + QPointF(8 * s, 6 * s), 1.2),
                                    Action::fadeOut(0.1)}));
        if (PetActor* r = still(rivalID)) {
            r->setPose(core::Pose::sit, parts_.clock.now());
            parts_.controller.emote(rivalID, core::Mood::sus, 3);
        }
    });
    // The rival is left out so its sitting pose and its own mood are not replaced by the general
    // reaction.
    afterPlay(moment, castWithout(cast, team.rival), *team.scorer, team.referee, 1.3, scene);
}

// The steps meet end to end: the leap runs from 0.5 to 0.95 s, the hang lasts until 1.7 s, the
// landing is at 2.0 s and the cheer at 2.1 s.
void SportsStage::dunk(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                       SportsScene& scene) {
    const double s = petSize(parts_);
    const auto [team, shown] = linedUp(moment, cast, surface, scene, 2.6);
    if (!shown) return;
    const DisplayID display = team.scorer->display;
    auto hoop = scene::Node::make();
    hoop->addChild(propLine({0, 0}, {0, 2.3 * s}, "#5D5866", 0.08 * s));
    hoop->addChild(scene::ShapeNode::rect(QRectF(-0.1 * s, 1.8 * s, 0.12 * s, 0.8 * s), 0,
                                          {.fill = QColor(Qt::white), .stroke = scene::hexColour(scene::Effects::ink)}));
    auto rim = scene::ShapeNode::ellipse(QRectF(-0.25 * s, -0.05 * s, 0.5 * s, 0.1 * s),
                                         {.stroke = scene::hexColour("#FF7F00"), .lineWidth = 3});
    // With the hoop 0.3 beyond the rival, the rim's middle is 0.02 short of the rival's spot, and
    // the leap ends 0.6 short of it, which puts the scorer right beside the rim.
    rim->setPosition({-0.32 * s, 1.9 * s});
    hoop->addChild(rim);
    placeProp(scene, shown->zida(), hoop,
              parts_.controller.localPoint({team.rival->position.x() + 0.3 * s, surface.y}, display), -50);
    NodePtr ball = scene::ShapeNode::circle(0.12 * s, {.fill = scene::hexColour("#E8762B"),
                                                       .stroke = scene::hexColour(scene::Effects::ink), .lineWidth = 1.5});
    carryProp(scene, *team.scorer, ball, {0.2 * s, 0.55 * s});
    playSound(parts_, audio::SoundEffect::whistle);
    const core::Uuid scorerID = team.scorer->pet.id;
    later(0.5, scene, [this, s, scorerID](SportsScene&) {
        if (PetActor* a = still(scorerID)) {
            a->setPose(core::Pose::jump, parts_.clock.now());
            // The rise of 1.15 must match the drop at 1.7 s, or the scorer would end above or
            // below the floor.
            a->sprite->run(Action::moveBy(2 * s, 1.15 * s, 0.45));
        }
    });
    later(0.95, scene, [this, s, scorerID, ball, rim](SportsScene&) {
        if (PetActor* a = still(scorerID)) a->setPose(core::Pose::hang, parts_.clock.now());
        // The ball is still the scorer's child, so it has to fall and fade while the scorer hangs
        // still: it is gone after 0.65 s, at 1.6 s, before the scorer comes down.
        ball->run(Action::sequence(
            {Action::moveBy(0.2 * s, -0.4 * s, 0.15), Action::moveBy(0, -1.2 * s, 0.3), Action::fadeOut(0.2)}));
        rim->run(Action::sequence({Action::moveBy(0, -3, 0.08), Action::moveBy(0, 3, 0.1)}));
    });
    later(1.7, scene, [this, s, scorerID](SportsScene&) {
        if (PetActor* a = still(scorerID)) {
            a->setPose(core::Pose::jump, parts_.clock.now());
            a->sprite->run(Action::moveBy(-0.2 * s, -1.15 * s, 0.3));
        }
    });
    afterPlay(moment, cast, *team.scorer, team.referee, 2.1, scene);
}

} // namespace kobble::stage
