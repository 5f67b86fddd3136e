// Banter: the scorers' fans hop, cheer and dance in their rivals' faces; the rivals sulk and
// protest, the referee checks the goal on video, lets it stand and sometimes books the first
// celebrant.
#include "content/text/Localization.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/scenes/SceneCues.hpp"
#include "stage/scenes/SportsStage.hpp"
#include "stage/scenes/matchday/Referee.hpp"
#include "stage/world/WorldRandom.hpp"

#include <algorithm>

namespace kobble::stage {
namespace {

// Pets of a side beyond these limits get no place in the scene's cast and no part in the act.
constexpr std::size_t kMostHappy = 4;
constexpr std::size_t kMostSad = 3;
constexpr double kNarrowest = 7; // pet lengths of floor
constexpr double kBookingChance = 0.4;
// The key under which the endless dance runs, so that a later beat can stop it.
constexpr std::string_view kDance = "banter.dance";
constexpr std::string_view kDust = "#B9A27A";

// Keeps the order of the cast and stops at `most`. It returns ids and not actors, because the
// beats run later and must look each pet up afresh.
std::vector<core::Uuid> sideOf(const std::vector<PetActor*>& cast, const std::set<core::Uuid>& side, std::size_t most) {
    std::vector<core::Uuid> ids;
    for (const PetActor* actor : cast)
        if (side.contains(actor->pet.id) && ids.size() < most) ids.push_back(actor->pet.id);
    return ids;
}

// Every hop comes back down by the same height, so the sprite ends where it began. Two hops at
// 0.16 seconds each way last 0.64 seconds.
scene::Action hops(double height, double each, int times) {
    using scene::Action;
    return Action::repeat(Action::sequence({Action::moveBy(0, height, each), Action::moveBy(0, -height, each)}), times);
}

} // namespace

// Places both sides and the referee, then queues the whole act up front as beats between 0.1 and
// 8.4 seconds. A beat runs long after this method has returned, so its closure copies the ids and
// values it needs and tolerates pets that have gone.
void SportsStage::banter(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                         SportsScene& scene) {
    const double s = petSize(parts_);
    const std::vector<core::Uuid> happy = sideOf(cast, moment.happy, kMostHappy);
    const std::vector<core::Uuid> sad = sideOf(cast, moment.sad, kMostSad);
    // Banter needs both sides and enough floor. This is decided before anyone is moved or added to
    // the cast, so `celebrate` gets the scene as it came.
    if (happy.empty() || sad.empty() || surface.width() < kNarrowest * s) return celebrate(moment, cast, surface, scene);
    const Colours colours = moment.team ? Colours{moment.team->primary, moment.team->secondary}
                                        : Colours{"#FF9A62", "#FFFFFF"};
    const double mid = (surface.minX + surface.maxX) / 2;
    for (std::size_t i = 0; i < sad.size(); ++i) {
        // The rivals stand right of the middle, at 1.4, 2.25 and 3.1 pet lengths; the fans below
        // start at 1.6 on the left and use the same spacing.
        standOn(*still(sad[i]), surface, mid + (1.4 + 0.85 * static_cast<double>(i)) * s, true);
        scene.cast.push_back(sad[i]);
    }
    for (std::size_t j = 0; j < happy.size(); ++j) {
        standOn(*still(happy[j]), surface, mid - (1.6 + 0.85 * static_cast<double>(j)) * s, false);
        scene.cast.push_back(happy[j]);
    }
    // Puts the referee 1.65 pet lengths beyond the last fan however many there are: with four fans
    // that is 5.8 against 4.15 left of the middle.
    summonReferee(surface, mid - (0.85 * static_cast<double>(happy.size()) + 2.4) * s, 1, scene);
    playSound(parts_, audio::SoundEffect::whistle);

    // Each beat looks its pets up again: one may have left the stage meanwhile.
    const auto present = [this](const std::vector<core::Uuid>& ids) {
        std::vector<PetActor*> actors;
        for (const core::Uuid& pet : ids)
            if (PetActor* actor = still(pet)) actors.push_back(actor);
        return actors;
    };
    // Reads the clock when a beat runs; a time taken here would be stale by then.
    const auto now = [this] { return parts_.clock.now(); };
    using scene::Action;

    for (std::size_t j = 0; j < happy.size(); ++j)
        later(0.1 + 0.08 * static_cast<double>(j), scene, [this, pet = happy[j], s, now](SportsScene&) {
            if (PetActor* actor = still(pet)) {
                actor->setPose(core::Pose::jump, now());
                actor->sprite->run(hops(0.3 * s, 0.16, 2));
            }
        });
    later(0.2, scene, [this, happy, colours, surface, present](SportsScene&) {
        playSound(parts_, audio::SoundEffect::cheer);
        party_.partyEffect("confetti", present(happy), colours, surface);
    });
    later(0.9, scene, [this, happy, sad, s, now](SportsScene&) {
        const std::size_t n = sad.size();
        for (std::size_t j = 0; j < happy.size(); ++j) {
            PetActor* fan = still(happy[j]);
            // Fans share out the rivals in turn. With four fans and two rivals, fans 0 and 2 go to
            // rival 0, fans 1 and 3 to rival 1.
            PetActor* rival = still(sad[j % n]);
            if (fan == nullptr || rival == nullptr) continue;
            // `j / n` is whole-number division and counts the fans already at that rival. The
            // first stops 0.72 pet lengths to its left, the second 1.07, so they don't stand on
            // one spot.
            const double target = rival->position.x() - (0.72 + 0.35 * static_cast<double>(j / n)) * s;
            fan->setPose(core::Pose::walk, now());
            const core::Pose dance = j % 2 == 0 ? core::Pose::clap : core::Pose::fight;
            fan->sprite->run(Action::sequence(
                {Action::moveBy(target - fan->position.x(), 0, 0.45),
                 Action::perform([this, pet = happy[j], target, dance, now](scene::Node&) {
                     // The walk takes 0.45 seconds, so the fan is looked up once more on arrival.
                     PetActor* actor = still(pet);
                     if (actor == nullptr) return;
                     // The action moved only the sprite. The actor's own position has to follow,
                     // since the booking beat sends the referee to it.
                     actor->position.setX(target);
                     actor->setPose(dance, now());
                     // Runs under its own key, apart from the walk, because it repeats until the
                     // beat at 3.9 seconds removes it.
                     actor->sprite->run(Action::repeatForever(Action::sequence(
                                            {Action::rotateTo(0.16, 0.18), Action::rotateTo(-0.16, 0.18)})),
                                        std::string(kDance));
                 })}));
        }
        for (const core::Uuid& pet : happy)
            parts_.controller.emote(pet, core::Mood::happy, 9);
        for (const core::Uuid& pet : sad)
            parts_.controller.emote(pet, core::Mood::sad, 9);
    });
    later(1.5, scene, [this, pet = happy[0]](SportsScene&) { sayLine(parts_, pet, "sports.troll"); });
    later(2.6, scene, [this, pet = sad[0]](SportsScene&) { sayLine(parts_, pet, "sports.sulk"); });
    // The second taunt needs a second fan; `happy[0]` and `sad[0]` are certain after the check at
    // the top.
    if (happy.size() >= 2)
        later(3.3, scene, [this, pet = happy[1]](SportsScene&) { sayLine(parts_, pet, "sports.troll"); });
    later(3.9, scene, [this, happy, sad, mid, s, present, now](SportsScene& sc) {
        for (PetActor* fan : present(happy)) {
            fan->sprite->removeAction(kDance);
            // Stopping the dance leaves the sprite at whatever tilt it had reached, so it is set
            // upright by hand.
            fan->sprite->setRotation(0);
            fan->setPose(core::Pose::sit, now());
        }
        PetActor* referee = sc.referee ? still(*sc.referee) : nullptr;
        // Without a referee there is no protest either, only the fans sitting down.
        if (referee == nullptr) return;
        // The callback looks both up again, since either may have left during the walk.
        moveReferee(*referee, mid - 0.2 * s, [this, rival = sad[0]] {
            PetActor* ref = still(referee::id());
            if (const PetActor* protester = still(rival); ref && protester) ref->face(protester->position.x());
        });
        if (PetActor* protester = still(sad[0])) {
            protester->setPose(core::Pose::standoff, now());
            parts_.controller.emote(sad[0], core::Mood::angry, 4);
            protester->sprite->run(Action::moveBy(-0.35 * s, 0, 0.3));
            sayLine(parts_, sad[0], "sports.protest");
        }
    });
    // `moment` is captured by copy because the parameter is a reference to the caller's object.
    // With no referee the whole check is skipped, the fans' suspicion included.
    later(5.0, scene, [this, happy, moment, now](SportsScene& sc) {
        PetActor* referee = sc.referee ? still(*sc.referee) : nullptr;
        if (referee == nullptr) return;
        playSound(parts_, audio::SoundEffect::whistle);
        referee->setPose(core::Pose::clap, now());
        refereeScreen(*referee, sc);
        refereeSign(*referee, content::L("VAR CHECK"), moment.scoreline, sc);
        playSound(parts_, audio::SoundEffect::drumroll);
        for (const core::Uuid& pet : happy)
            parts_.controller.emote(pet, core::Mood::sus, 2);
    });
    later(7.0, scene, [this, happy, sad, moment, colours, surface, s, present, now](SportsScene& sc) {
        playSound(parts_, audio::SoundEffect::whistle);
        // Here a missing referee costs only the sign; the cheer, the fireworks and the sulking go
        // on.
        if (PetActor* referee = sc.referee ? still(*sc.referee) : nullptr) {
            referee->setPose(core::Pose::jump, now());
            refereeSign(*referee, content::L("GOAL STANDS"), moment.scoreline, sc);
        }
        playSound(parts_, audio::SoundEffect::cheer);
        const std::vector<PetActor*> fans = present(happy);
        party_.partyEffect("fireworks", fans, colours, surface);
        for (std::size_t j = 0; j < fans.size(); ++j) {
            fans[j]->setPose(core::Pose::jump, now());
            parts_.controller.emote(fans[j]->pet.id, core::Mood::happy, 4);
            // `j` counts the fans still present, so one that left makes no gap in the ripple. The
            // fourth starts 0.18 seconds after the first, and three hops last 0.9.
            fans[j]->sprite->run(Action::sequence({Action::wait(0.06 * static_cast<double>(j)), hops(0.35 * s, 0.15, 3)}));
        }
        for (PetActor* rival : present(sad)) {
            rival->setPose(core::Pose::sit, now());
            // The fans are on the left, so looking to the right end of the floor turns the rival's
            // back on them.
            rival->face(surface.maxX);
            parts_.controller.emote(rival->pet.id, core::Mood::sad, 4);
            // The puff is drawn in the scene of the rival's own display, in that scene's
            // coordinates, and is left out when there is none.
            if (const auto shown = parts_.controller.scene(rival->display))
                scene::Effects::puff(parts_.controller.localPoint(rival->position, rival->display),
                                     shown->effects(), 0.6 * s, kDust);
        }
    });
    later(7.6, scene, [this, pet = sad[0]](SportsScene&) { sayLine(parts_, pet, "sports.them"); });
    // Drawn now and not at the beat, because the scene's end below depends on it.
    const bool booked = parts_.random.chance(kBookingChance);
    if (booked && scene.referee)
        later(8.4, scene, [this, happy, sad, s, now](SportsScene& sc) {
            PetActor* referee = sc.referee ? still(*sc.referee) : nullptr;
            const PetActor* first = still(happy[0]);
            if (referee == nullptr || first == nullptr) return;
            // Stops short of the first fan on its left, the side the referee comes from. The card
            // is shown only on arrival.
            moveReferee(*referee, first->position.x() - 0.75 * s, [this, happy, sad, s, now] {
                PetActor* ref = still(referee::id());
                PetActor* fan = still(happy[0]);
                // This callback is handed no scene, so it takes the current one and gives up if
                // that is gone or finished; the card must not join a scene that has ended.
                const auto live = scene_;
                if (ref == nullptr || fan == nullptr || !live || live->finished) return;
                ref->face(fan->position.x());
                referee::dropHeld(*ref->sprite);
                playSound(parts_, audio::SoundEffect::whistle);
                auto card = referee::card(false, s);
                card->setPosition({0.1 * s, 1.15 * s});
                card->setName("heldProp");
                // Starts tiny and pops past full size to 1.15 before settling, 0.2 seconds in all.
                card->setScale(0.1);
                ref->sprite->addChild(card);
                card->run(Action::sequence({Action::scaleTo(1.15, 0.12), Action::scaleTo(1, 0.08)}));
                live->props.push_back(card);
                fan->setPose(core::Pose::clap, now());
                parts_.controller.emote(happy[0], core::Mood::happy, 3);
                sayLine(parts_, happy[0], "sports.booked");
                for (const core::Uuid& pet : sad)
                    parts_.controller.emote(pet, core::Mood::happy, 2);
            });
        });
    // The last line comes at 7.6 seconds without a booking. A booking starts at 8.4 and still
    // needs time for the walk, the card and the fan's answer, hence two seconds more.
    finishSports(scene, booked ? 11.5 : 9.5);
}

} // namespace kobble::stage
