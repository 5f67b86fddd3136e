/*
 * Turns a keyframed motion into one group of actions on a pet's sprite: the move track becomes a
 * sequence of steps, and the keys of the pose, face, mood, effect and sound tracks become waits
 * followed by a block. Props are nodes of their own, hung on the sprite with their own timed
 * fades, so they show once even when the performance loops. play leaves the pet's mode alone and
 * hands the props back for the caller to remove. debugPlay walks through that whole order: stop
 * reactions, set the mode, play, then clean up once the time has passed.
 */
#include "stage/motions/ScriptedMotions.hpp"

#include "audio/names/SoundEffect.hpp"
#include "content/text/Localization.hpp"
#include "render/paint/HexColour.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageAlertReactions.hpp"
#include "stage/hooks/StageScenes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kobble::stage {

using scene::Action;

namespace {

// A missing track counts as an empty one. The sort is stable, so keys with equal times keep their
// file order.
template <class Key>
std::vector<Key> byTime(const std::optional<std::vector<Key>>& track) {
    std::vector<Key> keys = track.value_or(std::vector<Key>{});
    std::ranges::stable_sort(keys, {}, &Key::t);
    return keys;
}

// No ease, or a word not listed here, gives a linear curve.
scene::TimingCurve curveOf(const std::optional<std::string>& ease) {
    if (ease == "in") return scene::TimingCurve::easeIn;
    if (ease == "out") return scene::TimingCurve::easeOut;
    if (ease == "inOut") return scene::TimingCurve::easeInEaseOut;
    return scene::TimingCurve::linear;
}

// The move track as one sequence of timed groups; moves are relative, so it starts from wherever
// the sprite stands.
Action moveTrack(const std::vector<content::Motion::MoveKey>& keys, double size, double mirror) {
    // The running state of the track, with x and y in point sizes and rotation in degrees. A key
    // that leaves a value out keeps the last one, so a key with only y moves by 0 sideways.
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, previous = 0;
    std::vector<Action> groups;
    for (const auto& key : keys) {
        // Key times count from the start of the motion, steps from the key before: keys at 0.2 and
        // 0.5 give steps of 0.2 and 0.3 seconds.
        const double dt = std::max(key.t - previous, 0.0);
        const double nx = key.x.value_or(x), ny = key.y.value_or(y);
        rotation = key.rotation.value_or(rotation);
        scaleX = key.scaleX.value_or(scaleX);
        scaleY = key.scaleY.value_or(scaleY);
        const auto curve = curveOf(key.ease);
        // Position is passed as a difference, rotation and scale as the values to reach. With size
        // 64, x going from 0 to 0.5 moves the sprite by 32, or by -32 with a mirror of -1; the
        // angle changes sign too, so a pet facing left plays the mirror image.
        groups.push_back(Action::group({
            Action::moveBy((nx - x) * size * mirror, (ny - y) * size, dt).withCurve(curve),
            Action::rotateTo(-rotation * std::numbers::pi / 180 * mirror, dt).withCurve(curve),
            Action::scaleTo(scaleX, scaleY, dt).withCurve(curve),
        }));
        x = nx;
        y = ny;
        previous = key.t;
    }
    return Action::sequence(std::move(groups));
}

// These props are drawn in the accent colour, the plain ones below without any. A name in neither
// list is drawn only if `prop` handles it by itself.
constexpr std::array<std::string_view, 7> accentProps{"plug", "umbrella", "fan", "clock", "megaphone", "foamFinger", "pillow"};
constexpr std::array<std::string_view, 8> plainProps{"cup", "cloud", "box", "newspaper", "bulb", "clipboard", "egg", "paperPlane"};

} // namespace

// The seed fixes the random draws, which in this class feed only the confetti.
ScriptedMotions::ScriptedMotions(StageController& stage, StageHooks& hooks, StageClock& clock,
                                 std::uint64_t seed)
    : stage_(stage), hooks_(hooks), clock_(clock), random_(core::PCG32::seeded(seed, 0x4d6f74696f6e)) {}

// A negative time runs the block without delay. Bodies may capture this player, because they run
// only after the check of `alive`.
Action ScriptedMotions::at(double t, const core::Uuid& pet, Block body) const {
    const auto alive = later_.alive();
    StageController* stage = &stage_;
    return Action::sequence(
        {Action::wait(std::max(t, 0.0)), Action::perform([alive, stage, pet, body](scene::Node&) {
             if (!alive) return;
             // The actor is looked up when the block fires, as the pet may have left the stage
             // during the wait.
             if (PetActor* actor = stage->actor(pet)) body(*actor);
         })});
}

