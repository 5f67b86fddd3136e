#include "stage/reactions/Newsflash.hpp"

#include "scene/effects/Effects.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/cards/StageCards.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/reactions/BusyModes.hpp"
#include "stage/reactions/NewsflashArt.hpp"
#include "stage/reactions/ReactionChoreography.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/world/WorldRandom.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kobble::stage {
namespace {

using scene::Action;

constexpr double paperZ = 300;
constexpr double throwSpeed = 900; // points per second
constexpr double peekSeconds = 3;

// The paper's path: a quadratic curve from `from` to `to` through `control`, not turned along it.
Action curve(QPointF from, QPointF control, QPointF to, double seconds) {
    return Action::custom(seconds, [=](scene::Node& node, double elapsed) {
        const double u = std::clamp(elapsed / seconds, 0.0, 1.0), v = 1 - u;
        node.setPosition(v * v * from + 2 * u * v * control + u * u * to);
    });
}

} // namespace

Newsflash::Throw Newsflash::Throw::between(QPointF from, QPointF to) {
    const double distance = std::hypot(to.x() - from.x(), to.y() - from.y());
    const double seconds = std::clamp(distance / throwSpeed, 0.55, 1.1);
    return {std::clamp(0.25 * distance, 70.0, 180.0), seconds, NewsflashArt::starsFor(seconds)};
}

Newsflash::Newsflash(StageController& stage, StageHooks& hooks, StageClock& clock, WorldRandom& random,
                     StageCards& cards, StartReaction startReaction)
    : stage_(stage), hooks_(hooks), clock_(clock), random_(random), cards_(cards),
      startReaction_(std::move(startReaction)) {}

bool Newsflash::showing(const core::Uuid& alert) const {
    return cards_.card() && cards_.card()->alert.id == alert;
}

PetActor* Newsflash::thrower(const Scene& scene) const {
    return scene.thrower ? stage_.actor(*scene.thrower) : nullptr;
}

void Newsflash::play(const helpers::HelperAlert& alert, OverlayItem& card, const CardDelivery& delivery) {
    const auto& [pet, peekLook, line, nearPet, look] = delivery;
    const double s = stage_.pointSize();
    const QPointF origin = card.frame.topLeft();
    const double w = card.frame.width(), h = card.frame.height();
    card.hosting->setAlpha(0);
    const auto& displays = stage_.displays();
    const auto display = std::ranges::find(displays, card.display, &DisplayInfo::id);
    if (display == displays.end() || !stage_.scene(display->id)) {
        reveal(alert.id, origin);
        return;
    }
    Scene scene{alert.id, pet, std::nullopt, look, nearPet, *display, origin, {}, origin + QPointF(0.4 * w, 0.55 * h),
                display->frame.x() + origin.x() + 0.3 * w};

    PetActor* actor = pet ? stage_.actor(*pet) : nullptr;
    double delay = throwerDelay;
    if (actor && !actor->hidden && !stage_.isHidden() && !busyForAlerts(actor->mode)) {
        scene.thrower = actor->pet.id;
        actor->face(display->frame.x() + scene.aim.x());
        putOnPressCap(*actor);
        scene.start = stage_.localPoint(actor->position + QPointF(0, 0.7 * s), actor->display);
        if (line) hooks_.bubbles().say(actor->pet.id, *line, std::nullopt, false, 0);
    } else {
        // A busy or hidden pet still shows its face, peeking up under the card.
        const std::optional<StagePet> peeker = peekLook ? peekLook : actor ? std::optional(actor->pet) : std::nullopt;
        if (!peeker) {
            reveal(alert.id, origin);
            return;
        }
        cards_.peek(*peeker, scene.cardX, *display, line, peekSeconds);
        scene.start = {scene.cardX - display->frame.x(), 0.7 * s};
        delay = peekerDelay;
    }
    later_.after(delay, [this, scene] { windUpStep(scene); });
}

void Newsflash::windUpStep(const Scene& scene) {
    if (!showing(scene.alert)) return;
    PetActor* actor = thrower(scene);
    if (actor && !actor->hidden) windUp(*actor);
    later_.after(actor ? windUpSeconds : 0, [this, scene] { throwPaper(scene); });
}

