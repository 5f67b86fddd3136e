// The director's staging beyond the frame of a show: lookups of the cast, body motions, speech,
// the scoreboard and the props the pieces put on the stage.
#include "stage/shows/ShowDirector.hpp"

#include "content/text/Localization.hpp"
#include "core/text/Graphemes.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kobble::stage {

using scene::Action;
using scene::TimingCurve;

namespace {

constexpr double kWalkBeatPace = 2.6;
// Name given to an overhead prop so that the next hold() can find and replace it; props held in
// front don't get it.
constexpr std::string_view kHeldProp = "heldProp";

// Moves up and back down by the same amount relative to where the node is, so it ends at its
// starting height after twice `step`.
Action jolt(double up, double step) {
    return Action::sequence({Action::moveBy(0, up, step).withCurve(TimingCurve::easeOut),
                             Action::moveBy(0, -up, step).withCurve(TimingCurve::easeIn)});
}

} // namespace

// Keeps the plan's order but leaves out pets that can't be found on stage, so a position in this
// list need not match the one in the plan.
std::vector<PetActor*> ShowDirector::contestants() const {
    std::vector<PetActor*> on;
    for (const core::Uuid& id : run_.plan.contestants)
        if (PetActor* found = actor(id)) on.push_back(found);
    return on;
}

std::vector<std::vector<PetActor*>> ShowDirector::teams() const {
    std::vector<std::vector<PetActor*>> teams;
    for (const auto& team : run_.plan.teams) {
        auto& actors = teams.emplace_back();
        for (const core::Uuid& pet : team)
            if (PetActor* found = actor(pet)) actors.push_back(found);
    }
    return teams;
}

PetActor* ShowDirector::role(std::string_view name) const { return actor(run_.plan.role(name)); }

std::optional<std::string> ShowDirector::picked(std::string_view key, int index) {
    const std::vector<std::string> lines = run_.plan.show.strings(key);
    if (lines.empty()) return std::nullopt;
    const auto& picks = run_.plan.picks;
    // The index is checked before it is used to read the picks, and the pick before it is used to
    // read the lines. With picks {2}, index 0 gives the third of three lines; in a list of two
    // lines the same pick is out of range.
    if (index >= 0 && static_cast<std::size_t>(index) < picks.size() && picks[static_cast<std::size_t>(index)] >= 0 &&
        static_cast<std::size_t>(picks[static_cast<std::size_t>(index)]) < lines.size())
        return lines[static_cast<std::size_t>(picks[static_cast<std::size_t>(index)])];
    // This draw advances the show's generator, which a usable pick leaves alone, so later draws
    // depend on which way was taken.
    return rng_.pick(lines);
}

// The beat keeps the pet's id and looks the actor up when it runs, since the pet may have left the
// stage by then. `then` is called in the same callback right after walk() returns, and also when
// the pet is gone. With `seconds` at 2 the beat takes 2.3, leaving a little room after the walk's
// limit.
void ShowDirector::walkBeat(std::optional<core::Uuid> pet, double x, double seconds, std::function<void()> then) {
    timeline_.beat(seconds + 0.3, [this, pet, x, seconds, then = std::move(then)] {
        walk(actor(pet), x, kWalkBeatPace, seconds);
        if (then) then();
    });
}

// Reduces the pointer to an id at once, so no actor pointer waits in the timeline. A null actor
// still takes up its beat and still gets `then`.
void ShowDirector::walkBeat(const PetActor* actor, double x, double seconds, std::function<void()> then) {
    walkBeat(actor != nullptr ? std::optional{actor->pet.id} : std::nullopt, x, seconds, std::move(then));
}

// Tilts, holds and straightens again within one show second. Angles are in radians: leaning
// forward is -0.25 for a pet facing right and 0.25 for one facing left, leaning back 0.2 and -0.2.
void ShowDirector::lean(PetActor* actor, bool forward) {
    if (actor == nullptr || stage_.reduceMotion) return;
    const double s = timeline_.speed();
    // Forward tips toward where the pet faces.
    const double angle = (forward ? -0.25 : 0.2) * (actor->facingLeft ? -1 : 1);
    actor->sprite->run(Action::sequence(
        {Action::rotateTo(angle, 0.2 / s), Action::wait(0.6 / s), Action::rotateTo(0, 0.2 / s)}));
}

