/*
 * Decides whether an airport moment can be played now and prepares the stage for it. A cruise goes
 * straight to its own routine, while an arrival or departure first needs a wide enough floor, then
 * an airfield laid on it and roles dealt to the pets. The remaining code is shared by the three
 * scenes: placing pets and props, puffs that follow a moving aircraft, and the tower's speech
 * bubble. Positions are worked out in the floor's coordinates and turned into a display's own
 * points just before a node uses them.
 */
#include "stage/airport/AirportScene.hpp"

#include "audio/names/SoundEffect.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/stage/StageScene.hpp"
#include "scene/views/kit/ViewHost.hpp"
#include "scene/views/speech/SpeechBubbleView.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/airport/AirportProps.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/farewell/airport/AirportArt.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StageOpps.hpp"
#include "stage/hooks/StageScenes.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/scenes/SceneFloor.hpp"
#include "stage/scenes/SportsScene.hpp"
#include "stage/world/WorldRandom.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

using scene::Action;

namespace {

constexpr std::string_view kRunway = "#4A4F5C";
constexpr double kTowerBubbleSeconds = 3.2;
constexpr double kTowerBubbleLongest = 4;

} // namespace

AirportScene::AirportScene(StageParts parts, SceneFloor& sports)
    : parts_(std::move(parts)), sports_(sports) {}

AirportScene::~AirportScene() = default;

// Takes stage coordinates, as used by the floor and the actors, and returns points for nodes on
// the floor's display.
QPointF AirportScene::local(const Field& field, double x, double y) const {
    return parts_.controller.localPoint({x, y}, field.floor.display);
}

// Queued steps call this to ask whether a pet is still on the stage; they must handle null.
PetActor* AirportScene::still(const core::Uuid& pet) const {
    return parts_.controller.actor(pet);
}

void AirportScene::sound(audio::SoundEffect effect) {
    parts_.controller.reports.send(report::Sound{effect});
}

void AirportScene::speak(const core::Uuid& pet, const std::string& key) {
    parts_.controller.reports.send(report::Speak{pet, brain::LineRequest{.key = key}});
}

// Returns true only once a scene has been set going. The event is reported first, so listeners
// hear of moments that are then refused.
bool AirportScene::playAirportScene(const AirportMoment& moment) {
    StageController& stage = parts_.controller;
    if (stage.onEvent) stage.onEvent("airport " + std::string(core::EnumIds<AirportMoment::Kind>::ids[std::size_t(moment.kind)]));
    StageHooks& hooks = parts_.hooks;
    // Nothing is opened under reduced motion, on a hidden stage or while another surprise, scene
    // or opp is running.
    if (stage.reduceMotion || stage.isHidden() || hooks.surprises().surpriseRunning() ||
        hooks.scenes().sportsSceneRunning() || hooks.opps().oppRunning())
        return false;
    const std::vector<PetActor*> cast = sports_.eligibleCast();
    if (moment.kind == AirportMoment::Kind::cruise) return cruise(moment, cast);

    const auto floor = sports_.sportsStage(cast);
    if (!floor || floor->width() < leastFloor * stage.pointSize()) return false;
    // The floor names a display, which must still be listed and have a scene, because layAirfield
    // uses that scene without checking it.
    const bool known = std::ranges::any_of(stage.displays(), [&](const DisplayInfo& d) { return d.id == floor->display; });
    if (!known || !stage.scene(floor->display)) return false;
    SportsScene* scene = sports_.openScene(true);
    if (scene == nullptr) return false;

    // The airfield comes before the roles, since castRoles needs its floor to turn the spare pets.
    Field field = layAirfield(moment, *floor, *scene);
    Roles roles = castRoles(cast, field);
    if (moment.kind == AirportMoment::Kind::departure) departure(moment, std::move(field), std::move(roles), *scene);
    else arrival(moment, std::move(field), std::move(roles), *scene);
    hooks.motion().scheduleWorld(true);
    return true;
}

