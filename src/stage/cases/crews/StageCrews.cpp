/*
 * Brings police vehicles and their officers onto the stage and holds a surprise until they sit
 * around the pet. crewArrives, sergeantArrives and summonFor check the pet's display and end in
 * summon, which picks and reserves a parking spot and starts driveIn; the end of that drive calls
 * parked, then exit, then the done callback, which starts gather. scene_ is the shared state: open
 * clears an earlier scene before setting it, and tick keeps its vehicles attached and visible. For
 * a surprise, waitForCrew must run before gatherThenGoOn, which copies the run's arrival token.
 */
#include "stage/cases/crews/StageCrews.hpp"

#include "brain/mind/StageEffect.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "render/props/PoliceArt.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/cases/StageCasesLive.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/geometry/Rect.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/moments/SurpriseRun.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/surprises/SurpriseStage.hpp"
#include "stage/types/PetSize.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace kobble::stage {

namespace {

using content::PoliceVehicle;
using scene::Action;
using scene::TimingCurve;

// Lifetime of a keep-clear zone, counted from the summons and not from the parking. crewLeaves and
// clearCrews release a zone earlier.
constexpr double parkingZoneSeconds = 130;
constexpr std::string_view smoke = "#C9C3D3";

std::string joined(const std::vector<content::PoliceOfficer>& officers) {
    std::string names;
    for (const auto& officer : officers) names += (names.empty() ? "" : ", ") + officer.title();
    return names;
}

std::set<core::Uuid> rolePets(const SurpriseRun& run) {
    std::set<core::Uuid> cast;
    for (const auto& [role, pet] : run.instance.roles) cast.insert(pet);
    return cast;
}

} // namespace

double StageCrews::crewSpeed(PoliceVehicle vehicle) {
    static const std::map<PoliceVehicle, double> speeds{
        {PoliceVehicle::car, 430}, {PoliceVehicle::truck, 380}, {PoliceVehicle::chopper, 340}};
    const auto found = speeds.find(vehicle);
    return found == speeds.end() ? 400 : found->second;
}

StageCrews::StageCrews(StageParts parts, SurpriseStage& surprises) : parts_(parts), surprises_(surprises) {}

StageCrews::~StageCrews() {
    // The stage may already be taking its hooks down: only our own nodes go.
    if (scene_)
        for (const auto& vehicle : scene_->vehicles) vehicle->rig.root()->removeFromParent();
}

double StageCrews::pointSize() const { return parts_.controller.pointSize(); }

// The catalog set from outside comes first, then the built-in one; a kind in neither gives width
// 0. Within an entry, a pet size without its own value takes the medium one.
double StageCrews::vehicleWidth(PoliceVehicle vehicle) const {
    const std::string_view kind = core::enumId(vehicle);
    auto sizes = catalog_.vehicles.sizes(kind);
    if (!sizes) sizes = content::PoliceCatalog::standard().vehicles.sizes(kind);
    if (!sizes) return 0;
    return sizes->points(core::enumId(parts_.controller.settings().petSize)).value_or(sizes->medium);
}

const DisplayInfo* StageCrews::displayOf(DisplayID id) const {
    const auto& displays = parts_.controller.displays();
    const auto found = std::ranges::find(displays, id, &DisplayInfo::id);
    return found == displays.end() ? nullptr : &*found;
}

double StageCrews::stageX(const CrewVehicle& vehicle, double offset) const {
    const DisplayInfo* display = displayOf(vehicle.display);
    return (display ? minX(display->frame) : 0) + vehicle.rig.point(offset);
}

void StageCrews::later(double seconds, std::function<void(StageCrews&)> body) {
    later_.after(seconds, [this, body = std::move(body)] { body(*this); });
}

std::shared_ptr<CrewScene> StageCrews::open(const core::Uuid& id, const content::PoliceCrew& crew) {
    clearCrews();
    scene_ = std::make_shared<CrewScene>();
    scene_->surprise = id;
    scene_->crew = crew;
    parts_.controller.reports.send(report::Sound{audio::SoundEffect::siren});
    return scene_;
}

std::string StageCrews::arrivalText(const content::PoliceCrew& crew) const {
    // A sentence per vehicle: the vehicle's case and article inside it are each language's own.
    const content::TextValues names{{"names", joined(crew.everyone())}};
    switch (crew.vehicle) {
    case content::PoliceVehicle::truck: return content::L("The police are on the way in a police truck: {names}.", names);
    case content::PoliceVehicle::chopper:
        return content::L("The police are on the way in a police helicopter: {names}.", names);
    case content::PoliceVehicle::car: break;
    }
    return content::L("The police are on the way in a patrol car: {names}.", names);
}

