/*
 * Plays a delivery plan as a chain of timed steps: play() claims the pet and starts step 0, and
 * runStep() hands each step to enter, beat or exit, then sets a timer for the next. The run object
 * is shared by these timers, and its ended flag stops those still waiting. Nodes put on the stage
 * by motions and props are listed in the run so that finish() can remove them. Completion and
 * skipping both go through finish(), which frees the slot, gives the pet back and calls the
 * caller's callback last.
 */
#include "stage/reactions/DeliveryPlayback.hpp"

#include "content/catalogs/helpers/DeliveryCatalog.hpp"
#include "core/codec/EnumIds.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/motions/ScriptedMotions.hpp"
#include "stage/reactions/DeliveryArt.hpp"
#include "stage/reactions/ReactionChoreography.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/world/StageWorld.hpp"
#include "stage/world/WorldRandom.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace kobble::stage {
namespace {

using scene::Action;
using Step = DeliveryPlan::Step;

constexpr double dustColourSize = 0.5;
constexpr std::string_view dust = "#C9C3D3";

// Sets how far in the guest comes, not its pace: enter multiplies this by the step's duration. A
// walkSpeed of 60 gives 84, raised to 100; one of 90 gives 126.
double reachSpeed(std::string_view entrance, double walkSpeed) {
    if (entrance == "runIn") return 210;
    if (entrance == "stompIn") return 150;
    if (entrance == "sneakIn") return 70;
    return std::max(1.4 * walkSpeed, 100.0);
}

// A base pace, of which exit uses 60 % as its lower bound. A walkSpeed of 60 gives 78, raised to
// 80.
double exitSpeed(std::string_view exit, double walkSpeed) {
    if (exit == "tiptoeOff") return 70;
    if (exit == "huffOff") return 190;
    return std::max(1.3 * walkSpeed, 80.0);
}

// `body(u)` with u running from 0 to 1 over `seconds`, eased out when asked.
Action along(double seconds, bool easeOut, std::function<QPointF(double)> at) {
    // The path is captured by value because the action outlives this call. It sets absolute
    // positions, so `at` must start where the node already is or the node jumps. `seconds` is a
    // divisor and must be above zero. With easing, u = 0.5 becomes 0.75.
    return Action::custom(seconds, [=](scene::Node& node, double elapsed) {
        double u = std::clamp(elapsed / seconds, 0.0, 1.0);
        if (easeOut) u = 1 - (1 - u) * (1 - u);
        node.setPosition(at(u));
    });
}

} // namespace

DeliveryPlayback::DeliveryPlayback(StageController& stage, StageWorld& world, StageHooks& hooks, StageClock& clock,
                                   WorldRandom& random, ScriptedMotions& motions)
    : stage_(stage), world_(world), hooks_(hooks), clock_(clock), random_(random), motions_(motions) {}

std::optional<brain::StageEffect> DeliveryPlayback::flourish(std::string_view moodID) {
    using E = brain::StageEffect;
    static const std::map<std::string_view, E, std::less<>> effects{
        {"angry", E::steam},      {"sweet", E::hearts},   {"sneaky", E::sneak},   {"panicked", E::exclaim},
        {"proud", E::sparkle},    {"silly", E::confetti}, {"dramatic", E::sparkle},
    };
    // A mood without an entry gets no flourish.
    const auto found = effects.find(moodID);
    return found == effects.end() ? std::nullopt : std::optional(found->second);
}

// A prop shown for 2 s waits 0.95 s, and the 0.45 s flight then lands at 1.4 s, before the board
// starts to fade at 1.75 s. Below 1.25 s the wait stays at 0.2 s, and from 2.2 s on at 1.15 s.
double DeliveryPlayback::eggWait(double seconds) { return std::clamp(seconds - 1.05, 0.2, 1.15); }

core::Mood DeliveryPlayback::faceOf(const DeliveryPlan& plan) {
    // An unknown face id falls back to neutral.
    return core::enumFromId<core::Mood>(plan.face).value_or(core::Mood::neutral);
}