void Newsflash::throwPaper(const Scene& scene) {
    if (!showing(scene.alert)) return;
    const auto layer = stage_.scene(scene.display.id);
    if (!layer) return;
    const double s = stage_.pointSize();
    const Throw flight = Throw::between(scene.start, scene.aim);
    auto paper = NewsflashArt::rolledPaper(1.5 * s);
    paper->setPosition(scene.start);
    paper->setZPosition(paperZ);
    hooks_.moments().keepOutOfReplays(paper);
    layer->effects().addChild(paper);
    stage_.reports.send(report::Sound{audio::SoundEffect::whoosh});
    if (PetActor* actor = thrower(scene); actor && !actor->hidden) actor->setPose(core::Pose::sit, clock_.now());

    const QPointF control((scene.start.x() + scene.aim.x()) / 2,
                          std::max(scene.start.y(), scene.aim.y()) + 2 * flight.arc);
    const std::weak_ptr<scene::Node> held = paper;
    const double half = flight.seconds / 2;
    paper->run(Action::sequence({
        Action::group({curve(scene.start, control, scene.aim, flight.seconds),
                       Action::rotateBy(-4 * std::numbers::pi, flight.seconds),
                       Action::sequence({Action::scaleTo(1.25, half), Action::scaleTo(1, half)}),
                       NewsflashArt::starTrail(held, flight.seconds, s, random_)}),
        Action::perform([](scene::Node& node) { node.setRotation(0); }),
        Action::group(
            {Action::sequence({Action::moveBy(0, 0.22 * s, 0.11), Action::moveBy(0, -0.22 * s, 0.11),
                               Action::moveBy(0, 0.08 * s, 0.07), Action::moveBy(0, -0.08 * s, 0.07)}),
             Action::sequence({Action::scaleTo(1, 0.7, 0.05), Action::scaleTo(1, 1, 0.08), Action::wait(0.1),
                               Action::scaleTo(1, 0.85, 0.04), Action::scaleTo(1, 1, 0.06)})}),
        Action::perform([this, scene, held, alive = later_.alive()](scene::Node&) {
            if (alive) land(scene, held.lock());
        }),
    }));
}

void Newsflash::land(const Scene& scene, const std::shared_ptr<scene::Node>& paper) {
    if (paper) paper->removeFromParent();
    if (!showing(scene.alert)) return;
    const auto layer = stage_.scene(scene.display.id);
    const double s = stage_.pointSize();
    if (layer) {
        scene::Effects::puff(scene.aim, layer->effects(), s, "#C9C3D3");
        // The loose pages are the one part of the scene that stays away when the desktop asks for
        // less motion.
        if (!stage_.reduceMotion) NewsflashArt::newsprint(scene.aim, layer->effects(), s, random_);
    }
    stage_.reports.send(report::Sound{audio::SoundEffect::thump});
    reveal(scene.alert, scene.origin);

    PetActor* actor = thrower(scene);
    if (!actor || actor->hidden || stage_.isHidden() || !scene.pet) return;
    const double width = cards_.card() ? cards_.card()->item->frame.width() : 0;
    const double cardMidX = scene.display.frame.x() + scene.origin.x() + 0.5 * width;
    const double target = scene.nearPet ? actor->position.x() : scene.cardX;
    const auto start = [this, scene, cardMidX] {
        if (scene.look && showing(scene.alert)) startReaction_(*scene.pet, *scene.look, cardMidX);
    };
    cards_.bringPet(*actor, target, scene.display, false, [start, alive = later_.alive()] {
        if (alive) start();
    });
}

void Newsflash::reveal(const core::Uuid& alert, QPointF origin) {
    if (!cards_.unrollCard(alert)) return;
    OverlayItem& item = *cards_.card()->item;
    item.setOrigin({origin.x(), origin.y() + revealDrop});
    item.hosting->setAlpha(0);
    item.hosting->run(Action::group({Action::fadeAlphaTo(1, revealSeconds).withCurve(scene::TimingCurve::easeOut),
                                     Action::moveTo(origin.x(), origin.y() + item.frame.height(), revealSeconds)
                                         .withCurve(scene::TimingCurve::easeOut)}));
    item.frame.moveTopLeft(origin); // where it comes to rest
}

void Newsflash::putOnPressCap(PetActor& actor) {
    if (pressCaps_.contains(actor.pet.id) || actor.hidden) return;
    const double s = stage_.pointSize();
    auto cap = NewsflashArt::pressCap(s);
    cap->setZPosition(6);
    cap->setName(std::string(ReactionChoreography::propName));
    hooks_.moments().keepOutOfReplays(cap);
    cap->setAlpha(0);
    actor.sprite->wear(cap, -0.02 * s);
    cap->run(Action::fadeIn(capFade));
    pressCaps_.emplace(actor.pet.id, std::move(cap));
    hooks_.motion().scheduleWorld(true);
}

void Newsflash::removePressCaps() {
    for (const auto& [pet, cap] : pressCaps_)
        cap->run(Action::sequence({Action::fadeOut(capFade), Action::removeFromParent()}));
    pressCaps_.clear();
}

void Newsflash::windUp(PetActor& actor) {
    actor.setPose(core::Pose::stretch, clock_.now());
    actor.sprite->run(Action::sequence({Action::scaleTo(1.1, 0.84, 0.12), Action::scaleTo(0.94, 1.12, 0.08),
                                        Action::scaleTo(1, 1, 0.1)}),
                      "squash");
}

} // namespace kobble::stage
