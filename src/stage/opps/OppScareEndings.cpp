// How a scare ends: who may take part, the pets pulling together round the victim, the visitors'
// retreat, the user's answer, the friends' comeback and the release of everyone held.
#include "stage/opps/StageOppsLive.hpp"

#include "content/text/Localization.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/projects/ProjectRules.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>

namespace kobble::stage {
namespace {

using Stage = OppScare::Stage;
using brain::OppRole;
using scene::Action;

constexpr int mostGatherers = 6;
constexpr int pullPriority = 60;

bool frontRing(std::optional<OppRole> role) {
    return role == OppRole::shield || role == OppRole::rallier || role == OppRole::glance;
}

} // namespace

bool StageOppsLive::canReactToOpp(const PetActor& pet, const OppScare& scare) const {
    if (scare.holds.contains(pet.pet.id)) return true;
    if (pet.hidden || pet.isOutsider || pet.display != scare.display || pet.pet.id == scare.victim) return false;
    if (pet.carried || pet.chaseToken || pet.pursuit) return false;
    return canJoinProject(pet, now());
}

void StageOppsLive::noticeOpp(PetActor& pet, OppScare&) {
    const core::Date at = now();
    pet.arrive = nullptr;
    pet.pursuit.reset();
    pet.speed = 0;
    hooks_.cases().stashPhone(pet.pet.id, true);
    if (!std::holds_alternative<mode::Scripted>(pet.mode)) pet.mode = mode::Sitting{at.adding(3.5)};
    pet.setPose(core::Pose::sit, at);
    if (run_) pet.face(run_->body.x);
    pet.nextBehavior = at.adding(8);
    hooks_.bubbles().effect(pet.pet.id, brain::StageEffect::exclaim);
    stage_.emote(pet.pet.id, core::Mood::sus, 3);
}

void StageOppsLive::beginPullTogether(OppScare& scare, OppRun* run) {
    PetActor* victim = stage_.actor(scare.victim);
    if (scare.pulled || scare.ended || !victim) return;
    const core::Date at = now();
    const double S = size();
    scare.pulled = true;
    scare.pulledAt = at;
    if (announce_) announce_(content::L("The pets are pulling together round {name}.", {{"name", victim->pet.name}}), linePriority);
    const double side = !run || run->body.x >= victim->position.x() ? 1 : -1;

    std::vector<core::Uuid> gatherers;
    const auto gather = [&](const core::Uuid& id) {
        if (static_cast<int>(gatherers.size()) < mostGatherers && std::ranges::find(gatherers, id) == gatherers.end())
            gatherers.push_back(id);
    };
    for (const OppRole role : {OppRole::shield, OppRole::rallier, OppRole::comforter}) {
        for (const core::Uuid& id : scare.plan.zida(role))
            if (const PetActor* pet = stage_.actor(id); pet && canReactToOpp(*pet, scare)) gather(id);
    }
    std::vector<const PetActor*> free;
    for (const auto& [id, actor] : stage_.actors()) {
        const auto planned = scare.plan.role(id);
        if (planned == OppRole::freezer || planned == OppRole::caller || planned == OppRole::filmer) continue;
        if (actor->display == scare.display && !scare.holds.contains(id) && canReactToOpp(*actor, scare)) free.push_back(actor.get());
    }
    std::ranges::sort(free, {}, [](const PetActor* pet) { return pet->pet.id.text(); });
    for (const PetActor* pet : free) gather(pet->pet.id);

    const std::optional<Surface> ground = stage_.surface(*victim);
    const double victimX = victim->position.x();
    int front = 0, back = 0, spoken = 0;
    for (const core::Uuid& id : gatherers) {
        PetActor* pet = stage_.actor(id);
        if (!pet || pet->hidden) continue;
        const auto planned = scare.plan.role(id);
        const bool inFront = frontRing(planned);
        const int index = inFront ? front++ : back++;
        scare.holds.insert(id);
        if (!scare.performed.contains(id)) scare.performed[id] = inFront ? OppRole::shield : OppRole::comforter;
        pet->nextBehavior = at.adding(170);
        const auto arrive = [this, id, inFront, side, scare = scare_] {
            PetActor* there = stage_.actor(id);
            PetActor* victim = stage_.actor(scare->victim);
            if (scare->ended || !there) return;
            const core::Date when = now();
            there->mode = mode::Scripted{};
            if (inFront) {
                there->face(run_ ? run_->body.x : (victim ? victim->position.x() : there->position.x()) + side);
                there->setPose(core::Pose::standoff, when);
                stage_.emote(id, core::Mood::angry, 8);
            } else {
                if (victim) there->face(victim->position.x());
                there->setPose(core::Pose::sit, when);
                stage_.emote(id, core::Mood::sad, 8);
            }
            scare->arrived.insert(id);
            scare->rescuers.insert(id);
            if (inFront && std::ranges::find(scare->shields, id) == scare->shields.end()) scare->shields.push_back(id);
        };
        if (stage_.reduceMotion || !pet->surfaceID) {
            arrive();
            continue;
        }
        if (!ground) continue;
        if (spoken++ < 2) say(id, planned == OppRole::rallier ? "opp.rally" : inFront ? "opp.shield" : "opp.comfort");
        const double factor = inFront ? 0.95 : 0.9, base = inFront ? 1.25 : 1.0;
        const double x = ground->clamp(victimX + S * (inFront ? side : -side) * (factor * index + base), S / 2);
        world_.go(*pet, *ground, x, 220, whileAlive(arrive));
    }
    victim->setPose(core::Pose::sit, at);
    stage_.emote(scare.victim, core::Mood::sad, 8);
}

void StageOppsLive::beginRetreat(OppRun& run, OppScare& scare, std::string outcome, const std::optional<std::string>& line) {
    if (scare.retreating()) return;
    scare.enter(Stage::retreat, now());
    scare.outcome = outcome;
    double exit = 1;
    if (const DisplayInfo* display = displayOf(run)) {
        const QRectF frame = display->frame;
        if (frame.right() - run.body.x > run.body.x - frame.left()) exit = -1;
    }
    for (OppRun* opp : oppsOf(scare)) {
        opp->outcome = outcome;
        opp->pose = render::OppPose::run;
        opp->pace.reset();
        opp->cornerSince.reset();
        if (opp == &run) oppSay(run, line);
        leaveOpp(*opp, std::nullopt, true, exit);
        opp->eyes = render::OppEyes::defeated;
        opp->eyesUntil = now().adding(8);
    }
    const bool fewHelpers = scare.shields.empty() && scare.rescuers.size() < 2 && scare.outcome != "teamedUp";
    if (scare.outcome != "policeHelped" && !fewHelpers) chaseOffTheOpp(scare, run, exit);
}

void StageOppsLive::scareResponse(OppRun& run, OppScare& scare, OppResponse response) {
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
        spray(run);
        stage_.reports.send(report::Sound{audio::SoundEffect::splash});
        break;
    case OppResponse::shoo:
        break;
    }
    scare.outcome = word;
    laterInScare(run.scare, delay, [visit = run.visit, word](StageOppsLive& self, OppScare& s) {
        if (OppRun* still = self.current(visit)) self.beginRetreat(*still, s, word, still->plan.shooedLine);
    });
}