bool DeliveryPlayback::canPlay() const {
    return !stage_.reduceMotion && stage_.settings().speechLevel == SpeechLevel::normal && !stage_.isHidden() && !run_;
}

bool DeliveryPlayback::play(const DeliveryPlan& plan, const core::Uuid& pet, bool preview,
                            std::function<void(DeliveryEnding)> finished) {
    PetActor* actor = stage_.actor(pet);
    // All refusals come before the first change, so a false result leaves the pet and the stage as
    // they were.
    if (!canPlay() || plan.steps.empty() || !actor || actor->hidden) return false;
    run_ = std::make_shared<DeliveryRun>(DeliveryRun{plan, pet, preview, std::move(finished), {}, false, std::nullopt,
                                                     actor->display});
    hooks_.bubbles().removeBubble(pet);
    resetSprite(*actor);
    actor->arrive = nullptr;
    actor->mode = mode::Scripted{};
    const auto now = clock_.now();
    // The face is set to outlast the plan by 2 s, so it cannot lapse during the last step; finish
    // clears it.
    actor->emote = PetActor::Emote{faceOf(plan), now.adding(plan.total + 2)};
    actor->sprite->setPose(actor->pose(), actor->displayMood(now));
    hooks_.moments().keepOutOfReplays(actor->sprite);
    hooks_.motion().scheduleWorld(true);
    // The first step begins before play returns. Since empty plans were refused above, it cannot
    // end the run at once.
    runStep(run_, 0);
    return true;
}

void DeliveryPlayback::skip() {
    if (run_) finish(run_, DeliveryEnding::skipped);
}

bool DeliveryPlayback::skip(const core::Uuid& ifPerformedBy) {
    if (!run_ || run_->actorID != ifPerformedBy) return false;
    finish(run_, DeliveryEnding::skipped);
    return true;
}

// Steps of 2, 3 and 2 s start at 0, 2 and 5 s, and the call at 7 s finds no step left and
// completes the run. The comparison with run_ turns away a timer whose run has been replaced.
void DeliveryPlayback::runStep(const RunPtr& run, std::size_t i) {
    if (run->ended || run != run_) return;
    PetActor* actor = stage_.actor(run->actorID);
    // Tested before the end of the plan, so a pet that is hidden or gone when the last step runs
    // out counts as skipped, not completed.
    if (stage_.isHidden() || !actor || actor->hidden) return finish(run, DeliveryEnding::skipped);
    if (i >= run->plan.steps.size()) return finish(run, DeliveryEnding::completed);
    const Step& step = run->plan.steps[i];
    std::visit(
        [&](const auto& kind) {
            using K = std::remove_cvref_t<decltype(kind)>;
            // Kinds other than Enter and Beat fall through to exit, so a new kind of step needs a
            // branch of its own here.
            if constexpr (std::is_same_v<K, deliverystep::Enter>) enter(kind.id, step, run, *actor);
            else if constexpr (std::is_same_v<K, deliverystep::Beat>) beat(kind.number, step, run, *actor);
            else exit(kind.id, step, run, *actor);
        },
        step.kind.asVariant());
    later_.after(step.duration, [this, run, i] { runStep(run, i + 1); });
}

void DeliveryPlayback::later(double seconds, const RunPtr& run, std::function<void(PetActor&)> body) {
    // The timer holds the run weakly and looks the pet up again when it fires, as a reference
    // taken now could be stale by then.
    later_.after(seconds, [this, weak = std::weak_ptr<DeliveryRun>(run), body = std::move(body)] {
        const auto held = weak.lock();
        if (!held || held->ended) return;
        if (PetActor* actor = stage_.actor(held->actorID)) body(*actor);
    });
}

std::optional<DisplayInfo> DeliveryPlayback::displayOf(const PetActor& actor) const {
    const auto& displays = stage_.displays();
    if (displays.empty()) return std::nullopt;
    const auto found = std::ranges::find(displays, actor.display, &DisplayInfo::id);
    // If the pet's display is no longer listed, the first one stands in.
    return found != displays.end() ? *found : displays.front();
}

