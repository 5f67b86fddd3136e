// A visitor in a pet's costume: it greets its target, sits, makes a pet suspicious, twitches and
// drops the costume with a roar, and the pets panic.
#include "stage/opps/StageOppsLive.hpp"

#include "content/text/Localization.hpp"
#include "render/opponents/OppKindSize.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/graph/SpriteNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/opps/OppAdmission.hpp"
#include "stage/reports/SceneReports.hpp"
#include "stage/reports/SpeechReports.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kobble::stage {
namespace {

using Phase = OppRun::Phase;
using scene::Action;

constexpr double revealMomentDelay = 5;
// The reveal moment names at most this many pets, the ones nearest the visitor.
constexpr std::size_t revealCast = 3;

} // namespace

// The act is a ladder of steps, each taken once, when `t` passes its mark: 0.5, 2.2, 4.4, 5.8 and
// 7.0. The else-if chain takes one step per call, so a late frame catches up over the next calls
// instead of skipping a line. If the first call comes with `t` at 3, it greets, and the next call
// sits down. It relies on `arrived` having set `step` to 0.
void StageOppsLive::actImposter(OppRun& run, double t, PetActor* pet, core::Date at) {
    const double x = run.position.x();
    if (run.step == 0 && t > 0.5) {
        run.step = 1;
        if (pet) {
            pet->face(x);
            parts_.controller.emote(pet->pet.id, core::Mood::happy, 4);
            staging_.say(pet->pet.id, "imposter.greet");
        }
    } else if (run.step == 1 && t > 2.2) {
        run.step = 2;
        run.costumePose = core::Pose::sit;
        run.frame = 0;
        // The target is left out because it has already greeted the visitor, so the suspicion
        // comes from another pet. With no candidate the visitor still sits and the act goes on.
        std::vector<PetActor*> candidates;
        for (const auto& [id, actor] : parts_.controller.actors())
            if (takesPart(*actor, run, at) && id != run.plan.target && !actor->isAirborne()) candidates.push_back(actor.get());
        PetActor* sus = nullptr;
        const auto brave = std::ranges::find_if(candidates, [&](PetActor* p) { return run.plan.brave.contains(p->pet.id); });
        if (brave != candidates.end()) {
            sus = *brave;
        } else if (!candidates.empty()) {
            // The minimum keeps the index in range should the draw be 1. With four candidates a
            // draw of 0.6 gives 2.4, so index 2, while 1.0 gives 4 and is held to 3.
            sus = candidates[std::min(static_cast<std::size_t>(staging_.uniform() * candidates.size()),
                                      candidates.size() - 1)];
        }
        if (sus) {
            sus->face(x);
            parts_.controller.emote(sus->pet.id, core::Mood::sus, 5);
            staging_.say(sus->pet.id, "imposter.sus");
        }
    } else if (run.step == 2 && t > 4.4) {
        run.step = 3;
        parts_.controller.reports.send(report::Sound{audio::SoundEffect::rumble});
        if (!parts_.controller.reduceMotion)
            run.sprite->run(Action::sequence({Action::rotateTo(0.07, 0.05), Action::rotateTo(-0.07, 0.1),
                                              Action::rotateTo(0.05, 0.08), Action::rotateTo(0, 0.06)}),
                            "twitch");
        if (pet) parts_.controller.emote(pet->pet.id, core::Mood::sus, 3);
    } else if (run.step == 3 && t > 5.8) {
        // The step moves on before the reveal, and the visitor then stands for 1.2 on the same
        // clock before it runs off or lingers.
        run.step = 4;
        revealImposter(run, false);
    } else if (run.step == 4 && t > 7.0) {
        run.step = 5;
        // The getaway needs a pet to run from and motion to show it. Otherwise the visitor stays
        // where it is and lingers.
        if (pet && !parts_.controller.reduceMotion) {
            staging_.say(pet->pet.id, "opp.chased");
            getaway(run, *pet);
        } else {
            run.enter(Phase::lingering, at);
        }
    }
}

