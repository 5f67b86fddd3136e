/*
 * Estimates how many minutes of recording the free disk space allows while a watched application
 * runs, and alerts when that falls below the chosen limit. The launch time identifies a session,
 * and each session is told of at most once.
 */
#include "helpers/rules/creating/RecordingRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/ContextQueries.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

namespace {

constexpr double recheckAfter = 120;

// Bits a second each quality writes; a quality the rule does not know counts as a common 4K stream.
double bitRate(std::string_view quality) {
    if (quality == "1080p") return 8'000'000;
    if (quality == "ProRes 4K") return 700'000'000;
    return 45'000'000;
}

} // namespace

long long RecordingRule::minutesLeft(std::int64_t freeBytes, std::string_view quality) {
    // 27,000,000,000 free bytes at 45,000,000 bits a second give 80 minutes.
    return truncated(static_cast<double>(freeBytes) * 8 / bitRate(quality) / 60);
}

std::vector<HelperAlert> RecordingRule::evaluate(const HelperContext& context) {
    // Only the first running application is looked at.
    const auto running = appRunning(context, context.options.list("apps"));
    const auto launched = running.empty() ? context.snapshot.appLaunchTimes.end()
                                          : context.snapshot.appLaunchTimes.find(*running.begin());
    if (launched == context.snapshot.appLaunchTimes.end()) {
        firedSession_.reset(); // the session ended: the next launch is a new one
        return {};
    }
    const core::Date session = launched->second;
    // Comes after the session check, so an ended session is noticed even between two disk checks.
    if (lastChecked_ && context.now.since(*lastChecked_) < recheckAfter) return {};
    lastChecked_ = context.now;
    const auto freeBytes = context.snapshot.diskFreeBytes;
    if (!freeBytes || firedSession_ == session) return {};
    const std::string quality = context.options.string("quality");
    const long long minutes = minutesLeft(*freeBytes, quality);
    const double under = context.options.duration("under").value_or(0);
    // For a limit of 1800 seconds, 29 minutes left alerts and 30 does not.
    if (!(under > static_cast<double>(minutes) * 60)) return {};
    // Set only when an alert is made, so space that runs low later in the session is still told.
    firedSession_ = session;
    return {context.alert("rec-" + secondsStamp(session), {},
                          {{"minutes", digits(minutes)}, {"quality", quality}}, 600)};
}

} // namespace kobble::helpers