void DeliveryPlayback::resetSprite(PetActor& actor) {
    // The scripted motion goes first; left running, it could overwrite the neutral rotation and
    // scale set below. Position and alpha are not touched.
    actor.sprite->removeAction(ScriptedMotions::actionKey);
    actor.sprite->setRotation(0);
    actor.sprite->setXScale(1);
    actor.sprite->setYScale(1);
}

void DeliveryPlayback::puffAt(const core::Uuid& pet, double size) const {
    const PetActor* actor = stage_.actor(pet);
    if (!actor) return;
    const auto scene = stage_.scene(actor->display);
    if (!scene) return;
    // The pet's position is read when the puff is made, so repeated puffs leave a trail behind a
    // walking pet.
    scene::Effects::puff(stage_.localPoint(actor->position, actor->display), scene->effects(), size, dust);
}

void DeliveryPlayback::thump() const { stage_.reports.send(report::Sound{audio::SoundEffect::thump}); }

// Without a display or a surface this returns with run->spot unset. The step timer still runs, and
// the beats then play where the pet is.
void DeliveryPlayback::enter(const std::string& id, const Step& step, const RunPtr& run, PetActor& actor) {
    const auto display = displayOf(actor);
    if (!display) return;
    const double s = stage_.pointSize();
    const bool fromRight = random_.chance(0.5);
    const QRectF frame = display->frame;
    // One point size beyond the edge. The surface is looked up at this x first, and the display's
    // floor serves when there is none.
    const double startX = fromRight ? frame.right() + s : frame.left() - s;
    std::optional<Surface> surface;
    if (const Surface* found = stage_.surfaceByID(display->floorID(startX))) surface = *found;
    if (!surface) surface = stage_.floor(display->id);
    if (!surface) return;

    const double speed = reachSpeed(id, actor.pet.walkSpeed);
    double spotX = (surface->minX + surface->maxX) / 2;
    // With s = 100, a frame 1000 wide from x = 0 and stompIn over 2 s, the distance is min(400,
    // 300) = 300, so a guest from the right starts at 1100 and stops at 800. It is at least 2.2 s,
    // and the clamp keeps half a size from the surface's ends. A surface no wider than s uses its
    // middle, since the clamp's bounds would otherwise cross.
    if (surface->maxX - surface->minX > s) {
        const double distance = std::max(std::min(0.4 * frame.width(), speed * step.duration), 2.2 * s);
        spotX = std::clamp(fromRight ? startX - distance : startX + distance, surface->minX + s / 2, surface->maxX - s / 2);
    }
    run->spot = QPointF(spotX, surface->y);
    run->display = display->id;
    const auto now = clock_.now();
    // Asks for 1.8 sizes of room on either side of the spot, with 3 s to spare after the plan.
    world_.keepClear(spotX - 1.8 * s, spotX + 1.8 * s, surface->y, display->id, {actor.pet.id},
                     now.adding(run->plan.total + 3), 0.6);
    actor.surfaceID = surface->id;
    actor.windowOffset.reset();
    actor.velocity = {};
    // A fade still running could overwrite the alpha, so it is removed before the pet is made
    // fully visible.
    actor.sprite->removeAction("fade");
    actor.sprite->setAlpha(1);

    const double middle = frame.center().x();
    // May be called after the skit is over, hence the weak run and the fresh pet lookup. The guest
    // ends up sitting, turned to the middle of the display.
    const auto arrival = [this, weak = std::weak_ptr<DeliveryRun>(run), middle] {
        const auto held = weak.lock();
        if (!held || held->ended) return;
        PetActor* a = stage_.actor(held->actorID);
        if (!a) return;
        a->mode = mode::Scripted{};
        a->face(middle);
        a->setPose(core::Pose::sit, clock_.now());
    };
    if (id == "dropIn") {
        actor.position = *run->spot;
        stage_.attach(actor);
        actor.mode = mode::Scripted{};
        actor.setPose(core::Pose::jump, now);
        // The pet is already attached at its landing spot; just the sprite is lifted by 4 s and
        // falls the same distance back. In a 1 s step the fall takes 0.7 s and the squash and
        // recovery 0.28 s, so it ends within the step.
        const double fall = std::max(0.7 * step.duration, 0.4);
        actor.sprite->setPosition(actor.sprite->position() + QPointF(0, 4 * s));
        actor.sprite->run(Action::sequence({Action::moveBy(0, -4 * s, fall).withCurve(scene::TimingCurve::easeIn),
                                            Action::scaleTo(1.15, 0.8, 0.08), Action::scaleTo(1, 0.2),
                                            Action::perform([this, arrival, stage = stage_.lifetime()](scene::Node&) {
                                                // The action belongs to the sprite while arrival
                                                // uses this object, so the stage's lifetime is
                                                // checked first.
                                                if (stage.lock()) arrival();
                                            })}));
        later(fall, run, [this](PetActor& a) {
            hooks_.bubbles().effect(a.pet.id, brain::StageEffect::steam);
            thump();
        });
        return;
    }
    actor.position = QPointF(startX, surface->y);
    stage_.attach(actor);
    // The pace is worked out from the final distance so that the walk fills the step: 300 points
    // in 2 s is 150 a second. Below 40 it is raised, and the guest arrives early.
    stage_.walk(actor, spotX, std::max(std::abs(spotX - startX) / step.duration, 40.0), arrival);
    // A 2 s entrance stomps at 0.5, 1.05 and 1.6 s. The timers are all set now, and those left
    // when the run ends do nothing.
    if (id == "stompIn" && step.duration > 0.5)
        for (double t = 0.5; t < step.duration; t += 0.55)
            later(t, run, [this, s](PetActor& a) {
                puffAt(a.pet.id, dustColourSize * s);
                thump();
            });
}

