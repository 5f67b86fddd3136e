#pragma once

#include "stage/world/StageParts.hpp"

#include <functional>
#include <string>

namespace kobble::stage {

class PetActor;
class SceneFloor;
struct SportsScene;
struct Surface;

// The scene's referee: called on to the floor, walked along it, holding up a sign or the video
// review. It lives in the scene it was called to, not on the stage's tables.
class MatchReferee {
public:
    MatchReferee(StageParts parts, const SceneFloor& floor) : parts_(std::move(parts)), floor_(floor) {}

    // Walks in from the floor's nearer end to `x` and faces right (`facing` > 0) or left (< 0);
    // the scene's own when it has one, none where the floor's display has no scene.
    PetActor* summonReferee(const Surface& surface, double x, double facing, SportsScene& scene);
    void moveReferee(PetActor& referee, double x, std::function<void()> then);
    void refereeSign(PetActor& referee, const std::string& caption, const std::string& scoreline,
                     SportsScene& scene);
    void refereeScreen(PetActor& referee, SportsScene& scene);

private:
    StageParts parts_;
    const SceneFloor& floor_;
};

} // namespace kobble::stage