// Adds the node to a layer and to the scene's props in one step, so that neither is forgotten. The
// position is in the layer's points.
void AirportScene::addProp(SportsScene& scene, scene::Node& layer, const std::shared_ptr<scene::Node>& prop, QPointF at,
                           double z) {
    prop->setPosition(at);
    prop->setZPosition(z);
    layer.addChild(prop);
    scene.props.push_back(prop);
}

// Draws the side first, then a size and a height for each cloud. Scripted draws depend on that
// order, and castRoles takes the next ones.
AirportScene::Field AirportScene::layAirfield(const AirportMoment& moment, const Surface& floor, SportsScene& scene) {
    StageController& stage = parts_.controller;
    WorldRandom& random = parts_.random;
    Field field{.floor = floor, .shown = stage.scene(floor.display), .P = stage.pointSize()};
    // The 0.9 is the scale the aircraft is made with below; change one without the other and every
    // gap measured in L is off.
    field.L = shapeOf(moment.aircraft).length * 0.9 * field.P;
    const bool terminalLeft = random.chance(0.5);
    // Points from the terminal into the field. Multiplying offsets by it lets one layout serve
    // both sides.
    field.dir = terminalLeft ? 1 : -1;
    field.anchor = terminalLeft ? floor.minX : floor.maxX;
    const double P = field.P;
    const double span = field.span();
    scene::Node& pets = field.shown->zida();

    auto runway = scene::ShapeNode::rect(QRectF(0, 0, span, 0.2 * P), 0, {.fill = scene::hexColour(kRunway)});
    for (double x = 0.3 * P; x < span - 0.3 * P; x += 0.9 * P)
        runway->addChild(scene::ShapeNode::rect(QRectF(x, 0.09 * P, 0.4 * P, 2), 0, {.fill = QColor(Qt::white)}));
    // Lowered by its own thickness, so the runway's top edge lies on the floor line.
    addProp(scene, pets, runway, local(field, floor.minX, floor.y - 0.2 * P), -70);

    auto terminal = terminalNode(0.9 * P);
    terminal->setXScale(field.dir);
    terminal->setAlpha(0);
    addProp(scene, pets, terminal, local(field, field.anchor + 2.4 * P * field.dir, floor.y), -65);
    terminal->run(Action::fadeIn(0.4));

    for (int i = 0; i < 4; ++i) {
        auto cloud = skyCloud(random.uniform(0.9 * P, 1.4 * P));
        cloud->setAlpha(0);
        const double h = random.uniform(3.6, 5.4);
        // The four clouds stand at 15, 38, 61 and 84% of the span.
        addProp(scene, field.shown->effects(), cloud, local(field, floor.minX + (0.15 + 0.23 * i) * span, floor.y + h * P), 30);
        cloud->run(Action::sequence({Action::fadeAlphaTo(0.9, 0.6), Action::repeatForever(Action::moveBy(-12, 0, 2))}));
    }

    field.aircraft = aircraftNode(moment.aircraft, 0.9 * P, moment.tail, stage.reduceMotion);
    // Parked at the gate with its nose away from the terminal, ready to depart; arrival overrides
    // this pose.
    field.aircraft->setXScale(field.dir);
    addProp(scene, pets, field.aircraft, local(field, field.stopX(), floor.y - 0.1 * P), -40);
    return field;
}

AirportScene::Roles AirportScene::castRoles(std::vector<PetActor*> cast, const Field& field) {
    // Fisher and Yates over the stage's draws, which may be scripted.
    for (std::size_t i = cast.size(); i > 1; --i) {
        // A draw of 0.6 with i at 4 gives 2. The cap matters for a draw of exactly 1, which would
        // give 4, one past the last allowed index.
        const auto j = std::min(i - 1, static_cast<std::size_t>(parts_.random.unit() * double(i)));
        std::swap(cast[i - 1], cast[j]);
    }
    Roles roles;
    // Roles are filled in order, so a small cast leaves the later ones null, and rest has pets
    // only from the fourth on.
    PetActor** slots[] = {&roles.first, &roles.second, &roles.third};
    for (std::size_t i = 0; i < cast.size(); ++i) {
        if (i < 3) *slots[i] = cast[i];
        else roles.rest.push_back(cast[i]);
    }
    const double middle = (field.floor.minX + field.floor.maxX) / 2;
    // A pet within 2 points of the middle has no clear side to turn to and keeps its facing.
    for (PetActor* actor : roles.rest)
        if (std::abs(actor->position.x() - middle) > 2) actor->face(middle);
    return roles;
}