void DeliveryPlayback::playMotion(const Step& step, const RunPtr& run, PetActor& actor) {
    if (!step.motion) return;
    // The nodes a motion creates join the run's props, so a skip clears them too.
    for (auto& node : motions_.play(*step.motion, actor, std::nullopt, std::nullopt)) run->props.push_back(std::move(node));
}

void DeliveryPlayback::beat(std::int64_t number, const Step& step, const RunPtr& run, PetActor& actor) {
    // A guest still walking when its beat starts is put on the spot at once, so that its lines and
    // props appear where room was asked for.
    if (std::holds_alternative<mode::Walking>(actor.mode) && run->spot) {
        actor.position.setX(run->spot->x());
        stage_.attach(actor);
    }
    actor.mode = mode::Scripted{};
    resetSprite(actor);
    playMotion(step, run, actor);
    if (step.prop) addProp(*step.prop, actor, step.duration, run);
    if (step.say) {
        hooks_.bubbles().say(actor.pet.id, *step.say, step.duration, false, step.loudness);
        stage_.reports.send(report::DeliveryLine{actor.pet.id, *step.say, step.loudness, faceOf(run->plan)});
    }
    if (number % 2 == 0)
        if (const auto effect = flourish(run->plan.moodID)) hooks_.bubbles().effect(actor.pet.id, *effect);
    if (step.move == "stomp") thump();
}

void DeliveryPlayback::addProp(const DeliveryPlan::Prop& prop, PetActor& actor, double seconds, const RunPtr& run) {
    const double s = stage_.pointSize();
    // The sign's word is shown in this reader's language.
    const auto word = prop.word ? std::optional(content::DeliveryCatalog::signKey(*prop.word)) : std::nullopt;
    const content::Motion::PropKey key{.t = 0, .prop = prop.art, .at = prop.at, .text = word};
    auto node = motions_.prop(key, s, std::nullopt);
    // Art that yields no node is left out, and the beat goes on without it.
    if (!node) return;
    // Offsets along x are multiplied by m, which mirrors them for a pet facing left.
    const double m = actor.facingLeft ? -1 : 1;
    node->setAlpha(0);
    node->setPosition(ScriptedMotions::anchor(prop.at, s, m));
    node->setZPosition(6);
    node->setName(std::string(ReactionChoreography::propName));
    hooks_.moments().keepOutOfReplays(node);
    actor.sprite->addChild(node);
    run->props.push_back(node);
    // For a 2 s step this adds up to 1.87 s, so the prop is gone before the next step. The
    // shortest show is 0.57 s, whatever the step's length.
    node->run(Action::sequence({Action::wait(0.1), Action::fadeIn(0.12), Action::wait(std::max(seconds - 0.5, 0.2)),
                                Action::fadeOut(0.15), Action::removeFromParent()}));
    // Both run beside the fade sequence above. The egg removes itself on impact, while the plane
    // relies on that sequence to take it away.
    if (prop.art == "egg") throwEgg(node, actor, m, seconds, run);
    if (prop.art == "paperPlane") flyPlane(*node, m, s, seconds);
}

