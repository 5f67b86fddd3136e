#pragma once

#include "core/time/Date.hpp"
#include "scene/graph/Node.hpp"
#include "stage/farewell/FarewellDirector.hpp"
#include "stage/hooks/StageFarewell.hpp"

#include <memory>
#include <optional>

namespace kobble::stage {

class StageClock;
class StageController;
class StageHooks;
class PetActor;

// A pet's great farewell on the stage, timed by the director: the pet stays put while it begs and
// packs, a suitcase appears beside it, the truces and goodbyes pass, and at the takeoff it boards a
// plane that climbs off the screen. The outcome is reported once: left as the plane leaves the
// screen, stayed at a call-off, after which the pet comes back without its suitcase.
class FarewellScene final : public StageFarewell {
public:
    static constexpr std::string_view suitcaseNode = "farewellSuitcase";
    static constexpr std::string_view planeNode = "farewellPlane";

    FarewellScene(StageController& stage, StageHooks& hooks, StageClock& clock)
        : stage_(stage), hooks_(hooks), clock_(clock) {}
    ~FarewellScene() override;
    FarewellScene(const FarewellScene&) = delete;
    FarewellScene& operator=(const FarewellScene&) = delete;

    bool playFarewell(const FarewellScript& script) override;
    bool callOffFarewell() override;
    bool farewellRunning() const override { return run_.has_value(); }
    void tickFarewell(core::Date now) override;

    const FarewellDirector* director() const { return run_ ? &run_->director : nullptr; }

private:
    struct Run {
        FarewellScript script;
        FarewellDirector director;
        core::Date last;
        bool reported = false;
        std::shared_ptr<scene::Node> plane;
        QPointF gate; // where the plane starts, in the scene's points
    };

    PetActor* leaver() const;
    void play(const std::vector<FarewellDirector::Event>& events);
    void report(bool left);
    void board();
    void comeBack();
    void end();

    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    std::optional<Run> run_;
};

// The little plane of the farewell, nose to the right, in points (y up), `size` long.
std::shared_ptr<scene::Node> farewellPlane(double size);
std::shared_ptr<scene::Node> farewellSuitcase(double size);

} // namespace kobble::stage