void AirportScene::place(PetActor& actor, const Field& field, double x, double facing, SportsScene& scene) {
    // The x is in the floor's coordinates, and only the sign of facing counts.
    sports_.standOn(actor, field.floor, x, facing < 0);
    scene.cast.push_back(actor.pet.id);
}

void AirportScene::trail(const std::shared_ptr<scene::Node>& aircraft,
                         const std::shared_ptr<scene::StageScene>& shown, bool inEffects, int count,
                         double first, double apart, PuffMaker make) {
    // These timers belong to later_ and not to the sports scene, so they may fire after the
    // aircraft or display has gone. Weak pointers let such a puff be skipped and keep neither
    // alive.
    const std::weak_ptr<scene::Node> plane = aircraft;
    const std::weak_ptr<scene::StageScene> sky = shown;
    // The puff is made when its timer fires, so it sees the aircraft where it is then. Puff k
    // comes at first + apart * k seconds.
    for (int k = 0; k < count; ++k)
        later_.after(first + apart * k, [plane, sky, inEffects, make] {
            const auto a = plane.lock();
            const auto s = sky.lock();
            if (!a || !s) return;
            (inEffects ? s->effects() : s->zida()).addChild(make(*a));
        });
}

std::shared_ptr<scene::Node> AirportScene::roundPuff(double radius, std::string_view colour, double alpha, QPointF at,
                                                     double z, scene::Action fade) {
    QColor fill = scene::hexColour(colour);
    fill.setAlphaF(alpha);
    auto puff = scene::ShapeNode::circle(radius, {.fill = fill});
    puff->setPosition(at);
    puff->setZPosition(z);
    // The puff takes itself away after its fade, which is why trail does not list it in the
    // scene's props.
    puff->run(Action::sequence({std::move(fade), Action::removeFromParent()}));
    return puff;
}

void AirportScene::towerSays(const std::optional<std::string>& text, QPointF at, const scene::Node& effects,
                             SportsScene& scene) {
    if (!text || text->empty()) return;
    StageController& stage = parts_.controller;
    std::shared_ptr<scene::StageScene> shown;
    // Callers hand over just the effects layer, so its owner is found by comparing addresses. If
    // no listed display owns it, nothing is shown or announced.
    for (const DisplayInfo& display : stage.displays())
        if (auto candidate = stage.scene(display.id); candidate && &candidate->effects() == &effects) shown = candidate;
    if (!shown) return;
    auto host = scene::ViewHost::make(
        scene::SpeechBubbleView::make(parts_.view, *text, scene::SpeechBubbleView::Tail::down, 0, true, ""));
    const QSizeF size = host->layout();
    // With y up the top is the bottom plus the height: a 120 by 40 bubble for the point (300, 200)
    // gets its top left at (240, 248) and hangs 8 points above it. Rounding keeps it on whole
    // points.
    host->setTopLeft({std::round(at.x() - size.width() / 2), std::round(at.y() + 8 + size.height())});
    shown->overlay().addChild(host);
    parts_.announce(*text, towerPriority);
    const std::weak_ptr<scene::Node> bubble = host;
    // Holds the bubble weakly, so it may run twice, or after the bubble is gone, without effect.
    const auto remove = [bubble] {
        if (const auto live = bubble.lock()) live->removeFromParent();
    };
    sports_.later(kTowerBubbleSeconds, scene, [remove](SportsScene&) { remove(); });
    // A second timer on the stage's clock, apart from the scene's, clears the bubble at 4 seconds
    // if it is still there.
    parts_.clock.after(kTowerBubbleLongest, remove);
}

} // namespace kobble::stage