// Each wait draws a fresh token and overwrites the run's, so the timers of the first car and of
// the sergeant's car report different tokens. A timer does nothing once the run is gone.
void StageCrews::waitForCrew(SurpriseRun& run) {
    const core::Uuid token = core::Uuid::random();
    run.waitingForArrival = true;
    run.arrivalToken = token;
    parts_.clock.after(arrivalWait, [held = surprises_.heldRun(), token] {
        if (const auto run = held.lock()) run->arrived(token);
    });
}

// The token is copied here, so it must be the one waitForCrew has just set. Run and pet are looked
// up again later because either can go during the drive; then nobody gathers, and a run that still
// exists is left to its timer.
StageCrews::Done StageCrews::gatherThenGoOn(SurpriseRun& run, PetActor& target) {
    return [this, alive = later_.alive(), held = surprises_.heldRun(), pet = target.pet.id,
            token = run.arrivalToken](const std::shared_ptr<CrewVehicle>& vehicle) {
        const auto run = held.lock();
        PetActor* target = alive ? parts_.controller.actor(pet) : nullptr;
        if (!run || !target) return;
        gather(vehicle, *target, [held, token] {
            if (const auto run = held.lock(); run && token) run->arrived(*token);
        });
    };
}

void StageCrews::crewArrives(PetActor& target, SurpriseRun& run) {
    const auto params = run.instance.params.find("policeCrew");
    const auto crew = content::PoliceCrew::decoded(
        params == run.instance.params.end() ? std::nullopt : std::optional<std::string_view>(params->second));
    if (!crew) {
        // Nobody comes: the surprise still holds as long as a crew would at most.
        waitForCrew(run);
        return;
    }
    StageController& stage = parts_.controller;
    // Checked before open, which would otherwise tear down a running scene for a crew that has
    // nowhere to park.
    if (!stage.floor(target.display) || !stage.scene(target.display) || !displayOf(target.display)) return;
    const auto scene = open(run.instance.id, *crew);
    parts_.announce(arrivalText(*crew), StageCasesLive::announcePriority);
    waitForCrew(run);
    summon(crew->vehicle, crew->everyone(), scene, target, std::nullopt, crew->slow, rolePets(run),
           gatherThenGoOn(run, target));
}

void StageCrews::sergeantArrives(PetActor& target, SurpriseRun& run) {
    if (!scene_ || scene_->surprise != run.instance.id || !scene_->crew.sergeant) return;
    StageController& stage = parts_.controller;
    if (!stage.floor(target.display) || !stage.scene(target.display) || !displayOf(target.display)) return;
    std::optional<double> side;
    // If the first car came from the left (-1), the sergeant is asked to the right (1). park may
    // still flip this when the pet stands too close to that edge.
    if (!scene_->vehicles.empty()) side = -scene_->vehicles.front()->fromSide;
    const content::PoliceOfficer sergeant = *scene_->crew.sergeant;
    stage.reports.send(report::Sound{audio::SoundEffect::siren});
    parts_.announce(content::L("{name} is on the way in a second patrol car.", {{"name", sergeant.title()}}),
                    StageCasesLive::announcePriority);
    waitForCrew(run);
    summon(PoliceVehicle::car, {sergeant}, scene_, target, side, false, rolePets(run), gatherThenGoOn(run, target));
}

// Where crewArrives replaces a running scene, this refuses. No run waits here, and gathered is
// dropped if the pet has left the stage by the time the officers are out.
bool StageCrews::summonFor(const core::Uuid& calledBy, const content::PoliceCrew& crew, PetActor& toward,
                           const std::set<core::Uuid>& cast, std::function<void()> gathered) {
    StageController& stage = parts_.controller;
    if (scene_ || toward.hidden) return false;
    if (!stage.floor(toward.display) || !stage.scene(toward.display) || !displayOf(toward.display)) return false;
    const auto scene = open(calledBy, crew);
    parts_.announce(arrivalText(crew), StageCasesLive::announcePriority);
    summon(crew.vehicle, crew.everyone(), scene, toward, std::nullopt, false, cast,
           [this, alive = later_.alive(), pet = toward.pet.id,
            gathered = std::move(gathered)](const std::shared_ptr<CrewVehicle>& vehicle) {
               PetActor* target = alive ? parts_.controller.actor(pet) : nullptr;
               if (target) gather(vehicle, *target, gathered);
           });
    return true;
}

