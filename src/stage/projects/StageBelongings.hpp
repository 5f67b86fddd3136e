#pragma once

#include "core/Uuid.hpp"
#include "scene/graph/Node.hpp"
#include "stage/desktop/Later.hpp"
#include "stage/extras/vehicles/ParkedVehicles.hpp"
#include "stage/types/BelongingProp.hpp"
#include "stage/types/DriveRun.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace kobble::stage {

class PetActor;
class StageClock;
class StageController;
class StageHooks;
class StageWorld;
struct SurpriseRun;

// How a pet shows a belonging. Held and parked are drawn alike; riding has the rider's layers.
enum class BelongingMode { held, riding, parked };

// What one pet shows now.
struct BelongingState {
    std::shared_ptr<scene::Node> node; // the art (the front layer when ridden)
    std::shared_ptr<scene::Node> back; // behind the rider, only while riding a ride
    BelongingProp prop;
    BelongingMode mode = BelongingMode::held;
    bool facingLeft = false; // the facing the art was last placed for
};

// Borrowed things on the stage: a carried or pulled thing on its borrower, a borrowed ride
// parked on the floor beside it, and the trip back to the owner when a loan is asked back.
// Main thread only; delayed steps do nothing once the stage is gone.
class StageBelongings {
public:
    StageBelongings(StageController& controller, StageWorld& world, StageHooks& hooks, StageClock& clock);
    StageBelongings(const StageBelongings&) = delete;
    StageBelongings& operator=(const StageBelongings&) = delete;

    // Where the sizes of things come from; without it, or for a thing it lacks, the art's scale.
    void setCatalog(std::shared_ptr<const content::BelongingCatalog> catalog) {
        catalog_ = std::move(catalog);
    }
    const content::BelongingCatalog* catalog() const { return catalog_.get(); }

    // Stores the loans by borrower and brings every pet and parked ride in line with them.
    void setBorrowed(const std::map<core::Uuid, BelongingProp>& borrowed);
    void syncBorrowed(PetActor& actor);
    // Without a prop, removes what the pet shows.
    void applyBelonging(PetActor& actor, const std::optional<BelongingProp>& prop, BelongingMode mode);
    double belongingSize(const BelongingProp& prop) const;
    void placeBelonging(PetActor& actor, bool force);
    void startMoving(PetActor& actor);
    void stopMoving(PetActor& actor);
    // The riding figure and stride for a pet shown riding a ride.
    void ridePose(PetActor& actor);
    void tickBelonging(PetActor& actor);
    // Draws every shown and parked thing again at the current pet size, where it was.
    void resized();
    // The thing goes back from the borrower to its owner; the next loans push settles the map.
    void returnBorrowed(const core::Uuid& borrower, const core::Uuid& owner);
    // The thing flies (carried) or rolls (anything else) from one pet to the other.
    void pass(const BelongingProp& prop, const PetActor& from, const PetActor& to,
              std::function<void()> then);

    // The steps of a surprise about a belonging: one pet lends it, the borrower rides or plays with
    // it and may crash it, then gives it back or keeps it. Each step sets the run's waits; none
    // fails. While such a scene runs, pushed loans leave its cast alone.
    std::optional<BelongingProp> sceneThing(const SurpriseRun& run) const;
    void lendBelonging(PetActor& owner, PetActor& borrower, const std::shared_ptr<SurpriseRun>& run);
    void rideBelonging(PetActor& actor, double seconds, const std::shared_ptr<SurpriseRun>& run);
    void crashBelonging(PetActor& actor, const std::shared_ptr<SurpriseRun>& run);
    void giveBelongingBack(PetActor& borrower, PetActor& owner, const std::shared_ptr<SurpriseRun>& run);
    void keepBelonging(PetActor& borrower, PetActor* owner, const std::shared_ptr<SurpriseRun>& run);
    // Clears the scene's props and brings its cast back in line with the loans.
    void endBelongingScene(const std::shared_ptr<SurpriseRun>& run);

    static bool isVehicle(const BelongingProp& prop);

    const std::map<core::Uuid, BelongingProp>& borrowed() const { return borrowed_; }
    // The borrowed rides parked beside their borrowers, drawn at the borrowers' sizes.
    ParkedVehicles& parked() { return parked_; }
    const ParkedVehicles& parked() const { return parked_; }
    const BelongingState* shown(const core::Uuid& pet) const;

private:
    double petPoints() const;
    bool inBorrowScene(const core::Uuid& pet) const;
    void noteScene(const std::shared_ptr<SurpriseRun>& run);
    // Walks the pet to its parked ride and hands it to the drive; `then` runs when it is over.
    void driveParked(PetActor& actor, DriveRun drive);
    void rideLap(PetActor& actor, const BelongingProp& prop, double seconds,
                 std::function<bool()> interrupted, std::function<void()> then);

    StageController& controller_;
    StageWorld& world_;
    StageHooks& hooks_;
    StageClock& clock_;
    std::shared_ptr<const content::BelongingCatalog> catalog_;
    std::map<core::Uuid, BelongingProp> borrowed_;
    std::map<core::Uuid, BelongingState> shown_;
    ParkedVehicles parked_{controller_, [this](const BelongingProp& prop) { return belongingSize(prop); }};
    std::weak_ptr<SurpriseRun> scene_; // the belonging scene playing, if any
    Later later_;
};

} // namespace kobble::stage
