// The referee of a sports scene: called on, walked about, holding up signs and drawing the
// review screen in the air. It is the scene's own actor, on no table of the stage, so the world
// never moves it and nothing saves it.
#include "stage/scenes/matchday/Referee.hpp"

#include "content/text/Localization.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/scenes/SceneCues.hpp"
#include "stage/scenes/SceneFloor.hpp"
#include "stage/scenes/SportsProps.hpp"
#include "stage/scenes/SportsScene.hpp"
#include "stage/scenes/matchday/MatchReferee.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace kobble::stage {
namespace referee {
namespace {

// The order is the preference: with a penguin in sight the raccoon is called, with both the dog,
// and so on to the cat.
constexpr std::array kCandidates{core::Kind::penguin, core::Kind::raccoon, core::Kind::dog,     core::Kind::duck,
                                 core::Kind::frog,    core::Kind::hamster, core::Kind::capybara, core::Kind::cat};
} // namespace

// Parsed once, on the first call. The result is dereferenced unchecked, so the literal must stay a
// well-formed UUID.
const core::Uuid& id() {
    static const core::Uuid referee = *core::Uuid::parse("5E0F0000-0000-4000-8000-00000000BEEF");
    return referee;
}

core::Kind kindBeside(const std::set<core::Kind>& shown) {
    for (const core::Kind kind : kCandidates)
        if (!shown.contains(kind)) return kind;
    return core::Kind::penguin;
}

StagePet pet(core::Kind kind) {
    return StagePet{
        .id = id(),
        .name = content::L("Ref"),
        .kind = kind,
        .look = render::PetLook{.kind = kind,
                                .fur = kind == core::Kind::penguin ? "#2E3138" : "#8E939C",
                                .outfit = {render::OutfitPiece{.shape = "kit:stripes:#FFFFFF", .color = "#1B1B1B",
                                                               .slot = "body", .paths = std::nullopt}}},
        .walkSpeed = 90,
    };
}

// Goes by the node's name alone: whatever is put in the referee's hands must be called "heldProp"
// to be found here.
void dropHeld(scene::Node& sprite) {
    // A copy: inside an action's step, a removal waits until the step is over.
    for (const auto& child : std::vector(sprite.children()))
        if (child->name() == "heldProp") child->removeFromParent();
}

// The rectangle is centred sideways and starts at height 0, so at size 100 it spans -11 to 11
// across and is 30 high.
std::shared_ptr<scene::Node> card(bool red, double size) {
    return scene::ShapeNode::rect(QRectF(-0.11 * size, 0, 0.22 * size, 0.3 * size), 3,
                                  {.fill = scene::hexColour(red ? "#D7263D" : "#FFD23F"),
                                   .stroke = scene::hexColour(scene::Effects::ink), .lineWidth = 2,
                                   .join = Qt::RoundJoin});
}

} // namespace referee

namespace {

constexpr double kRefereeInset = 0.4; // pet lengths kept from a floor's ends
constexpr double kRefereePace = 5;    // pet lengths a second
constexpr std::string_view kRefereePuff = "#C9C3D3";

// Seconds for a walk at the referee's pace, but at least `shortest`. At size 100 a distance of 250
// takes 0.5 s; a distance of 50 would take 0.1 s and is raised to the 0.2 s that summonReferee
// asks for.
double walkTime(double distance, double size, double shortest) {
    return std::max(std::abs(distance) / (kRefereePace * size), shortest);
}

} // namespace

