/*
 * Builds the simulated answers of the status endpoint. `scenarioAnswer` first gathers the pool of
 * service ids that trouble may fall on, then `feedAt` copies the listed services and overwrites
 * the troubled one. Services that are not hit keep the state they came in with, in the normal
 * scenario too. The time comes in as `now` and nothing is kept between calls.
 */
#include "signals/web/StatusScenario.hpp"

#include <algorithm>
#include <optional>

namespace kobble::signals {
namespace {

// What a scenario does to one service of the pool.
struct Trouble {
    std::size_t index; // into the pool
    ServiceState state;
    std::string_view summary;
    std::vector<std::string> affected;
};

constexpr double staleAge = 2700;   // seconds: 45 minutes
constexpr double troubleAge = 600;  // the trouble began ten minutes before now
constexpr double slowTimeout = 20;

// The followed ids that are listed, in the order followed (twice when followed twice); all the
// listed ids when none of them is followed.
std::vector<std::string> poolOf(const std::vector<ServiceReport>& services, const std::vector<std::string>& followed) {
    std::vector<std::string> pool;
    for (const std::string& id : followed)
        if (std::ranges::find(services, id, &ServiceReport::id) != services.end()) pool.push_back(id);
    if (!pool.empty()) return pool;
    for (const ServiceReport& service : services)
        pool.push_back(service.id);
    return pool;
}

// Where `nth` falls in a pool of `size`: the nth service, the last when there are fewer.
std::size_t atMost(std::size_t nth, std::size_t size) {
    // `nth` counts from 1 and the result from 0: (2, 5) gives 1, and (3, 2) also gives 1, the last
    // place. The zero case keeps the unsigned subtraction from wrapping around.
    return size == 0 ? 0 : std::min(size, nth) - 1;
}

ServiceStatusFeed feedAt(core::Date at, core::Date now, const std::vector<ServiceReport>& services,
                         const std::vector<std::string>& pool, const std::optional<Trouble>& trouble) {
    ServiceStatusFeed feed{.updated = at, .services = services};
    // With no services listed the pool is empty, so even index 0 is out of range and the feed goes
    // back without trouble.
    if (!trouble || trouble->index >= pool.size()) return feed;
    const std::string& troubled = pool[trouble->index];
    for (ServiceReport& report : feed.services) {
        // The loop does not stop at the first match, so reports that share the troubled id all
        // change alike.
        if (report.id != troubled) continue;
        report.state = trouble->state;
        report.since = now.adding(-troubleAge);
        report.incident = "debug-" + report.id;
        report.summary = std::string(trouble->summary);
        report.affected = trouble->affected;
    }
    return feed;
}

} // namespace

std::string_view scenarioTitle(StatusScenario scenario) {
    switch (scenario) {
    case StatusScenario::normal: return "Normal";
    case StatusScenario::outage: return "Outage";
    case StatusScenario::partialOutage: return "Partial outage";
    case StatusScenario::slowdown: return "Slowdown";
    case StatusScenario::empty: return "Empty answer";
    case StatusScenario::slow: return "Slow (times out)";
    case StatusScenario::stale: return "Stale (45 min old)";
    case StatusScenario::providerDown: return "Provider down";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

StatusAnswer scenarioAnswer(StatusScenario scenario, core::Date now, const std::vector<ServiceReport>& services,
                            const std::vector<std::string>& followed) {
    const std::vector<std::string> pool = poolOf(services, followed);
    // Index 0 is the first followed service that is listed, or the first listed one when the pool
    // fell back to all.
    const Trouble everyRequest{0, ServiceState::major, "Elevated errors on every request", {"API", "Web"}};
    switch (scenario) {
    case StatusScenario::normal: return {feedAt(now, now, services, pool, std::nullopt)};
    case StatusScenario::outage: return {feedAt(now, now, services, pool, everyRequest)};
    case StatusScenario::partialOutage:
        // With a, b and c in the pool the trouble falls on b; with a alone, `atMost(2, 1)` is 0
        // and it falls on a.
        return {feedAt(now, now, services, pool,
                       Trouble{atMost(2, pool.size()), ServiceState::partial, "Some people can't sign in", {"Sign in"}})};
    case StatusScenario::slowdown:
        return {feedAt(now, now, services, pool,
                       Trouble{atMost(3, pool.size()), ServiceState::degraded, "Delays in loading pages", {"Web"}})};
    // This is a successful answer that lists no services, unlike the failure of `providerDown`.
    case StatusScenario::empty: return {ServiceStatusFeed{.updated = now, .services = {}}};
    // Nothing waits here: the answer only carries the number of seconds.
    case StatusScenario::slow: return {StatusAnswer::Timeout{slowTimeout}};
    case StatusScenario::stale:
        return {feedAt(now.adding(-staleAge), now, services, pool,
                       Trouble{0, ServiceState::major, "Elevated errors on every request", {"API"}})};
    case StatusScenario::providerDown: return {StatusAnswer::Failure{}};
    }
    return {StatusAnswer::Failure{}};
}

} // namespace kobble::signals
