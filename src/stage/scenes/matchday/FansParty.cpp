// A club's fans' party: its fans line up on one floor with props and party clothes and dance the
// piece's formation to its beat, effects go off at their moments, a fan holds up the score, the
// leader taunts the rival fans sulking at the far end, and a finale closes the piece.
#include "stage/scenes/matchday/FansParty.hpp"

#include "audio/names/SoundEffect.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StageScenes.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/scenes/SceneCues.hpp"
#include "stage/scenes/SceneFloor.hpp"
#include "stage/scenes/SportsProps.hpp"
#include "stage/scenes/SportsScene.hpp"
#include "stage/scenes/SportsSetPieces.hpp"
#include "stage/scenes/matchday/PartyTexts.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

using scene::Action;

// A pet may join only if it is visible, stands on a surface, holds nothing, is not stationed and
// is in one of the listed calm modes. A pet without a simmer passes the isApart test.
bool partyGoer(const PetActor& actor, core::Date now) {
    return !actor.hidden && actor.surfaceID && !actor.isHolding && !actor.isStationed &&
           !(actor.pet.simmer && actor.pet.simmer->isApart(now)) &&
           isOneOf<mode::Sitting, mode::Walking, mode::Napping, mode::Looking, mode::Chasing, mode::Idle>(
               actor.mode);
}

// The celebrations' own bounds. A piece outside them still loads (the validator reports it), but
// its beat, legs and sways would never end: the stage refuses it.
constexpr double kLongestPiece = 40;
constexpr double kSlowestBpm = 60;
constexpr double kFastestBpm = 180;

// Bounds are inclusive and a missing bpm is accepted. The length limit also bounds the loops in
// playParty that queue one call per beat sound or taunt.
bool playable(const content::PartyPiece& piece) {
    return piece.seconds > 0 && piece.seconds <= kLongestPiece &&
           (!piece.bpm || (*piece.bpm >= kSlowestBpm && *piece.bpm <= kFastestBpm));
}

// These formations start as a file with the leader at the right-hand end; any other name starts as
// a centred row.
bool inLine(std::string_view formation) {
    return formation == "conga" || formation == "march" || formation == "lap";
}

} // namespace

