#pragma once

#include "stage/chases/LaserRun.hpp"
#include "stage/world/StageParts.hpp"

#include <QPointF>
#include <memory>
#include <optional>
#include <set>

namespace kobble::scene {
class Node;
}

namespace kobble::stage {

class PetActor;
struct Surface;

// The laser pointer game: a red dot under the pointer that the chasers run after and pounce on
// once it rests, while the other pets sit up and watch it. It ends at its time, when the stage
// hides or when a key it was started with is let go. Main thread only.
class LaserGame {
public:
    explicit LaserGame(StageParts parts);

    // Does nothing while the stage is hidden or a game runs.
    void start(const std::set<core::Uuid>& chasers, double seconds, const std::set<HeldKey>& holding);
    void stop();
    // Each world tick while it runs: the dot follows the pointer, the pets follow the dot.
    void tick(core::Date now);
    bool running() const { return run_.has_value(); }
    bool isChaser(const core::Uuid& pet) const { return run_ && run_->chasers.contains(pet); }
    const std::optional<LaserRun>& run() const { return run_; }
    // The dot: a red glow that pulses unless motion is reduced.
    static std::shared_ptr<scene::Node> dot(bool reduceMotion);

private:
    void placeDot(LaserRun& run, QPointF at);
    void goForDot(PetActor& pet, const Surface& on, QPointF dot, double rest, core::Date now);
    static void watchDot(PetActor& pet, QPointF dot, core::Date now);
    static bool takesPart(const PetActor& pet, core::Date now);
    void say(const core::Uuid& pet, std::string key);
    void event(const std::string& line) const;

    StageParts parts_;
    std::optional<LaserRun> run_;
};

} // namespace kobble::stage
