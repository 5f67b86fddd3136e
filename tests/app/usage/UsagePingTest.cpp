/*
 * Decides whether a usage ping is due, what it contains and which settings to keep afterwards.
 * Planning gets the settings, the gate, the time and the system details handed in, along with a
 * function that draws a new install number, so nothing here touches a network or a clock. It
 * returns nothing when no ping may go, and otherwise the ping with the updated settings, which the
 * caller has to carry into the next plan.
 */
#include "app/usage/UsagePing.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using Status = AgeGate::Status;
using namespace std::string_literals;

const core::Uuid kMade = *core::Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
// Stands for a fresh draw, while the one above is the number already stored, so the number in a
// ping tells which was used. Both are written in capitals and sent in lower case.
const core::Uuid kDrawn = *core::Uuid::parse("7C9E6679-7425-40DE-944B-E07FC1F90AE7");

// 2025-01-31 23:59 UTC and a minute later.
constexpr core::Date kLastMinuteOfJanuary{1738367940};
// Sixty seconds on, both the UTC day and the month have changed.
constexpr core::Date kFirstMinuteOfFebruary{1738368000};

// Consent and a number, but no month and no earlier ping: the state before the first one goes out.
AppSettings sharing() {
    AppSettings settings;
    settings.shareUsage = true;
    settings.installID = kMade;
    return settings;
}

// An age question not yet answered does not hold the ping back; being too young does.
const UsagePingGate kOpen{.online = true, .age = Status::notAnswered, .domain = "kobble.app"};
const UsagePingSystem kSystem{"direct", "0.1", "6.1", "pt_BR"};

std::optional<UsagePingPlan> plan(const AppSettings& settings, core::Date now, const UsagePingGate& gate = kOpen,
                                  const UsagePingSystem& system = kSystem) {
    return planUsagePing(settings, gate, now, system, [] { return kDrawn; });
}

TEST(UsagePing, NothingGoesWithoutConsentAServiceOrTheRightAge) {
    AppSettings off = sharing();
    off.shareUsage = false;
    EXPECT_FALSE(plan(off, kLastMinuteOfJanuary));
    struct Case {
        const char* what;
        UsagePingGate gate;
    };
    const std::vector<Case> cases{
        {"offline", {.online = false, .domain = "kobble.app"}},
        {"too young", {.online = true, .age = Status::tooYoung, .domain = "kobble.app"}},
        {"headless", {.headless = true, .online = true, .domain = "kobble.app"}},
        {"no service", {.online = true}},
        {"placeholder service", {.online = true, .domain = "kobble.example.com"}},
    };
    // Consent is given throughout, so these refusals come from the gate.
    for (const auto& c : cases)
        EXPECT_FALSE(plan(sharing(), kLastMinuteOfJanuary, c.gate)) << c.what;
    EXPECT_TRUE(plan(sharing(), kLastMinuteOfJanuary, {.online = true, .age = Status::oldEnough, .domain = "x.org"}));
}

TEST(UsagePing, OncePerUtcDayWithANewNumberEachMonth) {
    const auto first = plan(sharing(), kLastMinuteOfJanuary);
    ASSERT_TRUE(first);
    // No month recorded yet: the number made with the settings is replaced.
    EXPECT_EQ(first->ping.install, "7c9e6679-7425-40de-944b-e07fc1f90ae7");
    EXPECT_TRUE(first->ping.firstEver);
    EXPECT_EQ(first->settings.lastUsagePing, "2025-01-31");
    EXPECT_EQ(first->settings.installIDMonth, "2025-01");
    EXPECT_TRUE(first->settings.firstPingSent);

    // Half a minute later it is 23:59:30 on the same UTC day, so nothing more is due.
    EXPECT_FALSE(plan(first->settings, kLastMinuteOfJanuary.adding(30)));

    AppSettings stored = first->settings;
    stored.installID = kMade; // to tell a new draw from the kept number
    const auto next = plan(stored, kFirstMinuteOfFebruary);
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->ping.firstEver);
    EXPECT_EQ(next->ping.install, "7c9e6679-7425-40de-944b-e07fc1f90ae7");
    EXPECT_EQ(next->settings.installIDMonth, "2025-02");

    AppSettings sameMonth = next->settings;
    sameMonth.installID = kMade;
    // A day later is 2 February: a new day, so a ping goes out, but the same month, so the stored
    // number is kept.
    const auto later = plan(sameMonth, kFirstMinuteOfFebruary.adding(86400));
    ASSERT_TRUE(later);
    EXPECT_EQ(later->ping.install, "0f8fad5b-d9cb-469f-a165-70867728950e");
}

TEST(UsagePing, TheBodyAsSent) {
    const auto withLanguage = plan(sharing(), kLastMinuteOfJanuary);
    ASSERT_TRUE(withLanguage);
    // The text is compared whole, so the order of the keys matters too. The language "pt_BR" is
    // sent with a hyphen.
    EXPECT_EQ(withLanguage->ping.body(),
              R"({"install":"7c9e6679-7425-40de-944b-e07fc1f90ae7","flavor":"direct","version":"0.1","os":"6.1",)"
              R"("language":"pt-BR","firstEver":true})"s);
    // An empty version is sent as "0", whereas a missing language leaves its key out altogether.
    const auto bare = plan(sharing(), kLastMinuteOfJanuary, kOpen, {"direct", "", "6.1", std::nullopt});
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->ping.body(),
              R"({"install":"7c9e6679-7425-40de-944b-e07fc1f90ae7","flavor":"direct","version":"0","os":"6.1",)"
              R"("firstEver":true})"s);
}

TEST(UsagePing, UtcDays) {
    EXPECT_EQ(utcDay(kLastMinuteOfJanuary), "2025-01-31");
    EXPECT_EQ(utcDay(kFirstMinuteOfFebruary), "2025-02-01");
    // One second before the epoch belongs to the day before, so the division into days must round
    // down and not towards zero.
    EXPECT_EQ(utcDay(core::Date{-1}), "1969-12-31");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
