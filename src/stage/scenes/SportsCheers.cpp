/*
 * Plays the pets' side of a sports moment, from plain cheering to the starting positions of a
 * staged play. `celebrate` and `commentary` are whole scenes that set their own end with
 * `finishSports`, while `react` and `lineUp` are steps within a scene and leave its end to the
 * caller. Pets taken over are noted in `scene.cast` and props in `scene.props`, which is how the
 * end of the scene finds them. A step that runs later keeps pet ids instead of actor pointers and
 * looks them up again with `still`.
 */
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageBanners.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/scenes/SceneCues.hpp"
#include "stage/scenes/SportsStage.hpp"

#include <algorithm>

namespace kobble::stage {
namespace {

// Goes by cast order, so the same cast and side give the same pet. `besides` may be null, which
// excludes nobody.
PetActor* firstIn(const std::vector<PetActor*>& cast, const std::set<core::Uuid>& side, const PetActor* besides) {
    for (PetActor* actor : cast)
        if (actor != besides && side.contains(actor->pet.id)) return actor;
    return nullptr;
}

PetActor* firstOther(const std::vector<PetActor*>& cast, const PetActor* besides) {
    for (PetActor* actor : cast)
        if (actor->pet.id != besides->pet.id) return actor;
    return nullptr;
}

} // namespace

// A pet in both sets counts as happy, because that test comes first. The first happy and first sad
// pet in cast order speak for their sides, so a large cast still says at most two lines.
void SportsStage::react(const SportsMoment& moment, const std::vector<PetActor*>& cast, SportsScene& scene) {
    const core::Date now = parts_.clock.now();
    const bool final = moment.kind == SportsMoment::Kind::final;
    std::optional<core::Uuid> winner, loser;
    for (PetActor* actor : cast) {
        const core::Uuid& pet = actor->pet.id;
        if (moment.happy.contains(pet)) {
            // A walking pet shows its mood without being taken over, so its walk goes on; other
            // happy pets stop to clap and join the scene's cast.
            if (std::holds_alternative<mode::Walking>(actor->mode)) {
                actor->emote = PetActor::Emote{core::Mood::happy, now.adding(4)};
                actor->sprite->setPose(actor->pose(), actor->displayMood(now));
            } else {
                actor->mode = mode::Scripted{};
                actor->setPose(core::Pose::clap, now);
                parts_.controller.emote(pet, core::Mood::happy, 4);
                if (std::ranges::find(scene.cast, pet) == scene.cast.end()) scene.cast.push_back(pet);
            }
            if (!winner) winner = pet;
        } else if (moment.sad.contains(pet)) {
            // Sad pets get a four-second mood but keep their mode, so they are not added to the
            // scene's cast here.
            actor->emote = PetActor::Emote{core::Mood::sad, now.adding(4)};
            actor->sprite->setPose(actor->pose(), actor->displayMood(now));
            if (!loser) loser = pet;
        }
    }
    if (winner) sayLine(parts_, *winner, final ? "sports.win" : "sports.us");
    // The losing line waits 1.4 s so that it answers the winning one. The id is copied because the
    // actor may have left by then.
    if (loser)
        later(1.4, scene, [this, pet = *loser, final](SportsScene&) {
            sayLine(parts_, pet, final ? "sports.lose" : "sports.them");
        });
}

// `react` runs first because it sets the clap pose; the motion, routine or hop chosen below then
// starts on top of it.
void SportsStage::celebrate(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                            SportsScene& scene) {
    const double s = petSize(parts_);
    playSound(parts_, audio::SoundEffect::cheer);
    react(moment, cast, scene);
    // Counts happy pets alone, so routine places have no gaps: with a happy, a sad and a happy
    // pet, the two dancers get 0 and 1.
    int i = 0;
    for (PetActor* actor : cast) {
        if (!moment.happy.contains(actor->pet.id)) continue;
        // A team's own motion comes before its routine. Without a team the pet hops five times,
        // 0.36 s a hop, so 1.8 s in all.
        if (moment.team && moment.team->motion) {
            actor->mode = mode::Scripted{};
            const auto props = motions_.play(*moment.team->motion, *actor,
                                             ScriptedMotions::PropColours{moment.team->primary, moment.team->secondary},
                                             std::nullopt);
            scene.props.insert(scene.props.end(), props.begin(), props.end());
        } else if (moment.team) {
            routines_.perform(moment.team->routine, *actor, i, surface,
                              Colours{moment.team->primary, moment.team->secondary}, scene);
        } else {
            actor->sprite->run(scene::Action::repeat(
                scene::Action::sequence({scene::Action::moveBy(0, 0.25 * s, 0.18), scene::Action::moveBy(0, -0.25 * s, 0.18)}),
                5));
        }
        confetti(*actor, actor->position + QPointF(0, 1.6 * s), 2 * s);
        ++i;
    }
    // A goal in a team's look has its goal board instead; every other celebration flies its
    // headline on a banner, alone.
    if (!(moment.kind == SportsMoment::Kind::goal && moment.team))
        parts_.hooks.banners().flyBanner(moment.caption() + " " + moment.scoreline, std::nullopt, std::nullopt,
                                         moment.team ? std::optional(moment.team->primary) : std::nullopt, std::nullopt);
    finishSports(scene, moment.team ? 5 : 4);
}

void SportsStage::commentary(const SportsMoment& moment, const std::vector<PetActor*>& cast, SportsScene& scene) {
    // Must come before `cast.front()`, which is undefined on an empty vector.
    if (cast.empty()) return finishSports(scene, 0);
    PetActor* commentator = firstIn(cast, moment.happy, nullptr);
    if (commentator == nullptr) commentator = cast.front();
    takeOver(*commentator, scene);
    commentator->setPose(core::Pose::clap, parts_.clock.now());
    sayLine(parts_, commentator->pet.id,
            "helper.scores." + std::string(core::EnumIds<SportsMoment::Kind>::ids[std::size_t(moment.kind)]));
    holdSign(*commentator, moment, scene);
    std::vector<core::Uuid> others;
    for (const PetActor* actor : cast)
        if (actor->pet.id != commentator->pet.id) others.push_back(actor->pet.id);
    // The commentator is left out of `others`, so `react` does not give it a second line. The
    // losing side speaks at 1.2 + 1.4 = 2.6 s, well before the end at 5 s.
    later(1.2, scene, [this, others, moment](SportsScene& s) {
        std::vector<PetActor*> now;
        for (const core::Uuid& pet : others)
            if (PetActor* actor = still(pet)) now.push_back(actor);
        react(moment, now, s);
    });
    finishSports(scene, 5);
}

// Needs a cast of at least two pets, as both scorer and rival are dereferenced. With `maxX` 1000,
// a pet size of 100 and a gap of 3, the rival stands at 860, the scorer at 560 and the referee at
// 380. The referee in the result may be null.
SportsStage::LineUp SportsStage::lineUp(const SportsMoment& moment, const std::vector<PetActor*>& cast,
                                        const Surface& surface, SportsScene& scene, double gap) {
    const double s = petSize(parts_);
    PetActor* scorer = firstIn(cast, moment.happy, nullptr);
    if (scorer == nullptr) scorer = cast.front();
    PetActor* rival = firstIn(cast, moment.sad, scorer);
    if (rival == nullptr) rival = firstOther(cast, scorer);
    const double mark = surface.maxX - 1.4 * s;
    standOn(*rival, surface, mark, true);
    scene.cast.push_back(rival->pet.id);
    standOn(*scorer, surface, mark - gap * s, false);
    scene.cast.push_back(scorer->pet.id);
    PetActor* referee = summonReferee(surface, mark - (gap + 1.8) * s, 1, scene);
    return {scorer, rival, referee};
}

} // namespace kobble::stage
