// How a scare ends: the pets pulling together round the victim, the visitors' retreat, the user's
// answer, the friends' comeback and the release of everyone held.
#include "content/text/Localization.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/opps/OppVisitors.hpp"
#include "stage/opps/StageScare.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>

namespace kobble::stage {
namespace {

using Stage = OppScare::Stage;
using brain::OppRole;
using scene::Action;

// Caps both rings together, planned helpers included.
constexpr int mostGatherers = 6;
constexpr int pullPriority = 60;

// A pet without a planned role matches none of these and so goes to the back ring.
bool frontRing(std::optional<OppRole> role) {
    return role == OppRole::shield || role == OppRole::rallier || role == OppRole::glance;
}

} // namespace

// Gathers pets in two rings, one between the victim and the visitor, one behind the victim. It
// runs once per victim: `pulled` blocks a second call until beginVictim() clears it. `run` may be
// null, and then the front ring takes the right side.
void StageScare::beginPullTogether(OppScare& scare, OppRun* run) {
    PetActor* victim = parts_.controller.actor(scare.victim);
    if (scare.pulled || scare.ended || !victim) return;
    const core::Date at = now();
    const double S = size();
    scare.pulled = true;
    scare.pulledAt = at;
    staging_.announce(content::L("The pets are pulling together round {name}.", {{"name", victim->pet.name}}),
                      OppStaging::linePriority);
    // 1 when the visitor is to the right of the victim, -1 when it is to the left. The front ring
    // stands on this side, the back ring on the other.
    const double side = !run || run->body.x >= victim->position.x() ? 1 : -1;

    std::vector<core::Uuid> gatherers;
    // Refuses duplicates as well as overflow, because a planned helper turns up again in the
    // search for free pets below.
    const auto gather = [&](const core::Uuid& id) {
        if (static_cast<int>(gatherers.size()) < mostGatherers && std::ranges::find(gatherers, id) == gatherers.end())
            gatherers.push_back(id);
    };
    // Planned helpers come first, shields before ralliers before comforters, so the cap cuts off
    // unplanned pets before them.
    for (const OppRole role : {OppRole::shield, OppRole::rallier, OppRole::comforter}) {
        for (const core::Uuid& id : scare.plan.zida(role))
            if (const PetActor* pet = parts_.controller.actor(id); pet && bystanders_.canReactToOpp(*pet, scare))
                gather(id);
    }
    std::vector<const PetActor*> free;
    for (const auto& [id, actor] : parts_.controller.actors()) {
        const auto planned = scare.plan.role(id);
        // These three keep the part they were given and are not drawn into the rings.
        if (planned == OppRole::freezer || planned == OppRole::caller || planned == OppRole::filmer) continue;
        if (actor->display == scare.display && !scare.holds.contains(id) && bystanders_.canReactToOpp(*actor, scare)) free.push_back(actor.get());
    }
    // A fixed order makes the same pets win the last places, whatever order the stage holds its
    // actors in.
    std::ranges::sort(free, {}, [](const PetActor* pet) { return pet->pet.id.text(); });
    for (const PetActor* pet : free) gather(pet->pet.id);

    const std::optional<Surface> ground = parts_.controller.surface(*victim);
    const double victimX = victim->position.x();
    int front = 0, back = 0, spoken = 0;
    for (const core::Uuid& id : gatherers) {
        PetActor* pet = parts_.controller.actor(id);
        if (!pet || pet->hidden) continue;
        const auto planned = scare.plan.role(id);
        const bool inFront = frontRing(planned);
        // Each ring counts its own places from 0, so one filling up leaves no holes in the other.
        const int index = inFront ? front++ : back++;
        scare.holds.insert(id);
        // A part already played stands, since summary() reports from this record.
        if (!scare.performed.contains(id)) scare.performed[id] = inFront ? OppRole::shield : OppRole::comforter;
        // Pushes the pet's next own behaviour far ahead, so it does not wander off while it is
        // needed here.
        pet->nextBehavior = at.adding(170);
        // Runs when the pet gets to its place, possibly much later. It therefore holds the scare
        // by shared pointer and the pet by id, and looks up pet and victim again, as either may
        // have left the stage by then.
        const auto arrive = [this, id, inFront, side, scare = visitors_.scare] {
            PetActor* there = parts_.controller.actor(id);
            PetActor* victim = parts_.controller.actor(scare->victim);
            if (scare->ended || !there) return;
            const core::Date when = now();
            there->mode = mode::Scripted{};
            if (inFront) {
                there->face(visitors_.run ? visitors_.run->body.x
                                          : (victim ? victim->position.x() : there->position.x()) + side);
                there->setPose(core::Pose::standoff, when);
                parts_.controller.emote(id, core::Mood::angry, 8);
            } else {
                if (victim) there->face(victim->position.x());
                there->setPose(core::Pose::sit, when);
                parts_.controller.emote(id, core::Mood::sad, 8);
            }
            // Only now does the pet count as a rescuer. One still on its way when the retreat
            // begins is missing from the numbers beginRetreat() weighs.
            scare->arrived.insert(id);
            scare->rescuers.insert(id);
            // A shield may already have its slot from earlier in the scare, and a second entry
            // would shift the slots of those after it.
            if (inFront && std::ranges::find(scare->shields, id) == scare->shields.end())
                scare->shields.push_back(id);
        };
        // Under Reduce Motion, or without a surface to walk on, the pet takes up its pose where it
        // is.
        if (parts_.controller.reduceMotion || !pet->surfaceID) {
            arrive();
            continue;
        }
        if (!ground) continue;
        // Only the first two to set off speak, so the lines do not pile up.
        if (spoken++ < 2)
            staging_.say(id, planned == OppRole::rallier ? "opp.rally"
                             : inFront                   ? "opp.shield"
                                                         : "opp.comfort");
        // With S = 100, the victim at 500 and the visitor on the right, the front ring stands at
        // 625, 720 and so on, and the back ring at 400, 310 and so on, before the clamp to the
        // ground.
        const double factor = inFront ? 0.95 : 0.9, base = inFront ? 1.25 : 1.0;
        const double x = ground->clamp(victimX + S * (inFront ? side : -side) * (factor * index + base), S / 2);
        parts_.world.go(*pet, *ground, x, 220, staging_.later().guarded(arrive));
    }
    victim->setPose(core::Pose::sit, at);
    parts_.controller.emote(scare.victim, core::Mood::sad, 8);
}

// Sends the whole pack off. The first call wins: the stage changes before anything else, so a
// later call, such as a delayed answer from the user, returns at once with the first outcome kept.
void StageScare::beginRetreat(OppRun& run, OppScare& scare, std::string outcome,
                              const std::optional<std::string>& line) {
    if (scare.retreating()) return;
    scare.enter(Stage::retreat, now());
    scare.outcome = outcome;
    double exit = 1;
    if (const DisplayInfo* display = staging_.displayOf(run)) {
        const QRectF frame = display->frame;
        // Leaves by the nearer edge: at 300 in a frame from 0 to 1000 there are 700 to the right
        // and 300 to the left, so it goes left. Without a display it goes right.
        if (frame.right() - run.body.x > run.body.x - frame.left()) exit = -1;
    }
    // Followers share the leader's outcome and exit side, but only the visitor passed in says the
    // parting line.
    for (OppRun* opp : visitors_.oppsOf(scare)) {
        opp->outcome = outcome;
        opp->pose = render::OppPose::run;
        // Drops the pace and corner timer of the hunt, which would otherwise outlive it.
        opp->pace.reset();
        opp->cornerSince.reset();
        if (opp == &run) staging_.oppSay(run, line);
        exits_.leaveOpp(*opp, std::nullopt, true, exit);
        opp->eyes = render::OppEyes::defeated;
        opp->eyesUntil = now().adding(8);
    }
    // With no shield and fewer than two rescuers there is hardly anyone to give chase, so the
    // visitors just go. Outcome "teamedUp" is exempt, as there the user called everyone.
    const bool fewHelpers = scare.shields.empty() && scare.rescuers.size() < 2 && scare.outcome != "teamedUp";
    if (scare.outcome != "policeHelped" && !fewHelpers) bystanders_.chaseOffTheOpp(scare, run, exit);
}

// Turns the user's answer into an outcome word and a retreat that waits for the answer to be seen:
// 1.4 seconds for gathering, 0.7 for the spray, 0.1 for a plain shoo.
void StageScare::scareResponse(OppRun& run, OppScare& scare, OppResponse response) {
    if (scare.retreating()) return;
    double delay = 0.1;
    std::string word = "shooed";
    switch (response) {
    case OppResponse::callEveryone:
        word = "teamedUp";
        delay = 1.4;
        if (!scare.pulled) beginPullTogether(scare, &run);
        break;
    case OppResponse::spray:
        word = "sprayed";
        delay = 0.7;
        staging_.spray(run);
        parts_.controller.reports.send(report::Sound{audio::SoundEffect::splash});
        break;
    case OppResponse::shoo:
        break;
    }
    scare.outcome = word;
    // Carries the visit number instead of the run, because the run may be gone or replaced when
    // the delay is up. If the visitors began to retreat meanwhile, beginRetreat() does nothing.
    laterInScare(run.scare, delay, [visit = run.visit, word](StageScare& self, OppScare& s) {
        if (OppRun* still = self.visitors_.current(visit))
            self.beginRetreat(*still, s, word, still->plan.shooedLine);
    });
}

// Gives the summary once the visitors are gone. There is none for a scare that has already ended,
// nor for outcome "left", which skips the comeback and releases everyone at once.
std::optional<OppScareSummary> StageScare::oppScareOver(OppScare& scare, const std::string& outcome) {
    if (scare.ended) return std::nullopt;
    if (outcome == "left") {
        endOppScare(scare);
        return std::nullopt;
    }
    scare.enter(Stage::aftermath, now());
    // Must be taken before comeback(), which may end the scare on the spot and drop the stage's
    // hold on the record.
    OppScareSummary summary = scare.summary();
    comeback(scare);
    return summary;
}

// Lays out the closing scene as delayed steps counted from now: the victim shaken at 1 second,
// friends round it at 2.6, thanks at 5.2, cheers at 7.6, the crew off at 10 and the end at 12.5.
// Each step looks its pets up again by id.
void StageScare::comeback(OppScare& scare) {
    const std::shared_ptr<OppScare> held = visitors_.scare;
    PetActor* victim = parts_.controller.actor(scare.victim);
    // Without a victim, or when this is no longer the stage's scare, there is no scene to play and
    // the pets are freed straight away.
    if (!victim || held.get() != &scare) {
        endOppScare(scare);
        return;
    }
    std::vector<const PetActor*> found;
    // Earlier victims comfort the last one too. The victim itself is taken out, as it may have
    // been a rescuer before its turn came.
    std::set<core::Uuid> ids = scare.rescuers;
    ids.insert(scare.survivors.begin(), scare.survivors.end());
    ids.erase(scare.victim);
    for (const core::Uuid& id : ids)
        if (const PetActor* pet = parts_.controller.actor(id); pet && !pet->hidden) found.push_back(pet);
    std::ranges::stable_sort(found, {}, [](const PetActor* pet) { return pet->pet.name; });
    std::vector<core::Uuid> friends;
    for (const PetActor* pet : found) friends.push_back(pet->pet.id);
    victim->sprite->removeAction("shiver");

    // Falls back on the first friend when nobody played the role, so `friends` must not be empty;
    // both callers check that. The list is captured by value because the delayed steps outlive
    // this call.
    const auto firstWith = [friends](const OppScare& s, OppRole role) {
        const auto found = std::ranges::find_if(friends, [&](const core::Uuid& id) {
            const auto played = s.performed.find(id);
            return played != s.performed.end() && played->second == role;
        });
        return found != friends.end() ? *found : friends.front();
    };
    const core::Uuid shaken = scare.victim;
    laterInScare(held, 1.0, [shaken](StageScare& self, OppScare&) {
        PetActor* v = self.parts_.controller.actor(shaken);
        if (!v || v->hidden) return;
        v->mode = mode::Scripted{};
        v->setPose(core::Pose::sit, self.now());
        v->sprite->setScale(1);
        self.parts_.controller.emote(shaken, core::Mood::sad, 6);
        self.staging_.say(shaken, "opp.shaken");
    });
    laterInScare(held, 2.6, [shaken, friends, firstWith, held](StageScare& self, OppScare& s) {
        PetActor* v = self.parts_.controller.actor(shaken);
        if (!v || friends.empty()) return;
        const double S = self.size();
        const double vx = v->position.x();
        for (std::size_t k = 0; k < friends.size(); ++k) {
            PetActor* pet = self.parts_.controller.actor(friends[k]);
            if (!pet) continue;
            const double side = k % 2 == 0 ? 1 : -1;
            // Friends alternate right and left, and the whole-number k / 2 moves each pair
            // outward: with S = 100 they sit at +95, -95, +150, -150 from the victim.
            const double x = vx + side * S * (0.95 + 0.55 * static_cast<double>(k / 2));
            const auto sit = [&self, id = friends[k], vx] {
                PetActor* there = self.parts_.controller.actor(id);
                if (!there) return;
                there->mode = mode::Scripted{};
                there->face(vx);
                there->setPose(core::Pose::sit, self.now());
            };
            // A walk stays on one surface, so friends elsewhere sit down where they are.
            if (!self.parts_.controller.reduceMotion && pet->surfaceID == v->surfaceID) {
                self.parts_.controller.walk(*pet, x, 120, self.staging_.later().guarded([held, sit] {
                    // The walk may finish after the scare has ended and released the pet, which
                    // must not be put back into a scripted pose then.
                    if (!held->ended) sit();
                }));
            } else {
                sit();
            }
            self.parts_.controller.emote(friends[k], core::Mood::sad, 5);
        }
        self.staging_.say(firstWith(s, OppRole::comforter), "opp.comfort");
    });
    laterInScare(held, 5.2, [shaken, friends](StageScare& self, OppScare&) {
        PetActor* v = self.parts_.controller.actor(shaken);
        if (!v) return;
        self.parts_.hooks.bubbles().effect(shaken, brain::StageEffect::hearts);
        for (const core::Uuid& id : friends)
            if (PetActor* pet = self.parts_.controller.actor(id)) pet->face(v->position.x());
        self.parts_.controller.reports.send(report::Voice{shaken, audio::VoiceCall::relief});
        self.staging_.say(shaken, "opp.thanks");
    });
    laterInScare(held, 7.6, [shaken, friends, firstWith](StageScare& self, OppScare& s) {
        const core::Date at = self.now();
        std::vector<core::Uuid> hoppers;
        if (PetActor* v = self.parts_.controller.actor(shaken)) {
            v->mode = mode::Scripted{};
            v->setPose(core::Pose::clap, at);
            self.parts_.controller.emote(shaken, core::Mood::happy, 8);
            hoppers.push_back(shaken);
        }
        for (const core::Uuid& id : friends) {
            PetActor* pet = self.parts_.controller.actor(id);
            if (!pet) continue;
            pet->setPose(core::Pose::clap, at);
            self.parts_.controller.emote(id, core::Mood::happy, 7);
            self.parts_.hooks.bubbles().effect(id, brain::StageEffect::hearts);
            hoppers.push_back(id);
        }
        if (!friends.empty()) {
            const core::Uuid cheer = firstWith(s, OppRole::rallier);
            self.parts_.controller.reports.send(report::Voice{cheer, audio::VoiceCall::cheer});
            self.staging_.say(cheer, "opp.together");
        }
        // Reduce Motion keeps the clapping and hearts and leaves out the hop.
        if (self.parts_.controller.reduceMotion) return;
        const double lift = 0.14 * self.size();
        for (const core::Uuid& id : hoppers)
            self.parts_.controller.actor(id)->sprite->run(
                Action::sequence({Action::moveBy(0, lift, 0.14), Action::moveBy(0, -lift, 0.16)}), "cheer");
    });
    laterInScare(held, 10, [](StageScare& self, OppScare&) { self.parts_.hooks.cases().crewLeaves(); });
    laterInScare(held, 12.5, [](StageScare& self, OppScare& s) { self.endOppScare(s); });
}

// The one way a scare finishes, reached from several paths and harmless to repeat. `ended` is set
// first, so delayed steps and anything called from here already see the scare as over.
void StageScare::endOppScare(OppScare& scare) {
    if (scare.ended) return;
    scare.ended = true;
    scare.enter(Stage::over, now());
    // The record lives on until the end of this call: the reference may be the stage's own.
    std::shared_ptr<OppScare> kept;
    // Followers go only if this is the stage's current scare; otherwise they belong to another
    // one. The leading visitor is not removed here.
    if (visitors_.scare.get() == &scare) {
        kept = std::move(visitors_.scare);
        for (OppRun& follower : visitors_.followers)
            staging_.removeOpp(follower);
        visitors_.followers.clear();
    }
    std::vector<core::Uuid> released;
    // A pet can be held, a rescuer and a survivor at once, but is to be released a single time.
    const auto release = [&](const core::Uuid& id) {
        if (std::ranges::find(released, id) != released.end()) return;
        released.push_back(id);
        releaseOpp(id);
    };
    for (const core::Uuid& id : scare.holds) release(id);
    release(scare.victim);
    for (const core::Uuid& id : scare.rescuers) release(id);
    for (const core::Uuid& id : scare.survivors) release(id);
    // The caller may have been given its part without being in any of the sets above.
    if (const auto caller = scare.plan.caller()) release(*caller);
    if (scare.crewSummoned) {
        if (parts_.controller.isHidden())
            parts_.hooks.cases().clearCrews();
        else
            parts_.hooks.cases().crewLeaves();
    }
    // Comes last, so a listener finds the pets released and the scare gone.
    if (parts_.controller.onEvent) parts_.controller.onEvent("opp scare over");
}

} // namespace kobble::stage