void DeliveryPlayback::throwEgg(const std::shared_ptr<scene::Node>& egg, PetActor& actor, double m, double seconds,
                                const RunPtr& run) {
    const double s = stage_.pointSize();
    auto board = DeliveryArt::targetBoard(s);
    board->setPosition({1.05 * m * s, 0});
    board->setZPosition(5);
    board->setAlpha(0);
    board->setName(std::string(ReactionChoreography::propName));
    hooks_.moments().keepOutOfReplays(board);
    actor.sprite->addChild(board);
    run->props.push_back(board);
    board->run(Action::sequence({Action::fadeIn(0.2), Action::wait(std::max(seconds - 0.45, 0.2)), Action::fadeOut(0.2),
                                 Action::removeFromParent()}));
    const QPointF from = egg->position(), to(1.01 * m * s, 0.32 * s);
    // The control point of a quadratic curve, which the egg is drawn towards but does not reach.
    // At u = 0.5 its height is a quarter of the starting height plus 0.705 s, well above the
    // target at 0.32 s.
    const QPointF control((from.x() + 1.05 * m * s) / 2, 1.25 * s);
    const std::weak_ptr<scene::Node> target = board;
    egg->run(Action::sequence({
                 Action::wait(eggWait(seconds)),
                 Action::group({along(0.45, false,
                                      [=](double u) { return (1 - u) * (1 - u) * from + 2 * u * (1 - u) * control + u * u * to; }),
                                Action::rotateBy(-2 * std::numbers::pi * m, 0.45)}),
                 Action::perform([target, s](scene::Node&) {
                     // The board may have been removed during the flight, and then there is
                     // nothing to splat on. The splat becomes the board's child, so it leaves with
                     // it.
                     const auto hit = target.lock();
                     if (!hit) return;
                     auto splat = DeliveryArt::splat(s);
                     splat->setPosition({0, 0.32 * s});
                     splat->setZPosition(1);
                     splat->setScale(0.3);
                     splat->run(Action::scaleTo(1, 0.12));
                     hit->addChild(splat);
                 }),
                 Action::removeFromParent(),
             }),
             "throw");
}

void DeliveryPlayback::flyPlane(scene::Node& plane, double m, double s, double seconds) {
    // A 2 s prop flies for 0.9 s after the 0.35 s wait and lands at 1.25 s, ahead of its fade at
    // 1.72 s.
    const double d = std::clamp(0.45 * seconds, 0.6, 1.4);
    const QPointF p0 = plane.position(), p1(0.7 * m * s, s), p2(m * s, 0.6 * s), p3(1.2 * m * s, 0.05 * s);
    plane.run(Action::sequence({Action::wait(0.35),
                                Action::group({along(d, true,
                                                     [=](double u) {
                                                         const double v = 1 - u;
                                                         // A cubic curve from the anchor to a point 1.2 s
                                                         // ahead, just above the ground; p1 and p2 shape the
                                                         // rise and are not passed through.
                                                         return v * v * v * p0 + 3 * v * v * u * p1 + 3 * v * u * u * p2 +
                                                                u * u * u * p3;
                                                     }),
                                               Action::sequence({Action::rotateTo(0.25 * m, 0.4 * d),
                                                                 Action::rotateTo(-0.15 * m, 0.6 * d)})})}),
              "flight");
}

