// The cast in its places: gathering at the start, the signs friends hold up, the walks of the
// truces and the goodbyes.
#include "stage/farewell/FarewellScene.hpp"

#include "content/text/Localization.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/props/SignBoard.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/farewell/FarewellProps.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMotion.hpp"

#include <cmath>

namespace kobble::stage {

using core::Pose;

// signText takes its remainders by 4, so the number of texts and those remainders have to change
// together.
const std::array<std::string_view, 4> FarewellScene::signTexts{
    content::LK("Please don't"), content::LK("Stay!"), content::LK("No, no, no"),
    content::LK("Come back soon")};

// Neighbouring indices give different texts, and the seed shifts where the round starts. Each
// remainder lies between -3 and 3, so adding 8 keeps the sum positive even for negative input.
// With lineSeed -3 and index 1 the sum is 1 - 3 + 8 = 6, which gives entry 2, "No, no, no".
std::string FarewellScene::signText(int lineSeed, int index) {
    const auto at = static_cast<std::size_t>((index % 4 + lineSeed % 4 + 8) % 4);
    return content::L(signTexts[at]);
}

// Takes the pet out of its own behaviour: no arrival callback, no pursuit, no speed, and the next
// behaviour a year away, so none comes due while the scene runs.
void FarewellScene::hold(PetActor& actor) {
    actor.mode = mode::Scripted{};
    actor.arrive = nullptr;
    actor.pursuit.reset();
    actor.speed = 0;
    actor.nextBehavior = parts_.clock.now().adding(365 * 86400.0);
}

// The pace is a factor on the pet's own walking speed, so two pets sent off with the same pace can
// arrive at different times. A pet without an actor is skipped and its callback does not run.
void FarewellScene::walkTo(const core::Uuid& pet, double x, double pace, std::function<void(PetActor&)> then) {
    PetActor* actor = parts_.controller.actor(pet);
    if (actor == nullptr) return;
    parts_.controller.walk(*actor, x, pace * actor->pet.walkSpeed, [this, pet, then = std::move(then)] {
        // The walk takes time, so the actor is looked up again by its id, and nothing happens if
        // the pet, the run or its place in the cast is gone by now.
        PetActor* arrived = parts_.controller.actor(pet);
        if (arrived == nullptr || !run_ || !run_->inCast(pet)) return;
        hold(*arrived);
        // Stopped: the pet's way of facing where it went gives way to where the scene turns it.
        arrived->travelVelocity = 0;
        // The callback may turn the pet or start effects, but a pose it sets does not last,
        // because sitting down follows at once.
        then(*arrived);
        arrived->setPose(Pose::sit, parts_.clock.now());
    });
}

// Needs a run. Each cast member with a spot either walks there or is put there; then the suitcases
// pop up and the motion hook is told to keep clear of the cast.
void FarewellScene::gather() {
    FarewellRun& run = *run_;
    const auto scene = parts_.controller.scene(run.display);
    // Without animation, a strip or a scene nobody is moved: the cast sits down where it is, and
    // there are no suitcases.
    if (!run.animated || !run.strip || !scene) {
        for (const core::Uuid& pet : run.cast) pose(pet, Pose::sit);
        return;
    }
    const Surface& strip = *run.strip;
    const FarewellLayout& layout = run.layout;
    const double s = parts_.controller.pointSize();
    for (const core::Uuid& pet : run.cast) {
        PetActor* actor = parts_.controller.actor(pet);
        const auto spot = layout.spots.find(pet);
        if (actor == nullptr || spot == layout.spots.end()) continue;
        const bool leaving = pet == run.script.leaver;
        const double spotX = spot->second;
        const auto faceFrom = [&, leaving](PetActor& a) {
            a.face(leaving ? a.position.x() + layout.inward : layout.standX);
        };
        // Walking needs the same surface and less than 0.6 of the strip's width to go. On a strip
        // 1000 wide, a pet 590 away walks and one 600 away is placed.
        if (actor->surfaceID == strip.id && std::abs(actor->position.x() - spotX) < 0.6 * strip.width()) {
            walkTo(pet, spotX, 1.2, faceFrom);
            continue;
        }
        // Too far to walk in time: the pet is simply there.
        actor->mode = mode::Scripted{};
        actor->arrive = nullptr;
        actor->position = {strip.clamp(spotX, 0.4 * s), strip.y};
        actor->surfaceID = strip.id;
        actor->windowOffset.reset();
        parts_.controller.attach(*actor);
        actor->face(actor->position.x() + (leaving ? layout.inward : (layout.standX > spotX ? 1 : -1)));
        actor->setPose(Pose::sit, parts_.clock.now());
        run.scene->cast.push_back(pet);
        hold(*actor);
    }
    // The suitcases stand behind standX, seen in the inward direction. With standX 400, s 100 and
    // inward 1 they are at 320 and 250.
    for (int i = 0; i < 2; ++i) {
        auto bag = suitcaseNode(s, bagColors[static_cast<std::size_t>(i)], stickerColor);
        bag->setPosition(parts_.controller.localPoint(
            {layout.standX - (0.8 + 0.7 * i) * layout.inward * s, strip.y}, run.display));
        bag->setZPosition(5);
        bag->setScale(0.01);
        // They start almost invisible and appear one after the other, at 1.4 and 1.7 seconds, each
        // growing a little too large before it settles.
        bag->run(scene::Action::sequence({scene::Action::wait(1.4 + 0.3 * i), scene::Action::scaleTo(1.15, 0.18),
                                          scene::Action::scaleTo(1.0, 0.12)}));
        scene->zida().addChild(bag);
        // The order in this list is the index flyPiece takes; the later steps of the scene empty
        // the list when the suitcases go.
        run.bags.push_back(bag);
        run.scene->props.push_back(bag);
    }
    std::vector<PetActor*> around;
    for (const core::Uuid& pet : run.cast)
        if (PetActor* actor = parts_.controller.actor(pet)) around.push_back(actor);
    parts_.hooks.motion().keepClear(around, parts_.clock.now().adding(keepClearFor), keepClearPadding);
}

// A pet holds one sign at a time, so a second call for the same pet changes nothing until
// removeSign has run.
void FarewellScene::raiseSign(const core::Uuid& pet, int index) {
    PetActor* actor = parts_.controller.actor(pet);
    if (!run_->animated || actor == nullptr || run_->signs.contains(pet)) return;
    const double s = parts_.controller.pointSize();
    auto sign = scene::signBoard(signText(run_->script.lineSeed, index), signAccent, s);
    // The sign is a child of the sprite, so this place is relative to the pet, on the side it
    // faces now, and the sign moves along with it.
    sign->setPosition({(actor->facingLeft ? -0.3 : 0.3) * s, 0.55 * s});
    sign->setZPosition(8);
    sign->setScale(0.01);
    sign->run(scene::Action::scaleTo(1, 0.25));
    sign->run(scene::Action::repeatForever(
                  scene::Action::sequence({scene::Action::rotateTo(0.08, 0.5), scene::Action::rotateTo(-0.08, 0.5)})),
              "wave");
    actor->sprite->addChild(sign);
    run_->signs[pet] = sign;
}

void FarewellScene::removeSign(const core::Uuid& pet) {
    const auto found = run_->signs.find(pet);
    if (found == run_->signs.end()) return;
    found->second->run(scene::Action::sequence({scene::Action::scaleTo(0.01, 0.2), scene::Action::removeFromParent()}));
    // The entry goes at once while the board still shrinks, so a new sign can be raised without
    // waiting for the old one.
    run_->signs.erase(found);
}

// Does nothing for an index past the suitcases, which includes every index once the list has been
// emptied.
void FarewellScene::flyPiece(const std::string& colour, std::size_t into) {
    FarewellRun& run = *run_;
    const auto scene = parts_.controller.scene(run.display);
    const PetActor* actor = leaver();
    if (!run.animated || !scene || actor == nullptr || into >= run.bags.size()) return;
    const double s = parts_.controller.pointSize();
    auto piece = flyingPieceNode(s, colour);
    const double floor = run.strip ? run.strip->y : 0;
    piece->setPosition(parts_.controller.localPoint({actor->position.x(), 0.7 * s + floor}, run.display));
    piece->setZPosition(9);
    scene->zida().addChild(piece);
    const auto& bag = run.bags[into];
    const QPointF from = piece->position();
    // The target is read once, at the start; a suitcase that moves during the flight is not
    // followed.
    const QPointF to = bag->position() + QPointF(0, 0.45 * s);
    // The control point of a quadratic curve, above the higher end. From (0, 70) to (200, 45) with
    // s 100 it is (100, 160), and halfway the piece is at a height of 108.75.
    const QPointF control((from.x() + to.x()) / 2, std::max(from.y(), to.y()) + 0.9 * s);
    // Along a rising arc into the open suitcase, spinning and shrinking as it goes.
    piece->run(scene::Action::sequence(
        {scene::Action::group({scene::Action::custom(0.9,
                                                     [from, to, control](scene::Node& node, double elapsed) {
                                                         const double t = std::clamp(elapsed / 0.9, 0.0, 1.0);
                                                         const double u = 1 - t;
                                                         node.setPosition(u * u * from + 2 * u * t * control + t * t * to);
                                                     }),
                               scene::Action::rotateBy(3, 0.9), scene::Action::scaleTo(0.35, 0.9)}),
         scene::Action::removeFromParent()}));
    // The suitcase gives way at 0.85 seconds, just before the piece lands at 0.9.
    bag->run(scene::Action::sequence(
        {scene::Action::wait(0.85), scene::Action::scaleTo(1, 0.88, 0.07), scene::Action::scaleTo(1, 1, 0.1)}));
    run.scene->props.push_back(piece);
}

void FarewellScene::friendHugs(const core::Uuid& pet) {
    PetActor* actor = parts_.controller.actor(pet);
    const PetActor* leaving = leaver();
    if (actor == nullptr || leaving == nullptr) return;
    removeSign(pet);
    const double s = parts_.controller.pointSize();
    if (run_->animated) {
        // The friend stops on the side it already stands on, so it does not cross the leaver. With
        // the leaver at 500, the friend at 300 and s 100, it stops at 415.
        const double x = leaving->position.x() + (actor->position.x() < leaving->position.x() ? -0.85 : 0.85) * s;
        walkTo(pet, x, 1.2, [this, pet](PetActor& a) {
            if (const PetActor* l = leaver()) a.face(l->position.x());
            effect(pet, brain::StageEffect::hearts);
        });
    } else {
        effect(pet, brain::StageEffect::hearts);
    }
    // The words and the mood do not wait for the walk, while the hearts of an animated run come on
    // arrival.
    say(pet, "farewell.friend.goodbye", {}, audio::VoiceCall::sad);
    mood(pet, core::Mood::love, 4);
    run_->later(1.2, [this] { say(run_->script.leaver, "farewell.leaver.thanks", {}, audio::VoiceCall::relief); });
}

// The leaver steps up to the foe it makes peace with, and both go back to their places after.
void FarewellScene::truceWalk(const core::Uuid& other) {
    const PetActor* them = parts_.controller.actor(other);
    const PetActor* leaving = leaver();
    if (!run_->animated || them == nullptr || leaving == nullptr) return;
    const double s = parts_.controller.pointSize();
    // Stops one s short of the other pet, on the leaver's own side: from 300 towards a foe at 500
    // with s 100, it stops at 400.
    const double x = them->position.x() + (leaving->position.x() < them->position.x() ? -s : s);
    walkTo(run_->script.leaver, x, 1.2, [this, other](PetActor& a) {
        if (const PetActor* o = parts_.controller.actor(other)) a.face(o->position.x());
    });
}

// The leaver goes home first, whatever the index is; only the other pet's walk needs a valid
// attempt and a known spot.
void FarewellScene::truceEnded(int index) {
    if (!run_->animated || leaver() == nullptr) return;
    const auto& spots = run_->layout.spots;
    const auto home = spots.find(run_->script.leaver);
    const double inward = run_->layout.inward;
    walkTo(run_->script.leaver, home != spots.end() ? home->second : run_->layout.standX, 1.2,
           [inward](PetActor& a) { a.face(a.position.x() + inward); });
    if (index < 0 || index >= std::ssize(run_->script.attempts)) return;
    const core::Uuid other = run_->script.attempts[static_cast<std::size_t>(index)].other;
    const auto spot = spots.find(other);
    if (parts_.controller.actor(other) != nullptr && spot != spots.end())
        walkTo(other, spot->second, 1.0, [](PetActor&) {});
}

} // namespace kobble::stage
