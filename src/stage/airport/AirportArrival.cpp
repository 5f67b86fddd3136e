// An arrival: the aircraft glides in and touches down, the marshaller brings it to the gate, the
// tower welcomes it, the door opens, the bags roll off and a pet greets the traveller with a sign.
#include "audio/names/SoundEffect.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/graph/TimingCurve.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/airport/AirportProps.hpp"
#include "stage/airport/AirportScene.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageAlertReactions.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/scenes/SceneFloor.hpp"
#include "stage/scenes/SportsProps.hpp"
#include "stage/scenes/SportsScene.hpp"

namespace kobble::stage {

using scene::Action;
using scene::TimingCurve;

namespace {

constexpr std::string_view kTyreSmoke = "#E1E5EC";
constexpr std::string_view kTouchdownDust = "#C9C3D3";
constexpr std::string_view kOpenDoor = "#2B3346";

} // namespace

// Everything here is laid out at once and the rest is queued by seconds from now: touchdown at
// 3.2, batons 3.6, tower 4.0, door 6.4, bags 6.6. Queued steps run after this call has returned,
// so they capture field by value and pets by id, never a reference to moment or an actor pointer.
void AirportScene::arrival(const AirportMoment& moment, Field field, Roles roles, SportsScene& scene) {
    const double P = field.P, L = field.L, dir = field.dir, y = field.floor.y;
    const double span = field.span();
    auto& aircraft = *field.aircraft;
    // layAirfield parks the aircraft at the gate facing dir. An arrival travels towards the
    // terminal, so it is turned the other way and moved one length L beyond the far end of the
    // floor.
    aircraft.setXScale(-dir);
    aircraft.setPosition(local(field, dir > 0 ? field.floor.maxX + L : field.floor.minX - L, y + 6 * P));
    aircraft.setRotation(0.12 * dir);
    // The landing point lies 28% of the span from the terminal's end: with minX 0 and span 1000 it
    // is 280 when dir is 1 and 720 when it is -1. Its height matches the stop in touchdown, which
    // keeps the roll level.
    const QPointF landing = local(field, field.floor.minX + (dir > 0 ? 0.28 : 0.72) * span, y - 0.1 * P);
    // The glide's 3.2 seconds must equal the delay before touchdown below. The two rotations
    // follow it and overlap the start of the roll.
    aircraft.run(Action::sequence({Action::moveTo(landing.x(), landing.y(), 3.2).withCurve(TimingCurve::easeOut),
                                   Action::rotateTo(-0.06 * dir, 0.25), Action::rotateTo(0, 0.3)}));

    std::shared_ptr<scene::Node> kit;
    if (roles.second) {
        // The marshaller stands on the terminal side, half an aircraft plus P from the stop,
        // looking along dir at the oncoming nose.
        place(*roles.second, field, field.stopX() - (L / 2 + P) * dir, dir, scene);
        kit = groundCrewKit(P);
        roles.second->sprite->addChild(kit);
        // The kit hangs on a sprite and so does not pass through addProp; it has to be entered in
        // the scene's props by hand.
        scene.props.push_back(kit);
    }
    if (roles.third) place(*roles.third, field, field.anchor + 3.6 * P * dir, dir, scene);
    // With four or more pets the welcomer is the first spare one, and the pet in the first role is
    // not placed at all. With fewer, the first role does the welcoming.
    PetActor* welcomer = roles.first;
    if (!roles.rest.empty()) welcomer = roles.rest.front();
    if (welcomer) {
        place(*welcomer, field, field.anchor + 1.2 * P * dir, dir, scene);
        if (moment.welcome) {
            // The hooks get the first chance to supply a sign; signNode is the fallback when they
            // return null.
            auto sign = parts_.hooks.alertReactions().reactionProp("sign", moment.tail, 1.4 * P, *moment.welcome);
            if (!sign) sign = signNode(*moment.welcome, "", 1.4 * P);
            sign->setName("heldProp");
            sign->setPosition({0, 1.25 * P});
            welcomer->sprite->addChild(sign);
            scene.props.push_back(sign);
        }
    }

    sports_.later(3.2, scene, [this, field](SportsScene& s) { touchdown(field, s); });
    // Five swings of 0.5 seconds and 0.2 to settle end at 6.3, just after the aircraft stops at
    // 6.2 and before the door opens at 6.4.
    if (kit)
        sports_.later(3.6, scene, [kit](SportsScene&) {
            // The kit also holds the vest, so the name prefix picks out the batons.
            for (const auto& child : kit->children()) {
                if (!child->name().starts_with("baton")) continue;
                const double rest = child->name() == "batonL" ? -0.7 : 0.7;
                child->run(Action::sequence({Action::repeat(Action::sequence({Action::rotateTo(0.9, 0.25), Action::rotateTo(0, 0.25)}), 5),
                                             Action::rotateTo(rest, 0.2)}));
            }
        });
    sports_.later(4.0, scene, [this, field, line = moment.towerLine](SportsScene& s) {
        towerSays(line, local(field, field.tower().x(), field.tower().y()), field.shown->effects(), s);
    });
    // The actor is looked up again by this id when the step runs, and a pet that is gone by then
    // is skipped.
    const std::optional<core::Uuid> greeter = welcomer ? std::optional(welcomer->pet.id) : std::nullopt;
    sports_.later(6.4, scene, [this, field, greeter](SportsScene&) {
        // An aircraft without a door, or with one that is not a shape, keeps its look and the
        // greeting still goes ahead.
        if (auto door = std::dynamic_pointer_cast<scene::ShapeNode>(field.aircraft->childNamed("door"))) {
            auto style = door->style();
            style.fill = scene::hexColour(kOpenDoor);
            door->setStyle(style);
        }
        if (PetActor* w = greeter ? still(*greeter) : nullptr) {
            w->setPose(core::Pose::clap, parts_.clock.now());
            parts_.controller.emote(*greeter, core::Mood::happy, 5);
            speak(*greeter, "flight.welcome");
        }
    });
    const std::optional<core::Uuid> porter = roles.third ? std::optional(roles.third->pet.id) : std::nullopt;
    sports_.later(6.6, scene, [this, field, porter](SportsScene& s) {
        auto cart = baggageCart(0.8 * field.P);
        cart->setAlpha(0);
        // At -30 the cart is drawn in front of the aircraft, which sits at -40 in the same layer.
        addProp(s, field.shown->zida(), cart, local(field, field.stopX(), field.floor.y), -30);
        cart->run(Action::sequence({Action::fadeIn(0.3), Action::wait(0.6), Action::moveBy(-2.4 * field.P * field.dir, 0, 1.4)}));
        if (PetActor* p = porter ? still(*porter) : nullptr) {
            p->setPose(core::Pose::walk, parts_.clock.now());
            // The wait of 0.9 matches the cart's fade of 0.3 plus its pause of 0.6, so pet and
            // cart set off together.
            p->sprite->run(Action::sequence({Action::wait(0.9), Action::moveBy(-0.4 * field.P * field.dir, 0, 0.6)}));
        }
    });
    sports_.finishSports(scene, arrivalSeconds);
}

// Runs when the glide ends, since the dust is placed at the aircraft's position at that moment.
void AirportScene::touchdown(const Field& field, SportsScene&) {
    const double P = field.P, L = field.L, dir = field.dir;
    sound(audio::SoundEffect::thump);
    scene::Effects::puff(field.aircraft->position(), field.shown->effects(), 1.4 * P, kTouchdownDust);
    // The smoke takes its height from the floor and not from the aircraft; only y is used, so the
    // x passed in does not matter.
    const double ground = local(field, 0, field.floor.y).y();
    // Six puffs, from 0.2 to 0.95 seconds after touchdown. Each takes the aircraft's x at its own
    // moment, a little behind the centre because the roll runs against dir.
    trail(field.aircraft, field.shown, false, 6, 0.2, 0.15, [P, L, dir, ground](const scene::Node& plane) {
        return roundPuff(0.1 * P, kTyreSmoke, 0.85, {plane.position().x() + 0.05 * L * dir, ground + 0.35 * P}, -39,
                         Action::group({Action::moveBy(-P * dir, 0.2 * P, 0.6), Action::fadeOut(0.6)}));
    });
    const QPointF stop = local(field, field.stopX(), field.floor.y - 0.1 * P);
    // Three seconds from 3.2 bring the aircraft to rest at 6.2; a longer roll would still be under
    // way when arrival opens the door at 6.4.
    field.aircraft->run(Action::moveTo(stop.x(), stop.y(), 3).withCurve(TimingCurve::easeOut));
}

} // namespace kobble::stage