// Swaps costume for visitor in place. The first line makes a second call do nothing, and it also
// guards `costume`, which dereferences the disguise. Without a scene the costume, label, shadow
// and announcement are skipped, but the state still changes and the pets still panic. `unmasked`
// leaves out the reveal line.
void StageOppsLive::revealImposter(OppRun& run, bool unmasked) {
    if (run.revealed || !run.plan.disguise) return;
    const double S = size();
    const bool reduced = parts_.controller.reduceMotion;
    const auto scene = parts_.controller.scene(run.display);
    if (scene) {
        const scene::Texture worn = staging_.costume(run, core::Pose::dizzy, 0, core::Mood::neutral);
        // The empty costume copies the sprite's size, anchor and position, so it has to be made
        // before the lines below give the sprite the visitor's own size and anchor. Its z of 39
        // puts it just behind the visitor, which `placeOpp` draws at 40.
        auto dropped = scene::SpriteNode::make(worn, run.sprite->size());
        dropped->setAnchor(run.sprite->anchor());
        dropped->setPosition(run.sprite->position());
        dropped->setZPosition(39);
        if (reduced) {
            dropped->run(Action::sequence({Action::wait(2), Action::fadeOut(0.4), Action::removeFromParent()}));
        } else {
            // The costume slides and tips away from the side the visitor faces: facing left gives
            // +1, so it moves right by 0.35 of the pet size.
            const double d = run.facingLeft ? 1 : -1;
            dropped->run(Action::sequence({Action::group({Action::scaleTo(1, 0.3, 0.25), Action::moveBy(0.35 * S * d, 0, 0.25),
                                                          Action::rotateTo(0.25 * d, 0.25)}),
                                           Action::wait(3.5), Action::fadeOut(0.6), Action::removeFromParent()}));
            scene::Effects::puff(run.sprite->position() + QPointF(0, 0.4 * S), scene->effects(), 1.5 * S, "#C9C3D3");
        }
        scene->effects().addChild(dropped);
        run.props.push_back(std::move(dropped));
        scene::Effects::label(content::L("ZIP!"), run.sprite->position() + QPointF(-0.3 * S, 0.9 * S), scene->effects(),
                              0.32 * S, "#241F2B", reduced);
    }
    run.revealed = true;
    // The twitch may be cut short halfway through a tilt, so the rotation is put back to 0 by
    // hand.
    run.sprite->removeAction("twitch");
    run.sprite->setRotation(0);
    run.sprite->setSize(oppSpriteSize(run.plan.kind, S, false));
    run.sprite->setAnchor(QPointF(0.5, 12.0 / 124.0));
    // The kind's speed is given for a pet size of 64, so at size 128 the visitor moves twice as
    // fast.
    run.speed = S * render::oppKindSize(run.plan.kind).speed / 64;
    run.frame = 0;
    // In costume the visitor is moved by `walkDisguised`, which leaves the body's height and
    // facing alone. The body has to be brought level here, before it takes over the motion. The
    // target becomes its own spot so that no old goal pulls it away.
    run.body.x = run.position.x();
    run.body.y = run.position.y();
    run.body.vx = 0;
    run.body.facingLeft = run.facingLeft;
    run.targetX = run.position.x();
    run.pace.reset();
    // The shadow joins the scene here because `placeOpp` returns before placing it while the
    // costume is on.
    if (scene) scene->zida().addChild(run.shadow);
    if (!reduced) {
        run.sprite->setScale(0.7);
        run.sprite->run(Action::sequence({Action::scaleTo(1.12, 0.12), Action::scaleTo(1, 0.1)}));
    }
    staging_.roar(run);
    if (!unmasked) staging_.oppSay(run, run.plan.revealLine);
    parts_.controller.reports.send(report::OppRevealed{run.plan.kind});

    std::vector<PetActor*> near;
    for (const auto& [id, actor] : parts_.controller.actors())
        if (actor->display == run.display && !actor->hidden) near.push_back(actor.get());
    const double x = run.position.x();
    // The stable sort keeps pets at equal distance in the order the controller lists them.
    std::ranges::stable_sort(near, {}, [x](const PetActor* p) { return std::abs(p->position.x() - x); });
    std::vector<core::Uuid> cast;
    for (std::size_t i = 0; i < std::min(near.size(), revealCast); ++i) cast.push_back(near[i]->pet.id);
    parts_.hooks.moments().noteMoment("imposter", cast, revealMomentDelay);
    if (scene) {
        staging_.announce(content::L("{name} was {opp} in a costume. Click it to shoo it away.",
                                     {{"name", run.plan.disguise->name},
                                      {"opp", content::L(std::string(content::englishName(run.plan.kind)))}}),
                          arrivalPriority);
    }
    panicAtImposter(run, now());
}

// Settled pets on the visitor's display either stand up to it or run. A brave pet holds its
// ground, unless it is the target, which runs in any case.
void StageOppsLive::panicAtImposter(OppRun& run, core::Date at) {
    const double S = size();
    const double x = run.position.x();
    bool someoneFled = false;
    for (const auto& [id, actor] : parts_.controller.actors()) {
        PetActor& pet = *actor;
        if (pet.display != run.display || pet.hidden) continue;
        if (!isSettled(pet.mode)) continue;
        const auto on = parts_.controller.surface(pet);
        if (!on) continue;
        turnToward(pet, x);
        if (run.plan.brave.contains(id) && id != run.plan.target) {
            run.stoodUp.insert(id);
            pet.mode = mode::Sitting{at.adding(3)};
            pet.setPose(core::Pose::standoff, at);
            parts_.controller.emote(id, core::Mood::angry, 5);
            parts_.controller.reports.send(report::Warning{id});
            continue;
        }
        run.ran.insert(id);
        parts_.controller.emote(id, core::Mood::sad, 6);
        if (!parts_.controller.reduceMotion)
            pet.sprite->run(Action::sequence({Action::moveBy(0, 0.18 * S, 0.08), Action::moveBy(0, -0.18 * S, 0.1)}), "startle");
        // Each pet runs to the end of its surface on its own side of the visitor, stopping 0.6 of
        // a pet size short of the edge. On a surface from 100 to 900 with size 64, a pet left of
        // the visitor heads for 138.4 and one to the right for 861.6.
        const double goal = pet.position.x() < x ? on->minX + 0.6 * S : on->maxX - 0.6 * S;
        if (!someoneFled) staging_.say(id, "imposter.run");
        someoneFled = true;
        const double delay = 0.25 + staging_.uniform() * 0.3;
        // The pet may be gone or hidden when the delay ends, so the callback keeps its id and
        // looks it up again. It holds no reference to `run` or to the actor.
        staging_.later().after(delay, [this, id, goal] {
            PetActor* still = parts_.controller.actor(id);
            if (!still || still->hidden) return;
            still->speed = 0;
            still->mode = mode::Idle{};
            parts_.controller.walk(*still, goal, 230);
            runStart(*still, now());
        });
    }
}

} // namespace kobble::stage