// Works with vehicle centres. On a floor from 0 to 1000, with width 100 and p 100, a pet at 300 is
// nearer the left edge, so d is -1, the reach is 150 + 50 = 200 and x is 100.
StageCrews::Parking StageCrews::park(const Surface& floor, double target, double width, std::optional<double> side,
                                     double p, const std::vector<Parked>& parked) {
    const double h = width / 2;
    // Half the width plus 4 keeps the whole vehicle on the floor. If the floor is too narrow for
    // that, lo exceeds hi and the clamp returns hi.
    const double lo = floor.minX + h + 4;
    const double hi = floor.maxX - h - 4;
    const auto clamped = [&](double x) { return std::min(hi, std::max(lo, x)); };
    // Without a given side the vehicle takes the one towards the nearer edge; a pet exactly in the
    // middle gets the right.
    double d = side.value_or((floor.maxX - target) > (target - floor.minX) ? -1 : 1);
    const double reach = 1.5 * p + h;
    // Near an edge the clamp can push the vehicle back onto the pet, so the side flips, even a
    // given one. With the figures above and a pet at 900, 1100 clamps to 946, just 46 away where
    // 130 is needed, and the vehicle goes to 700 instead.
    if (std::abs(clamped(target + d * reach) - target) < 0.8 * p + h) d = -d;
    double x = clamped(target + d * reach);
    const double middle = (floor.minX + floor.maxX) / 2;
    const double halfFloor = (floor.maxX - floor.minX) / 2;
    // Centres must be both half widths plus 0.3 p apart. For a pet at 500 and an equal vehicle
    // already at 700, the gap is 130 and the new one moves on to 830; if 830 were off the floor,
    // it would take 570.
    for (const Parked& other : parked) {
        const double gap = other.width / 2 + h + 0.3 * p;
        if (std::abs(x - other.x) >= gap) continue;
        const double beyond = other.x + d * gap;
        x = std::abs(beyond - middle) <= halfFloor - h ? beyond : other.x - d * gap;
    }
    return {clamped(x), d};
}

void StageCrews::summon(PoliceVehicle kind, std::vector<content::PoliceOfficer> officers,
                        const std::shared_ptr<CrewScene>& scene, PetActor& toward, std::optional<double> side,
                        bool slow, std::set<core::Uuid> cast, Done done) {
    StageController& stage = parts_.controller;
    const auto floor = stage.floor(toward.display);
    const auto view = stage.scene(toward.display);
    if (!floor || !view || !displayOf(toward.display)) return;
    const double width = vehicleWidth(kind);
    std::vector<Parked> parked;
    // Collected before the new vehicle joins the scene, or it would count as an obstacle to
    // itself.
    for (const auto& other : scene->vehicles)
        if (other->display == toward.display) parked.push_back({other->parkX, other->rig.width()});
    const Parking spot = park(*floor, toward.position.x(), width, side, pointSize(), parked);
    auto vehicle = std::make_shared<CrewVehicle>(scene::PoliceVehicleRig::make(kind, width));
    vehicle->officers = std::move(officers);
    vehicle->display = toward.display;
    vehicle->parkX = spot.x;
    vehicle->fromSide = spot.side;
    vehicle->floorY = floor->y;
    vehicle->rig.face(spot.side > 0);
    vehicle->rig.root()->setZPosition(-0.3);
    vehicle->rig.root()->setName("policeVehicle");
    scene->vehicles.push_back(vehicle);
    // Its own officers are never bystanders to be moved out of its way.
    for (const auto& member : vehicle->officers) cast.insert(member.id);
    // This same set is what releaseZone gets later, so it is stored after the officers are added
    // and before the original is moved away.
    scene->zones.push_back(cast);
    parts_.world.keepClear(spot.x - width / 2, spot.x + width / 2, floor->y,
                           toward.display, std::move(cast), parts_.clock.now().adding(parkingZoneSeconds), 0.3);
    view->zida().addChild(vehicle->rig.root());
    vehicle->rig.start(stage.reduceMotion);
    driveIn(vehicle, scene, slow, std::move(done));
}