// Each swing back and forth takes 0.24 show seconds, so three of them with the final straightening
// last 0.8. The last swing ends at -angle, which is why a turn to 0 has to follow.
void ShowDirector::wiggle(PetActor* actor, int times, double angle) {
    if (actor == nullptr || stage_.reduceMotion || times <= 0) return;
    const double s = timeline_.speed();
    actor->sprite->run(Action::sequence(
        {Action::repeat(Action::sequence({Action::rotateTo(angle, 0.12 / s), Action::rotateTo(-angle, 0.12 / s)}), times),
         Action::rotateTo(0, 0.08 / s)}));
}

// The turn is relative and leaves the rotation a full circle away from 0. Setting it back to 0
// looks the same and gives later turns to an absolute angle, as in lean() and wiggle(), an upright
// start.
void ShowDirector::spin(PetActor* actor) {
    if (actor == nullptr || stage_.reduceMotion) return;
    actor->sprite->run(Action::sequence({Action::rotateBy(-2 * std::numbers::pi, 0.5 / timeline_.speed()),
                                         Action::perform([](scene::Node& sprite) { sprite.setRotation(0); })}));
}

// The mood shows even with reduced motion, which drops just the jolt. Entries must not be null;
// lists such as the one from contestants() meet that.
void ShowDirector::gasp(const std::vector<PetActor*>& actors) {
    for (PetActor* actor : actors) {
        stage_.emote(actor->pet.id, core::Mood::sus, 2);
        if (!stage_.reduceMotion) actor->sprite->run(jolt(0.12 * size_, 0.16 / timeline_.speed()));
    }
}

void ShowDirector::say(PetActor* actor, const std::string& text) {
    if (actor == nullptr || text.empty()) return;
    // At 12 characters a second, 60 characters reach the 5 second ceiling, so longer texts stay up
    // no longer. The speed divides after the clamp: 36 characters give 3 seconds, or 2 at speed
    // 1.5.
    const double characters = static_cast<double>(core::graphemeCount(text, 60));
    hooks_.bubbles().say(actor->pet.id, text, std::clamp(characters / 12, 2.4, 5.0) / timeline_.speed(), true, 0);
}

void ShowDirector::sayAny(PetActor* actor, std::string_view key, const content::TextValues& params) {
    // Drawn before say() checks the actor; a key without lines ends here with nothing said.
    const auto line = rng_.pick(run_.plan.show.strings(key));
    if (line) say(actor, content::LP(*line, params));
}

void ShowDirector::scoreboard(const std::vector<std::pair<core::Uuid, int>>& scores) {
    // Seeded from the first score instead of 0, so a board of -3 and -1 has -1 as its best and
    // marks it leading. A best of exactly 0 marks nobody, and ties for the best lead together.
    std::optional<int> best;
    for (const auto& [pet, score] : scores) best = std::max(best.value_or(score), score);
    std::vector<scene::ShowPanelScore> rows;
    for (const auto& [pet, score] : scores) {
        // A pet that is off stage keeps its row and score, with an empty name.
        const PetActor* on = actor(pet);
        rows.push_back({.id = pet.text(),
                        .name = on != nullptr ? on->pet.name : std::string(),
                        .value = std::to_string(score),
                        .leading = best && *best != 0 && score == *best});
    }
    run_.model->setScores(std::move(rows));
}

void ShowDirector::place(const std::shared_ptr<scene::Node>& prop, QPointF at, double z, Layer layer) {
    const auto scene = stage_.scene(run_.surface.display);
    if (!scene) return;
    prop->setPosition(at);
    prop->setZPosition(z);
    // Placing a prop that already has a parent just moves it, so a piece can call this repeatedly
    // without a new fade or a second entry in run_.props.
    if (prop->parent() != nullptr) return;
    // A see-through prop (a beam of light) fades in only as far as its own alpha.
    const double alpha = prop->alpha();
    // Must come after the alpha is read, or the fade would aim at 0.
    prop->setAlpha(0);
    (layer == Layer::pets ? scene->zida() : scene->effects()).addChild(prop);
    prop->run(Action::fadeAlphaTo(alpha, (stage_.reduceMotion ? 0.05 : 0.25) / timeline_.speed()));
    run_.props.push_back(prop);
}

