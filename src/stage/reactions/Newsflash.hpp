#pragma once

#include "helpers/alerts/HelperAlert.hpp"
#include "stage/cards/AlertLook.hpp"
#include "stage/cards/CardDelivery.hpp"
#include "stage/desktop/Later.hpp"
#include "stage/geometry/DisplayInfo.hpp"
#include "stage/types/OverlayItem.hpp"

#include <QPointF>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace kobble::stage {

class PetActor;
class StageCards;
class StageClock;
class StageController;
class StageHooks;
class WorldRandom;

// A newsflash delivery: the pet puts on a press cap, winds up and throws a rolled paper that flies
// in an arc, trailing stars, to where the card will stand; it bounces and lands in a puff of dust
// and loose pages, the card drops in and unrolls, and the pet walks over to act the alert out.
// With no pet free to throw, one peeks up under the card and throws from there. Every timed step
// first checks that the card still shows this alert, so a card closed or replaced meanwhile lets
// the scene die out. Main thread only.
class Newsflash {
public:
    using StartReaction = std::function<void(const core::Uuid& pet, const AlertLook&, double cardMidX)>;

    // The flight between two points of a display: how high it arcs, how long it takes and the
    // stars it sheds.
    struct Throw {
        double arc = 0;
        double seconds = 0;
        int stars = 0;
        static Throw between(QPointF from, QPointF to);
    };

    static constexpr double throwerDelay = 0.8;
    static constexpr double peekerDelay = 0.5;
    static constexpr double windUpSeconds = 0.26;
    static constexpr double revealDrop = 34;
    static constexpr double revealSeconds = 0.3;
    static constexpr double capFade = 0.2;

    Newsflash(StageController& stage, StageHooks& hooks, StageClock& clock, WorldRandom& random, StageCards& cards,
              StartReaction startReaction);
    Newsflash(const Newsflash&) = delete;
    Newsflash& operator=(const Newsflash&) = delete;

    // Plays the scene for the card just put up for `alert` (its item at its resting place).
    void play(const helpers::HelperAlert& alert, OverlayItem& card, const CardDelivery& delivery);
    // Drops the card of `alert` into place from a little above and opens its paper.
    void reveal(const core::Uuid& alert, QPointF origin);
    void putOnPressCap(PetActor& actor);
    void removePressCaps();
    void windUp(PetActor& actor);
    const std::map<core::Uuid, std::shared_ptr<scene::Node>>& pressCaps() const { return pressCaps_; }

private:
    struct Scene {
        core::Uuid alert;
        std::optional<core::Uuid> pet;
        std::optional<core::Uuid> thrower; // a pet on stage; none when one peeks up instead
        std::optional<AlertLook> look;
        bool nearPet = false;
        DisplayInfo display;
        QPointF origin;  // the card's resting place, display points
        QPointF start;   // where the paper leaves, display points
        QPointF aim;     // where it lands
        double cardX = 0; // a third of the way into the card, stage x
    };

    bool showing(const core::Uuid& alert) const;
    void windUpStep(const Scene& scene);
    void throwPaper(const Scene& scene);
    void land(const Scene& scene, const std::shared_ptr<scene::Node>& paper);
    PetActor* thrower(const Scene& scene) const;

    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    WorldRandom& random_;
    StageCards& cards_;
    StartReaction startReaction_;
    std::map<core::Uuid, std::shared_ptr<scene::Node>> pressCaps_;
    Later later_{clock_};
};

} // namespace kobble::stage
