/*
 * Checks when StatusRule speaks about a service's trouble and recovery, and what its alerts say.
 * StatusSteps moves the clock on, puts a feed with one service into the snapshot and runs a pass;
 * report() builds the service entry that goes in. The rule counts feed updates, not passes, and
 * keeps its count between them, so a sequence has to be played in order on one StatusSteps.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/rules/RuleNumbers.hpp"
#include "helpers/rules/web/StatusRule.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;
using signals::ServiceState;

signals::ServiceReport report(ServiceState state, std::optional<core::Date> since = {},
                              std::optional<std::string> incident = "inc-1") {
    signals::ServiceReport r;
    // Matches one of the ids in the services option of StatusSteps, and becomes part of the
    // alert's dedupeKey.
    r.id = "driftbox";
    r.name = "Driftbox";
    r.page = "https://status.driftbox.io/";
    r.state = state;
    r.since = since;
    // When present, the incident id ends the key of an outage. Passing {} brings out what the rule
    // falls back on.
    r.incident = std::move(incident);
    return r;
}

// Hands the rule one fresh feed update per step and collects what each step said.
struct StatusSteps {
    RuleFixture status{std::make_unique<StatusRule>()};
    core::Date now = clock(9, 0);

    StatusSteps(std::string loud = "Outages only", std::string back = "true") {
        status.options = {{"services", "driftbox,codeharbor"}, {"loud", std::move(loud)}, {"back", std::move(back)}};
    }

    std::vector<HelperAlert> update(const signals::ServiceReport& r) {
        // The clock moves before the feed is stamped, so each update has a new time and is zero
        // seconds old when the pass runs. Without this step the rule would take the feed for one
        // it has already read.
        now = now.adding(60);
        status.snapshot.serviceStatus = signals::ServiceStatusFeed{now, {r}};
        return status.pass(now);
    }
};

TEST(StatusRule, TellsTroubleSeenTwiceInARowAndRecoverySeenTwice) {
    // Two updates in a row are needed in both directions. In "one good inside" a single ok neither
    // announces a recovery nor ends the outage, so the two majors after it stay silent. An unknown
    // neither counts nor breaks the run: major, unknown, major is told at the third update.
    const struct {
        std::string name;
        std::vector<ServiceState> states;
        std::vector<std::string> said; // "down", "back" or "" per update
        std::string loud = "Outages only";
        std::string back = "true";
    } cases[] = {
        {"major twice", {ServiceState::major, ServiceState::major, ServiceState::major}, {"", "down", ""}},
        {"major once", {ServiceState::major, ServiceState::ok, ServiceState::ok}, {"", "", ""}},
        {"slow ignored", {ServiceState::degraded, ServiceState::degraded}, {"", ""}},
        {"slow counted", {ServiceState::degraded, ServiceState::degraded}, {"", "down"}, "Slowdowns too"},
        {"recovery", {ServiceState::partial, ServiceState::partial, ServiceState::ok, ServiceState::ok}, {"", "down", "", "back"}},
        {"recovery unasked", {ServiceState::partial, ServiceState::partial, ServiceState::ok, ServiceState::ok}, {"", "down", "", ""}, "Outages only", "false"},
        {"one good inside", {ServiceState::major, ServiceState::major, ServiceState::ok, ServiceState::major, ServiceState::major}, {"", "down", "", "", ""}},
        {"unknown keeps the watch", {ServiceState::major, ServiceState::unknown, ServiceState::major}, {"", "", "down"}},
    };
    for (const auto& c : cases) {
        StatusSteps steps(c.loud, c.back);
        for (std::size_t i = 0; i < c.states.size(); ++i) {
            // now is read before update() moves it, so the trouble began 600 + 60 = 660 s before
            // the pass, recent enough to be told.
            const auto alerts = steps.update(report(c.states[i], steps.now.adding(-600)));
            // Whatever is not keyed as an outage is taken for a recovery, so this check relies on
            // the status-down- prefix.
            const std::string said = alerts.empty() ? "" : alerts[0].dedupeKey.starts_with("status-down-") ? "down" : "back";
            EXPECT_LE(alerts.size(), 1U);
            EXPECT_EQ(said, c.said[i]) << c.name << " at update " << i;
        }
    }
}

TEST(StatusRule, LaysOutTheOutageAndTheRecovery) {
    StatusSteps steps;
    (void)steps.update(report(ServiceState::major, clock(8, 55)));
    const auto down = steps.update(report(ServiceState::major, clock(8, 55)));
    ASSERT_EQ(down.size(), 1U);
    // The report has both an incident id and a start time, and the id wins.
    EXPECT_EQ(down[0].dedupeKey, "status-down-driftbox-inc-1");
    EXPECT_EQ(down[0].card.title, "Driftbox is down");
    // The stock sentence, used when the report brings neither a summary nor affected parts.
    EXPECT_EQ(down[0].card.body, "It's on their side, not yours.");
    EXPECT_EQ(down[0].urgency, Urgency::normal);
    EXPECT_EQ(down[0].lineKey, "helper.status.major");
    EXPECT_EQ(down[0].params, (TextMap{{"id", "driftbox"}, {"name", "Driftbox"}, {"state", "major"}}));
    ASSERT_FALSE(down[0].card.actions.empty());
    EXPECT_EQ(down[0].card.actions[0].url, "https://status.driftbox.io/");

    (void)steps.update(report(ServiceState::ok));
    const auto back = steps.update(report(ServiceState::ok));
    ASSERT_EQ(back.size(), 1U);
    EXPECT_EQ(back[0].card.title, "Driftbox is back");
    EXPECT_EQ(back[0].card.body, "Back to normal.");
    EXPECT_EQ(back[0].urgency, Urgency::low);
    // A recovery lapses after 15 minutes.
    EXPECT_EQ(back[0].validUntil.since(back[0].createdAt), 900);
    // The report still has its page here, so it is the recovery itself that leaves the link out.
    for (const auto& action : back[0].card.actions) EXPECT_NE(action.id, "open");
}

TEST(StatusRule, WritesTheTitleBodyAndKeyOfEachKindOfTrouble) {
    // With neither an incident nor a start to tell this outage from another, the key ends in
    // "ongoing".
    auto slow = report(ServiceState::degraded, {}, {});
    slow.summary = "Uploads are slow";
    // There is no incident but a start, so the start's stamp takes the place of the id. The
    // affected parts, joined by commas, make up the body.
    auto partial = report(ServiceState::partial, clock(8, 50), {});
    partial.affected = std::vector<std::string>{"Sync", "Sharing"};
    partial.page = "Status: see our blog";
    auto bracketed = report(ServiceState::major, {}, {});
    // Begins like a web address but has no valid host. Neither this nor the plain sentence used as
    // the page of partial may end up behind an open action.
    bracketed.page = "https://].";
    const struct {
        signals::ServiceReport report;
        std::string key, title, body, lineKey;
    } cases[] = {
        {slow, "ongoing", "Driftbox is slow", "Uploads are slow", "helper.status.degraded"},
        {partial, secondsStamp(clock(8, 50)), "Driftbox has a partial outage", "Sync, Sharing", "helper.status"},
        {bracketed, "ongoing", "Driftbox is down", "It's on their side, not yours.", "helper.status.major"},
    };
    for (const auto& c : cases) {
        // Slowdowns have to be switched on, or the degraded row would bring no alert.
        StatusSteps steps("Slowdowns too");
        (void)steps.update(c.report);
        const auto alerts = steps.update(c.report);
        ASSERT_EQ(alerts.size(), 1U) << c.title;
        EXPECT_EQ(alerts[0].dedupeKey, "status-down-driftbox-" + c.key);
        EXPECT_EQ(alerts[0].card.title, c.title);
        EXPECT_EQ(alerts[0].card.body, c.body);
        EXPECT_EQ(alerts[0].lineKey, c.lineKey);
        // Passes over the slow row, which keeps the usual page and may therefore offer a link.
        if (c.report.page != "https://status.driftbox.io/") {
            for (const auto& action : alerts[0].card.actions) EXPECT_NE(action.id, "open");
        }
    }
}

TEST(StatusRule, NeverTellsOldTroubleNorReadsAStaleOrRepeatedFeed) {
    StatusSteps old;
    // The trouble began at 9:00 the day before, so by the first update at 9:01 it is more than 24
    // hours old. Seeing it three times in a row does not make it news.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(old.update(report(ServiceState::major, clock(9, 0, 0, -1))).empty());
    EXPECT_TRUE(old.update(report(ServiceState::ok)).empty());
    EXPECT_TRUE(old.update(report(ServiceState::ok)).empty()) << "no recovery for an untold outage";

    StatusSteps stale;
    const auto r = report(ServiceState::major, clock(8, 50));
    stale.status.snapshot.serviceStatus = signals::ServiceStatusFeed{clock(8, 0), {r}};
    EXPECT_TRUE(stale.status.pass(clock(8, 15, 1)).empty()) << "901 s old";
    EXPECT_TRUE(stale.status.pass(clock(8, 15, 1)).empty());
    // The two stale passes must have counted for nothing, or this first fresh sighting would be at
    // least the second and bring an alert.
    stale.status.snapshot.serviceStatus = signals::ServiceStatusFeed{clock(9, 0), {r}};
    EXPECT_TRUE(stale.status.pass(clock(9, 0)).empty());
    EXPECT_TRUE(stale.status.pass(clock(9, 1)).empty()) << "the same update read again counts once";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
