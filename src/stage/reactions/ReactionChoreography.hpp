#pragma once

#include "core/Mood.hpp"
#include "core/PCG32.hpp"
#include "core/Pose.hpp"
#include "scene/graph/Node.hpp"
#include "stage/cards/AlertLook.hpp"
#include "stage/desktop/Later.hpp"

#include <QFont>
#include <QPointF>
#include <functional>
#include <memory>
#include <vector>

namespace kobble::stage {

class PetActor;
class StageClock;
class StageController;
class StageHooks;
class WorldRandom;

// What each built-in reaction does at a card: the mood and pose the pet shows, the props it holds
// and where, how they and the pet move, and what comes back again and again (rain, snowflakes,
// labels). All repetition is looping actions on the props, the sprite and one step node, so a
// freeze that takes the actions away stops everything. Steps hold the stage and this object
// weakly and find the pet by id. Main thread only.
class ReactionChoreography {
public:
    using NodePtr = std::shared_ptr<scene::Node>;
    static constexpr std::string_view propName = "heldProp";
    static constexpr std::string_view actionKey = "reaction";
    static constexpr double moodSeconds = 600;

    struct Setup {
        core::Mood mood;
        core::Pose pose;
    };
    static Setup setup(AlertReaction reaction);

    ReactionChoreography(StageController& stage, StageHooks& hooks, StageClock& clock, WorldRandom& random);
    ReactionChoreography(const ReactionChoreography&) = delete;
    ReactionChoreography& operator=(const ReactionChoreography&) = delete;

    // Sets the pet's mood and pose and places the reaction's props on its sprite; unless `still`,
    // sets them moving and starts the repeating step. Answers every node placed, in order.
    std::vector<NodePtr> play(PetActor& actor, const AlertLook& look, bool still);

private:
    struct Placed {
        NodePtr node;
        QPointF at;
        double z;
    };
    using Step = std::function<void(PetActor&)>;
    struct Moves {
        double period = 0;
        Step step; // none: no step node
    };

    static std::vector<Placed> propsOf(AlertReaction reaction, double s, double f, std::string_view accent,
                                       std::string_view fur);
    Moves animate(PetActor& actor, const AlertLook& look, const std::vector<NodePtr>& props, double s, double f);
    NodePtr stepNode(const core::Uuid& pet, Moves moves);

    // Effects over the pet, `offset` from where it stands; nothing when its display has no scene.
    void label(const PetActor& actor, std::string text, QPointF offset, double size, std::string_view colour);
    void sparkle(const PetActor& actor, QPointF offset, double size);
    static void turnAround(PetActor& actor);

    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    WorldRandom& random_;
    core::PCG32 confetti_;
    Later later_{clock_};
};

} // namespace kobble::stage
