#pragma once

#include "content/catalogs/story/CaseCatalog.hpp"
#include "content/household/PoliceCrew.hpp"
#include "core/Uuid.hpp"
#include "stage/cases/SceneCenter.hpp"
#include "stage/cases/crews/CrewScene.hpp"
#include "stage/geometry/Surface.hpp"
#include "stage/world/StageParts.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kobble::stage {

class PetActor;
class SurpriseStage;
struct SurpriseRun;

// The police on the desktop: a patrol car, truck or helicopter comes in from the screen edge
// nearer the pet, parks beside it, its officers step out (a helicopter's pilot stays in the seat)
// and sit around the pet; sent away, they walk back in and it drives off the way it came. One
// crew scene at a time, for a case's surprise or for another caller such as a scare. Main thread
// only; drives, walks and delayed calls hold this object, the scene and the vehicle weakly.
class StageCrews {
public:
    using Done = std::function<void(const std::shared_ptr<CrewVehicle>&)>;

    static constexpr double slowSpeed = 150;   // a crew that takes its time, whatever it drives
    static constexpr double gatherSpeed = 230; // officers to their places around the pet
    static constexpr double walkBackSpeed = 190;
    static constexpr double arrivalWait = 15; // the longest a crew holds its surprise
    static constexpr double sweepDelay = 14;  // after being sent away, whatever is left goes
    static constexpr double walkBackLimit = 8;

    // Points per second a vehicle drives in at.
    static double crewSpeed(content::PoliceVehicle vehicle);

    // Where a vehicle `width` wide parks beside a pet at `target` on `floor`, and the side it
    // parks on (and comes in from): the given side, else the one with more room, else the other
    // when that one has no room; clear of the vehicles already parked there.
    struct Parked {
        double x = 0;
        double width = 0;
    };
    struct Parking {
        double x = 0;
        double side = 1;
        bool operator==(const Parking&) const = default;
    };
    static Parking park(const Surface& floor, double target, double width, std::optional<double> side,
                        double petSize, const std::vector<Parked>& parked);

    // Puts the arrival steps into the surprise runner's table.
    StageCrews(StageParts parts, SurpriseStage& surprises);
    ~StageCrews();
    StageCrews(const StageCrews&) = delete;
    StageCrews& operator=(const StageCrews&) = delete;

    // The vehicle widths of the case catalog; until then the built-in ones.
    void setCatalog(const content::PoliceCatalog& catalog) { catalog_ = catalog; }
    double vehicleWidth(content::PoliceVehicle vehicle) const;

    // The hearing's crew, read from the run's "policeCrew", comes to `target`; the surprise waits
    // until its officers sit around the pet, 15 s at most (also when the crew cannot be read).
    void crewArrives(PetActor& target, SurpriseRun& run);
    // The crew's sergeant in a second patrol car from the other edge, for the same surprise only.
    void sergeantArrives(PetActor& target, SurpriseRun& run);
    // A crew for another caller: false, with nothing sent, while a crew scene runs or when the pet
    // is hidden or on no display with a floor and a scene.
    bool summonFor(const core::Uuid& calledBy, const content::PoliceCrew& crew, PetActor& toward,
                   const std::set<core::Uuid>& cast, std::function<void()> gathered);

    // One vehicle with its officers into `scene`, parked beside `toward` on the side `side` (or
    // the roomier one); `done` runs once its officers are out. Nothing, and no `done`, when the
    // pet's display has no floor or scene.
    void summon(content::PoliceVehicle vehicle, std::vector<content::PoliceOfficer> officers,
                const std::shared_ptr<CrewScene>& scene, PetActor& toward, std::optional<double> side, bool slow,
                std::set<core::Uuid> cast, Done done);
    // The vehicle's officers but the pilot line up between it and `target` and sit facing it.
    void gather(const std::shared_ptr<CrewVehicle>& vehicle, PetActor& target, std::function<void()> then);

    // The officers walk back in and every vehicle leaves by the edge it came from.
    void crewLeaves();
    // Everything goes at once: vehicles, officers and their bubbles.
    void clearCrews();
    void tick();

    bool running() const { return scene_ != nullptr; }
    const CrewScene* scene() const { return scene_.get(); }
    // Every vehicle's officers on the stage, in vehicle order.
    std::vector<core::Uuid> debugCrew() const;
    std::vector<content::PoliceVehicle> debugVehicles() const;
    // The first vehicle's stage x, its floor and display; none without one on a known display.
    std::optional<SceneCenter> debugCrewCenter() const;

private:
    double pointSize() const;
    const DisplayInfo* displayOf(DisplayID id) const;
    // Opens a new scene for the surprise or scare `id` in place of any other.
    std::shared_ptr<CrewScene> open(const core::Uuid& id, const content::PoliceCrew& crew);
    std::string arrivalText(const content::PoliceCrew& crew) const;
    void waitForCrew(SurpriseRun& run);
    Done gatherThenGoOn(SurpriseRun& run, PetActor& target);
    void driveIn(const std::shared_ptr<CrewVehicle>& vehicle, const std::shared_ptr<CrewScene>& scene, bool slow,
                 Done done);
    void parked(const std::shared_ptr<CrewVehicle>& vehicle, const std::shared_ptr<CrewScene>& scene, Done done);
    // Officers out and the pilot in its seat, StageCrewsOfficers.cpp.
    void exit(const std::shared_ptr<CrewVehicle>& vehicle, const std::shared_ptr<CrewScene>& scene,
              std::function<void()> then);
    void stepOut(const content::PoliceOfficer& officer, int index, CrewVehicle& vehicle, const Surface& floor);
    PetActor& makeOfficer(const content::PoliceOfficer& officer, double x, const Surface& floor, bool facingLeft);
    void syncPilot(CrewVehicle& vehicle);
    // The stage x of a point `offset` along the vehicle from its centre.
    double stageX(const CrewVehicle& vehicle, double offset) const;
    void later(double seconds, std::function<void(StageCrews&)> body);

    // Leaving, StageCrewsLeaving.cpp.
    void leave(const std::shared_ptr<CrewVehicle>& vehicle);
    void removeOfficers(CrewVehicle& vehicle);
    void goAway(const std::shared_ptr<CrewVehicle>& vehicle);

    StageParts parts_;
    SurpriseStage& surprises_;
    content::PoliceCatalog catalog_ = content::PoliceCatalog::standard();
    std::shared_ptr<CrewScene> scene_;
    Later later_{parts_.later()};
};

} // namespace kobble::stage