void DeliveryPlayback::exit(const std::string& id, const Step& step, const RunPtr& run, PetActor& actor) {
    const auto display = displayOf(actor);
    if (!display) return;
    const double s = stage_.pointSize();
    actor.mode = mode::Scripted{};
    resetSprite(actor);
    hooks_.bubbles().removeBubble(actor.pet.id);
    playMotion(step, run, actor);
    const double motionSeconds = step.motion ? step.motion->duration : 0;
    const QRectF frame = display->frame;
    const double x = actor.position.x();
    // In a frame from 0 to 1000, x = 300 leaves by the left edge; an exact middle goes right. The
    // goal lies 1.5 sizes outside.
    const double exitX = x - frame.left() < frame.right() - x ? frame.left() - 1.5 * s : frame.right() + 1.5 * s;
    // The motion plays first and the walk gets what remains: a 4 s step with a 1.5 s motion leaves
    // 2.5 s, and never less than 0.6 s.
    const double walkSeconds = std::max(step.duration - motionSeconds, 0.6);
    const double base = exitSpeed(id, actor.pet.walkSpeed);
    const bool huff = id == "huffOff";
    later(motionSeconds, run, [this, exitX, walkSeconds, base, huff](PetActor& a) {
        resetSprite(a);
        stage_.settleFromSprite(a);
        // Measured from where the pet is after the motion. For huffOff, 500 points in 2.5 s needs
        // 200, above the lower bound of 0.6 * 190 = 114. The cap of 320 wins over both, so a long
        // way out may take longer than the step.
        stage_.walk(a, exitX, std::min(std::max(0.6 * base, std::abs(exitX - a.position.x()) / walkSeconds), 320.0));
        if (huff) hooks_.bubbles().effect(a.pet.id, brain::StageEffect::steam);
    });
    if (huff && step.duration > 0.6)
        for (double t = 0.6; t < step.duration; t += 0.6)
            later(t, run, [this, s](PetActor& a) { puffAt(a.pet.id, 0.45 * s); });
}

void DeliveryPlayback::finish(RunPtr run, DeliveryEnding ending) {
    if (run->ended) return;
    // Set before anything else, so that a second call or a waiting timer finds the run over. run_
    // is cleared before the callback too, which lets the callback start another skit.
    run->ended = true;
    if (run_ == run) run_.reset();
    hooks_.bubbles().removeBubble(run->actorID);
    // Some props have already removed themselves by now; the list still names them.
    for (const auto& node : run->props) node->removeFromParent();
    if (PetActor* actor = stage_.actor(run->actorID)) {
        resetSprite(*actor);
        actor->emote.reset();
        const auto now = clock_.now();
        actor->sprite->setPose(actor->pose(), actor->displayMood(now));
        actor->arrive = nullptr;
        if (!std::holds_alternative<mode::Walking>(actor->mode)) stage_.settleFromSprite(*actor);
        actor->mode = mode::Sitting{now.adding(4)};
        hooks_.motion().releaseZone({run->actorID});
        // Other pets react just to a real delivery played to its end, not to a preview or a
        // skipped one.
        if (ending == DeliveryEnding::completed && !run->preview)
            reactToDelivery(run->plan.face, actor->display, run->actorID);
    }
    hooks_.motion().scheduleWorld(true);
    // Called even if the pet has left the stage, so the caller hears how every started run ended.
    if (run->finished) run->finished(ending);
}

void DeliveryPlayback::reactToDelivery(const std::string& face, DisplayID display, const core::Uuid& except) {
    // Faces other than love and happy all come across as sus.
    const core::Mood mood = face == "love" ? core::Mood::love : face == "happy" ? core::Mood::happy : core::Mood::sus;
    const auto now = clock_.now();
    int reacted = 0;
    for (const auto& [id, actor] : stage_.actors()) {
        // At most two pets react, the first that qualify in the order of actors(). Those passed
        // over are left unchanged.
        if (reacted == 2) return;
        const bool apart = actor->pet.simmer && actor->pet.simmer->isApart(now);
        if (id == except || actor->hidden || actor->display != display || !actor->surfaceID || actor->isHolding ||
            actor->isStationed || apart || !isSettled(actor->mode))
            continue;
        actor->emote = PetActor::Emote{mood, now.adding(3)};
        actor->sprite->setPose(actor->pose(), actor->displayMood(now));
        ++reacted;
    }
}

} // namespace kobble::stage