void StageCrews::driveIn(const std::shared_ptr<CrewVehicle>& vehicle, const std::shared_ptr<CrewScene>& scene,
                         bool slow, Done done) {
    StageController& stage = parts_.controller;
    const DisplayInfo& display = *displayOf(vehicle->display);
    const QPointF spot = stage.localPoint({vehicle->parkX, vehicle->floorY}, vehicle->display);
    auto& root = *vehicle->rig.root();
    // The action hangs on the vehicle's own root node, so a strong pointer here would make the
    // vehicle keep itself alive.
    const auto onParked = [this, alive = later_.alive(), held = std::weak_ptr(vehicle),
                           scene = std::weak_ptr(scene), done](scene::Node&) {
        const auto vehicle = held.lock();
        const auto crew = scene.lock();
        if (alive && vehicle && crew) parked(vehicle, crew, done);
    };
    // No drive here: the vehicle appears at its spot, and parked follows at 0.35 s, just after the
    // 0.3 s fade. On a hidden stage the alpha stays 0 until tick raises it once the stage shows
    // again.
    if (stage.reduceMotion || stage.isHidden()) {
        root.setPosition(spot);
        root.setAlpha(0);
        if (!stage.isHidden()) root.run(Action::fadeIn(0.3));
        root.run(Action::sequence({Action::wait(0.35), Action::perform(onParked)}), "park");
        parts_.hooks.motion().scheduleWorld(true);
        return;
    }
    const double width = vehicle->rig.width();
    // The centre starts a full width outside the screen edge. On a display from 0 to 1440, a 200
    // wide car from the right starts at 1640; to park at 900 it covers 740 points, about 1.7 s at
    // 430 or 4.9 s when slow.
    const double startX = vehicle->fromSide < 0 ? minX(display.frame) - width : maxX(display.frame) + width;
    const double speed = slow ? slowSpeed : crewSpeed(vehicle->rig.kind());
    const double distance = std::abs(vehicle->parkX - startX);
    const double localStart = startX - minX(display.frame);
    // The helicopter flies level at 4.2 point sizes above its spot, then sinks for 1.1 s. The puff
    // comes before onParked, so the dust rises before the officers get out.
    if (vehicle->rig.kind() == PoliceVehicle::chopper) {
        const double lift = 4.2 * pointSize();
        root.setPosition({localStart, spot.y() + lift});
        const auto touchDown = [this, alive = later_.alive(), display = vehicle->display,
                                spot](scene::Node&) {
            const auto view = alive ? parts_.controller.scene(display) : nullptr;
            if (view) scene::Effects::puff(spot + QPointF(0, 4), view->effects(), 1.4 * pointSize(), smoke);
        };
        root.run(Action::sequence(
            {Action::moveTo(spot.x(), spot.y() + lift, std::max(distance / speed, 0.8)).withCurve(TimingCurve::easeOut),
             Action::moveTo(spot.x(), spot.y(), 1.1).withCurve(TimingCurve::easeInEaseOut), Action::perform(touchDown),
             Action::perform(onParked)}));
    } else {
        root.setPosition({localStart, spot.y()});
        vehicle->rig.roll(0.6 * speed);
        root.run(Action::sequence(
            {Action::moveTo(spot.x(), spot.y(), std::max(distance / speed, 0.6)).withCurve(TimingCurve::easeOut),
             Action::perform(onParked)}));
    }
    parts_.hooks.motion().scheduleWorld(true);
}

void StageCrews::parked(const std::shared_ptr<CrewVehicle>& vehicle, const std::shared_ptr<CrewScene>& scene,
                        Done done) {
    vehicle->parked = true;
    vehicle->rig.roll(0);
    exit(vehicle, scene, [vehicle, done] {
        if (done) done(vehicle);
    });
}

void StageCrews::tick() {
    if (!scene_) return;
    StageController& stage = parts_.controller;
    const double shown = stage.isHidden() ? 0 : 1;
    for (const auto& vehicle : scene_->vehicles) {
        auto& root = *vehicle->rig.root();
        // A root that lost its parent is put back into its display's scene, but not once the
        // vehicle is leaving, since goAway ends by removing it on purpose.
        if (!root.parent() && !vehicle->leaving)
            if (const auto view = stage.scene(vehicle->display)) view->zida().addChild(vehicle->rig.root());
        // Alpha is left alone while actions run, so this does not fight a fade; afterwards it
        // follows whether the stage is hidden.
        if (vehicle->parked && root.parent() && !root.hasActions() && root.alpha() != shown) root.setAlpha(shown);
        syncPilot(*vehicle);
    }
}

std::vector<core::Uuid> StageCrews::debugCrew() const {
    std::vector<core::Uuid> out;
    if (scene_)
        for (const auto& vehicle : scene_->vehicles) out.insert(out.end(), vehicle->out.begin(), vehicle->out.end());
    return out;
}

std::vector<PoliceVehicle> StageCrews::debugVehicles() const {
    std::vector<PoliceVehicle> kinds;
    if (scene_)
        for (const auto& vehicle : scene_->vehicles) kinds.push_back(vehicle->rig.kind());
    return kinds;
}

// x comes from the node and so follows the vehicle while it drives, where parkX would already give
// the final spot.
std::optional<SceneCenter> StageCrews::debugCrewCenter() const {
    if (!scene_ || scene_->vehicles.empty()) return std::nullopt;
    const CrewVehicle& first = *scene_->vehicles.front();
    const DisplayInfo* display = displayOf(first.display);
    if (!display) return std::nullopt;
    return SceneCenter{minX(display->frame) + first.rig.root()->position().x(), first.floorY, first.display};
}

} // namespace kobble::stage