void ShowDirector::hold(PetActor* actor, const std::shared_ptr<scene::Node>& prop, double up, bool overHead) {
    if (actor == nullptr) return;
    const double s = timeline_.speed();
    if (overHead) {
        // A new sign or card held up replaces the one held before.
        if (const auto old = actor->sprite->childNamed(kHeldProp)) old->removeFromParent();
        prop->setName(std::string(kHeldProp));
    }
    // The sprite draws its own facing: what a pet holds in front is mirrored with it.
    const double side = !overHead && actor->facingLeft ? -1 : 1;
    // Coordinates are relative to the sprite, so the prop follows the pet. At size 100, a prop
    // held in front sits at x 38, or -38 when the pet faces left; one overhead is centred.
    prop->setPosition({overHead ? 0 : 0.38 * size_ * side, up * size_});
    prop->setZPosition(2);
    // Takes the prop from any earlier parent before the sprite adopts it, so something already
    // placed on the stage can be picked up.
    prop->removeFromParent();
    actor->sprite->addChild(prop);
    run_.props.push_back(prop);
    // Reduced motion skips the pop but still needs the mirror.
    if (stage_.reduceMotion) {
        prop->setXScale(side);
        return;
    }
    // The axes are scaled separately to keep the mirror through the pop: facing left, x runs from
    // -0.2 over -1.08 to -1 while y runs from 0.2 over 1.08 to 1. One even scale would turn the
    // prop back around.
    prop->setXScale(0.2 * side);
    prop->setYScale(0.2);
    prop->run(Action::sequence({Action::scaleTo(1.08 * side, 1.08, 0.14 / s), Action::scaleTo(side, 1, 0.08 / s)}));
}

// The wait and the fade are both in show seconds, so the prop is gone `after` + 0.25 from the
// call. A null prop is ignored.
void ShowDirector::remove(const std::shared_ptr<scene::Node>& prop, double after) {
    const double s = timeline_.speed();
    if (prop) prop->run(Action::sequence({Action::wait(after / s), Action::fadeOut(0.25 / s), Action::removeFromParent()}));
}

void ShowDirector::sparkle(double x, double up) {
    const auto scene = stage_.scene(run_.surface.display);
    if (!scene) return;
    const double s = timeline_.speed();
    // The effect isn't listed in run_.props, so this sequence takes it away, 1.7 show seconds
    // after it appears.
    scene::Effects::sparkle(point(x, up), scene->effects(), size_, stage_.reduceMotion, 1.2)
        ->run(Action::sequence({Action::wait(1.4 / s), Action::fadeOut(0.3 / s), Action::removeFromParent()}));
}

void ShowDirector::notes(double x, double up, int count, std::string_view colour) {
    const auto scene = stage_.scene(run_.surface.display);
    if (!scene || stage_.reduceMotion || count <= 0) return;
    const double s = timeline_.speed();
    const QPointF at = point(x, up);
    // Notes start a quarter of a show second apart, rise for 1.4 and fade for 0.3, so the last of
    // three is gone after 2.2. They spread sideways in quarter pet sizes, the second one right at
    // the point.
    for (int i = 0; i < count; ++i) {
        auto note = scene::LabelNode::make(i % 2 == 0 ? "\u266A" : "\u266B",
                                           {.size = 0.32 * size_, .color = scene::hexColour(colour)});
        note->setPosition({at.x() + (i - 1) * 0.25 * size_, at.y()});
        // The notes join the scene together, so later ones must stay invisible until their wait is
        // over.
        note->setAlpha(0);
        scene->effects().addChild(note);
        note->run(Action::sequence(
            {Action::wait(i * 0.25 / s),
             Action::group({Action::fadeIn(0.15 / s), Action::moveBy(drift_.doubleIn(-10, 10), 0.9 * size_, 1.4 / s)}),
             Action::fadeOut(0.3 / s), Action::removeFromParent()}));
    }
}

void ShowDirector::hearts(PetActor* actor) {
    if (actor == nullptr) return;
    // No fraction for the pet means no hearts; otherwise they rise from 1.3 pet heights above the
    // floor at its place on the strip.
    const auto at = fraction(*actor);
    if (const auto scene = stage_.scene(run_.surface.display); scene && at)
        scene::Effects::hearts(point(*at, 1.3), scene->effects(), size_, stage_.reduceMotion);
}

void ShowDirector::label(std::string text, double x, double up, std::string_view colour) {
    const auto scene = stage_.scene(run_.surface.display);
    if (!scene) return;
    // The effect pops its word up and to the right of the point it is given: offset back.
    const QPointF at = point(x, up) - QPointF(0.35 * size_, size_);
    // At size 40 the point handed over lies 14 left of and 40 below the one asked for.
    scene::Effects::label(std::move(text), at, scene->effects(), 1.4 * size_, colour, stage_.reduceMotion);
}

// The director doesn't play the sound itself but sends it out among the stage's reports.
void ShowDirector::sound(audio::SoundEffect effect) { stage_.reports.send(report::Sound{effect}); }

} // namespace kobble::stage
