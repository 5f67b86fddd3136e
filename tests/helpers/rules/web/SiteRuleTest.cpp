/*
 * Drives SiteRule with hand-made check results and certificate dates and reads back its alerts.
 * Both arrive as events in a pass, and the rule keeps its memory of a site between passes: the
 * failures in a row, whether an outage was told, and the certificate level warned of. Tests reuse
 * one fixture where that memory is the point and build a new one where it would get in the way.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/rules/RuleNumbers.hpp"
#include "helpers/rules/web/SiteRule.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

constexpr double kDay = 86400;

signals::SignalEvent check(std::string url, bool ok, std::optional<std::string> label = {}) {
    return signals::event::SiteChecked{std::move(url), ok, {}, std::move(label)};
}

signals::SignalEvent certificate(double daysLeft, core::Date now) {
    // The end date is counted in days from now, so 0.5 is twelve hours ahead and -2 is two days
    // past. The fixed URL makes successive calls speak about the same site.
    return signals::event::SiteCertificate{"https://shop.example/", {}, now.adding(daysLeft * kDay)};
}

TEST(SiteRule, NamesASiteByItsLabelItsHostOrItsHostAndPort) {
    const struct {
        std::string url;
        std::optional<std::string> label;
        std::string name;
    } cases[] = {
        {"https://shop.example/cart", {}, "shop.example"},
        {"https://shop.example/cart", "Shop", "Shop"},
        {"https://shop.example:8443/", "", "shop.example"},
        {"tcp://db.local:5432", {}, "db.local:5432"},
        {"tcp://[::1]:22", {}, "[::1]:22"},
        {"mailto:me", {}, "mailto:me"},
    };
    // A web address is cut to its host, while a tcp target keeps its port, which is what sets one
    // service on a host apart from another. IPv6 brackets stay, and text without a host comes back
    // whole.
    for (const auto& c : cases) EXPECT_EQ(SiteRule::name(c.url, c.label), c.name) << c.url;
}

TEST(SiteRule, TellsASiteDownAfterTwoFailuresAndBackUpAfterTheNextSuccess) {
    RuleFixture site(std::make_unique<SiteRule>());
    site.options = {{"every", "5 min"}};
    const std::string url = "https://shop.example/";
    EXPECT_TRUE(site.pass(clock(10, 0), {check(url, false)}).empty()) << "one failure is not an outage";
    // The second failure in a row triggers the alert, but the outage is dated from the first, so
    // the key holds 10:00 and not 10:05.
    const auto down = site.pass(clock(10, 5), {check(url, false)});
    ASSERT_EQ(down.size(), 1U);
    EXPECT_EQ(down[0].dedupeKey, "site-down-" + url + "-" + secondsStamp(clock(10, 0)));
    EXPECT_EQ(down[0].params.at("minutes"), "10") << "five seen down and one interval before the first";
    EXPECT_EQ(down[0].params.at("host"), "shop.example");
    EXPECT_EQ(down[0].urgency, Urgency::urgent);
    ASSERT_FALSE(down[0].card.actions.empty());
    EXPECT_EQ(down[0].card.actions[0].url, url);
    EXPECT_TRUE(site.pass(clock(10, 10), {check(url, false)}).empty()) << "told once per outage";

    const auto up = site.pass(clock(10, 15), {check(url, true)});
    ASSERT_EQ(up.size(), 1U);
    // A recovery is keyed by the time of the good check, not by the start of the outage.
    EXPECT_EQ(up[0].dedupeKey, "site-up-" + url + "-" + secondsStamp(clock(10, 15)));
    EXPECT_EQ(up[0].card.title, "shop.example is back up");
    EXPECT_EQ(up[0].lineKey, "helper.site.back");
    EXPECT_EQ(up[0].urgency, Urgency::low);

    // This failure is never told, so the success a minute later has nothing to take back and must
    // not announce a recovery.
    EXPECT_TRUE(site.pass(clock(11, 0), {check(url, false)}).empty());
    EXPECT_TRUE(site.pass(clock(11, 1), {check(url, true)}).empty()) << "a single failure clears quietly";
    // Two failures in one pass count like failures in two passes. The success at 11:01 cleared the
    // count, so this outage starts at 12:00.
    const auto again = site.pass(clock(12, 0), {check(url, false), check(url, false)});
    ASSERT_EQ(again.size(), 1U);
    EXPECT_NE(again[0].dedupeKey, down[0].dedupeKey) << "a new outage has a new start";
}

TEST(SiteRule, CountsTheMinutesDownFromTheFirstFailureAndTheInterval) {
    // The minutes are the time between the two failures plus one checking interval, since the site
    // may have gone down right after the last good check. At 10:05 with 5 min that is 5 + 5 = 10;
    // with both failures at 10:00 it is 0 + 5. "soon" is no interval and adds nothing, so 3 min 30
    // s is cut to 3.
    const struct {
        std::string every;
        core::Date second;
        std::string minutes;
    } cases[] = {
        {"5 min", clock(10, 5), "10"},
        {"5 min", clock(10, 0), "5"},
        {"", clock(10, 0), "1"},
        {"soon", clock(10, 3, 30), "3"},
    };
    for (const auto& c : cases) {
        RuleFixture site(std::make_unique<SiteRule>());
        site.options = {{"every", c.every}};
        (void)site.pass(clock(10, 0), {check("https://a.example/", false)}); // the first failure says nothing
        const auto alerts = site.pass(c.second, {check("https://a.example/", false)});
        ASSERT_EQ(alerts.size(), 1U) << c.every;
        EXPECT_EQ(alerts[0].params.at("minutes"), c.minutes) << c.every;
    }
}

TEST(SiteRule, APortTargetHasNoOpenActionAndALabelNamesTheSite) {
    RuleFixture site(std::make_unique<SiteRule>());
    const auto port = site.pass(clock(10, 0), {check("tcp://db.local:5432", false), check("tcp://db.local:5432", false)});
    ASSERT_EQ(port.size(), 1U);
    EXPECT_EQ(port[0].params.at("host"), "db.local:5432");
    // A tcp target is no web page, so no action may carry the id open. The loop also passes when
    // there are no actions at all.
    for (const auto& action : port[0].card.actions) EXPECT_NE(action.id, "open");

    // The same fixture can serve again, since failures of this site are counted apart from those
    // of the port.
    const auto labelled =
        site.pass(clock(10, 0), {check("https://x.example/", false, "Blog"), check("https://x.example/", false, "Blog")});
    ASSERT_EQ(labelled.size(), 1U);
    EXPECT_EQ(labelled[0].card.title, "Blog is down");
}

TEST(SiteRule, WarnsOfACertificateAtEachMoreUrgentLevel) {
    // One rule sees all the rows, so their order is part of the test. Days left go to the nearest
    // level at or above them: 10 gives 14, 6 gives 7, and 5 is silent because 7 was told. At 90
    // days the memory is cleared, as after a renewal, so 13 warns at 14 again. Once 0 is told, -2
    // adds nothing.
    const struct {
        double daysLeft;
        std::optional<int> level; // told at this level, or nothing new
    } steps[] = {
        {10, 14}, {6, 7}, {5, {}}, {3, 3}, {90, {}}, {13, 14}, {0.5, 1}, {0, 0}, {-2, {}},
    };
    RuleFixture site(std::make_unique<SiteRule>());
    site.options = {{"certificate", "true"}};
    for (const auto& step : steps) {
        const auto alerts = site.pass(clock(9, 0), {certificate(step.daysLeft, clock(9, 0))});
        ASSERT_EQ(alerts.size(), step.level ? 1U : 0U) << step.daysLeft;
        if (!step.level) continue;
        // The level ends the key, so each step down is an alert of its own and not a repeat of the
        // last.
        EXPECT_EQ(alerts[0].dedupeKey, "site-cert-https://shop.example/-" + digits(*step.level));
        EXPECT_EQ(alerts[0].urgency, *step.level == 0 ? Urgency::normal : Urgency::low) << step.daysLeft;
        EXPECT_EQ(alerts[0].card.title, *step.level == 0 ? "shop.example's certificate has run out"
                                                         : "shop.example's certificate is about to run out");
        EXPECT_EQ(alerts[0].lineKey, "helper.site.cert");
    }
}

TEST(SiteRule, IgnoresCertificatesWhenTheWarningIsOff) {
    RuleFixture site(std::make_unique<SiteRule>());
    // With the warning off, the pass must not record a level either. Two days left is level 3; had
    // it been stored here, turning the option on would bring no alert.
    site.options = {{"certificate", "false"}};
    EXPECT_TRUE(site.pass(clock(9, 0), {certificate(2, clock(9, 0))}).empty());
    site.options = {{"certificate", "true"}};
    EXPECT_EQ(site.pass(clock(9, 0), {certificate(2, clock(9, 0))}).size(), 1U) << "nothing was remembered";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