std::vector<std::shared_ptr<scene::Node>> ScriptedMotions::play(const content::Motion& motion, PetActor& actor,
                                                                const std::optional<PropColours>& colours,
                                                                std::optional<double> loopFor) {
    const double size = stage_.pointSize();
    // Read once at the start: a flip later in the motion does not turn the remaining moves or the
    // props' offsets round.
    const double mirror = actor.facingLeft ? -1 : 1;
    const core::Uuid pet = actor.pet.id;
    const auto& tracks = motion.tracks;
    // Holds the group open for the full duration even if the last key comes early, so that a
    // looping round does not restart too soon.
    std::vector<Action> parts{Action::wait(motion.duration)};

    for (const auto& key : byTime(tracks.pose)) {
        const auto pose = core::enumFromId<core::Pose>(key.pose);
        // An id the enum does not know drops this key only; moods and sounds are treated the same
        // way.
        if (!pose) continue;
        parts.push_back(at(key.t, pet, [this, pose = *pose, frame = key.frame](PetActor& a) {
            a.setPose(pose, clock_.now());
            if (frame) a.sprite->showFrame(*frame);
        }));
    }
    // The moves act on the sprite itself and need no lookup of the actor.
    if (tracks.move && !tracks.move->empty()) parts.push_back(moveTrack(byTime(tracks.move), size, mirror));
    for (const auto& key : byTime(tracks.face)) {
        if (!key.flip) continue;
        parts.push_back(at(key.t, pet, [](PetActor& a) {
            // Toggles the side the pet has at that moment, so a second flip undoes the first.
            a.facingLeft = !a.facingLeft;
            a.sprite->setFacingLeft(a.facingLeft);
        }));
    }
    for (const auto& key : byTime(tracks.mood)) {
        const auto mood = core::enumFromId<core::Mood>(key.mood);
        if (!mood) continue;
        parts.push_back(at(key.t, pet, [this, mood = *mood, duration = motion.duration](PetActor& a) {
            const core::Date now = clock_.now();
            // The mood lasts for the motion's duration counted from its own key: set at 1 s in a 3
            // s motion, it runs until 4 s unless something clears it.
            a.emote = PetActor::Emote{mood, now.adding(duration)};
            a.sprite->setPose(a.pose(), a.displayMood(now));
        }));
    }
    for (const auto& key : byTime(tracks.effects))
        parts.push_back(at(key.t, pet, [this, key](PetActor& a) { showEffect(a, key); }));
    for (const auto& key : byTime(tracks.sounds)) {
        const auto sound = core::enumFromId<audio::SoundEffect>(key.sound);
        if (!sound) continue;
        parts.push_back(at(key.t, pet, [this, sound = *sound](PetActor&) {
            stage_.reports.send(report::Sound{sound});
        }));
    }

    // Props run on their own nodes, once, in file order.
    std::vector<std::shared_ptr<scene::Node>> props;
    for (const auto& key : tracks.props.value_or(std::vector<content::Motion::PropKey>{})) {
        auto node = prop(key, size, colours);
        // A prop nobody draws is left out, and the others still play.
        if (!node) continue;
        const std::string anchorName = key.at.value_or("inFront");
        // Invisible until its wait is over, since the node is added to the sprite right away.
        node->setAlpha(0);
        node->setPosition(anchor(anchorName, size, mirror));
        node->setZPosition(anchorName == "behind" ? -1 : 6);
        node->setName(std::string(propName));
        actor.sprite->addChild(node);
        const double visible = key.until.value_or(motion.duration - key.t);
        node->run(Action::sequence({Action::wait(std::max(key.t, 0.0)), Action::fadeIn(0.12),
                                    Action::wait(std::max(visible, 0.1)), Action::fadeOut(0.15)}));
        props.push_back(std::move(node));
    }

    const Action performance = Action::group(std::move(parts));
    if (!loopFor && !motion.loop.value_or(false)) {
        actor.sprite->run(performance, std::string(actionKey));
        return props;
    }
    // Whole rounds only, and at least one: 10 seconds of a 3 second motion give 3 rounds, and 2
    // seconds still give 1. The floor of 0.2 keeps a zero duration from dividing by zero and
    // limits the count to 150.
    const double span = loopFor ? std::min(*loopFor, longestLoop) : longestLoop;
    const int rounds = std::max(1, static_cast<int>(span / std::max(motion.duration, 0.2)));
    // Rotation and scale keep what the last key set, and moves add up, so a round ends by
    // resetting the first two and attaching the pet again. Without this the next round would start
    // from a tilted, stretched or shifted sprite.
    const Action round = Action::sequence({
        performance,
        Action::perform([](scene::Node& sprite) {
            sprite.setRotation(0);
            sprite.setXScale(1);
            sprite.setYScale(1);
        }),
        at(0, pet, [this](PetActor& a) { stage_.attach(a); }),
    });
    actor.sprite->run(Action::repeat(round, rounds), std::string(actionKey));
    return props;
}

