/*
 * Gives the story shows their timing and staging. Apart from the reading time, which depends on
 * its arguments alone, everything is looked up through the director at the moment of the call:
 * speed, Reduce Motion, display, clock. The helpers build on one another, slideToX ending in
 * slideTo and the list form of posed in the single one.
 */
#include "stage/shows/stories/StoryStaging.hpp"

#include "core/text/Graphemes.hpp"
#include "scene/graph/Action.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/shows/ShowDirector.hpp"

#include <algorithm>

namespace kobble::stage::stories {
namespace {

constexpr double kReadPerSecond = 17;
constexpr double kBreath = 1.5;
// A fact longer than this is not counted further: it reads at the longest beat anyway.
constexpr std::int64_t kCountedCharacters = 4096;

} // namespace

double factSeconds(const std::optional<std::string>& text, double minimum) {
    if (!text || text->empty()) return minimum;
    const auto characters = static_cast<double>(core::graphemeCount(*text, kCountedCharacters));
    // A 34-character fact gives 34 / 17 + 1.5 = 3.5 seconds, so a minimum of 4 still wins.
    return std::max(characters / kReadPerSecond + kBreath, minimum);
}

void slideTo(ShowDirector& director, scene::Node& node, QPointF to, double seconds) {
    if (director.stage().reduceMotion) {
        node.setPosition(to);
        return;
    }
    // Dividing by the run's speed turns show seconds into the action's own: 2 at double speed last
    // 1.
    node.run(scene::Action::moveTo(to.x(), to.y(), seconds / director.run().speed));
}

void slideToX(ShowDirector& director, scene::Node& node, double fraction, double seconds) {
    slideTo(director, node, {director.point(fraction, 0).x(), node.position().y()}, seconds);
}

scene::Node* effectsLayer(ShowDirector& director) {
    const auto scene = director.stage().scene(director.run().surface.display);
    return scene ? &scene->effects() : nullptr;
}

void posed(ShowDirector& director, PetActor* pet, core::Pose pose) {
    if (pet != nullptr) pet->setPose(pose, director.clock().now());
}

void posed(ShowDirector& director, const std::vector<PetActor*>& pets, core::Pose pose) {
    for (PetActor* pet : pets) posed(director, pet, pose);
}

} // namespace kobble::stage::stories
