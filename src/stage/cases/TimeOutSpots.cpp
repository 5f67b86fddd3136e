/*
 * Works out where a new sentence goes on a floor from plain numbers alone. A stool that finds
 * other stools in the row extends that row toward the middle; any other scene, the first stool
 * included, picks between one spot near each floor end.
 */
#include "stage/cases/TimeOutSpots.hpp"

#include "stage/geometry/Surface.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

// An `x` exactly on the middle gives -1.
double TimeOutSpots::towardMiddle(const Surface& floor, double x) { return (floor.minX + floor.maxX) / 2 > x ? 1 : -1; }

TimeOutSpots::Spot TimeOutSpots::place(brain::SentenceKind kind, const Surface& floor, double petX,
                                       const std::vector<Standing>& row, const std::vector<double>& others,
                                       double petSize) {
    const bool stool = kind == brain::SentenceKind::stool;
    if (stool) {
        const Standing* anchor = nullptr;
        int highest = -1;
        for (const Standing& scene : row) {
            if (scene.kind != brain::SentenceKind::stool) continue;
            if (!anchor || scene.slot < anchor->slot) anchor = &scene;
            // The lowest slot anchors the row and the new slot follows the highest, so gaps aren't
            // refilled: slots 0 and 2 give slot 3, 3 × 1.9 = 5.7 P from the anchor.
            highest = std::max(highest, scene.slot);
        }
        if (anchor) {
            const int slot = highest + 1;
            const double dir = towardMiddle(floor, anchor->x);
            return {.x = anchor->x + slot * stoolGap * petSize * dir, .slot = slot, .dir = dir};
        }
    }
    const double left = floor.minX + edgeInset * petSize;
    const double right = floor.maxX - edgeInset * petSize;
    const bool leftNearer = std::abs(petX - left) <= std::abs(petX - right);
    const double near = leftNearer ? left : right;
    const double far = leftNearer ? right : left;
    const auto taken = [&](double spot) {
        return std::ranges::any_of(row, [&](const Standing& s) { return std::abs(s.x - spot) < sceneSpacing * petSize; });
    };
    double spot = near;
    if (!stool && taken(near) && !taken(far)) spot = far;
    const auto crowd = [&](double c) {
        return std::ranges::count_if(others, [&](double x) { return std::abs(x - c) < crowdRadius * petSize; });
    };
    const double other = spot == near ? far : near;
    // A crowded spot is left only for a strictly emptier one: 2 pets here and 1 there moves the
    // scene, 2 and 2 doesn't.
    if (crowd(spot) >= crowded && crowd(other) < crowd(spot)) spot = other;
    return {.x = spot, .slot = 0, .dir = towardMiddle(floor, spot)};
}

} // namespace kobble::stage
