// A booking: one pet of the carded side stands out, the referee walks up and shows the card; the
// booked pet protests, a rival cheers, and a sending-off walks the pet off the display for a while.
#include "stage/scenes/matchday/Bookings.hpp"

#include "audio/names/SoundEffect.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/scenes/SceneCues.hpp"
#include "stage/scenes/SceneFloor.hpp"
#include "stage/scenes/SportsScene.hpp"
#include "stage/scenes/SportsSetPieces.hpp"
#include "stage/scenes/matchday/Referee.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>

namespace kobble::stage {
namespace {

// Plays a booking as a chain of timed steps. booking() places the carded pet and summons the
// referee at once, then queues the walk-up at 0.45 s, the card at 0.9 s and, where the card's rule
// asks for it, the exit at 2.8 s. The queued steps keep ids and numbers instead of pet pointers
// and look each pet up again through the floor, so a lookup that gives null skips that pet's part.
// The dust puffs are the one step timed by later_ and not by the scene.
constexpr double kAwayAfterSendingOff = 25; // seconds
constexpr std::string_view kSendOffDust = "#B9A27A";
constexpr std::string_view kRed = "#D7263D";

// What a card does: drawn red, turned red a moment after it shows, or sending the pet off.
struct CardRule {
    bool red = false;
    bool turnsRed = false;
    // Starts true, so yellow is the one card that has to switch it off.
    bool sendsOff = true;
};

// An absent card equals neither text and falls through to the red rule. "secondYellow" gives red
// false, turnsRed true, sendsOff true: it is drawn yellow first and still ends in the exit.
CardRule ruleOf(const std::optional<std::string>& card) {
    if (card == "yellow") return {.sendsOff = false};
    if (card == "secondYellow") return {.turnsRed = true};
    // A red card, and any card the score service names otherwise: the caption says "RED CARD".
    return {.red = true};
}

} // namespace

bool Bookings::booking(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                       SportsScene& scene) {
    if (cast.empty()) return false;
    // Places are measured in pet sizes from the middle of the surface. With s 100 and mid 500 the
    // booked pet stands at 580, the referee enters at 240 and stops at 440.
    const double s = petSize(parts_), mid = (surface.minX + surface.maxX) / 2;
    // The first cast member on the sad side is booked. With none there the front of the cast
    // stands in, which is why an empty cast has to be refused above.
    const auto carded = std::ranges::find_if(cast, [&](const PetActor* a) { return moment.sad.contains(a->pet.id); });
    PetActor& booked = carded != cast.end() ? **carded : *cast.front();
    floor_.standOn(booked, surface, mid + 0.8 * s, true);
    scene.cast.push_back(booked.pet.id);
    PetActor* referee = pieces_.summonReferee(surface, mid - 2.6 * s, 1, scene);
    // Without a referee none of the card steps is queued, yet the booking counts as played and
    // returns true.
    if (referee == nullptr) {
        pieces_.holdSign(booked, moment, scene);
        floor_.finishSports(scene, 4);
        return true;
    }
    const CardRule rule = ruleOf(moment.card);
    const core::Uuid bookedID = booked.pet.id;
    floor_.later(0.45, scene, [this, mid, s](SportsScene& sc) {
        if (PetActor* ref = sc.referee ? floor_.still(*sc.referee) : nullptr)
            pieces_.moveReferee(*ref, mid - 0.6 * s);
    });
    std::optional<core::Uuid> cheering;
    // The first happy pet in cast order cheers. With none, the optional stays empty and no cheer
    // is queued.
    for (const PetActor* actor : cast)
        if (moment.happy.contains(actor->pet.id)) {
            cheering = actor->pet.id;
            break;
        }
    // Captures are by value because booking() has returned, and its locals are gone, by the time
    // this runs.
    floor_.later(0.9, scene, [this, rule, bookedID, cheering, s](SportsScene& sc) {
        PetActor* ref = sc.referee ? floor_.still(*sc.referee) : nullptr;
        // No referee ends the whole step: no whistle, card, protest or cheer.
        if (ref == nullptr) return;
        const core::Date now = parts_.clock.now();
        ref->setPose(core::Pose::jump, now);
        playSound(parts_, audio::SoundEffect::whistle);
        referee::dropHeld(*ref->sprite);
        const auto card = referee::card(rule.red, s);
        card->setPosition({0.1 * s, 1.15 * s});
        card->setName("heldProp");
        card->setScale(0.1);
        ref->sprite->addChild(card);
        using scene::Action;
        // The card grows from a tenth of its size past full size and settles at 1, in 0.2 s.
        card->run(Action::sequence({Action::scaleTo(1.15, 0.12), Action::scaleTo(1, 0.08)}));
        // The 0.8 s wait outlasts the 0.2 s pop, so the two never fight over the scale. The card
        // narrows to nothing, changes colour while it has no width, and opens again red.
        if (rule.turnsRed)
            card->run(Action::sequence({Action::wait(0.8), Action::scaleXTo(0, 0.1), Action::perform([](scene::Node& node) {
                                            // The cast holds only while referee::card makes a
                                            // ShapeNode. Just the fill of the style is changed, so
                                            // its outline stays as it was.
                                            auto& shape = static_cast<scene::ShapeNode&>(node);
                                            auto style = shape.style();
                                            style.fill = scene::hexColour(kRed);
                                            shape.setStyle(style);
                                        }),
                                        Action::scaleXTo(1, 0.1)}));
        sc.props.push_back(card);
        if (PetActor* protester = floor_.still(bookedID)) {
            protester->setPose(core::Pose::standoff, now);
            parts_.controller.emote(bookedID, core::Mood::angry, 5);
            sayLine(parts_, bookedID, "card.protest");
        }
        // Queued from inside the card step, so the cheer comes 2.1 s after the booking starts,
        // ahead of the exit at 2.8 s.
        if (cheering)
            floor_.later(1.2, sc,
                         [this, pet = *cheering](SportsScene&) { sayLine(parts_, pet, "card.cheer"); });
    });
    if (!rule.sendsOff) {
        floor_.finishSports(scene, 4);
        return true;
    }
    floor_.later(2.8, scene, [this, bookedID, s](SportsScene& sc) {
        // Done before the null check, so the id leaves the scene's cast even when the pet itself
        // is no longer found.
        std::erase(sc.cast, bookedID);
        PetActor* leaving = floor_.still(bookedID);
        if (leaving == nullptr) return;
        parts_.controller.settleFromSprite(*leaving);
        leaving->mode = mode::Idle{};
        sayLine(parts_, bookedID, "card.walk");
        if (parts_.controller.scene(leaving->display)) {
            // Display and point are copied before goOffscreen takes the pet away, so the dust
            // rises where it stood.
            const DisplayID display = leaving->display;
            const QPointF at = parts_.controller.localPoint(leaving->position, display);
            // Three puffs, 2.8, 3.3 and 3.8 s after the booking starts. Each looks the display's
            // scene up anew, since it may have gone in the meantime.
            for (const double delay : {0.0, 0.5, 1.0})
                later_.after(delay, [this, display, at, s] {
                    if (const auto shown = parts_.controller.scene(display))
                        scene::Effects::puff(at, shown->effects(), 0.7 * s, kSendOffDust);
                });
        }
        parts_.world.goOffscreen(*leaving, kAwayAfterSendingOff);
    });
    // Half a second longer than a plain yellow, to leave room for the exit that begins at 2.8 s.
    floor_.finishSports(scene, 4.5);
    return true;
}

} // namespace kobble::stage
