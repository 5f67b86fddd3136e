/*
 * Searches the stage's surfaces for places a runner can escape to, and keeps the trail that stops
 * it doubling back. The trail is written by noteSurface and read by options, which turns earlier
 * entries into a set to avoid and passes it to the searches for leaps, climbs, gaps, drops and
 * slides. Those searches share a pattern: discard surfaces that break a limit, keep the best of
 * the rest, and return an empty optional when none is left. Limits scale with the pet's size, and
 * y grows upward.
 */
#include "stage/chases/ChaseSurfaces.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/projects/ProjectRules.hpp"
#include "stage/reports/NeighbourReports.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kobble::stage {

namespace {

constexpr double farSides = 8; // pet lengths to the surface's end within which its far side counts

bool avoided(const std::set<std::string>& avoiding, const std::string& id) { return avoiding.contains(id); }

} // namespace

ChaseSurfaces::ChaseSurfaces(StageController& stage, StageWorld& world, StageClock& clock, WorldRandom& random)
    : stage_(stage), world_(world), clock_(clock), random_(random) {}

double ChaseSurfaces::size() const { return stage_.pointSize(); }

void ChaseSurfaces::noteSurface(ChaseRun& run, const PetActor& runner) const {
    // A runner on no surface leaves both the trail and the leg count as they were.
    if (!runner.surfaceID) return;
    // Only the last entry is compared, so going from A to B and back to A makes three entries and
    // two hops. The first surface is an entry but not a hop.
    if (run.visited.empty() || run.visited.back() != *runner.surfaceID) {
        run.visited.push_back(*runner.surfaceID);
        run.legsHere = 0;
        if (run.visited.size() > 1 && stage_.onEvent)
            stage_.onEvent("chase hop " + std::to_string(run.visited.size() - 1) + " onto " + *runner.surfaceID);
    }
    ++run.legsHere;
}

ChaseOptions ChaseSurfaces::options(PetActor& runner, const PetActor& chaser, const ChaseRun* run) const {
    if (stage_.reduceMotion) return {};
    const auto here = stage_.surface(runner);
    if (!here) return {};
    // Direction of flight: 1 is right, -1 left. A runner exactly level with its chaser flees
    // right.
    const double away = runner.position.x() >= chaser.position.x() ? 1 : -1;
    std::set<std::string> avoiding;
    std::vector<core::Uuid> besides{chaser.pet.id};
    if (run) {
        // The surface it stands on is never avoided, even when it was visited before.
        if (!run->visited.empty()) avoiding.insert(run->visited.begin(), run->visited.end() - 1);
        // The range above leaves out the last trail entry, which is the current surface once
        // noteSurface has run. This erase covers the case where the same surface also appears
        // earlier in the trail.
        avoiding.erase(here->id);
        besides.insert(besides.end(), run->followers.begin(), run->followers.end());
    }
    ChaseOptions found = options(runner, chaser, *here, away, avoiding, besides);
    // Off-screen runs, balloons and heroes do not count as hops, so the search is repeated even
    // when one of them was found. The repeat draws the hero afresh and may name another friend.
    if (!found.hops() && !avoiding.empty()) return options(runner, chaser, *here, away, {}, besides);
    return found;
}

ChaseOptions ChaseSurfaces::options(const PetActor& runner, const PetActor& chaser, const Surface& here, double away,
                                    const std::set<std::string>& avoiding,
                                    const std::vector<core::Uuid>& besides) const {
    ChaseOptions options;
    options.leap = leapTarget(runner, chaser.position.x(), avoiding);
    options.climb = climbAwayPlan(runner, away, avoiding);
    options.hero = rescuer(runner, besides);
    const double edge = away > 0 ? here.maxX : here.minX;
    const bool nearEnd = std::abs(edge - runner.position.x()) < farSides * size();
    // Gap, drop and slide all start from the end of the surface, so they are looked for only when
    // the runner is within reach of it.
    if (nearEnd) {
        options.gap = gapTarget(here, away, edge, avoiding);
        options.drop = dropTarget(here, away, edge, avoiding);
        // The slide ends on the plan's lower surface, so that is the one checked against the
        // trail.
        if (here.kind == Surface::Kind::windowTop)
            if (auto slide = world_.climbing().climbDownPlan(runner, edge); slide && !avoided(avoiding, slide->lower.id))
                options.slide = std::move(slide);
    }
    options.offScreen = offScreen(runner, here, away, edge);
    options.balloons = balloonTarget(runner);
    return options;
}

