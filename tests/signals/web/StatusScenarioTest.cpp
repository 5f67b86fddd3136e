/*
 * Checks the made-up status answers that scenarioAnswer builds from a scenario, a time, the listed
 * services and the followed ids. Most scenarios answer a ServiceStatusFeed in which at most one
 * listed service is given trouble, while others answer a timeout or a failure. The helpers build
 * healthy services and boil a feed down to "id:state" strings, so a table row can say where the
 * trouble should land.
 */
#include "signals/web/StatusScenario.hpp"

#include <gtest/gtest.h>

namespace kobble::signals {
namespace KOBBLE_TEST_UNIT {

const core::Date now = core::Date::fromSeconds(1'800'000'000);

// Each service starts out ok, so a different state in the answer was put there by the scenario.
std::vector<ServiceReport> listed(std::vector<std::string> ids) {
    std::vector<ServiceReport> services;
    for (auto& id : ids)
        services.push_back({.id = id, .name = id + " name", .page = "https://status.example.org/" + id,
                            .state = ServiceState::ok});
    return services;
}

// The ids of the troubled services of a feed answer, each with its state.
std::vector<std::string> troubled(const StatusAnswer& answer) {
    std::vector<std::string> ids;
    // std::get throws when the answer holds no feed, so this suits only scenarios that answer one.
    for (const auto& report : std::get<ServiceStatusFeed>(answer.answer).services)
        if (report.state != ServiceState::ok) ids.push_back(report.id + ":" + std::string(core::enumId(report.state)));
    return ids;
}

// Followed ids count only if they are listed: with {"c", "x"} followed the outage falls on c, with
// {"x"} alone it falls back to the listed services and takes a. Scenarios pick different places:
// with nothing followed, a partial outage takes b of three and a slowdown c of four.
TEST(StatusScenario, PutsTheTroubleOnAFollowedServiceOrElseOnAnyListedOne) {
    struct Case {
        StatusScenario scenario;
        std::vector<std::string> services;
        std::vector<std::string> followed;
        std::vector<std::string> troubled;
    };
    const Case cases[] = {
        {StatusScenario::normal, {"a", "b", "c"}, {"c"}, {}},
        {StatusScenario::outage, {"a", "b", "c"}, {"c", "x"}, {"c:major"}},
        {StatusScenario::outage, {"a", "b", "c"}, {"x"}, {"a:major"}},
        {StatusScenario::partialOutage, {"a", "b", "c"}, {}, {"b:partial"}},
        {StatusScenario::partialOutage, {"a", "b", "c"}, {"c"}, {"c:partial"}},
        {StatusScenario::slowdown, {"a", "b", "c"}, {"a", "b"}, {"b:degraded"}},
        {StatusScenario::slowdown, {"a", "b", "c", "d"}, {}, {"c:degraded"}},
        {StatusScenario::stale, {"a", "b"}, {"b"}, {"b:major"}},
        // An id followed twice counts twice in the pool.
        {StatusScenario::partialOutage, {"a", "b"}, {"a", "a"}, {"a:partial"}},
        {StatusScenario::outage, {}, {"a"}, {}},
    };
    for (const auto& c : cases) {
        const auto answer = scenarioAnswer(c.scenario, now, listed(c.services), c.followed);
        EXPECT_EQ(troubled(answer), c.troubled) << core::enumId(c.scenario) << " " << c.services.size();
        // Trouble changes a report in place, so the number of services stays the same, even for an
        // empty list.
        EXPECT_EQ(std::get<ServiceStatusFeed>(answer.answer).services.size(), c.services.size());
    }
}

TEST(StatusScenario, ATroubledReportKeepsItsNamesAndTellsItsIncident) {
    const auto answer = scenarioAnswer(StatusScenario::stale, now, listed({"mail", "chat"}), {"chat"});
    const auto& feed = std::get<ServiceStatusFeed>(answer.answer);
    // The feed is 2700 s (45 minutes) old, while the incident below began 600 s before now.
    EXPECT_EQ(feed.updated, now.adding(-2700));
    const ServiceReport expected{.id = "chat",
                                 .name = "chat name",
                                 .page = "https://status.example.org/chat",
                                 .state = ServiceState::major,
                                 .since = now.adding(-600),
                                 .incident = "debug-chat",
                                 .summary = "Elevated errors on every request",
                                 .affected = std::vector<std::string>{"API"}};
    EXPECT_EQ(feed.report("chat"), expected);
    // The service without trouble must come back exactly as it was listed.
    EXPECT_EQ(feed.report("mail"), listed({"mail"})[0]);
}

TEST(StatusScenario, SomeScenariosAnswerNoFeed) {
    EXPECT_EQ(scenarioAnswer(StatusScenario::slow, now, listed({"a"}), {}), StatusAnswer{StatusAnswer::Timeout{20}});
    EXPECT_EQ(scenarioAnswer(StatusScenario::providerDown, now, listed({"a"}), {}), StatusAnswer{StatusAnswer::Failure{}});
    const StatusAnswer nothingListed{ServiceStatusFeed{.updated = now, .services = {}}};
    // Listing nothing is still a feed, dated now, and not a failure, even though services were
    // handed in.
    EXPECT_EQ(scenarioAnswer(StatusScenario::empty, now, listed({"a", "b"}), {"a"}), nothingListed);
}

TEST(StatusScenario, HasATitleAndAnIdForEachCase) {
    for (const StatusScenario scenario : allStatusScenarios) {
        EXPECT_FALSE(scenarioTitle(scenario).empty());
        // The id must read back to the same scenario, so two scenarios sharing an id would fail
        // here.
        EXPECT_EQ(core::enumFromId<StatusScenario>(core::enumId(scenario)), scenario);
    }
    EXPECT_EQ(scenarioTitle(StatusScenario::slow), "Slow (times out)");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::signals