std::optional<OppScareSummary> StageOppsLive::oppScareOver(OppScare& scare, const std::string& outcome) {
    if (scare.ended) return std::nullopt;
    if (outcome == "left") {
        endOppScare(scare);
        return std::nullopt;
    }
    scare.enter(Stage::aftermath, now());
    OppScareSummary summary = scare.summary();
    comeback(scare);
    return summary;
}

void StageOppsLive::comeback(OppScare& scare) {
    const std::shared_ptr<OppScare> held = scare_;
    PetActor* victim = stage_.actor(scare.victim);
    if (!victim || held.get() != &scare) {
        endOppScare(scare);
        return;
    }
    std::vector<const PetActor*> found;
    std::set<core::Uuid> ids = scare.rescuers;
    ids.insert(scare.survivors.begin(), scare.survivors.end());
    ids.erase(scare.victim);
    for (const core::Uuid& id : ids)
        if (const PetActor* pet = stage_.actor(id); pet && !pet->hidden) found.push_back(pet);
    std::ranges::stable_sort(found, {}, [](const PetActor* pet) { return pet->pet.name; });
    std::vector<core::Uuid> friends;
    for (const PetActor* pet : found) friends.push_back(pet->pet.id);
    victim->sprite->removeAction("shiver");

    const auto firstWith = [friends](const OppScare& s, OppRole role) {
        const auto found = std::ranges::find_if(friends, [&](const core::Uuid& id) {
            const auto played = s.performed.find(id);
            return played != s.performed.end() && played->second == role;
        });
        return found != friends.end() ? *found : friends.front();
    };
    const core::Uuid shaken = scare.victim;
    laterInScare(held, 1.0, [shaken](StageOppsLive& self, OppScare&) {
        PetActor* v = self.stage_.actor(shaken);
        if (!v || v->hidden) return;
        v->mode = mode::Scripted{};
        v->setPose(core::Pose::sit, self.now());
        v->sprite->setScale(1);
        self.stage_.emote(shaken, core::Mood::sad, 6);
        self.say(shaken, "opp.shaken");
    });
    laterInScare(held, 2.6, [shaken, friends, firstWith, held](StageOppsLive& self, OppScare& s) {
        PetActor* v = self.stage_.actor(shaken);
        if (!v || friends.empty()) return;
        const double S = self.size();
        const double vx = v->position.x();
        for (std::size_t k = 0; k < friends.size(); ++k) {
            PetActor* pet = self.stage_.actor(friends[k]);
            if (!pet) continue;
            const double side = k % 2 == 0 ? 1 : -1;
            const double x = vx + side * S * (0.95 + 0.55 * static_cast<double>(k / 2));
            const auto sit = [&self, id = friends[k], vx] {
                PetActor* there = self.stage_.actor(id);
                if (!there) return;
                there->mode = mode::Scripted{};
                there->face(vx);
                there->setPose(core::Pose::sit, self.now());
            };
            if (!self.stage_.reduceMotion && pet->surfaceID == v->surfaceID) {
                self.stage_.walk(*pet, x, 120, self.whileAlive([held, sit] {
                    if (!held->ended) sit();
                }));
            } else {
                sit();
            }
            self.stage_.emote(friends[k], core::Mood::sad, 5);
        }
        self.say(firstWith(s, OppRole::comforter), "opp.comfort");
    });
    laterInScare(held, 5.2, [shaken, friends](StageOppsLive& self, OppScare&) {
        PetActor* v = self.stage_.actor(shaken);
        if (!v) return;
        self.hooks_.bubbles().effect(shaken, brain::StageEffect::hearts);
        for (const core::Uuid& id : friends)
            if (PetActor* pet = self.stage_.actor(id)) pet->face(v->position.x());
        self.stage_.reports.send(report::Voice{shaken, audio::VoiceCall::relief});
        self.say(shaken, "opp.thanks");
    });
    laterInScare(held, 7.6, [shaken, friends, firstWith](StageOppsLive& self, OppScare& s) {
        const core::Date at = self.now();
        std::vector<core::Uuid> hoppers;
        if (PetActor* v = self.stage_.actor(shaken)) {
            v->mode = mode::Scripted{};
            v->setPose(core::Pose::clap, at);
            self.stage_.emote(shaken, core::Mood::happy, 8);
            hoppers.push_back(shaken);
        }
        for (const core::Uuid& id : friends) {
            PetActor* pet = self.stage_.actor(id);
            if (!pet) continue;
            pet->setPose(core::Pose::clap, at);
            self.stage_.emote(id, core::Mood::happy, 7);
            self.hooks_.bubbles().effect(id, brain::StageEffect::hearts);
            hoppers.push_back(id);
        }
        if (!friends.empty()) {
            const core::Uuid cheer = firstWith(s, OppRole::rallier);
            self.stage_.reports.send(report::Voice{cheer, audio::VoiceCall::cheer});
            self.say(cheer, "opp.together");
        }
        if (self.stage_.reduceMotion) return;
        const double lift = 0.14 * self.size();
        for (const core::Uuid& id : hoppers)
            self.stage_.actor(id)->sprite->run(Action::sequence({Action::moveBy(0, lift, 0.14), Action::moveBy(0, -lift, 0.16)}),
                                               "cheer");
    });
    laterInScare(held, 10, [](StageOppsLive& self, OppScare&) { self.hooks_.cases().crewLeaves(); });
    laterInScare(held, 12.5, [](StageOppsLive& self, OppScare& s) { self.endOppScare(s); });
}

void StageOppsLive::endOppScare(OppScare& scare) {
    if (scare.ended) return;
    scare.ended = true;
    scare.enter(Stage::over, now());
    // The record lives on until the end of this call: the reference may be the stage's own.
    std::shared_ptr<OppScare> kept;
    if (scare_.get() == &scare) {
        kept = std::move(scare_);
        for (OppRun& follower : followers_) removeOpp(follower);
        followers_.clear();
    }
    std::vector<core::Uuid> released;
    const auto release = [&](const core::Uuid& id) {
        if (std::ranges::find(released, id) != released.end()) return;
        released.push_back(id);
        releaseOpp(id);
    };
    for (const core::Uuid& id : scare.holds) release(id);
    release(scare.victim);
    for (const core::Uuid& id : scare.rescuers) release(id);
    for (const core::Uuid& id : scare.survivors) release(id);
    if (const auto caller = scare.plan.caller()) release(*caller);
    if (scare.crewSummoned) {
        if (stage_.isHidden())
            hooks_.cases().clearCrews();
        else
            hooks_.cases().crewLeaves();
    }
    if (stage_.onEvent) stage_.onEvent("opp scare over");
}

} // namespace kobble::stage