// Gives null when the surface's display has no scene, and the referee already on, left where it
// is, when there is one. The scene owns the actor, so the returned pointer is good only while
// scene.refereeActor holds it.
PetActor* MatchReferee::summonReferee(const Surface& surface, double x, double facing, SportsScene& scene) {
    StageController& stage = parts_.controller;
    const auto shown = stage.scene(surface.display);
    if (!shown) return nullptr;
    if (scene.refereeActor) return scene.refereeActor.get();
    const double s = petSize(parts_);
    std::set<core::Kind> kinds;
    // Hidden pets do not count, so the referee may be of their kind.
    for (const auto& [pet, actor] : stage.actors())
        if (!actor->hidden) kinds.insert(actor->pet.kind);
    const core::Date now = parts_.clock.now();
    auto actor = std::make_shared<PetActor>(referee::pet(referee::kindBeside(kinds)), QPointF(0, 0), s, parts_.art, now);
    // The clamp needs a floor wider than both insets, or its bounds would be in the wrong order;
    // on a narrower floor the referee goes to the middle. At size 100 a floor from 0 to 500 keeps
    // it between 40 and 460.
    const double m = kRefereeInset * s;
    const double target = surface.width() > 2 * m ? std::clamp(x, surface.minX + m, surface.maxX - m)
                                                  : (surface.minX + surface.maxX) / 2;
    // It comes on at the end nearer to its target: on that same floor a target of 300 is 200 from
    // the right end, so it starts at 460 and walks left.
    const double entry = target - surface.minX < surface.maxX - target ? surface.minX + m : surface.maxX - m;
    actor->display = surface.display;
    actor->position = {entry, surface.y};
    actor->surfaceID = surface.id;
    actor->mode = mode::Scripted{};
    // The actor's position is in stage coordinates and the sprite's in those of its display, hence
    // the conversion. The walk after it is a relative move, so it needs none.
    const QPointF local = stage.localPoint(actor->position, surface.display);
    actor->sprite->setPosition(local);
    actor->sprite->setZPosition(5);
    shown->zida().addChild(actor->sprite);
    scene::Effects::puff(local, shown->effects(), 0.8 * s, kRefereePuff);
    actor->face(target);
    actor->setPose(core::Pose::walk, now);
    // Taken now because the shared pointer is moved into the scene below and is empty after that.
    PetActor* summoned = actor.get();
    using scene::Action;
    actor->sprite->run(Action::sequence({Action::moveBy(target - entry, 0, walkTime(target - entry, s, 0.2)),
                                         Action::perform([this, target, facing](scene::Node&) {
                                             // The referee is looked up again by its id, as it may
                                             // be gone when the walk ends. The action has moved
                                             // only the sprite, so the actor's position catches up
                                             // here.
                                             PetActor* walker = floor_.still(referee::id());
                                             if (walker == nullptr) return;
                                             walker->position.setX(target);
                                             walker->setPose(core::Pose::sit, parts_.clock.now());
                                             // A facing of 0 leaves the referee looking the way it
                                             // walked; below 0 is left, above 0 right.
                                             if (facing != 0) {
                                                 walker->facingLeft = facing < 0;
                                                 walker->sprite->setFacingLeft(walker->facingLeft);
                                             }
                                         })}));
    scene.props.push_back(actor->sprite);
    // The id has to be read before the next line moves the actor away.
    scene.referee = actor->pet.id;
    scene.refereeActor = std::move(actor);
    return summoned;
}

// `then` runs after the referee has arrived and sat down, and is dropped if the referee is no
// longer found. The distance is measured from the actor's position, which is written only when a
// walk ends, so a new walk should start after the last one is over.
void MatchReferee::moveReferee(PetActor& referee, double x, std::function<void()> then) {
    referee.face(x);
    referee.setPose(core::Pose::walk, parts_.clock.now());
    const double dx = x - referee.position.x();
    using scene::Action;
    referee.sprite->run(Action::sequence(
        {Action::moveBy(dx, 0, walkTime(dx, petSize(parts_), 0.15)),
         Action::perform([this, pet = referee.pet.id, x, then = std::move(then)](scene::Node&) {
             PetActor* walker = floor_.still(pet);
             if (walker == nullptr) return;
             walker->position.setX(x);
             walker->setPose(core::Pose::sit, parts_.clock.now());
             if (then) then();
         })}));
}

// One sign at a time: what the referee held is dropped first. The new sign is a child of the
// sprite and so goes along when the referee walks.
void MatchReferee::refereeSign(PetActor& referee, const std::string& caption, const std::string& scoreline,
                               SportsScene& scene) {
    const double s = petSize(parts_);
    referee::dropHeld(*referee.sprite);
    auto sign = signNode(caption, scoreline, s);
    sign->setPosition({0, 1.25 * s});
    sign->setScale(0.1);
    // Without this name the next dropHeld would leave the sign in place.
    sign->setName("heldProp");
    referee.sprite->addChild(sign);
    using scene::Action;
    // Pops up from a tenth of its size to slightly too large, then settles, in 0.23 s altogether.
    sign->run(Action::sequence({Action::scaleTo(1.08, 0.15), Action::scaleTo(1, 0.08)}));
    scene.props.push_back(sign);
}

// Unlike a sign, the screen is not named as a held prop, so dropHeld leaves it alone and it takes
// itself away after 1.55 s.
void MatchReferee::refereeScreen(PetActor& referee, SportsScene& scene) {
    const double s = petSize(parts_);
    const QRectF box(-0.6 * s, 0, 1.2 * s, 0.75 * s);
    auto screen = scene::Node::make();
    QColor glow(Qt::white);
    glow.setAlphaF(0.35);
    screen->addChild(scene::ShapeNode::rect(box, 4, {.stroke = glow, .lineWidth = 3 + 2 * 2}));
    screen->addChild(scene::ShapeNode::rect(box, 4, {.stroke = QColor(Qt::white), .lineWidth = 3}));
    screen->setPosition({0, 1.1 * s});
    screen->setScale(0.05);
    referee.sprite->addChild(screen);
    using scene::Action;
    // The width opens first while the height is still at 0.05, which draws a thin line; then the
    // height follows.
    screen->run(Action::sequence({Action::scaleXTo(1, 0.35), Action::scaleTo(1, 1, 0.35), Action::wait(0.6),
                                  Action::fadeOut(0.25), Action::removeFromParent()}));
    scene.props.push_back(screen);
}

} // namespace kobble::stage