// The effect goes on the display's layer rather than on the sprite, placed from the actor's
// position and not from where the moves have carried the sprite. An effect name not listed becomes
// a text label, with "!" when the key has no text.
void ScriptedMotions::showEffect(PetActor& actor, const content::Motion::EffectKey& key) {
    const auto scene = stage_.scene(actor.display);
    if (!scene) return;
    const double size = stage_.pointSize();
    const QPointF point = stage_.localPoint(actor.position + QPointF(0, 1.1 * size), actor.display);
    const bool still = stage_.reduceMotion;
    scene::Node& layer = scene->effects();
    if (key.effect == "confetti")
        scene::Effects::confetti(point, layer, 2.5 * size, still, random_);
    else if (key.effect == "hearts")
        scene::Effects::hearts(point, layer, size, still);
    else if (key.effect == "sparkle")
        scene::Effects::sparkle(point, layer, size, still, 1.2);
    else if (key.effect == "puff")
        scene::Effects::puff(point, layer, size, "#C9C3D3");
    else
        scene::Effects::label(content::L(key.text.value_or("!")), point, layer, size,
                              key.color.value_or(std::string(scene::Effects::ink)), still);
}

// Names other than these three, "inFront" among them, get the last offset. At size 100, "ground"
// is (60, 10) for a pet facing right and (-60, 10) for one facing left; "aboveHead" is centred and
// needs no mirror.
QPointF ScriptedMotions::anchor(std::string_view name, double size, double mirror) {
    if (name == "aboveHead") return {0, 1.15 * size};
    if (name == "behind") return {-0.35 * size * mirror, 0.3 * size};
    if (name == "ground") return {0.6 * size * mirror, 0.1 * size};
    return {0.4 * size * mirror, 0.5 * size};
}

std::shared_ptr<scene::Node> ScriptedMotions::prop(const content::Motion::PropKey& key, double size,
                                                   const std::optional<PropColours>& colours) const {
    // The key's own colour wins over the caller's, and the fixed one serves when neither is given.
    const std::string accent = key.color.value_or(colours ? colours->accent : "#FF9A62");
    const std::string_view name = key.prop;
    StageAlertReactions& reactions = hooks_.alertReactions();
    if (name == "sign") return reactions.reactionProp(name, accent, size, content::L(key.text.value_or("!")));
    if (std::ranges::find(accentProps, name) != accentProps.end())
        return reactions.reactionProp(name, accent, size, {});
    if (std::ranges::find(plainProps, name) != plainProps.end()) return reactions.reactionProp(name, {}, size, {});
    if (name == "flag")
        return hooks_.scenes().cornerFlag(size, accent, key.color2.value_or(colours ? colours->second : "#FFFFFF"));
    if (name == "ball") return ball(size);
    return nullptr;
}

std::shared_ptr<scene::Node> ScriptedMotions::ball(double size) {
    const QColor ink = render::hexColour(scene::Effects::ink);
    auto ball = scene::ShapeNode::circle(0.11 * size, {.fill = QColor(Qt::white),
                                                      .stroke = ink,
                                                      .lineWidth = 1.6,
                                                      .join = Qt::RoundJoin});
    // The dot is a child of the disc, so it moves and fades with it.
    ball->addChild(scene::ShapeNode::circle(0.04 * size, {.fill = ink}));
    return ball;
}

void ScriptedMotions::debugPlay(const content::Motion& motion) {
    PetActor* actor = nullptr;
    for (const auto& [id, candidate] : stage_.actors()) {
        using namespace mode;
        // Skips hidden pets and those hopping, climbing, hanging, flying, falling or being
        // dragged. If none is left, nothing is played.
        if (!candidate->hidden && !isOneOf<Hopping, Climbing, Swinging, EdgeHanging, Flying, Falling, Dragged,
                                           WallClimb>(candidate->mode)) {
            actor = candidate.get();
            break;
        }
    }
    if (!actor) return;
    hooks_.alertReactions().stopReaction();
    actor->mode = mode::Scripted{};
    auto props = play(motion, *actor, std::nullopt, std::nullopt);
    // A prop without `until` normally ends 0.12 + 0.15 = 0.27 s after the motion because of its
    // fades; the extra 0.4 s lets them finish.
    later_.after(motion.duration + 0.4, [this, pet = actor->pet.id, props = std::move(props)] {
        PetActor* a = stage_.actor(pet);
        if (!a) return;
        for (const auto& node : props)
            node->removeFromParent();
        // The moves shifted the sprite and not the actor's position, so the actor is settled from
        // the sprite before it sits down.
        stage_.settleFromSprite(*a);
        a->emote.reset();
        const core::Date now = clock_.now();
        a->mode = mode::Sitting{now.adding(2)};
        a->setPose(core::Pose::sit, now);
    });
}

} // namespace kobble::stage
