/*
 * Counts each upstream call against its route's budget and, when a household is named, against
 * that household's share. Both turns go to the store in one takeTurn call.
 */
#include "service/web/UpstreamBudgets.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kobble::service::web {
namespace {

// A household's share: a quarter of the burst, refilled four times slower.
constexpr int kShares = 4;

} // namespace

std::expected<std::int64_t, std::string> UpstreamBudgets::spend(std::string_view route, std::string_view household,
                                                                const UpstreamBudget& budget, std::int64_t nowMs) {
    std::vector<store::RateTurn> turns{{"upstream\n" + std::string(route), budget.burst, budget.everyMs}};
    if (!household.empty()) {
        // A burst of 10 gives a share of 2; a burst of 3 would give 0, so it is raised to 1.
        turns.push_back({"upstream\n" + std::string(route) + "\n" + std::string(household),
                         std::max(1, budget.burst / kShares), budget.everyMs * kShares});
    }
    const auto waitMs = store_.takeTurn(turns, nowMs);
    if (!waitMs) return std::unexpected("the upstreams' budgets: " + waitMs.error().message);
    // Rounded up, as a wait of 0.2 ms cut to 0 would read as leave to call.
    return static_cast<std::int64_t>(std::ceil(std::max(0.0, *waitMs)));
}

} // namespace kobble::service::web
