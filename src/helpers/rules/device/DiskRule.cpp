/*
 * Compares the snapshot's free disk space with the user's limit and returns at most one alert per
 * calendar day. Two remembered values hold it back: the time of the last usable reading and the
 * day last warned about.
 */
#include "helpers/rules/device/DiskRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <fmt/format.h>

namespace kobble::helpers {

namespace {
constexpr double checkEvery = 1800;
} // namespace

std::vector<HelperAlert> DiskRule::evaluate(const HelperContext& context) {
    if (lastChecked_ && context.now.since(*lastChecked_) < checkEvery) return {};
    const auto free = context.snapshot.diskFreeBytes;
    const auto total = context.snapshot.diskTotalBytes;
    if (!free || !total || *total <= 0) return {};
    // Set only once the figures are usable, so a pass without them doesn't start the 30-minute
    // wait.
    lastChecked_ = context.now;

    // A limit that is not a finite number never warns.
    const auto below = context.options.bytes("below");
    if (!below || *free >= *below) return {};
    const std::string day = context.dayKey();
    if (firedDay_ == day) return {};
    firedDay_ = day;
    const double freeShare = static_cast<double>(*free) / static_cast<double>(*total);
    // With 50e9 of 200e9 bytes free, "free" is 50 and "percent", the used share, is 75.
    return {context.alert("disk-" + day, {},
                          {{"free", fmt::format("{:.0f}", static_cast<double>(*free) / 1e9)},
                           {"percent", digits(truncated((1 - freeShare) * 100))}},
                          1800)};
}

} // namespace kobble::helpers
