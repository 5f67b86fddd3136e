// What a visitor does once it has arrived: its tricks, the pets' first reaction, its roar, its
// speech and its flight.
#include "stage/opps/StageOppsLive.hpp"

#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/graph/SpriteNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageChases.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

using Phase = OppRun::Phase;
using render::OppPose;

// The chased pet flees at 1.9 times the visitor's speed, so it gets the running look from a
// visitor speed of about 66: 70 gives 133 and runs, 60 gives 114 and does not.
constexpr double runStartSpeed = 125;
// A chase or spot trick whose target has gone gives up after this long and lingers.
constexpr double targetlessSeconds = 3;
constexpr double getawayCheck = 1.3;

std::shared_ptr<scene::Node> snackProp(double S) {
    const double C = 0.26 * S;
    auto cookie = scene::ShapeNode::circle(0.5 * C, {.fill = QColor("#C98B4A"), .stroke = QColor("#241f2b"), .lineWidth = 1.5});
    // The chips are placed in shares of the cookie's width, so they keep their places at any size.
    for (const QPointF chip : {QPointF(-0.15, 0.1), QPointF(0.18, 0.05), QPointF(0, -0.2)}) {
        auto dot = scene::ShapeNode::circle(0.08 * C, {.fill = QColor("#4A2C1A")});
        dot->setPosition(chip * C);
        cookie->addChild(std::move(dot));
    }
    // findSnack looks for this very name among the run's props, so the two must change together.
    cookie->setName("oppSnack");
    cookie->setZPosition(45);
    return cookie;
}

// Null when no snack was handed out. A grabbed snack is still found, since grabSnack leaves it in
// the props.
std::shared_ptr<scene::Node> findSnack(const OppRun& run) {
    const auto found = std::ranges::find_if(run.props, [](const auto& node) { return node->name() == "oppSnack"; });
    return found == run.props.end() ? nullptr : *found;
}

} // namespace

bool StageOppsLive::takesPart(const PetActor& pet, const OppRun& run, core::Date at) const {
    const bool apart = pet.pet.simmer && pet.pet.simmer->isApart(at);
    return pet.display == run.display && !pet.hidden && !pet.isHolding && !pet.isStationed && !apart;
}

// True only for a settled pet on the display's floor at its own place across, so one on a window
// top does not count.
bool StageOppsLive::onItsFloor(const PetActor& pet, const DisplayInfo& display) const {
    return isSettled(pet.mode) && pet.surfaceID &&
           *pet.surfaceID == display.floorID(pet.position.x());
}

// Within 2 units the pet keeps its side, so one standing almost at x does not flip back and forth.
// The pet's flag and its sprite are changed together to stay in step.
void StageOppsLive::turnToward(PetActor& pet, double x) {
    if (std::abs(pet.position.x() - x) <= 2) return;
    const bool left = x < pet.position.x();
    if (left == pet.facingLeft) return;
    pet.facingLeft = left;
    pet.sprite->setFacingLeft(left);
}

// Unlike runningLook this does not ask for the walking pose first. The callers here start the walk
// and then call it, so the running look is set last.
void StageOppsLive::runStart(PetActor& pet, core::Date at) {
    if (parts_.controller.reduceMotion) return;
    pet.setPose(core::Pose::run, at);
    pet.runAge = 0;
    pet.sprite->showFrame(5);
    parts_.world.kickDust(pet, true);
}

// The time counts from the start of the phase, and run.step remembers which beats have been
// played, so each plays once although the time stays past its mark. The target may be gone, so the
// tricks take it as a pointer that can be null.
void StageOppsLive::actOpp(OppRun& run, core::Date at) {
    const double t = at.since(run.phaseStart);
    PetActor* pet = target(run);
    switch (run.plan.trick) {
    case OppTrick::snack:
        return actSnack(run, t, pet);
    case OppTrick::ledge:
        return actLedge(run, t, pet, at);
    case OppTrick::chase:
        return actChase(run, t, pet);
    case OppTrick::spot:
        return actSpot(run, t, pet, at);
    case OppTrick::paws:
        return;
    case OppTrick::imposter:
        return actImposter(run, t, pet, at);
    }
}

