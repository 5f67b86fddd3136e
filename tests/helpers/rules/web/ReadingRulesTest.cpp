/*
 * Checks the three rules that offer something to read: NewsRule for headlines, FollowRule for
 * items from followed feeds and FactRule for facts by topic. Headlines and followed items arrive
 * as events passed along with a pass, wait in the rule's queue and are told one at a time, so a
 * later pass without events can still speak. Facts come from the state instead, and the pass's
 * draw picks among them. All three space their alerts out, so the moments of the passes and their
 * order decide the results.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/rules/RuleNumbers.hpp"
#include "helpers/rules/web/FactRule.hpp"
#include "helpers/rules/web/FollowRule.hpp"
#include "helpers/rules/web/NewsRule.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

signals::Headline headline(std::string id, std::optional<core::Date> published, std::string title = "Quiet day") {
    // The id isn't moved, because the address after it is built from it too.
    return {id, std::move(title), "https://news.example/" + id, "Daily", published};
}

signals::SignalEvent headlines(std::vector<signals::Headline> items) {
    return signals::event::Headlines{std::move(items)};
}

signals::FollowedItem item(std::string id, std::optional<core::Date> published) {
    // The id goes into three fields, so it is copied each time. Kind::release is what gives the
    // line key its ending.
    return {id, "Weekly Builds", signals::FollowedFeed::Kind::release, "Build " + id, "https://b.example/" + id, published};
}

signals::SignalEvent followed(std::vector<signals::FollowedItem> items) {
    return signals::event::Followed{std::move(items)};
}

// Matching ignores case but needs whole words: Software and Warden contain "war" and Skillful
// contains "kill", and none of them counts.
TEST(NewsRule, FindsUpsettingTitlesByWholeWordsAndBannedWordsOtherThanBrands) {
    const struct {
        std::string title;
        bool upsetting;
    } cases[] = {
        {"Three KILLED in storm", true},
        {"War in the north", true},
        {"Software update delivers new features", false},
        {"Skillful players win the cup", false},
        {"Warden opens the new park", false},
    };
    for (const auto& c : cases) EXPECT_EQ(NewsRule::upsetting(c.title), c.upsetting) << c.title;
}

TEST(NewsRule, KeepsTheThirtyNewestAndTellsTheNewestWithItsAge) {
    RuleFixture news(std::make_unique<NewsRule>());
    news.options = {{"often", "As they come"}};
    // With the undated one first this makes 31 headlines, one more than the queue holds.
    std::vector<signals::Headline> items{headline("undated", {})};
    for (int i = 0; i < 30; ++i) items.push_back(headline("h" + digits(i), clock(10, i)));
    news.snapshot.idleSeconds = 200;
    // The events are passed only here. The next pass has none, so what it tells must come from the
    // queue.
    EXPECT_TRUE(news.pass(clock(11, 0), {headlines(items)}).empty()) << "away: queued, not told";
    news.snapshot.idleSeconds = 0;
    const auto first = news.pass(clock(11, 0));
    ASSERT_EQ(first.size(), 1U);
    EXPECT_EQ(first[0].dedupeKey, "news-h29");
    EXPECT_EQ(first[0].card.title, "Quiet day");
    // h29 was published at 10:29 and the pass runs at 11:00.
    EXPECT_EQ(first[0].card.body, "Daily · 31 min ago");
    EXPECT_EQ(first[0].card.actions[0].url, "https://news.example/h29");
    EXPECT_EQ(first[0].urgency, Urgency::low);

    // 29 left plus two: the undated one went with the 31st, and now the oldest dated one goes.
    (void)news.pass(clock(11, 1), {headlines({headline("late", clock(10, 59, 30)), headline("old", clock(10, 0, 30))})});
    std::vector<std::string> told;
    // One pass a day keeps the spacing and the daily limit out of the way. Forty days are more
    // than the thirty headlines queued, so the loop also shows that the queue runs dry and nothing
    // comes twice.
    for (int i = 0; i < 40; ++i) {
        for (const auto& alert : news.pass(clock(9, 0, 0, i + 1))) told.push_back(alert.dedupeKey);
    }
    ASSERT_EQ(told.size(), 30U);
    EXPECT_EQ(told.front(), "news-late");
    // Published at 10:00:30, it is older than h1 at 10:01 and so comes last, but newer than h0 at
    // 10:00, which had to go.
    EXPECT_EQ(told.back(), "news-old");
    EXPECT_EQ(std::ranges::count(told, std::string("news-h0")), 0) << "the oldest of 31 was dropped";
}

TEST(NewsRule, LeavesUpsettingHeadlinesOutOnlyWhenGentle) {
    for (const bool gentle : {true, false}) {
        RuleFixture news(std::make_unique<NewsRule>());
        // Set explicitly both ways, so the result doesn't depend on what the rule does without the
        // option.
        news.options = {{"gentle", gentle ? "true" : "false"}};
        const auto alerts = news.pass(clock(9, 0), {headlines({headline("war", clock(8, 0), "War grows")})});
        EXPECT_EQ(alerts.size(), gentle ? 0U : 1U) << gentle;
    }
}

// Two limits apply together: a least time between headlines and a number for each calendar day.
// Every 900 s would allow 96 in a day, but 16 is the end of it. An empty option gives the slowest
// pace.
TEST(NewsRule, PacesHeadlinesByTheChosenFrequency) {
    const struct {
        std::string often;
        double spacing;
        int perDay;
    } paces[] = {{"As they come", 900, 16}, {"Every hour", 3600, 10}, {"A few a day", 10800, 4}, {"", 10800, 4}};
    for (const auto& pace : paces) {
        RuleFixture news(std::make_unique<NewsRule>());
        news.options = {{"often", pace.often}};
        std::vector<signals::Headline> items;
        // Undated headlines are told as well, and thirty are enough to meet the largest daily
        // number and still leave some for the next day.
        for (int i = 0; i < 30; ++i) items.push_back(headline("h" + digits(i), {}));
        core::Date now = clock(0, 0);
        ASSERT_EQ(news.pass(now, {headlines(items)}).size(), 1U) << pace.often;
        EXPECT_TRUE(news.pass(now.adding(pace.spacing - 1)).empty()) << pace.often;
        int count = 1;
        // Steps by exactly the spacing, so each pass is allowed by time and only the daily number
        // can stop it.
        for (now = now.adding(pace.spacing); now.since(clock(0, 0)) < 86400; now = now.adding(pace.spacing))
            count += static_cast<int>(news.pass(now).size());
        EXPECT_EQ(count, pace.perDay) << pace.often;
        EXPECT_EQ(news.pass(clock(0, 0, 0, 1)).size(), 1U) << "a new day starts the count again";
    }
}

// Either state alone is enough to hold the headline back: each round sets one and leaves the other
// off.
TEST(NewsRule, SaysNothingInAFullScreenAppOrACall) {
    for (const bool call : {true, false}) {
        RuleFixture news(std::make_unique<NewsRule>());
        news.snapshot.call = call;
        news.snapshot.fullScreen = !call;
        EXPECT_TRUE(news.pass(clock(9, 0), {headlines({headline("a", {})})}).empty());
        news.snapshot = {};
        EXPECT_EQ(news.pass(clock(9, 1)).size(), 1U) << "it waited in the queue";
    }
}

// Unlike the headlines, followed items come earliest first, though the queue still drops the
// oldest when it is too long. Of the 35 here i0 to i4 go, and i5 is the first told.
TEST(FollowRule, QueuesEachItemOnceAndTellsTheEarliestFirst) {
    RuleFixture follow(std::make_unique<FollowRule>());
    follow.snapshot.idleSeconds = 300;
    std::vector<signals::FollowedItem> items;
    for (int i = 0; i < 35; ++i) items.push_back(item("i" + digits(i), clock(1, i)));
    // A repeat within one batch; the pass below adds another in a second event. Neither may take a
    // place in the queue.
    items.push_back(items[0]);
    EXPECT_TRUE(follow.pass(clock(8, 0), {followed(items), followed({items[34]})}).empty());
    follow.snapshot.idleSeconds = 0;
    const auto first = follow.pass(clock(8, 0));
    ASSERT_EQ(first.size(), 1U);
    EXPECT_EQ(first[0].dedupeKey, "follow-i5") << "the five oldest were trimmed";
    EXPECT_EQ(first[0].lineKey, "helper.follow.release");
    // i5 dates from 01:05, so it is 6 h 55 min old, and the hours are rounded down.
    EXPECT_EQ(first[0].card.body, "Weekly Builds · 6 h ago");
    EXPECT_EQ(first[0].card.actions[0].url, "https://b.example/i5");
    EXPECT_TRUE(follow.pass(clock(8, 9, 59)).empty()) << "599 s later";
    EXPECT_EQ(keysOf(follow.pass(clock(8, 10))), std::vector<std::string>{"follow-i6"});
    // i5 comes in again while others are still queued, so this pass has something to tell either
    // way; the next line then checks that i5 hasn't gone back into the queue.
    EXPECT_TRUE(follow.pass(clock(8, 30), {followed({items[5]})}).size() == 1U);
    EXPECT_NE(keysOf(follow.pass(clock(8, 40))), std::vector<std::string>{"follow-i5"}) << "a told item stays told";
}

TEST(FollowRule, TellsTwelveADayWithTheAgeOfRecentItems) {
    RuleFixture follow(std::make_unique<FollowRule>());
    std::vector<signals::FollowedItem> items;
    for (int i = 0; i < 14; ++i) items.push_back(item("i" + digits(i), clock(6, 0)));
    int told = 0;
    for (int i = 0; i < 14; ++i) {
        // Only the first pass brings the items. The passes are 600 s apart, the least time
        // allowed, so the daily number is the only limit left.
        const auto alerts = follow.pass(clock(8, 0).adding(600.0 * i), i == 0 ? std::vector{followed(items)} : std::vector<signals::SignalEvent>{});
        if (i == 0) {
            EXPECT_EQ(alerts.at(0).card.body, "Weekly Builds · 2 h ago");
        }
        told += static_cast<int>(alerts.size());
    }
    EXPECT_EQ(told, 12);
    // Two of the fourteen are still queued. Midnight opens a new count, although less than 24
    // hours have passed since the first was told.
    EXPECT_EQ(follow.pass(clock(0, 0, 0, 1)).size(), 1U) << "the next day";
}

TEST(FactRule, WaitsTwentyMinutesThenShowsEveryFactOnceBeforeRepeating) {
    RuleFixture fact(std::make_unique<FactRule>());
    fact.options = {{"topics", "Space,Mac tips"}, {"often", "Every 2 hours"}};
    // Animals isn't among the chosen topics, so its fact must not turn up in the bodies collected
    // below.
    fact.state.facts = {{"Space", "The Sun is a star."}, {"Animals", "Cats nap."}, {"Space", "Tip: look up."}};
    EXPECT_TRUE(fact.pass(clock(8, 0)).empty()) << "the first pass sets the time";
    EXPECT_TRUE(fact.pass(clock(8, 19, 59)).empty());
    // A set, because which of the two facts comes first isn't fixed here, only that both come.
    std::set<std::string> bodies;
    for (const auto& when : {clock(8, 20), clock(10, 20)}) {
        const auto alerts = fact.pass(when);
        ASSERT_EQ(alerts.size(), 1U);
        EXPECT_EQ(alerts[0].dedupeKey, "fact-" + secondsStamp(when));
        bodies.insert(alerts[0].card.title + "|" + alerts[0].card.body);
    }
    // A leading "Tip:" is taken off the text and becomes the title in place of the usual question.
    EXPECT_EQ(bodies, (std::set<std::string>{"Did you know?|The Sun is a star.", "Tip|look up."}));
    EXPECT_TRUE(fact.pass(clock(12, 19)).empty()) << "two hours apart";
    EXPECT_EQ(fact.pass(clock(12, 20)).size(), 1U) << "all shown: the topic starts over";
}

// The results follow the draw modulo the number of facts left, in list order. 4 % 3 = 1 gives Two;
// One and Three remain, and 4 % 2 = 0 gives One; 7 % 1 = 0 gives Three. Then all three are open
// again and 2 % 3 = 2 gives Three, so a fact can come twice in a row when the list starts over.
TEST(FactRule, ThePassDrawPicksAmongTheFactsNotYetShown) {
    RuleFixture fact(std::make_unique<FactRule>());
    fact.options = {{"topics", "Space"}, {"often", "Every 2 hours"}};
    fact.state.facts = {{"Space", "One."}, {"Space", "Two."}, {"Space", "Three."}};
    (void)fact.pass(clock(8, 0));
    const struct {
        std::uint64_t draw;
        const char* body;
    } passes[] = {{4, "Two."}, {4, "One."}, {7, "Three."}, {2, "Three."}}; // the fourth starts over
    core::Date when = clock(8, 20);
    for (const auto& [draw, body] : passes) {
        // Has to be set before the pass that uses it.
        fact.draw = draw;
        const auto alerts = fact.pass(when);
        ASSERT_EQ(alerts.size(), 1U) << body;
        EXPECT_EQ(alerts[0].card.body, body) << "draw " << draw;
        // Two hours, the spacing chosen above, so that every pass is due.
        when = when.adding(7200);
    }
}

TEST(FactRule, TitlesMacTipsAndShowsNothingWithoutATopic) {
    RuleFixture fact(std::make_unique<FactRule>());
    fact.state.facts = {{"Mac tips", "Spaces keep windows apart."}};
    fact.options = {{"topics", "[]"}};
    (void)fact.pass(clock(8, 0)); // sets the first time
    // This pass is due, as 20 minutes have gone by, but no topic is chosen. It still sets the next
    // time, which is why the topic added a minute later has to wait.
    EXPECT_TRUE(fact.pass(clock(8, 20)).empty());
    fact.options = {{"topics", "Mac tips"}};
    EXPECT_TRUE(fact.pass(clock(8, 21)).empty()) << "the time moved on although nothing was shown";
    // Three hours after the empty pass, with no frequency chosen.
    const auto alerts = fact.pass(clock(11, 20));
    ASSERT_EQ(alerts.size(), 1U);
    // Here the topic decides the title, as the text has no "Tip:" in front. The topic's own name
    // stays unchanged in the params.
    EXPECT_EQ(alerts[0].card.title, "Computer tip");
    EXPECT_EQ(alerts[0].card.body, "Spaces keep windows apart.");
    EXPECT_EQ(alerts[0].params.at("topic"), "Mac tips");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
