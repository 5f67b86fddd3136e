#pragma once

#include "content/catalogs/pets/Motion.hpp"
#include "core/PCG32.hpp"
#include "scene/graph/Node.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/desktop/Later.hpp"
#include "stage/desktop/StageClock.hpp"

#include <QPointF>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::stage {

class StageController;
class StageHooks;

// Keyframed performances from the motion catalog played on one pet's sprite: poses, moves,
// turns, moods, effects, props and sounds. The performance lives in the sprite's actions under
// the key "motion"; the caller puts the pet in scripted mode and removes the returned props when
// it is over. Blocks hold the pet by id and this player weakly. Main thread only.
class ScriptedMotions {
public:
    // Accent and second colour of the props, "#RRGGBB".
    struct PropColours {
        std::string accent;
        std::string second;
    };
    static constexpr std::string_view actionKey = "motion";
    static constexpr std::string_view propName = "heldProp";
    // A looping motion without a loop time loops this long, and no longer with one.
    static constexpr double longestLoop = 30;

    ScriptedMotions(StageController& stage, StageHooks& hooks, StageClock& clock, std::uint64_t seed);
    ScriptedMotions(const ScriptedMotions&) = delete;
    ScriptedMotions& operator=(const ScriptedMotions&) = delete;

    // Schedules the motion on the pet's sprite, once or looping for about `loopFor` seconds, and
    // answers the props it added to the sprite.
    std::vector<std::shared_ptr<scene::Node>> play(const content::Motion& motion, PetActor& actor,
                                                   const std::optional<PropColours>& colours,
                                                   std::optional<double> loopFor);
    // None for a prop name nobody draws.
    std::shared_ptr<scene::Node> prop(const content::Motion::PropKey& key, double size,
                                      const std::optional<PropColours>& colours) const;
    // A prop's offset from the point between the pet's feet; `mirror` is -1 for a pet facing left.
    static QPointF anchor(std::string_view name, double size, double mirror);
    // The white ball of ball games.
    static std::shared_ptr<scene::Node> ball(double size);

    // Plays the motion on the first free pet and tidies up after it.
    void debugPlay(const content::Motion& motion);

private:
    using Block = std::function<void(PetActor&)>;
    scene::Action at(double t, const core::Uuid& pet, Block body) const;
    void showEffect(PetActor& actor, const content::Motion::EffectKey& key);

    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    core::PCG32 random_;
    Later later_{clock_};
};

} // namespace kobble::stage
