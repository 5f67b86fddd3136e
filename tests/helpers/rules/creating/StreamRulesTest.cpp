/*
 * Places calendar events, running apps and reminders around a fixed moment and checks which of
 * them three streaming rules announce. The two builders take times as seconds from at(), so an
 * offset reads directly as the time until a start or since a due moment. On a pass a rule reads
 * the fixture's snapshot and options and remembers what it has told. The tables therefore use one
 * fixture per case, while the checks for repeats call pass again on the same one.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/rules/RuleNumbers.hpp"
#include "helpers/rules/creating/LiveRule.hpp"
#include "helpers/rules/creating/LongLiveRule.hpp"
#include "helpers/rules/creating/PostRule.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

signals::CalendarEvent stream(std::string id, std::string title, double startsIn, bool declined = false) {
    return {.id = std::move(id),
            .title = std::move(title),
            .start = at(startsIn),
            .end = at(startsIn + 3600),
            .declined = declined};
}

TEST(LiveRule, AnnouncesEventsNamingAStreamWordAsAWholeWord) {
    // Matching ignores case, and punctuation ends a word, so "Stream:" counts. A start 901 s ahead
    // is too far off and one at 0 s is too late. The keywords option is left unset, so these
    // matches rest on the rule's default words.
    const struct {
        signals::CalendarEvent event;
        bool announced;
    } cases[] = {
        {stream("a", "Friday LIVE with chat", 600), true},
        {stream("b", "Stream: q&a", 600), true},
        {stream("c", "Parcel delivery", 600), false}, // "live" only inside a longer word
        {stream("d", "Live show", 600, true), false}, // declined
        {stream("e", "Live show", 15 * 60 + 1), false},
        {stream("f", "Live show", 0), false}, // already started
        {{.id = "g", .title = "Live all day", .start = at(60), .isAllDay = true}, true},
    };
    for (const auto& c : cases) {
        RuleFixture live(std::make_unique<LiveRule>());
        live.snapshot.events = {c.event};
        EXPECT_EQ(live.pass(at()).size(), c.announced ? 1U : 0U) << c.event.title << " " << c.event.id;
    }
}

TEST(LiveRule, RoundsTheMinutesAndStaysValidUntilTheStart) {
    RuleFixture live(std::make_unique<LiveRule>());
    // Minutes round to the nearest, halves up: 629 s is 10.48 and shows 10, while 630 s is 10.5
    // and shows 11.
    live.snapshot.events = {stream("a", "Live", 10 * 60 + 29), stream("b", "Live", 10 * 60 + 30)};
    const auto alerts = live.pass(at());
    ASSERT_EQ(keysOf(alerts), (std::vector<std::string>{"live-a", "live-b"}));
    EXPECT_EQ(alerts[0].params, (TextMap{{"minutes", "10"}, {"eventTitle", "Live"}}));
    EXPECT_EQ(alerts[1].params.at("minutes"), "11");
    EXPECT_EQ(alerts[0].card.title, "Live in 10 min");
    EXPECT_EQ(alerts[0].validUntil, at(10 * 60 + 29));
    // Both events are still over nine minutes ahead at this point, so the silence comes from the
    // rule's memory and not from the time window.
    EXPECT_TRUE(live.pass(at(60)).empty()) << "each event once";

    // An option that is set but empty differs from an unset one: it switches the words off and
    // does not bring the defaults back.
    live.options = {{"keywords", ""}};
    live.snapshot.events = {stream("c", "Live", 60)};
    EXPECT_TRUE(live.pass(at(120)).empty()) << "no stream words";
}

TEST(LongLiveRule, TellsOnceALaunchAndOneAppAPass) {
    RuleFixture longLive(std::make_unique<LongLiveRule>());
    // The chosen names are found inside the app ids without regard to case, so "Kdenlive" matches
    // org.kde.kdenlive.
    longLive.options = {{"apps", "OBS, Kdenlive"}, {"after", "2 hours"}};
    longLive.snapshot.runningApps = {"obs", "org.kde.kdenlive"};
    longLive.snapshot.appLaunchTimes = {{"obs", at(-7200)}, {"org.kde.kdenlive", at(-7200)}};
    // Both apps have run for 7199 s here; at 0 they reach 7200 s, which already counts as 2 hours.
    EXPECT_TRUE(longLive.pass(at(-1)).empty()) << "a second short";

    const auto first = longLive.pass(at());
    ASSERT_EQ(first.size(), 1U);
    const auto second = longLive.pass(at(1));
    ASSERT_EQ(second.size(), 1U) << "the other app on the next pass";
    // Which app comes first is left open: the test asks that the two keys differ and that together
    // they cover both apps.
    EXPECT_NE(first[0].dedupeKey, second[0].dedupeKey);
    const std::set<std::string> keys{first[0].dedupeKey, second[0].dedupeKey};
    EXPECT_EQ(keys, (std::set<std::string>{"longlive-obs-" + secondsStamp(at(-7200)),
                                           "longlive-org.kde.kdenlive-" + secondsStamp(at(-7200))}));
    EXPECT_TRUE(longLive.pass(at(3600)).empty()) << "once per launch";

    // A changed launch time is enough for a new stream, even one earlier than before. At 2 the app
    // has run 9002 s, which is shown as 2.5 hours.
    longLive.snapshot.appLaunchTimes["obs"] = at(-2.5 * 3600);
    const auto relaunched = longLive.pass(at(2));
    ASSERT_EQ(relaunched.size(), 1U) << "a relaunch is a new stream";
    EXPECT_EQ(relaunched[0].params, (TextMap{{"hours", "2.5"}}));
    EXPECT_EQ(relaunched[0].card.title, "Live for 2.5 h");
    EXPECT_EQ(relaunched[0].validUntil.since(relaunched[0].createdAt), 1800);
}

signals::ReminderItem post(std::string id, double dueIn, std::string list = "social") {
    return {.id = std::move(id), .title = "Teaser", .due = at(dueIn), .listID = std::move(list)};
}

TEST(PostRule, AnnouncesRemindersOfTheChosenListsFallenDueWithinTheHour) {
    // The window takes in the due moment and leaves out the full hour: 0 and -59 min pass, -3600 s
    // does not, nor does anything still to come. Both "all" and an empty choice accept a reminder
    // from any list; a named list must match the reminder's listID.
    const struct {
        std::string lists;
        signals::ReminderItem reminder;
        bool announced;
    } cases[] = {
        {"all", post("now", 0), true},
        {"all", post("59 min ago", -59 * 60), true},
        {"all", post("an hour ago", -3600), false},
        {"all", post("61 min ago", -61 * 60), false},
        {"all", post("in a minute", 60), false},
        {"", post("any list", 0, "home"), true},
        {"social", post("chosen list", 0), true},
        {"social", post("other list", 0, "home"), false},
    };
    for (const auto& c : cases) {
        RuleFixture postTime(std::make_unique<PostRule>());
        postTime.options = {{"lists", c.lists}};
        postTime.snapshot.reminders = {c.reminder};
        const auto alerts = postTime.pass(at());
        ASSERT_EQ(alerts.size(), c.announced ? 1U : 0U) << c.reminder.id;
        if (!c.announced) continue;
        EXPECT_EQ(alerts[0].dedupeKey, "post-" + c.reminder.id);
        EXPECT_EQ(alerts[0].params.at("reminderTitle"), "Teaser");
        // For the reminder 59 minutes old this pass falls on the full hour, so the window silences
        // it too; for the others the rule's memory alone does.
        EXPECT_TRUE(postTime.pass(at(60)).empty()) << "once";
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
