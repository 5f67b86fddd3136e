// What happens in each phase of the farewell: its caption, its first moment and its steps at the
// scene's own times, and the truces as the director plays them.
#include "stage/farewell/FarewellScene.hpp"

#include "content/text/Localization.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/farewell/FarewellProps.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/reports/SpeechReports.hpp"

#include <algorithm>

namespace kobble::stage {

using audio::VoiceCall;
using brain::StageEffect;
using core::Mood;
using core::Pose;
using Phase = FarewellDirector::Phase;

// Moods shown through the scene last until it is over.
constexpr double sceneMood = 200;
// How long the filmer holds its phone up through the goodbyes.
constexpr double filmSeconds = 13;

// Turns the director's phases and truces into captions, poses, moods, effects and spoken lines.
// `entered` sets the caption and starts the phase's method, which acts at once or queues steps
// with `run_->later`, timed from that moment in director time. Truces come in through
// `truceStarted` and `truceAnswered` instead. Steps hold pet ids, not actor pointers, and look the
// actor up when they fire, because a pet can leave the stage while a step waits. `say` skips a pet
// outside the cast or off the stage, and sends the voice call ahead of the line.
void FarewellScene::say(const core::Uuid& pet, std::string key, std::optional<core::Uuid> about,
                        std::optional<VoiceCall> call) {
    if (!run_->inCast(pet) || parts_.controller.actor(pet) == nullptr) return;
    if (call) parts_.controller.reports.send(report::FarewellCall{pet, *call});
    brain::LineRequest line{.key = std::move(key), .params = {{"name", run_->name()}}};
    if (about) line.params["other"] = run_->name(*about);
    parts_.controller.reports.send(report::Speak{pet, std::move(line)});
}

// Keeps the order given and drops the pets that did not join, so the first entry is the first
// friend or foe who can speak for the group.
std::vector<core::Uuid> FarewellScene::castOf(const std::vector<core::Uuid>& pets) const {
    std::vector<core::Uuid> present;
    std::ranges::copy_if(pets, std::back_inserter(present), [&](const core::Uuid& pet) { return run_->inCast(pet); });
    return present;
}

// Looks the actor up on every call, so a step may ask for a pose after its pet has left and
// nothing happens.
void FarewellScene::pose(const core::Uuid& pet, Pose pose) {
    if (PetActor* actor = parts_.controller.actor(pet)) actor->setPose(pose, parts_.clock.now());
}

void FarewellScene::mood(const core::Uuid& pet, Mood mood, double seconds) {
    if (parts_.controller.actor(pet) != nullptr) parts_.controller.emote(pet, mood, seconds);
}

void FarewellScene::effect(const core::Uuid& pet, StageEffect effect) {
    if (parts_.controller.actor(pet) != nullptr) parts_.hooks.bubbles().effect(pet, effect);
}

void FarewellScene::entered(Phase phase) {
    // The phase methods rely on this check: `packing` reads the leaver's look and `comeback` sets
    // its ride lift without testing the pointer again.
    if (leaver() == nullptr) return;
    const content::TextValues named{{"name", run_->name()}};
    switch (phase) {
    case Phase::announce: caption(content::L("{name} is leaving for good.", named)); return announce();
    case Phase::begging: caption(content::L("{name} begs for one more chance.", named)); return begging();
    case Phase::packing: caption(content::L("{name} packs the bags.", named)); return packing();
    // No caption here, as `truceStarted` and `truceAnswered` set one for each attempt.
    case Phase::truces: return;
    case Phase::goodbyes: caption(content::L("The friends say goodbye.")); return goodbyes();
    case Phase::airport: caption(content::L("{name} checks in.", named)); return airport();
    case Phase::takeoff: caption(content::L("The plane takes off.")); return takeoff();
    case Phase::afterglow: caption(content::L("{name} is on the way.", named)); return afterglow();
    case Phase::comeback: caption(content::L("{name} stays!", named)); return comeback();
    case Phase::done: return;
    }
}

void FarewellScene::announce() {
    gather();
    const core::Uuid leaving = run_->script.leaver;
    const auto friends = castOf(run_->script.friends);
    const auto foes = castOf(run_->script.foes);
    // The lists are copied into the step, since this call has long returned when it fires 1.2
    // seconds later.
    run_->later(1.2, [this, friends, foes, leaving] {
        for (const core::Uuid& pet : friends) {
            effect(pet, StageEffect::exclaim);
            mood(pet, Mood::sad, sceneMood);
        }
        for (const core::Uuid& pet : foes) mood(pet, Mood::happy, sceneMood);
        mood(leaving, Mood::sad, sceneMood);
    });
    // Only the first friend and the first foe speak, at 2.6 and 4.2 seconds. An empty list has to
    // be caught here, because `front` on it is undefined.
    if (!friends.empty()) run_->later(2.6, [this, pet = friends.front()] { say(pet, "farewell.friend.shock", {}, VoiceCall::sad); });
    if (!foes.empty()) run_->later(4.2, [this, pet = foes.front()] { say(pet, "farewell.foe.cheer", {}, VoiceCall::cheer); });
}

void FarewellScene::begging() {
    const core::Uuid leaving = run_->script.leaver;
    pose(leaving, Pose::sit);
    // The leaver begs at 0.5, 7, 13.5 and 20 seconds into the phase.
    for (int k = 0; k < 4; ++k)
        run_->later(0.5 + 6.5 * k, [this, leaving] { say(leaving, "farewell.beg", {}, VoiceCall::help); });
    const auto friends = castOf(run_->script.friends);
    for (std::size_t i = 0; i < friends.size(); ++i) {
        const int index = static_cast<int>(i);
        // Signs go up 0.7 seconds apart, while the pleas are spread wider: the first three friends
        // speak at 3, 7.1 and 11.2 seconds.
        run_->later(1 + 0.7 * index, [this, pet = friends[i], index] { raiseSign(pet, index); });
        run_->later(3 + 4.1 * index, [this, pet = friends[i]] { say(pet, "farewell.friend.plead", {}, VoiceCall::sad); });
    }
    const auto foes = castOf(run_->script.foes);
    const bool animated = run_->animated;
    // Foes take turns 4.6 seconds apart and each claps for 3 seconds: the first from 2.2 to 5.2,
    // the second from 6.8 to 9.8. So one has sat down before the next begins. Confetti falls for
    // the first, the third and so on.
    for (std::size_t i = 0; i < foes.size(); ++i) {
        const double at = 4.6 * static_cast<double>(i);
        run_->later(2.2 + at, [this, pet = foes[i], animated, even = i % 2 == 0] {
            if (parts_.controller.actor(pet) == nullptr) return;
            say(pet, "farewell.foe.troll", {}, VoiceCall::cheer);
            if (animated) pose(pet, Pose::clap);
            if (even) effect(pet, StageEffect::confetti);
        });
        run_->later(5.2 + at, [this, pet = foes[i], animated] {
            if (animated) pose(pet, Pose::sit);
        });
    }
}

void FarewellScene::packing() {
    const core::Uuid leaving = run_->script.leaver;
    pose(leaving, Pose::sit);
    // The lids have to stay open until the last piece has flown; the step at 27 seconds turns them
    // back to 0.
    for (const auto& bag : run_->bags)
        if (const auto lid = bag->childNamed("lid")) lid->run(scene::Action::rotateTo(1.45, 0.5), "lid");
    run_->later(1.5, [this, leaving] { say(leaving, "farewell.pack"); });
    const auto colours = farewellPieceColours(leaver()->pet.look);
    // With six colours the pieces leave at 2, 6, 10, 14, 18 and 22 seconds, before the lids close.
    // The index modulo the number of bags shares them out, so two bags get pieces in the order 0,
    // 1, 0, 1. The lower bound of one keeps the modulo valid when there are no bags.
    for (std::size_t j = 0; j < colours.size(); ++j)
        run_->later(2 + 4 * static_cast<double>(j), [this, colour = colours[j], j] {
            flyPiece(colour, j % std::max<std::size_t>(1, run_->bags.size()));
        });
    run_->later(18, [this, leaving] { say(leaving, "farewell.pack"); });
    run_->later(27, [this, leaving] {
        for (const auto& bag : run_->bags) {
            if (const auto lid = bag->childNamed("lid")) lid->run(scene::Action::rotateTo(0, 0.4), "lid");
            // The sticker starts transparent, so this fade is what first shows it, while the lid
            // closes.
            if (const auto sticker = bag->childNamed("sticker")) sticker->run(scene::Action::fadeIn(0.3));
        }
        effect(leaving, StageEffect::sparkle);
    });
}

void FarewellScene::goodbyes() {
    const core::Uuid leaving = run_->script.leaver;
    const auto friends = castOf(run_->script.friends);
    // Hugs start 2.4 seconds apart, at 1, 3.4 and 5.8 seconds for three friends.
    for (std::size_t i = 0; i < friends.size(); ++i)
        run_->later(1 + 2.4 * static_cast<double>(i), [this, pet = friends[i]] { friendHugs(pet); });
    const auto& filmer = run_->script.filmer;
    if (filmer && run_->inCast(*filmer) && parts_.controller.actor(*filmer) != nullptr)
        run_->later(1, [this, pet = *filmer] {
            // The test outside held when the phase began; the pet may have gone in the second
            // since, so it is looked up afresh.
            PetActor* actor = parts_.controller.actor(pet);
            if (actor == nullptr) return;
            // The phone goes up at 1 second for 13 seconds, so it outlasts the leaver's goodbye at
            // 12.
            parts_.hooks.cases().showPhone(*actor, PhoneMode::film, filmSeconds);
            say(pet, "farewell.film");
        });
    run_->later(12, [this, leaving] {
        for (const core::Uuid& pet : run_->script.friends) removeSign(pet);
        say(leaving, "farewell.bye");
    });
}

void FarewellScene::airport() {
    // Without animation no airport is built, yet the three steps below are queued all the same and
    // have to manage without it.
    if (run_->animated) {
        for (const core::Uuid& foe : run_->script.foes) pose(foe, Pose::sit);
        buildAirport();
    }
    run_->later(1, [this] { walkToDesk(); });
    run_->later(15, [this] { stampPass(); });
    run_->later(20, [this] { walkToPlane(); });
}

void FarewellScene::takeoff() {
    // Once the plane rolls a skip has nothing left to cut: the card stops offering it.
    run_->model->canSkip = false;
    // A skip question still open would have nothing left to confirm, so it is closed together with
    // the offer.
    run_->model->confirmingSkip = false;
    // Has to come before the boarding step at 0.4 seconds, which is queued with or without
    // animation.
    if (run_->animated) prepareTakeoff();
    run_->later(0.4, [this] { boardAndFly(); });
    const auto& friends = run_->script.friends;
    const bool animated = run_->animated;
    for (std::size_t i = 0; i < friends.size(); ++i) {
        if (!run_->inCast(friends[i])) continue;
        run_->later(1.2 + 0.4 * static_cast<double>(i), [this, pet = friends[i], animated, first = i == 0] {
            if (parts_.controller.actor(pet) == nullptr) return;
            if (animated) pose(pet, Pose::clap);
            if (first) say(pet, "farewell.friend.wave", {}, VoiceCall::sad);
        });
    }
}

void FarewellScene::afterglow() {
    const auto foes = castOf(run_->script.foes);
    for (std::size_t i = 0; i < foes.size(); ++i)
        run_->later(1 + 1.2 * static_cast<double>(i), [this, pet = foes[i]] { say(pet, "farewell.foe.wave"); });
    // Without animation `takeoff` did not set the clapping pose, so there is nothing to sit down
    // from.
    if (!run_->animated) return;
    for (const core::Uuid& pet : castOf(run_->script.friends)) run_->later(4, [this, pet] { pose(pet, Pose::sit); });
}

void FarewellScene::comeback() {
    unwind();
    PetActor* actor = leaver();
    // `moveWithLeaver` leaves the lift alone in this phase, so a hop cut off in the middle of the
    // begging would otherwise keep the pet above the floor.
    actor->rideLift = 0;
    const core::Uuid leaving = run_->script.leaver;
    const double s = parts_.controller.pointSize();
    const bool animated = run_->animated;
    run_->later(0.3, [this, leaving, s, animated] {
        say(leaving, "farewell.stay.leaver", {}, VoiceCall::excited);
        effect(leaving, StageEffect::hearts);
        mood(leaving, Mood::happy, 8);
        PetActor* hopper = leaver();
        if (!animated || hopper == nullptr) return;
        // The two moves cancel out: with a point size of 100 the sprite rises 50 points in 0.18
        // seconds and is back where it began 0.2 seconds later.
        hopper->sprite->run(scene::Action::sequence({scene::Action::moveBy(0, 0.5 * s, 0.18),
                                                     scene::Action::moveBy(0, -0.5 * s, 0.2)}),
                            "jump");
        effect(leaving, StageEffect::confetti);
    });
    const auto friends = castOf(run_->script.friends);
    // Every friend in the cast gets hearts and a happy mood, 0.8 seconds apart, but only the first
    // two speak.
    for (std::size_t i = 0; i < friends.size(); ++i)
        run_->later(1 + 0.8 * static_cast<double>(i), [this, pet = friends[i], cheers = i < 2] {
            removeSign(pet);
            effect(pet, StageEffect::hearts);
            mood(pet, Mood::happy, 8);
            if (cheers) say(pet, "farewell.stay.friend", {}, VoiceCall::cheer);
        });
    const auto foes = castOf(run_->script.foes);
    for (std::size_t i = 0; i < foes.size(); ++i)
        run_->later(2 + static_cast<double>(i), [this, pet = foes[i], first = i == 0] {
            mood(pet, Mood::neutral, 6);
            if (first) say(pet, "farewell.stay.foe");
        });
}

void FarewellScene::truceStarted(int index) {
    if (index < 0 || index >= std::ssize(run_->script.attempts) || leaver() == nullptr) return;
    const core::Uuid other = run_->script.attempts[static_cast<std::size_t>(index)].other;
    // Set before the test for the other pet, so an attempt with a pet that did not join is still
    // told in words, without a walk.
    caption(content::L("{name} tries to make peace with {other}.", {{"name", run_->name()}, {"other", run_->name(other)}}));
    if (!run_->inCast(other) || parts_.controller.actor(other) == nullptr) return;
    truceWalk(other);
    run_->later(3.5, [this, other] {
        say(run_->script.leaver, "farewell.truce.ask", other);
        PetActor* them = parts_.controller.actor(other);
        if (run_->animated && them != nullptr && leaver() != nullptr) them->face(leaver()->position.x());
    });
}

void FarewellScene::truceAnswered(int index) {
    if (index < 0 || index >= std::ssize(run_->script.attempts)) return;
    const auto attempt = run_->script.attempts[static_cast<std::size_t>(index)];
    // Noted before the returns further down, because `report` passes `played` on when the scene
    // was not skipped: an attempt counts even if the other pet is missing.
    run_->played.push_back(attempt);
    const core::Uuid& other = attempt.other;
    const core::Uuid leaving = run_->script.leaver;
    const content::TextValues named{{"name", run_->name()}, {"other", run_->name(other)}};
    using enum brain::FarewellTruceOutcome;
    // The outcome is switched on twice: here for the caption, which needs no pet, and below for
    // the acting, which needs both of them on the stage.
    switch (attempt.outcome) {
    case hug: caption(content::L("{other} hugs {name}.", named)); break;
    case turnAway: caption(content::L("{other} turns away.", named)); break;
    case lastDig: caption(content::L("{other} has one last word.", named)); break;
    }
    PetActor* them = parts_.controller.actor(other);
    if (!run_->inCast(other) || them == nullptr || leaver() == nullptr) return;
    switch (attempt.outcome) {
    case hug:
        say(other, "farewell.truce.hug", {}, VoiceCall::relief);
        effect(other, StageEffect::hearts);
        effect(leaving, StageEffect::hearts);
        mood(other, Mood::love, 6);
        mood(leaving, Mood::happy, 6);
        run_->later(1.4, [this, leaving] { say(leaving, "farewell.truce.happy"); });
        return;
    case turnAway:
        // Turning away means facing the side the leaver is not on: a pet at 300 with the leaver at
        // 420 faces left, one at 500 faces right.
        if (run_->animated) them->facingLeft = them->position.x() <= leaver()->position.x();
        say(other, "farewell.truce.refuse");
        mood(leaving, Mood::sad, 6);
        run_->later(1.4, [this, leaving] { say(leaving, "farewell.truce.sad", {}, VoiceCall::sad); });
        return;
    case lastDig:
        say(other, "farewell.truce.dig");
        mood(leaving, Mood::sad, 6);
        run_->later(1.6, [this, leaving] { say(leaving, "farewell.truce.sad", {}, VoiceCall::sad); });
        return;
    }
}

} // namespace kobble::stage