std::optional<ChaseSpot> ChaseSurfaces::gapTarget(const Surface& here, double away, double edge,
                                                  const std::set<std::string>& avoiding) const {
    if (here.kind != Surface::Kind::windowTop) return std::nullopt;
    const double l = size();
    const Surface* best = nullptr;
    for (const Surface& s : stage_.surfaces()) {
        if (s.kind != Surface::Kind::windowTop || s.display != here.display || s.windowID == here.windowID) continue;
        if (s.width() <= 1.6 * l || std::abs(s.y - here.y) >= 1.6 * l || avoided(avoiding, s.id)) continue;
        // Measured on the side the runner flees to, so windows behind it or overlapping this one
        // come out negative and fail the next test. With l 100, an edge at 500 and a window
        // starting at 700, the gap is 200, inside the 30 to 450 that passes.
        const double gap = away > 0 ? s.minX - here.maxX : here.minX - s.maxX;
        if (gap <= 0.3 * l || gap >= 4.5 * l) continue;
        if (!best || s.distance(edge) < best->distance(edge)) best = &s;
    }
    if (!best) return std::nullopt;
    // The spot holds its own copy of the surface, so it does not depend on the pointer into the
    // stage's list.
    return ChaseSpot{*best, best->clamp(edge + away * (0.9 * l + best->distance(edge)), 0.4 * l)};
}

std::optional<ChaseSpot> ChaseSurfaces::dropTarget(const Surface& here, double away, double edge,
                                                   const std::set<std::string>& avoiding) const {
    const double l = size();
    // Only off a real ledge: a window's own corner, or a raised floor.
    double minFall = 0;
    if (here.kind == Surface::Kind::windowTop) {
        if (!here.isWindowEdge(away)) return std::nullopt;
        minFall = 2.5 * l;
    } else {
        if (here.isGround) return std::nullopt;
        minFall = 0.9 * l;
    }
    // Looks for the landing a little beyond the edge, where the runner will come down, not under
    // the ledge itself.
    const double probe = edge + away * 0.9 * l;
    // Starting 1 below the current height keeps the search from finding the surface the runner is
    // leaving.
    const auto landing = world_.landingSurface(probe, here.y - 1, -std::numeric_limits<double>::max());
    // With l 100, a window top at 400 needs a landing below 150, while a raised floor at 200 needs
    // one below 110.
    if (!landing || here.y - landing->y <= minFall || !landing->contains(probe) || avoided(avoiding, landing->id))
        return std::nullopt;
    return ChaseSpot{*landing, landing->clamp(probe + away * 0.6 * l, 0.4 * l)};
}

std::optional<OffScreenCourse> ChaseSurfaces::offScreen(const PetActor& runner, const Surface& here, double away,
                                                        double edge) const {
    // Only along the ground floor; a window top or raised floor never leads off the display.
    if (here.kind != Surface::Kind::floor || !here.isGround) return std::nullopt;
    const auto& displays = stage_.displays();
    const auto display = std::ranges::find(displays, runner.display, &DisplayInfo::id);
    if (display == displays.end()) return std::nullopt;
    const double l = size();
    const double screenEdge = away > 0 ? display->frame.right() : display->frame.left();
    const double otherEdge = away > 0 ? display->frame.left() : display->frame.right();
    // The floor must reach almost to the display's edge, and the runner must be within nine
    // lengths of that edge.
    if (std::abs(edge - screenEdge) >= 0.8 * l || std::abs(screenEdge - runner.position.x()) >= 9 * l)
        return std::nullopt;
    // The current floor is not excluded: one floor spanning the display serves as both the way out
    // and the way back. On a display from 0 to 1000 with l 100, a runner fleeing right heads for
    // 1100 and then for 150.
    const Surface* back = nullptr;
    for (const Surface& s : stage_.surfaces())
        if (s.kind == Surface::Kind::floor && s.isGround && s.display == here.display &&
            (!back || s.distance(otherEdge) < back->distance(otherEdge)))
            back = &s;
    if (!back || back->distance(otherEdge) >= l) return std::nullopt;
    // It comes back in from beyond the other edge and walks to 1.5 L inside it.
    return OffScreenCourse{screenEdge + away * l, *back, back->clamp(otherEdge + away * 1.5 * l, 0.5 * l)};
}

std::optional<ChaseSpot> ChaseSurfaces::balloonTarget(const PetActor& runner) const {
    const double l = size();
    const double x = runner.position.x();
    const Surface* best = nullptr;
    // Distance to the window's middle, where the ride ends. Unlike the other searches this one
    // keeps the farthest window, and it does not look at the trail.
    const auto reach = [x](const Surface& s) { return std::abs((s.minX + s.maxX) / 2 - x); };
    for (const Surface& s : stage_.surfaces())
        if (s.kind == Surface::Kind::windowTop && s.display == runner.display && s.width() > 1.8 * l &&
            s.y > runner.position.y() + 2 * l && (!best || reach(s) > reach(*best)))
            best = &s;
    if (!best) return std::nullopt;
    return ChaseSpot{*best, (best->minX + best->maxX) / 2};
}

