/*
 * Checks the two rules that speak about exchange rates: RatesRule gives the chosen pairs once a
 * day from a set time, and RateWatchRule speaks only when a pair has moved far enough since the
 * day before. Both read the pairs from an option with one pair to a line and the rates from the
 * snapshot, which usdRates() builds. Each keeps in memory that it has spoken today, so the passes
 * in a test run in the order of the clock.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/rules/travel/RatesRule.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

signals::ExchangeRates usdRates(signals::ExchangeRates::Rates now, std::optional<signals::ExchangeRates::Rates> before = {}) {
    // Rates are units for one USD, so a pair the other way round is a division: EUR at 0.8 makes 1
    // EUR = 1.25 USD. Without the second argument there is no day before and no change can be
    // given.
    return {.base = "USD", .rates = std::move(now), .previous = std::move(before), .updated = clock(6, 0)};
}

TEST(RatesRule, GivesTheDailyLinesOnceFromTheChosenTime) {
    const struct {
        const char* name;
        const char* pairs;
        signals::ExchangeRates rates;
        std::string title;
        std::string body;
    } cases[] = {
        {"one pair, no day before", "usd eur", usdRates({{"EUR", 0.9}}), "1 USD = 0.90 EUR", ""},
        {"base with itself", "USD USD", usdRates({}), "1 USD = 1.00 USD", ""},
        {"no decimals from 100", "usd jpy\neur usd", usdRates({{"JPY", 1234.6}, {"EUR", 0.8}}), "1 USD = 1,235 JPY",
         "1 EUR = 1.25 USD"},
        {"change and the others", "EUR USD\nGBP USD\nxxx usd",
         usdRates({{"EUR", 0.8}, {"GBP", 0.5}}, {{{"EUR", 0.8}, {"GBP", 0.4}}}), "1 EUR = 1.25 USD",
         "+0.0% since yesterday · 1 GBP = 2.00 USD"},
        {"a fall", "GBP USD", usdRates({{"GBP", 0.5}}, {{{"GBP", 0.4}}}), "1 GBP = 2.00 USD", "-20.0% since yesterday"},
        {"a fifth pair is never shown", "aaa usd\nbbb usd\nccc usd\nddd usd\neur usd", usdRates({{"EUR", 0.8}}), "", ""},
    };
    for (const auto& c : cases) {
        RuleFixture rule{std::make_unique<RatesRule>()};
        rule.options = {{"pairs", c.pairs}, {"at", "09:00"}};
        rule.snapshot.rates = c.rates;
        // One minute early must neither tell nor use up the day, or the pass at 09:00 would be
        // empty.
        EXPECT_TRUE(rule.pass(clock(8, 59)).empty()) << c.name;
        const auto alerts = rule.pass(clock(9, 0));
        if (c.title.empty()) {
            EXPECT_TRUE(alerts.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(keysOf(alerts), std::vector<std::string>{"rates-2026-12-18"}) << c.name;
        EXPECT_EQ(alerts[0].card.title, c.title) << c.name;
        EXPECT_EQ(alerts[0].card.body, c.body) << c.name;
        EXPECT_EQ(alerts[0].params.at("rate"), c.title) << c.name;
        EXPECT_TRUE(rule.pass(clock(10, 0)).empty()) << c.name;
    }
}

TEST(RatesRule, WaitsForRatesAndTheUser) {
    RuleFixture rule{std::make_unique<RatesRule>()};
    rule.options = {{"pairs", "eur usd"}, {"at", "09:00"}};
    // A pass that can't speak, for want of rates or because the user is away, leaves the day open;
    // the line comes at the first pass that can.
    EXPECT_TRUE(rule.pass(clock(9, 0)).empty()) << "no rates yet";
    rule.snapshot.rates = usdRates({{"EUR", 0.8}});
    rule.snapshot.idleSeconds = 120;
    EXPECT_TRUE(rule.pass(clock(9, 1)).empty()) << "away";
    rule.snapshot.idleSeconds = 0;
    EXPECT_EQ(rule.pass(clock(9, 2)).size(), 1u);
    EXPECT_EQ(rule.pass(clock(9, 0, 0, 1)).size(), 1u) << "a new day";
}

// Text without a readable number falls back on 2, and so does one with two points. A plain 0 is a
// real threshold and not a missing one.
TEST(RateWatchRule, ReadsTheThresholdOfAMoveText) {
    const struct {
        const char* text;
        double threshold;
    } cases[] = {{"", 2}, {"5%", 5}, {"1,5 %", 15}, {"0", 0}, {"about 0.5", 0.5}, {"lots", 2}, {"1.2.3", 2}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RateWatchRule::threshold(c.text), c.threshold) << c.text;
}

TEST(RateWatchRule, ReportsTheLargestMoveAndNamesTheOthers) {
    RuleFixture rule{std::make_unique<RateWatchRule>()};
    rule.options = {{"pairs", "usd eur\nusd gbp\nusd jpy"}, {"move", "5%"}};
    rule.snapshot.rates = usdRates({{"EUR", 0.8}, {"GBP", 0.9}, {"JPY", 110}});
    EXPECT_TRUE(rule.pass(clock(9, 0)).empty()) << "no day before";
    // Added to the same rule after a silent pass, which shows that a pass without a day before
    // doesn't spend the day's alert.
    rule.snapshot.rates->previous = {{"EUR", 0.9}, {"GBP", 1.0}, {"JPY", 109}};
    const auto alerts = rule.pass(clock(9, 1));
    ASSERT_EQ(keysOf(alerts), std::vector<std::string>{"ratewatch-2026-12-18"});
    // EUR and GBP both fell: EUR by 11.1 %, GBP by 10 %; JPY moved under 1 %.
    EXPECT_EQ(alerts[0].params.at("pair"), "USD → EUR");
    // From 0.9 to 0.8 is -0.1 / 0.9. Moves are ranked by size without their sign, so a fall can
    // win; the sign is kept in the text.
    EXPECT_EQ(alerts[0].params.at("change"), "-11.1");
    EXPECT_EQ(alerts[0].params.at("rate"), "1 USD = 0.80 EUR");
    // The body ends with GBP because JPY, at 0.9 %, stays under the 5 % asked for and isn't named.
    EXPECT_TRUE(alerts[0].card.body.ends_with(" · USD → GBP")) << alerts[0].card.body;
    EXPECT_TRUE(rule.pass(clock(10, 0)).empty());

    RuleFixture tie{std::make_unique<RateWatchRule>()};
    // With a threshold of 0 both pairs qualify, and both move by exactly the same amount, so only
    // their order in the option can decide.
    tie.options = {{"pairs", "usd eur\nusd gbp"}, {"move", "0"}};
    tie.snapshot.rates = usdRates({{"EUR", 1.1}, {"GBP", 1.1}}, {{{"EUR", 1.0}, {"GBP", 1.0}}});
    const auto tied = tie.pass(clock(9, 0));
    ASSERT_EQ(tied.size(), 1u);
    EXPECT_EQ(tied[0].params.at("pair"), "USD → EUR") << "the earlier pair wins a tie";
    EXPECT_EQ(tied[0].params.at("change"), "+10.0");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