// The beats come at 0.4, 1.2 and 2 seconds, at most one in a call, so after a long pause they
// still play in order.
void StageOppsLive::actSnack(OppRun& run, double t, PetActor* pet) {
    if (run.step == 0 && t > 0.4) {
        run.step = 1;
        run.pose = OppPose::roar;
        parts_.controller.reports.send(report::Sound{audio::SoundEffect::roar});
    } else if (run.step == 1 && t > 1.2) {
        run.step = 2;
        run.pose = OppPose::walk;
        grabSnack(run);
        // The theft goes on without the pet; only its anger and its line need it.
        if (pet) {
            parts_.controller.emote(pet->pet.id, core::Mood::angry, 10);
            staging_.say(pet->pet.id, "opp.robbed");
        }
    } else if (run.step == 2 && t > 2.0) {
        run.step = 3;
        // Set before it leaves, because flee reads this outcome to tell a stolen snack from one
        // won back.
        run.outcome = "gotAway";
        run.pose = OppPose::run;
        leaveOpp(run, std::nullopt, true, std::nullopt);
    }
}

void StageOppsLive::actLedge(OppRun& run, double t, PetActor* pet, core::Date at) {
    // Checked first, so the trick ends after 3 seconds even when the pet is gone and the second
    // beat can never play. The roar comes first in any case.
    if (run.step > 0 && t > 3.0) {
        run.enter(Phase::lingering, at);
        return;
    }
    if (run.step == 0 && t > 0.3) {
        run.step = 1;
        staging_.roar(run);
    } else if (run.step == 1 && t > 1.1 && pet) {
        run.step = 2;
        if (const auto on = parts_.controller.surface(*pet)) {
            const double x = pet->position.x();
            // Points to the nearer end: on a surface from 100 to 300, a pet at 250 teeters to the
            // right and one at 120 to the left. In the exact middle it is the right.
            const double d = on->maxX - x > x - on->minX ? -1 : 1;
            pet->face(x + 10 * d);
            pet->mode = mode::Teetering{at.adding(0.9), d, true};
            pet->setPose(core::Pose::teeter, at);
        }
        staging_.say(pet->pet.id, "opp.knocked");
    }
}

void StageOppsLive::actChase(OppRun& run, double t, PetActor* pet) {
    const DisplayInfo* display = staging_.displayOf(run);
    if (run.step == 0 && t > 0.2) {
        run.step = 1;
        staging_.roar(run);
    } else if (run.step == 1 && t > 1.0 && pet && display) {
        const QRectF frame = display->frame;
        // The pet runs to the edge away from the visitor, stopping 0.8 of a size short of it.
        const double goal = run.position.x() > pet->position.x() ? frame.left() + 0.8 * size() : frame.right() - 0.8 * size();
        const double speed = run.speed * 1.9;
        pet->speed = 0;
        pet->mode = mode::Idle{};
        parts_.controller.walk(*pet, goal, speed);
        if (speed >= runStartSpeed) runStart(*pet, now());
        parts_.controller.emote(pet->pet.id, core::Mood::sad, 8);
        staging_.say(pet->pet.id, "opp.chased");
        // This comes last because it puts the run back into the approaching phase, now aimed at
        // the pet.
        getaway(run, *pet);
    } else if (run.step >= 1 && t > targetlessSeconds) {
        run.enter(Phase::lingering, now());
    }
}

void StageOppsLive::actSpot(OppRun& run, double t, PetActor* pet, core::Date at) {
    const DisplayInfo* display = staging_.displayOf(run);
    const double S = size();
    if (run.step == 0 && t > 0.3 && pet && display) {
        run.step = 1;
        const QRectF frame = display->frame;
        // The push is away from the visitor: with a size of 60, a pet at 500 and a visitor at 560,
        // the pet goes to 500 - 132 = 368, kept at least one size inside the display.
        const double d = pet->position.x() < run.position.x() ? -S : S;
        const double goal = std::clamp(pet->position.x() + 2.2 * d, frame.left() + S, frame.right() - S);
        parts_.controller.walk(*pet, goal, 180);
        parts_.controller.emote(pet->pet.id, core::Mood::angry, 10);
        staging_.say(pet->pet.id, "opp.spot");
        // Remembers the place the pet is giving up; the visitor walks there in the next beat.
        run.spotX = pet->position.x();
    } else if (run.step == 0 && t > targetlessSeconds) {
        run.enter(Phase::lingering, at);
    } else if (run.step == 1 && t > 1.0 && run.spotX) {
        run.step = 2;
        run.targetX = *run.spotX;
        run.pace = OppPace::prowl;
        run.pose = OppPose::walk;
    } else if (run.step == 2 && t > 2.2 && run.pose == OppPose::walk) {
        run.pose = OppPose::sit;
        run.pace.reset();
        run.targetX = run.position.x();
    } else if (run.step == 2 && t > 4.0) {
        run.step = 3;
        staging_.roar(run);
    } else if (run.step == 3 && t > 5.5) {
        run.pose = OppPose::sit;
        run.enter(Phase::lingering, at);
    }
}