// Everything that can refuse the party is checked before a pet is moved or a board shown, so false
// leaves the floor as it was. After that the whole piece is queued on the scene as timed calls.
// Those run after this method has returned, so they capture ids and values, never references to
// the moment or its piece.
bool FansParty::playParty(const PartyMoment& moment) {
    StageController& stage = parts_.controller;
    const content::PartyPiece& piece = moment.piece;
    // Sent before the checks, so a refused party is reported too.
    if (stage.onEvent) stage.onEvent("party " + piece.id);
    if (!playable(piece) || stage.reduceMotion || stage.isHidden() ||
        parts_.hooks.surprises().surpriseRunning() || scenes_.sportsSceneRunning())
        return false;
    const core::Date now = parts_.clock.now();
    std::vector<PetActor*> candidates;
    for (const auto& [pet, actor] : stage.actors())
        if (partyGoer(*actor, now)) candidates.push_back(actor.get());
    if (candidates.empty()) return false;
    const auto floor = floor_.sportsStage(candidates);
    if (!floor) return false;

    std::vector<PetActor*> fans, rivals;
    for (PetActor* actor : candidates)
        if (moment.happy.contains(actor->pet.id)) fans.push_back(actor);
    // The order decides roles: the first fan leads and the last one raises the sign. Sorting by id
    // text gives the same roles for the same fans, whatever order the actors come in.
    std::ranges::stable_sort(fans, {}, [](const PetActor* a) { return a->pet.id.text(); });
    if (fans.empty()) fans.push_back(candidates.front());
    for (PetActor* actor : candidates)
        if (moment.sad.contains(actor->pet.id) && std::ranges::find(fans, actor) == fans.end())
            rivals.push_back(actor);

    SportsScene* opened = floor_.openScene(false);
    if (opened == nullptr) return false;
    SportsScene& scene = *opened;
    scene.moment = "goal";
    // The dance stops at `until`, leaving 3.2 s for the finale, but never before 2 s: a 20 s piece
    // dances to 16.8, a 4 s piece to 2.
    const double z = petSize(parts_), b = party::beat(piece.bpm), s = piece.seconds,
                 until = std::max(s - 3.2, 2.0);
    const Colours colours{moment.team.primary, moment.team.secondary};
    pieces_.showGoalBoard(moment.team, SportsMoment{.kind = SportsMoment::Kind::final,
                                                    .style = SportsMoment::Style::celebrate,
                                                    .scoreline = moment.scoreline,
                                                    .happy = moment.happy,
                                                    .sad = moment.sad,
                                                    .sport = "soccer",
                                                    .points = 1,
                                                    .scoreWord = moment.word,
                                                    .team = moment.team});

    double left = floor->minX + 1.2 * z, right = floor->maxX - 1.2 * z;
    // Rivals fill in from the right end, 0.9 of a pet apart: the first stands 1.2 z from the edge,
    // the second 2.1 z.
    for (std::size_t i = 0; i < rivals.size(); ++i) {
        floor_.standOn(*rivals[i], *floor, floor->maxX - 1.2 * z - 0.9 * z * static_cast<double>(i), true);
        scene.cast.push_back(rivals[i]->pet.id);
        floor_.later(0.4, scene, [this, pet = rivals[i]->pet.id, s](SportsScene&) {
            parts_.controller.emote(pet, core::Mood::sad, s);
        });
    }
    // Pulls the fans' right limit clear of the rivals. With two of them it lies 1.2 + 1.8 + 0.4 =
    // 3.4 z from the edge, 1.3 z short of the nearer rival.
    if (!rivals.empty())
        right = floor->maxX - 1.2 * z - 0.9 * z * static_cast<double>(rivals.size()) - 0.4 * z;
    const double n = static_cast<double>(fans.size());
    // Spacing shrinks when the floor is crowded: four fans in 3 z stand 0.75 z apart, while in 8 z
    // the cap holds them at 0.95 z.
    const double gap = std::min((right - left) / n, 0.95 * z);
    for (std::size_t i = 0; i < fans.size(); ++i) {
        // With four fans, a file puts the leader at left + 3 gaps and the last fan at left, while
        // a row runs from 1.5 gaps left of the middle to 1.5 gaps right of it.
        const double x = inLine(piece.formation)
                             ? left + (n - 1 - static_cast<double>(i)) * gap
                             : (left + right) / 2 - (n - 1) * gap / 2 + static_cast<double>(i) * gap;
        floor_.standOn(*fans[i], *floor, x, false);
        scene.cast.push_back(fans[i]->pet.id);
    }
    PetActor& leader = *fans.front();
    // Empty when the leader is the only fan; the follower props are then skipped.
    const std::vector<PetActor*> followers(fans.begin() + 1, fans.end());
    if (piece.leader) {
        if (piece.leader->prop)
            partyHold(leader, partyProp(*piece.leader->prop, colours, z), *piece.leader->prop, scene);
        if (piece.leader->wear) partyWear(leader, *piece.leader->wear, colours, z, scene);
    }
    if (piece.followers && piece.followers->prop)
        for (PetActor* follower : followers)
            partyHold(*follower, partyProp(*piece.followers->prop, colours, z), *piece.followers->prop,
                      scene);
    // A beat name that matches no sound effect leaves the piece without a beat, and so does a
    // piece of 1.3 s or less.
    if (const auto effect = piece.beat ? core::enumFromId<audio::SoundEffect>(*piece.beat) : std::nullopt;
        effect && s - 1 > 0.3) {
        // One sound every second beat, but no closer than 0.6 s. With b at 0.5 in a 10 s piece it
        // plays at 0.3, 1.3 and so on up to 8.3.
        const double every = std::max(2 * b, 0.6);
        for (double t = 0.3; t < s - 1; t += every)
            floor_.later(t, scene, [this, sound = *effect](SportsScene&) { playSound(parts_, sound); });
    }
    partyFormation(piece, fans, *floor, left, right, b, until, scene);

    std::vector<core::Uuid> fanIDs, rivalIDs;
    for (const PetActor* fan : fans)
        fanIDs.push_back(fan->pet.id);
    for (const PetActor* rival : rivals)
        rivalIDs.push_back(rival->pet.id);
    // Looks the pets up again when a call fires and drops those for which still gives null, so a
    // group may come back smaller or empty. The delayed calls hold their own copy of it.
    const auto present = [this](const std::vector<core::Uuid>& ids) {
        std::vector<PetActor*> actors;
        for (const core::Uuid& pet : ids)
            if (PetActor* actor = floor_.still(pet)) actors.push_back(actor);
        return actors;
    };
    if (!rivals.empty() && piece.taunt.value_or(false)) {
        // Taunts start at 30% of the piece and stop a second before the finale: for 20 s they come
        // at 6 and 11, for 10 s only at 3.
        const double step = std::max(0.25 * s, 3.0);
        for (double t = 0.3 * s; t < until - 1; t += step)
            floor_.later(t, scene, [this, fanIDs, rivalIDs, present](SportsScene&) {
                PetActor* taunter = floor_.still(fanIDs.front());
                const std::vector<PetActor*> sulkers = present(rivalIDs);
                // Both sides are needed, so a taunt is skipped once the leader or all the rivals
                // are gone.
                if (taunter == nullptr || sulkers.empty()) return;
                taunter->face(sulkers.front()->position.x());
                taunter->setPose(core::Pose::clap, parts_.clock.now());
                // The lean ends at angle 0, and the sulkers' squash below ends at scale 1, so
                // repeated taunts do not add up.
                taunter->sprite->run(Action::sequence(
                    {Action::rotateTo(-0.2, 0.15), Action::rotateTo(0.2, 0.15), Action::rotateTo(0, 0.15)}));
                for (PetActor* sulker : sulkers) {
                    sulker->setPose(core::Pose::sit, parts_.clock.now());
                    sulker->sprite->run(
                        Action::sequence({Action::scaleTo(1, 0.9, 0.2), Action::scaleTo(1, 1, 0.3)}));
                }
            });
    }
    if (piece.effects)
        for (const auto& effect : *piece.effects) {
            // One due after the scene's end would only wait there.
            if (!(effect.at >= 0 && s * effect.at < s + 1)) continue;
            // effect.at is a fraction of the piece's length and may run slightly past 1: in a 10 s
            // piece 1.05 fires at 10.5, inside the extra second before the scene ends. The surface
            // is copied because the local floor is gone by then.
            floor_.later(s * effect.at, scene,
                         [this, name = effect.does, fanIDs, colours, surface = *floor,
                          present](SportsScene&) { partyEffect(name, present(fanIDs), colours, surface); });
        }
    if (piece.sign) {
        const std::string text = party::sign(piece.sign->text, moment.team.tla, moment.scoreline);
        // The last fan in the order, which is the leader when there is only one.
        const core::Uuid holder = fanIDs.back();
        floor_.later(s * piece.sign->at.value_or(0.25), scene, [this, text, holder, z, s](SportsScene& sc) {
            PetActor* raiser = floor_.still(holder);
            if (raiser == nullptr) return;
            auto board = signNode(std::string(), text, z);
            board->setPosition({0, 1.15 * z});
            board->setName("heldProp");
            raiser->sprite->addChild(board);
            // The scene's prop list also holds the board, although the board fades and removes
            // itself below.
            sc.props.push_back(board);
            // The sign stays up for 40% of the piece, at most 8 s: 4 s of a 10 s piece, 8 s from
            // 20 s on.
            board->run(Action::sequence(
                {Action::wait(std::min(0.4 * s, 8.0)), Action::fadeOut(0.3), Action::removeFromParent()}));
        });
    }
    floor_.later(until, scene,
                 [this, name = piece.finale.value_or("jump"), fanIDs, colours, surface = *floor,
                  present](SportsScene&) { partyFinale(name, present(fanIDs), colours, surface); });
    // The goal board announces itself; a club's own panel does not.
    if (moment.team.motif) parts_.announce(moment.word + " " + moment.team.tla + ". " + moment.scoreline, 50);
    // The scene outlasts the piece by a second, and the candidates, including any who took no
    // part, are kept clear for one second more.
    floor_.finishSports(scene, s + 1);
    parts_.world.keepClear(candidates, now.adding(s + 2), 1.4);
    parts_.hooks.motion().scheduleWorld(true);
    return true;
}

} // namespace kobble::stage
