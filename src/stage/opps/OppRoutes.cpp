/*
 * Works out, from the surfaces as they stand at the moment of asking, which leap or wall climb
 * takes a visitor nearer its victim. Both searches rate surfaces with one score and demand a clear
 * gain over the present surface, while the test of a single window wall is shared by the climb
 * search and the reach check. Lengths scale with pointSize(), y grows upward, and no result is
 * kept between calls.
 */
#include "stage/opps/OppRoutes.hpp"

#include "stage/controller/StageController.hpp"
#include "stage/opps/OppRun.hpp"
#include "stage/world/StageParts.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kobble::stage {

OppRoutes::OppRoutes(const StageParts& parts) : parts_(parts) {}

double OppRoutes::hopScore(const Surface& s, const Surface& to, double victimX) const {
    // Zero when the two spans overlap, otherwise the empty stretch between them.
    const double gap = std::max(0.0, std::max(s.minX, to.minX) - std::min(s.maxX, to.maxX));
    const double near = s.clamp(victimX, parts_.controller.pointSize() / 2);
    // Height counts in full, a sideways gap half, the victim's overhang least: a gap of 200, a
    // rise of 100 and an overhang of 50 give 100 + 100 + 15 = 215.
    return 0.5 * gap + std::abs(s.y - to.y) + 0.3 * std::abs(near - victimX);
}

std::optional<OppRoutes::Hop> OppRoutes::nextHop(const Surface& from, const Surface& to, double victimX,
                                                 const OppBody& body) const {
    const double S = parts_.controller.pointSize();
    // Short of the victim, on the visitor's side of it.
    const double preferred = victimX + 1.9 * S * (victimX > body.x ? -1 : 1);
    // A candidate must beat the present surface by more than half of S, or the visitor would hop
    // to and fro between surfaces that score about the same.
    const double bar = hopScore(from, to, victimX) - 0.5 * S;
    std::optional<Hop> best;
    double bestScore = 0;
    for (const Surface& candidate : parts_.controller.surfaces()) {
        if (candidate.display != from.display || candidate.id == from.id) continue;
        const double landX = candidate.clamp(preferred, 0.6 * S);
        // Taking off from the point of its own surface closest to the landing keeps the leap as
        // short as it can be.
        const double takeoffX = from.clamp(landX, 0.4 * S);
        if (!body.canLeap({takeoffX, from.y}, {landX, candidate.y}, S)) continue;
        const double score = hopScore(candidate, to, victimX);
        if (score >= bar || (best && score >= bestScore)) continue;
        best = Hop{takeoffX, QPointF(landX, candidate.y), candidate};
        bestScore = score;
    }
    return best;
}

std::optional<ClimbPlan> OppRoutes::wall(const Surface& top, double side, const Surface& from) const {
    const double S = parts_.controller.pointSize();
    const auto edge = top.climbEdge(side);
    if (!edge) return std::nullopt;
    // The wall's foot must be on the visitor's own surface, well below the top.
    const double groundX = *edge + side * 0.45 * S;
    const auto lower = parts_.world.landingSurface(groundX, top.y - 1, std::numeric_limits<double>::lowest());
    if (!lower || lower->y >= top.y - 1.2 * S || !lower->contains(groundX) || lower->id != from.id) return std::nullopt;
    // The climb starts at the higher of two points, one above the ground and one above the
    // window's lower edge. With S = 100, ground at 0 and the window's lower edge at 50, that is
    // max(42, 65) = 65.
    const double bottomY = std::max(lower->y + 0.42 * S, top.windowMinY.value_or(lower->y) + 0.15 * S);
    const double topY = top.y - 0.3 * S;
    // Refuses a wall with too little to climb, or one whose window hangs too high to grab: a lower
    // edge at 80 in that case gives 95, over the limit of 92.
    if (topY - bottomY <= 0.3 * S || bottomY > lower->y + 0.92 * S) return std::nullopt;
    return ClimbPlan{.upper = top,
                     .lower = *lower,
                     .windowSide = side,
                     .edgeX = *edge,
                     .bottomY = bottomY,
                     .topY = topY,
                     .groundX = groundX,
                     .topX = top.clamp(*edge - side * 0.45 * S, 0.35 * S),
                     .dropsAtBottom = false};
}

std::optional<ClimbPlan> OppRoutes::nextClimb(const Surface& from, const Surface& to, double victimX,
                                             const OppBody& body) const {
    const double S = parts_.controller.pointSize();
    if (body.profile.climb <= 0 || parts_.controller.reduceMotion) return std::nullopt;
    const double bar = hopScore(from, to, victimX) - 0.5 * S;
    std::optional<ClimbPlan> best;
    double bestScore = 0;
    for (const Surface& top : parts_.controller.surfaces()) {
        if (top.kind != Surface::Kind::windowTop || top.display != from.display || top.id == from.id ||
            top.y <= from.y + 0.8 * S || top.y >= from.y + 9 * S)
            continue;
        const double surfaceScore = hopScore(top, to, victimX);
        if (surfaceScore >= bar) continue;
        for (const double side : {-1.0, 1.0}) {
            const auto climb = wall(top, side, from);
            if (!climb) continue;
            // The walk to the foot only chooses between climbs, as the bar was tested without it:
            // feet 400 and 100 away add 20 and 5.
            const double score = surfaceScore + 0.05 * std::abs(climb->groundX - body.x);
            if (best && score >= bestScore) continue;
            best = climb;
            bestScore = score;
        }
    }
    return best;
}

bool OppRoutes::reaches(const OppRun& opp, const Surface& c) const {
    const OppBody& body = opp.body;
    // Without a surface under it, as in mid-leap, the visitor reaches nothing.
    const Surface* own = body.surfaceID ? parts_.controller.surfaceByID(*body.surfaceID) : nullptr;
    if (!own) return false;
    if (own->id == c.id) return true;
    const double S = parts_.controller.pointSize();
    const double landX = c.clamp(body.x, 0.6 * S);
    if (body.canLeap({own->clamp(landX, 0.4 * S), own->y}, {landX, c.y}, S)) return true;
    return body.profile.climb > 0 && c.kind == Surface::Kind::windowTop && c.y > own->y && c.y - own->y < 9 * S &&
           (wall(c, -1, *own) || wall(c, 1, *own));
}

} // namespace kobble::stage