// The target is left out, since the trick itself moves it. The others taking part turn to look,
// but only those settled on the floor stand up to the visitor or run.
void StageOppsLive::reactToOpp(OppRun& run, core::Date at) {
    const DisplayInfo* display = staging_.displayOf(run);
    if (!display) return;
    const double S = size();
    const double x = run.position.x();
    // Half the sprite's width and half a size: for a sprite 100 wide and a size of 60, a brave pet
    // stops 80 from the visitor's middle, on the side it came from.
    const double reach = run.sprite->size().width() / 2 + 0.5 * S;
    for (const auto& [id, actor] : parts_.controller.actors()) {
        PetActor& pet = *actor;
        if (!takesPart(pet, run, at) || id == run.plan.target) continue;
        turnToward(pet, x);
        if (!onItsFloor(pet, *display)) continue;
        // Asked before the timid, so a pet named in both sets stands its ground.
        if (run.plan.brave.contains(id)) {
            run.stoodUp.insert(id);
            pet.speed = 0;
            pet.mode = mode::Idle{};
            parts_.controller.walk(pet, pet.position.x() < x ? x - reach : x + reach, 160);
            runStart(pet, at);
            staging_.say(id, "opp.stand");
        } else if (run.plan.timid.contains(id)) {
            run.ran.insert(id);
            pet.speed = 0;
            pet.mode = mode::Idle{};
            parts_.controller.walk(
                pet, x > pet.position.x() ? display->frame.left() + S : display->frame.right() - S, 220);
            runStart(pet, at);
            parts_.controller.emote(id, core::Mood::sad, 8);
            staging_.say(id, "opp.ran");
        }
    }
}

void StageOppsLive::giveSnack(PetActor& pet, OppRun& run) {
    const auto scene = parts_.controller.scene(pet.display);
    if (!scene) return;
    const double S = size();
    auto snack = snackProp(S);
    const double ahead = pet.facingLeft ? -0.3 * S : 0.3 * S;
    snack->setPosition(parts_.controller.localPoint(pet.position + QPointF(ahead, 0.35 * S), pet.display));
    scene->effects().addChild(snack);
    // The run keeps the snack as well as the scene, so it can be found later to be grabbed or
    // faded out.
    run.props.push_back(std::move(snack));
}

void StageOppsLive::grabSnack(OppRun& run) {
    const auto snack = findSnack(run);
    if (!snack) return;
    // It leaves the effects layer before joining the sprite. From then on its position is measured
    // from the sprite, so it is carried along without being moved each frame.
    snack->removeFromParent();
    const QSizeF box = run.sprite->size();
    const double x = 0.4 * box.width();
    snack->setPosition(QPointF(run.facingLeft ? -x : x, 0.42 * box.height()));
    snack->setZPosition(1);
    run.sprite->addChild(snack);
    parts_.controller.reports.send(report::Sound{audio::SoundEffect::pop});
}

void StageOppsLive::flee(OppRun& run, const std::optional<std::string>& line) {
    run.pose = OppPose::run;
    run.phase = Phase::fleeing;
    if (const auto snack = findSnack(run)) {
        snack->run(scene::Action::sequence({scene::Action::fadeOut(0.3), scene::Action::removeFromParent()}));
        // The pet cheers up only if there was a snack and the visitor had not got away with it.
        if (run.outcome != "gotAway") {
            if (const PetActor* pet = target(run)) parts_.controller.emote(pet->pet.id, core::Mood::happy, 6);
        }
    }
    leaveOpp(run, line, true, std::nullopt);
}

// The animal runs at the pet; a moment later the pet may climb, leap or be flown out of reach.
void StageOppsLive::getaway(OppRun& run, PetActor& pet) {
    run.pose = OppPose::run;
    run.enter(Phase::approaching, now());
    // Set after entering the phase, because the delayed check below takes approaching at step 1 as
    // the sign that this chase is still on.
    run.step = 1;
    run.targetX = pet.position.x();
    // The visit number and the pet's id are kept instead of references, since either may be gone
    // after 1.3 seconds. The number also keeps a later visitor from being taken for this one.
    staging_.later().after(getawayCheck, [this, visit = run.visit, id = pet.pet.id] {
        OppRun* still = visitors_.current(visit);
        PetActor* runner = parts_.controller.actor(id);
        if (!still || !runner || still->phase != Phase::approaching || still->step != 1) return;
        if (parts_.controller.reduceMotion || runner->hidden || runner->escaping || runner->isAirborne())
            return;
        parts_.hooks.chases().escapeFrom(*runner, still->position.x());
    });
}

} // namespace kobble::stage
