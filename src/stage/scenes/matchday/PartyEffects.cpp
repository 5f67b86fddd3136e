// The party's effects over its fans, in their display's effects layer, and its finales.
#include "audio/names/SoundEffect.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/scenes/SceneCues.hpp"
#include "stage/scenes/SceneFloor.hpp"
#include "stage/scenes/SportsProps.hpp"
#include "stage/scenes/SportsScene.hpp"
#include "stage/scenes/matchday/ClubPlayKit.hpp"
#include "stage/scenes/matchday/FansParty.hpp"
#include "stage/shows/props/ShowProps.hpp"
#include "stage/world/WorldRandom.hpp"

#include <cmath>
#include <numbers>

namespace kobble::stage {
namespace {

using scene::Action;

// Three bursts of ten sparks. The centres lie at -2z, 0 and +2z from mx, the middle one half a pet
// length higher, and the sparks of a burst fly out 36 degrees apart in alternating colours.
void fireworks(scene::Node& layer, double mx, double ty, double z, const FansParty::Colours& colours) {
    for (int b = 0; b < 3; ++b) {
        const QPointF centre(mx + (b - 1) * 2 * z, ty + 1.4 * z + (b == 1 ? 0.5 * z : 0));
        for (int e = 0; e < 10; ++e) {
            const double angle = 2 * std::numbers::pi * e / 10;
            auto spark = scene::ShapeNode::circle(0.04 * z, {.fill = scene::hexColour(e % 2 == 0 ? colours.first : colours.second)});
            spark->setPosition(centre);
            layer.addChild(spark);
            // The bursts go off at 0, 0.35 and 0.7 seconds. The group ends with its longer part,
            // the 0.7 second fade, so a spark is already invisible when it is removed.
            spark->run(Action::sequence({Action::wait(0.35 * b),
                                         Action::group({Action::moveBy(0.8 * z * std::cos(angle), 0.8 * z * std::sin(angle), 0.6),
                                                        Action::fadeOut(0.7)}),
                                         Action::removeFromParent()}));
        }
    }
}

void streamers(scene::Node& layer, double mx, double ty, double z, const FansParty::Colours& colours) {
    for (int d = 0; d < 14; ++d) {
        auto strip = scene::ShapeNode::rect(QRectF(-0.025 * z, -0.13 * z, 0.05 * z, 0.26 * z), 2,
                                            {.fill = scene::hexColour(d % 2 == 0 ? colours.first : colours.second)});
        strip->setPosition({mx + (d - 7) * 0.35 * z, ty + z});
        layer.addChild(strip);
        strip->run(Action::sequence({Action::wait((d % 5) * 0.12),
                                     Action::group({Action::moveBy(0.4 * z, -3 * z, 2.2), Action::rotateBy(3 * std::numbers::pi, 2.2)}),
                                     Action::fadeOut(0.3), Action::removeFromParent()}));
    }
}

} // namespace

// Picks the effect by name; a name that matches none of the tests gets the pop and the fireworks.
// Everything is drawn in the effects layer of the first fan's display, so the positions of the
// other fans are read as coordinates of that same display.
void FansParty::partyEffect(std::string_view name, const std::vector<PetActor*>& fans, const Colours& colours,
                            const Surface& surface) {
    // Both fans.front() and the division by the number of fans below need at least one fan.
    if (fans.empty()) return;
    const DisplayID display = fans.front()->display;
    const auto shown = parts_.controller.scene(display);
    if (!shown) return;
    scene::Node& layer = shown->effects();
    const double z = petSize(parts_);
    // mx is the mean x of the fans' sprites, the middle over which the shared effects are centred.
    double mx = 0;
    for (const PetActor* fan : fans) mx += fan->sprite->position().x();
    mx /= static_cast<double>(fans.size());
    // fy is the floor's height in the display's own coordinates, and ty lies 1.8 pet lengths over
    // it, above the fans' heads.
    const double fy = parts_.controller.localPoint({0, surface.y}, display).y(), ty = fy + 1.8 * z;
    if (name == "confetti") return scene::Effects::confetti({mx, ty}, layer, 4 * z, false, confetti_);
    if (name == "hearts") {
        for (const PetActor* fan : fans) scene::Effects::hearts(fan->sprite->position() + QPointF(0, z), layer, z, false);
        return;
    }
    if (name == "sparkle") {
        scene::Effects::sparkle({mx, ty - 0.6 * z}, layer, z, false, 1.2);
        return;
    }
    if (name == "flash") {
        for (const double x : {-1.6, -0.8, 0.0, 0.8}) ShowProps::flash(&layer, {mx + x * z, ty}, z);
        return;
    }
    if (name == "notes") {
        // One note a fan, the two signs taking turns. It drifts up and to the right while it
        // fades, both over 1.2 seconds, and is then removed.
        for (std::size_t i = 0; i < fans.size(); ++i) {
            auto note = scene::LabelNode::make(i % 2 == 0 ? "\u266A" : "\u266B", {.size = 0.3 * z, .color = scene::hexColour(colours.first)});
            note->setPosition(fans[i]->sprite->position() + QPointF(0, 1.1 * z));
            layer.addChild(note);
            note->run(Action::sequence({Action::group({Action::moveBy(0.3 * z, 0.6 * z, 1.2), Action::fadeOut(1.2)}),
                                        Action::removeFromParent()}));
        }
        return;
    }
    if (name == "foam") {
        const QPointF from = fans.front()->sprite->position();
        const QPointF p0 = from + QPointF(0.2 * z, 1.3 * z);
        // Eighteen bubbles leave one point above the first fan, 0.04 seconds apart, so the last
        // starts after 0.68 seconds. j sets the side and the reach: j = -9 lands 1.98z to the
        // left, j = 8 lands 1.76z to the right. The curve's middle point is at half that reach and
        // 1.4z up, which gives the arc.
        for (int j = -9; j <= 8; ++j) {
            auto bubble = scene::ShapeNode::circle(parts_.random.uniform(0.04 * z, 0.09 * z),
                                                   {.fill = QColor(Qt::white), .stroke = scene::hexColour(ShowProps::ink), .lineWidth = 1});
            bubble->setPosition(p0);
            layer.addChild(bubble);
            bubble->run(Action::sequence({Action::wait(0.04 * (j + 9)),
                                          clubplay::followQuad(p0, {p0.x() + 0.11 * z * j, p0.y() + 1.4 * z},
                                                               {p0.x() + 0.22 * z * j, from.y()}, 1.2, false),
                                          Action::fadeOut(0.3), Action::removeFromParent()}));
        }
        return;
    }
    if (name == "streamers") return streamers(layer, mx, ty, z, colours);
    playSound(parts_, audio::SoundEffect::pop);
    fireworks(layer, mx, ty, z, colours);
}

// Ends the dance with a closing act chosen by name; an unknown name gets the double hop at the
// end. Unlike the effects, it accepts an empty list: the sounds still play, and partyEffect
// returns by itself.
void FansParty::partyFinale(std::string_view name, const std::vector<PetActor*>& fans, const Colours& colours,
                            const Surface& surface) {
    const core::Date now = parts_.clock.now();
    const double z = petSize(parts_);
    // Comes before any pose or move, because a groove repeats forever and would go on turning and
    // scaling the sprite during the finale.
    for (PetActor* fan : fans) resetGroove(*fan);
    double mx = 0;
    for (const PetActor* fan : fans) mx += fan->sprite->position().x();
    if (!fans.empty()) mx /= static_cast<double>(fans.size());
    if (name == "bow") {
        playSound(parts_, audio::SoundEffect::cheer);
        for (PetActor* fan : fans) {
            fan->setPose(core::Pose::clap, now);
            // Leans 0.3 radians, the sign following the side the fan faces, holds it for 0.6
            // seconds and rights itself: 1.2 seconds in all.
            fan->sprite->run(Action::sequence({Action::rotateTo(fan->facingLeft ? 0.3 : -0.3, 0.3), Action::wait(0.6), Action::rotateTo(0, 0.3)}));
        }
        return;
    }
    if (name == "pileUp") {
        playSound(parts_, audio::SoundEffect::cheer);
        // fans.front() is read only when there is a fan; the 0 is never used otherwise, as the
        // loop then has nothing to run.
        const double fy =
            fans.empty() ? 0 : parts_.controller.localPoint({0, surface.y}, fans.front()->display).y();
        for (std::size_t i = 0; i < fans.size(); ++i) {
            fans[i]->setPose(core::Pose::jump, now);
            const QPointF at = fans[i]->sprite->position();
            // Fan i goes 0.32z times i above its own height and to alternating sides of the
            // middle. The third fan, i = 2, waits 0.36 seconds and lands 0.64z up, 0.15z to the
            // right.
            const QPointF top(mx + (i % 2 == 0 ? 0.15 : -0.15) * z, at.y() + 0.32 * z * static_cast<double>(i));
            fans[i]->sprite->run(Action::sequence(
                {Action::wait(0.18 * static_cast<double>(i)), Action::moveTo(top.x(), top.y(), 0.35),
                 Action::perform([this, pet = fans[i]->pet.id](scene::Node&) {
                     // The action keeps the pet's id and looks the actor up when it runs, since
                     // the actor may have left the floor by then.
                     if (PetActor* fan = floor_.still(pet))
                         fan->setPose(core::Pose::clap, parts_.clock.now());
                 }),
                 Action::wait(1.4), clubplay::yTo(fy, 0.3)}));
        }
        return partyEffect("confetti", fans, colours, surface);
    }
    if (name == "freeze") {
        playSound(parts_, audio::SoundEffect::ding);
        playSound(parts_, audio::SoundEffect::cheer);
        for (PetActor* fan : fans) fan->setPose(core::Pose::stretch, now);
        return;
    }
    if (name == "trophy") {
        playSound(parts_, audio::SoundEffect::cheer);
        if (!fans.empty()) {
            fans.front()->setPose(core::Pose::clap, now);
            // The name is the one partyHold gives to a carried prop. A first fan with empty hands
            // only claps.
            if (const auto held = fans.front()->sprite->childNamed("heldProp")) held->run(Action::moveBy(0, 0.4 * z, 0.3));
        }
        partyEffect("confetti", fans, colours, surface);
        return partyEffect("streamers", fans, colours, surface);
    }
    if (name == "shower") {
        playSound(parts_, audio::SoundEffect::splash);
        playSound(parts_, audio::SoundEffect::cheer);
        // Starts at 1 because the first fan is the one being showered: the foam comes from above
        // it while the others clap.
        for (std::size_t i = 1; i < fans.size(); ++i) fans[i]->setPose(core::Pose::clap, now);
        return partyEffect("foam", fans, colours, surface);
    }
    playSound(parts_, audio::SoundEffect::cheer);
    for (PetActor* fan : fans) {
        fan->setPose(core::Pose::jump, now);
        // Each move up has an equal move down, so the fan ends at the height it started from: a
        // hop of 0.6z over 0.55 seconds, the change to clapping, then a smaller one of 0.25z over
        // 0.35.
        fan->sprite->run(
            Action::sequence({Action::moveBy(0, 0.6 * z, 0.275), Action::moveBy(0, -0.6 * z, 0.275),
                              Action::perform([this, pet = fan->pet.id](scene::Node&) {
                                  if (PetActor* jumper = floor_.still(pet))
                                      jumper->setPose(core::Pose::clap, parts_.clock.now());
                              }),
                              Action::moveBy(0, 0.25 * z, 0.175), Action::moveBy(0, -0.25 * z, 0.175)}));
    }
    partyEffect("confetti", fans, colours, surface);
}

} // namespace kobble::stage
