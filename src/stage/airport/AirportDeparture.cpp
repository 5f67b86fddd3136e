// A departure: the pilot boards, the bags go into the hold, the marshaller waves the aircraft out,
// the tower clears it and it takes off past the display's far edge while the others wave goodbye.
#include "audio/names/SoundEffect.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/graph/TimingCurve.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/airport/AirportProps.hpp"
#include "stage/airport/AirportScene.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/scenes/SceneFloor.hpp"
#include "stage/scenes/SportsScene.hpp"

namespace kobble::stage {

using scene::Action;
using scene::TimingCurve;

namespace {

constexpr std::string_view kExhaust = "#E1E5EC";

// The swing is taken by value and handed to each baton, so both move in step; the vest is passed
// over by name.
void swingBatons(scene::Node& kit, Action swing) {
    for (const auto& child : kit.children())
        if (child->name().starts_with("baton")) child->run(swing);
}

} // namespace

// Sets the opening picture and queues the rest in seconds from now: loading at 0.4, boarding 0.6,
// tower 3.6, taxi 4.2, take-off 6.8, goodbyes 9.6. Each role may be empty, and its steps are then
// left out while the aircraft still departs. Queued steps hold pet ids and a copy of field,
// because they run after this call has returned.
void AirportScene::departure(const AirportMoment& moment, Field field, Roles roles, SportsScene& scene) {
    const double P = field.P, L = field.L, dir = field.dir, y = field.floor.y;
    const double stopX = field.stopX();
    if (roles.first) {
        place(*roles.first, field, field.anchor + 3.2 * P * dir, dir, scene);
        auto cap = pilotCap(P);
        roles.first->sprite->wear(cap, -0.02 * P);
        scene.props.push_back(cap);
    }
    if (roles.third) {
        place(*roles.third, field, field.anchor + 4 * P * dir, dir, scene);
        auto cart = baggageCart(0.8 * P);
        // The cart starts 0.9 P from the loader on the terminal side, so the loader must already
        // be placed when its position is read.
        addProp(scene, field.shown->zida(), cart, local(field, roles.third->position.x() - 0.9 * P * dir, y), -30);
        const double holdX = stopX - 0.05 * L * dir;
        const core::Uuid loader = roles.third->pet.id;
        sports_.later(0.4, scene, [this, field, cart, holdX, loader](SportsScene&) {
            if (PetActor* a = still(loader)) {
                a->setPose(core::Pose::walk, parts_.clock.now());
                // Pet and cart cover the same distance in the same 1.8 seconds, which keeps the
                // gap of 0.9 P. With P 50, dir 1, the loader at 200 and the hold at 500, the pet
                // moves 500 + 45 - 200 = 345 and the cart goes from 155 to 500, also 345.
                a->sprite->run(Action::moveBy(holdX + 0.9 * field.P * field.dir - a->position.x(), 0, 1.8));
            }
            const QPointF to = local(field, holdX, field.floor.y);
            cart->run(Action::moveTo(to.x(), to.y(), 1.8));
            // Counts bags only, not the cart's other children. The waits become 2, 2.35 and 2.7,
            // so the first bag lifts 0.2 seconds after the cart has stopped.
            int i = 0;
            for (const auto& bag : cart->children())
                if (bag->name() == "bag")
                    bag->run(Action::sequence({Action::wait(2 + 0.35 * i++),
                                               Action::group({Action::moveBy(0, 0.6 * field.P, 0.2), Action::fadeOut(0.25)})}));
        });
        // The last bag has faded at about 3.35 seconds, so the loader sits down only when the work
        // is done.
        sports_.later(3.8, scene, [this, loader](SportsScene&) {
            if (PetActor* a = still(loader)) a->setPose(core::Pose::sit, parts_.clock.now());
        });
    }
    if (roles.second) {
        // Ahead of the nose and facing back at it: a departing aircraft points along dir, the
        // opposite of an arriving one.
        place(*roles.second, field, stopX + (0.8 * P + L / 2) * dir, -dir, scene);
        auto kit = groundCrewKit(P);
        roles.second->sprite->addChild(kit);
        scene.props.push_back(kit);
        // The swing has no end of its own, and nothing in the later steps stops it.
        swingBatons(*kit, Action::repeatForever(Action::sequence({Action::rotateTo(0.6, 0.3), Action::rotateTo(-0.2, 0.3)})));
    }
    departureBoarding(field, roles, scene);
    // The tower's line is copied into the step, since moment is only a reference. An absent or
    // empty line shows nothing.
    sports_.later(3.6, scene, [this, field, line = moment.towerLine](SportsScene& s) {
        towerSays(line, local(field, field.tower().x(), field.tower().y()), field.shown->effects(), s);
    });
    const std::optional<core::Uuid> marshaller = roles.second ? std::optional(roles.second->pet.id) : std::nullopt;
    sports_.later(4.2, scene, [this, field, marshaller](SportsScene&) {
        // The marshaller moves on along dir as the aircraft starts to taxi towards it.
        if (PetActor* m = marshaller ? still(*marshaller) : nullptr)
            m->sprite->run(Action::moveBy(1.2 * field.P * field.dir, 0, 0.6));
        const QPointF middle = local(field, (field.floor.minX + field.floor.maxX) / 2, field.floor.y - 0.1 * field.P);
        // The taxi lasts from 4.2 to 6.4 and so ends before takeOff gives the aircraft its next
        // move at 6.8.
        field.aircraft->run(Action::moveTo(middle.x(), middle.y(), 2.2));
        sound(audio::SoundEffect::whoosh);
    });
    sports_.later(6.8, scene, [this, field](SportsScene& s) { takeOff(field, s); });

    // The pilot is left out, being aboard by then.
    std::vector<core::Uuid> wavers;
    for (PetActor* actor : {roles.second, roles.third})
        if (actor) wavers.push_back(actor->pet.id);
    for (PetActor* actor : roles.rest) wavers.push_back(actor->pet.id);
    // The first spare pet says goodbye, or else the loader. With only a pilot and a marshaller
    // nobody speaks, though the marshaller still waves.
    const std::optional<core::Uuid> byeSayer = !roles.rest.empty() ? std::optional(roles.rest.front()->pet.id)
                                               : roles.third      ? std::optional(roles.third->pet.id)
                                                                  : std::nullopt;
    sports_.later(9.6, scene, [this, wavers, byeSayer](SportsScene& s) {
        const core::Date now = parts_.clock.now();
        for (const core::Uuid& pet : wavers) {
            PetActor* actor = still(pet);
            if (actor == nullptr) continue;
            // Spare pets never went through place, so they join the scene only here: they are made
            // scripted and entered in its cast.
            actor->mode = mode::Scripted{};
            actor->setPose(core::Pose::clap, now);
            parts_.controller.emote(pet, core::Mood::happy, 4);
            // The marshaller and loader were entered by place already; the search keeps them from
            // being listed twice.
            if (std::ranges::find(s.cast, pet) == s.cast.end()) s.cast.push_back(pet);
        }
        if (byeSayer) speak(*byeSayer, "flight.bye");
    });
    // Boarding faded the pilot's sprite out, so it has to be faded in again or the pet would stay
    // invisible. The aircraft has left the display by 11.0 seconds.
    if (roles.first)
        sports_.later(12.5, scene, [this, pilot = roles.first->pet.id](SportsScene&) {
            if (PetActor* a = still(pilot)) a->sprite->run(Action::fadeIn(0.4));
        });
    sports_.finishSports(scene, departureSeconds);
}

// The pilot walks to the aircraft and fades out there, then a head in the pet's fur colour appears
// at the cockpit in its place. Does nothing without a pilot.
void AirportScene::departureBoarding(const Field& field, const Roles& roles, SportsScene& scene) {
    if (!roles.first) return;
    const core::Uuid pilot = roles.first->pet.id;
    const std::string fur = roles.first->pet.look.fur;
    sports_.later(0.6, scene, [this, field, pilot](SportsScene&) {
        PetActor* a = still(pilot);
        if (a == nullptr) return;
        a->setPose(core::Pose::walk, parts_.clock.now());
        // The boarding point lies 0.36 L from the stop towards the nose, as the aircraft faces dir
        // here.
        const double door = field.stopX() + 0.36 * field.L * field.dir;
        a->sprite->run(Action::sequence({Action::moveBy(door - a->position.x(), 0, 1.6), Action::fadeOut(0.25)}));
    });
    // The walk and fade take 1.85 seconds from 0.6 and end at 2.45, so pet and head are not seen
    // together.
    sports_.later(2.6, scene, [this, field, pilot, fur](SportsScene&) {
        if (const auto cockpit = field.aircraft->childNamed("cockpit")) {
            const QPointF centre = cockpit->contentBounds().center();
            auto head = scene::ShapeNode::circle(0.07 * field.P, {.fill = scene::hexColour(fur),
                                                                  .stroke = scene::hexColour(scene::Effects::ink)});
            head->setPosition({centre.x() - 0.05 * field.P, centre.y()});
            head->setZPosition(2.35);
            // As a child of the aircraft the head taxis, tilts and leaves with it. It needs no
            // entry in the scene's props, because the aircraft has one.
            field.aircraft->addChild(head);
        }
        speak(pilot, "flight.pilot");
    });
}

// Rolls for 1.8 seconds and then climbs for 2.4, both easing in. It starts from wherever the taxi
// left the aircraft.
void AirportScene::takeOff(const Field& field, SportsScene&) {
    const double P = field.P, L = field.L, dir = field.dir;
    const Surface& floor = field.floor;
    // The climb begins 86% of the way along the floor from the terminal's end, measured from
    // whichever side that is.
    const double rollX = dir > 0 ? floor.minX + 0.86 * field.span() : floor.minX + 0.14 * field.span();
    const QPointF roll = local(field, rollX, floor.y - 0.1 * P);
    const double width = field.shown->size().width();
    // Already in the display's own points, so it does not pass through local. A full length beyond
    // the edge takes the whole aircraft out of sight.
    const double farX = dir > 0 ? width + L : -L;
    auto& aircraft = *field.aircraft;
    aircraft.run(Action::sequence({
        Action::moveTo(roll.x(), roll.y(), 1.8).withCurve(TimingCurve::easeIn),
        Action::group({Action::moveTo(farX, roll.y() + 6.5 * P, 2.4).withCurve(TimingCurve::easeIn),
                       Action::rotateTo(0.22 * dir, 0.4)}),
    }));
    // The wheels fade 0.7 seconds after the climb begins at 1.8.
    if (const auto gear = aircraft.childNamed("gear")) gear->run(Action::sequence({Action::wait(2.5), Action::fadeOut(0.3)}));
    // Eighteen puffs from 0.8 to 3.86 seconds, inside the 4.2 of the whole run. Each appears
    // behind the aircraft's position at that moment, and z -41 keeps it under the aircraft's -40.
    trail(field.aircraft, field.shown, false, 18, 0.8, 0.18, [P, L, dir](const scene::Node& plane) {
        return roundPuff(0.08 * P, kExhaust, 0.8, plane.position() + QPointF(-0.45 * L * dir, 0.4 * P), -41,
                         Action::group({Action::scaleTo(2.5, 1), Action::fadeOut(1)}));
    });
    sound(audio::SoundEffect::whoosh);
}

} // namespace kobble::stage