std::optional<ChaseSpot> ChaseSurfaces::leapTarget(const PetActor& pet, double awayFromX,
                                                   const std::set<std::string>& avoiding) const {
    const double l = size();
    const double x = pet.position.x();
    const double y = pet.position.y();
    const double dir = x >= awayFromX ? 1 : -1;
    const double ahead = x + dir * l;
    const Surface* best = nullptr;
    for (const Surface& s : stage_.surfaces()) {
        // Raised floors count as ledges too; only the ground is left out.
        const bool ledge = s.kind == Surface::Kind::windowTop || !s.isGround;
        // An empty surfaceID equals no id, so a pet that stands on nothing skips no surface here.
        if (!ledge || s.display != pet.display || s.id == pet.surfaceID || avoided(avoiding, s.id)) continue;
        // Nearness is judged from a point one length ahead of the pet, which favours ledges in its
        // direction of flight. With l 100 and the pet at height 0, ledges between 80 and 600 up
        // qualify, both ends excluded.
        if (s.width() <= 1.6 * l || s.y - y <= 0.8 * l || s.y - y >= 6 * l || s.distance(ahead) >= 4 * l) continue;
        if (!best || std::abs(s.y - y) < std::abs(best->y - y)) best = &s;
    }
    if (!best) return std::nullopt;
    return ChaseSpot{*best, best->clamp(x + 1.4 * dir * l, l / 2)};
}

std::optional<ClimbPlan> ChaseSurfaces::climbAwayPlan(const PetActor& runner, double away,
                                                      const std::set<std::string>& avoiding) const {
    const double l = size();
    const double x = runner.position.x();
    std::optional<ClimbPlan> best;
    for (const Surface& s : stage_.surfaces()) {
        if (s.kind != Surface::Kind::windowTop || s.display != runner.display || avoided(avoiding, s.id)) continue;
        auto plan = world_.climbing().climbUpPlan(runner, s);
        // Allows a start up to half a length back toward the chaser. Fleeing right from 500 with l
        // 100, climbs starting between 450 and 1900 pass.
        if (!plan || away * (plan->groundX - x) <= -0.5 * l || std::abs(plan->groundX - x) >= 14 * l) continue;
        // The plan is moved only after the comparison has read it.
        if (!best || std::abs(plan->groundX - x) < std::abs(best->groundX - x)) best = std::move(plan);
    }
    return best;
}

std::optional<ChaseSpot> ChaseSurfaces::escapeSurface(const PetActor& runner, const PetActor& chaser) const {
    const double l = size();
    const double x = runner.position.x();
    const bool right = x >= chaser.position.x();
    const Surface* best = nullptr;
    for (const Surface& s : stage_.surfaces()) {
        if ((runner.surfaceID && s.id == *runner.surfaceID) || s.display != runner.display || s.width() <= 2 * l) continue;
        // Height counts in both directions, so a surface below serves as well as one above.
        if (std::abs(s.y - runner.position.y()) >= 4 * l || s.distance(x) >= 4 * l) continue;
        // The surface must extend past the runner on the side away from the chaser, or fleeing to
        // it would lead back.
        if (right ? !(x < s.maxX) : !(x > s.minX)) continue;
        if (!best || s.distance(x) < best->distance(x)) best = &s;
    }
    if (!best) return std::nullopt;
    // Aims near the far end, 0.6 lengths in, to put as much of the surface as possible between the
    // two.
    return ChaseSpot{*best, best->clamp(right ? best->maxX - 0.6 * l : best->minX + 0.6 * l, 0.4 * l)};
}

std::optional<core::Uuid> ChaseSurfaces::rescuer(const PetActor& runner, const std::vector<core::Uuid>& besides) const {
    const core::Date now = clock_.now();
    std::vector<core::Uuid> friends;
    for (const auto& [id, actor] : stage_.actors()) {
        // Besides holds the chaser and, during a run, its followers, so no pet is asked to rescue
        // the runner it is chasing.
        if (id == runner.pet.id || std::ranges::find(besides, id) != besides.end()) continue;
        if (actor->display != runner.display || actor->hidden || !canJoinProject(*actor, now)) continue;
        // Friendship is asked last, only for pets that passed the checks above.
        if (stage_.reports.ask(ask::AreFriends{id, runner.pet.id})) friends.push_back(id);
    }
    if (friends.empty()) return std::nullopt;
    // With three friends a draw of 0.7 gives 2.1, cut to index 2. The min below keeps a draw of
    // exactly 1 inside the list; with no friends nothing is drawn.
    const auto pick = static_cast<std::size_t>(random_.unit() * static_cast<double>(friends.size()));
    return friends[std::min(pick, friends.size() - 1)];
}

} // namespace kobble::stage
