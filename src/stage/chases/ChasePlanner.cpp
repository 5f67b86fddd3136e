/*
 * Weighs the moves open to a runner and draws one. The candidate list is rebuilt from the
 * situation at every draw, and the weights need not add up to one, since the draw scales the pick
 * by their total. Sprint is in the list whatever the situation, so a move can be drawn even when
 * nothing else is possible.
 */
#include "stage/chases/ChasePlanner.hpp"

#include <algorithm>
#include <ranges>

namespace kobble::stage::ChasePlanner {

namespace {

constexpr double jukeGap = 2.2;  // pet lengths
constexpr int mostJukes = 2;
constexpr int mostHops = 6;
constexpr double tricksAfter = 8; // seconds, unless two hops came first
constexpr double peelAfter = 2.5;
constexpr double peelGap = 3.0;
constexpr double lastPick = 0.999999;

bool used(const ChaseSituation& s, ChaseMove move) { return std::ranges::find(s.used, move) != s.used.end(); }

} // namespace

std::vector<Candidate> candidates(const ChaseSituation& s) {
    // Legs spent on one surface push the runner off it.
    const double g = 1 + 1.5 * std::max(0, s.legsHere - 1);
    // g divides sprint and juke but multiplies the hops. On the third leg here g is 1 + 1.5 * 2 =
    // 4, so a later sprint weighs 0.35 and a climb at the chase's start 7.2.
    std::vector<Candidate> list;
    double sprint = (s.legs <= 1 ? 3.0 : 1.4) / g;
    const bool juke = s.gap < jukeGap && std::ranges::count(s.used, ChaseMove::juke) < mostJukes;
    if (juke && s.determined) sprint += 1.6 / g; // a determined chaser is not fooled
    list.push_back({ChaseMove::sprint, sprint});
    if (juke && !s.determined) list.push_back({ChaseMove::juke, 1.6 / g});
    if (!s.motion) return list;

    // Grows with time: 1 at the start, 3 after 12 seconds.
    const double d = 1 + s.elapsed / 6;
    const auto add = [&](bool can, ChaseMove move, double weight) {
        if (can) list.push_back({move, weight});
    };
    if (s.hops < mostHops) {
        add(s.canLeap, ChaseMove::leapUp, 1.4 * d * g);
        add(s.canClimb, ChaseMove::climbUp, 1.8 * d * g);
        add(s.canGap, ChaseMove::gapJump, 1.5 * d * g);
        add(s.canDrop, ChaseMove::dropDown, 1.2 * d * g);
        add(s.canSlide, ChaseMove::slideDown, 1.3 * d * g);
    }
    const double v = s.determined ? 0.5 : 1.0;
    const bool tricks = s.hops >= 2 || s.elapsed >= tricksAfter;
    if (tricks) {
        add(s.canOffScreen && !used(s, ChaseMove::offScreen), ChaseMove::offScreen, d * v);
        add(!used(s, ChaseMove::decoy), ChaseMove::decoy, 0.8 * d * v);
        add(!used(s, ChaseMove::fakeNap), ChaseMove::fakeNap, 0.6 * d * v);
        add(s.canBalloons && !used(s, ChaseMove::balloons), ChaseMove::balloons, 0.6 * d * v);
    }
    // Needs neither the tricks threshold nor the determined discount.
    add(s.elapsed >= peelAfter && s.gap < peelGap && !used(s, ChaseMove::peel), ChaseMove::peel, 0.8 * d);
    add(s.hasHero && tricks && !used(s, ChaseMove::rescue), ChaseMove::rescue, 0.9 * d * v);
    return list;
}

ChaseMove next(const ChaseSituation& situation, double pick, std::optional<ChaseMove> forced) {
    const auto list = candidates(situation);
    if (forced && std::ranges::any_of(list, [&](const Candidate& c) { return c.move == *forced; })) return *forced;
    double total = 0;
    for (const auto& c : list) total += c.weight;
    // Weights 3.0 and 1.6 with pick 0.7 give r = 3.22; sprint takes off 3.0 and the remaining 0.22
    // lands in juke. The clamp keeps a pick of 1 from running past the last candidate.
    double r = std::clamp(pick, 0.0, lastPick) * total;
    for (const auto& c : list) {
        if (c.weight > r) return c.move;
        r -= c.weight;
    }
    return ChaseMove::sprint;
}

} // namespace kobble::stage::ChasePlanner
