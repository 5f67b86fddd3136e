/*
 * Drives the centre with invented alerts and a made-up clock, and checks which alert comes out of
 * a pass, in what style and when. Most queue tests go through Queue: offer() fills a buffer, the
 * scripted rule empties it on the next pass, and the centre then admits, queues, holds back or
 * shows. Time moves only through the date handed to each call, so no test sleeps. A shown alert
 * blocks the next until it is dismissed, held, snoozed or timed out, which is why many tests close
 * a card before they go on. The decision and mixed delivery tests ask the centre or the picker
 * directly, without a queue.
 */
#include "helpers/fixtures/CentreFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;
using Situation = HelperCenter::Situation;
using Decision = HelperCenter::Decision;

// A centre whose helpers are on, "news" treated as any helper and the others as their entries
// say; `offer` hands alerts to the next pass as if a rule had made them.
content::HelperCatalog queueCatalog() {
    // The traits here carry the expectations further down. Helpers marked askedFor pass the hourly
    // budget and say how late they come, and the one marked boundToItsMoment loses a snoozed alert
    // once its validity is over. Changing a trait therefore changes which rows of the later tables
    // hold.
    return catalogOf({
        handledAs(helperEntry("heads"), {"showsInCalls", "boundToItsMoment"}),
        handledAs(helperEntry("session"), {"peeksInFullScreen"}),
        handledAs(helperEntry("focus"), {"showsInFocus", "askedFor"}),
        helperEntry("news"),
        handledAs(helperEntry("build"), {"askedFor", "sumsHeldSpeech"}),
        handledAs(helperEntry("remind"), {"askedFor"}),
        handledAs(helperEntry("cmd"), {"askedFor"}),
        handledAs(helperEntry("agent"), {"askedFor"}),
    });
}

// The rule's lambda captures this, so a Queue has to stay where it was built: a copy or a move
// would leave the rule reading the buffer of the old object. The tests build each one in place as
// a local.
struct Queue {
    explicit Queue(HelperPreferences preferences = plainPreferences(), std::optional<std::uint64_t> seed = {})
        : fixture(queueCatalog(),
                  {new ScriptedRule("news", {},
                                    [this](const HelperContext&) { return std::exchange(pending, {}); })},
                  std::move(preferences), seed) {}

    // The alerts reach the centre within this same pass, stamped with whatever creation time the
    // caller gave them and not with now. An empty result means that nothing was shown, not that
    // the alerts were refused: they may be queued or held back.
    std::vector<HelperAlert> offer(std::vector<HelperAlert> alerts, core::Date now,
                                   Situation situation = {}) {
        pending = std::move(alerts);
        return fixture.pass(now, {}, situation);
    }
    // Offers nothing new, since the buffer was emptied by the pass before, so whatever comes out
    // had been waiting in the centre.
    std::vector<HelperAlert> pass(core::Date now, Situation situation = {}) {
        return fixture.pass(now, {}, situation);
    }
    HelperCenter& centre() { return fixture.centre; }

    // Declared before the fixture, so it is built before the rule that reads it and destroyed
    // after it.
    std::vector<HelperAlert> pending;
    CentreFixture fixture;
};

// Keeps the order in which the alerts were handed out, so comparing the result with a list checks
// order as well as content.
std::vector<std::string> keysOf(const std::vector<HelperAlert>& alerts) {
    std::vector<std::string> keys;
    for (const auto& alert : alerts)
        keys.push_back(alert.dedupeKey);
    return keys;
}

TEST(HelperCenterDecision, WeighsWhatTheUserIsDoing) {
    const auto peek = DeliveryStyle::peek;
    const auto walkIn = DeliveryStyle::walkIn;
    // For "news" the situations differ in what urgency buys. Studio and a call make even an urgent
    // alert wait, full screen and quiet hours reduce it to a silent peek, and focus lets it walk
    // in as usual. The row with both full screen and quiet hours shows the order of the checks:
    // quiet hours alone would make a low alert wait, but the full screen exemption of "session"
    // has already settled it.
    const struct {
        const char* why;
        Situation situation;
        std::string helper;
        Urgency urgency;
        Decision expected;
    } cases[] = {
        {"nothing going on", {}, "news", Urgency::normal, Decision::shown(walkIn, false)},
        {"studio", {.studio = true}, "news", Urgency::urgent, Decision::wait()},
        {"full screen", {.fullScreen = true}, "news", Urgency::normal, Decision::wait()},
        {"full screen, urgent", {.fullScreen = true}, "news", Urgency::urgent, Decision::shown(peek, false)},
        {"full screen, gaming helper",
         {.fullScreen = true},
         "session",
         Urgency::low,
         Decision::shown(peek, false)},
        {"full screen ends the decision",
         {.fullScreen = true, .quietHours = true},
         "session",
         Urgency::low,
         Decision::shown(peek, false)},
        {"call", {.call = true}, "news", Urgency::urgent, Decision::wait()},
        {"call, meeting helper", {.call = true}, "heads", Urgency::normal, Decision::shown(walkIn, false)},
        {"quiet hours", {.quietHours = true}, "news", Urgency::normal, Decision::wait()},
        {"quiet hours, urgent", {.quietHours = true}, "news", Urgency::urgent, Decision::shown(peek, false)},
        {"focus", {.focus = true}, "news", Urgency::normal, Decision::wait()},
        {"focus, exempt", {.focus = true}, "focus", Urgency::normal, Decision::shown(walkIn, false)},
        {"focus, urgent", {.focus = true}, "news", Urgency::urgent, Decision::shown(walkIn, false)},
        {"system focus, not quiet by default",
         {.macFocus = true},
         "news",
         Urgency::normal,
         Decision::shown(walkIn, false)},
        {"hidden pets change nothing",
         {.zidaHidden = true},
         "news",
         Urgency::normal,
         Decision::shown(walkIn, false)},
    };
    // A fresh centre for each row, so that no row depends on what an earlier one left behind.
    for (const auto& c : cases) {
        Queue queue;
        EXPECT_EQ(queue.centre().decide(alertOf(c.helper, "k", c.urgency), c.situation), c.expected) << c.why;
    }

    // The user's quiet choices switch the tests off, and on.
    HelperPreferences loud = plainPreferences();
    loud.quietFullScreen = loud.quietCalls = loud.quietHours = false;
    loud.quietMacFocus = true;
    Queue queue(loud);
    const auto news = alertOf("news", "k");
    // Three situations at once, each of which would hold back or change a normal alert under the
    // plain preferences. With all three choices off, the answer is the same as when nothing is
    // going on.
    EXPECT_EQ(queue.centre().decide(news, {.fullScreen = true, .call = true, .quietHours = true}),
              Decision::shown(walkIn, false));
    EXPECT_EQ(queue.centre().decide(news, {.macFocus = true}), Decision::wait());
}

TEST(HelperCenterDecision, StyleAndSoundComeFromTheHelperThenThePreferences) {
    HelperPreferences preferences = plainPreferences();
    // The general style, which applies where a helper has neither a setting nor a usable option of
    // its own. "heads" overrides the style and "news" only the sound, so the two can be seen to
    // fall back separately.
    preferences.delivery = DeliveryStyle::banner;
    preferences.update("heads", [](HelperSetting& s) { s.delivery = DeliveryStyle::call; });
    preferences.update("news", [](HelperSetting& s) { s.sound = true; });
    using Kind = content::HelperOptionDefinition::Kind;
    HelperCenter centre(catalogOf({helperEntry("heads"), helperEntry("news"),
                                   helperEntry("focus", {option("how", Kind::one, "Run in"),
                                                         option("sound", Kind::toggle, true)}),
                                   helperEntry("session", {option("how", Kind::one, "runIn")})}),
                        preferences, {});

    EXPECT_EQ(centre.decide(alertOf("heads", "a"), {}), Decision::shown(DeliveryStyle::call, false));
    EXPECT_EQ(centre.decide(alertOf("news", "b"), {}), Decision::shown(DeliveryStyle::banner, true));
    EXPECT_EQ(centre.decide(alertOf("focus", "c"), {}), Decision::shown(DeliveryStyle::runIn, true));
    // "how" holds the option's English label; a style's text value is no label.
    EXPECT_EQ(centre.decide(alertOf("session", "d"), {}), Decision::shown(DeliveryStyle::banner, false));
    // During a call with calls quiet, only the meeting helpers come through, without a sound.
    EXPECT_EQ(centre.decide(alertOf("news", "e"), {.call = true}), Decision::wait());
    HelperPreferences calls = preferences;
    calls.quietCalls = false;
    centre.setPreferences(calls);
    // The helper's own sound setting is still on here, as the earlier answer for "news" showed.
    // Letting calls through gives the alert its usual style back, but the call still mutes it.
    EXPECT_EQ(centre.decide(alertOf("news", "e"), {.call = true}),
              Decision::shown(DeliveryStyle::banner, false));
    // A helper the catalogue lacks still gets a style; only running in makes a sound.
    auto stray = alertOf("gone", "f");
    // With no catalogue entry to consult, the style written on the alert itself wins over the
    // banner of the general preferences.
    stray.delivery = DeliveryStyle::runIn;
    EXPECT_EQ(centre.decide(stray, {}), Decision::shown(DeliveryStyle::runIn, true));
}

// Timed from when the card came in sight when that is said: one waiting behind one of the
// program's windows keeps its turn until it is seen, ten minutes at most.
TEST(HelperCenterQueue, OneAlertAtATimeBlocksForItsStayAndABreath) {
    const struct {
        DeliveryStyle style;
        Urgency urgency;
        double block;
        bool waits = false;
        std::optional<double> seenAt{};
    } cases[] = {
        {DeliveryStyle::walkIn, Urgency::normal, 25}, {DeliveryStyle::walkIn, Urgency::urgent, 605},
        {DeliveryStyle::runIn, Urgency::low, 605},    {DeliveryStyle::peek, Urgency::low, 13},
        {DeliveryStyle::banner, Urgency::urgent, 11}, {DeliveryStyle::newsflash, Urgency::normal, 30},
        {DeliveryStyle::walkIn, Urgency::normal, 125, true, 100},
        {DeliveryStyle::walkIn, Urgency::normal, 605, true},
        {DeliveryStyle::peek, Urgency::low, 43, false, 30},
        {DeliveryStyle::walkIn, Urgency::urgent, 645, true, 40},
    };
    for (const auto& c : cases) {
        HelperPreferences preferences = plainPreferences();
        preferences.update("news", [&](HelperSetting& s) { s.delivery = c.style; });
        Queue queue(preferences);
        const auto shown =
            queue.offer({alertOf("news", "first", c.urgency), alertOf("news", "second", c.urgency)}, at());
        ASSERT_EQ(keysOf(shown), std::vector<std::string>{"first"});
        EXPECT_EQ(shown[0].delivery, c.style);
        // cardWaits has to come before cardSeen, as it would for a real card, and both name the
        // alert by the id it was handed out with.
        if (c.waits) queue.centre().cardWaits(shown[0].id);
        if (c.seenAt) queue.centre().cardSeen(shown[0].id, at(*c.seenAt));
        // One second before the end and then the end itself, which pins the limit from both sides:
        // for a block of 25 the pass at 24 is empty and the pass at 25 brings the second alert.
        EXPECT_TRUE(queue.pass(at(c.block - 1)).empty()) << c.block;
        EXPECT_EQ(keysOf(queue.pass(at(c.block))), std::vector<std::string>{"second"}) << c.block;
    }
}

// A card in sight that stays until it is closed keeps everything but an urgent alert back until it
// is closed; closed, the next comes at once, whenever the first was handed out.
TEST(HelperCenterQueue, ACardHeldOpenHoldsTheNextUntilItIsClosed) {
    HelperPreferences preferences = plainPreferences();
    preferences.delivery = DeliveryStyle::runIn;
    Queue queue(preferences);
    const auto first = queue.offer({alertOf("news", "first"), alertOf("news", "second")}, at());
    ASSERT_EQ(keysOf(first), std::vector<std::string>{"first"});
    // This call makes the difference to the run-in row of the table above, where an unreported
    // card gives way at 605. Once seen, a card that stays open still blocks a normal alert at
    // 2000.
    queue.centre().cardSeen(first[0].id, at(30));
    EXPECT_TRUE(queue.pass(at(2000)).empty()) << "it took the place of a card still open";
    queue.centre().dismissed(first[0].id);
    const auto second = queue.pass(at(2000));
    ASSERT_EQ(keysOf(second), std::vector<std::string>{"second"});

    queue.centre().cardSeen(second[0].id, at(2000));
    // Urgency does not push an open card aside at once. The card was seen at 2000, so even the
    // urgent alert waits until 2000 + 605 = 2605, and it then goes ahead of "third".
    EXPECT_TRUE(queue.offer({alertOf("news", "battery", Urgency::urgent, at(2100)), alertOf("news", "third")},
                            at(2100))
                    .empty());
    EXPECT_TRUE(queue.pass(at(2604)).empty());
    EXPECT_EQ(keysOf(queue.pass(at(2605))), std::vector<std::string>{"battery"});
}

TEST(HelperCenterQueue, UrgentFirstThenOldestAndStaleAlertsGo) {
    Queue queue;
    // "old" has waited longest but is low, so it comes last: urgency ranks first, and age only
    // decides between equals. "stale" was made at -4000 and was valid for 3000 s, so it ran out at
    // -1000, before this pass.
    const auto shown = queue.offer({alertOf("news", "old", Urgency::low, at(-50)),
                                    alertOf("news", "stale", Urgency::normal, at(-4000), 3000),
                                    alertOf("news", "normal-new", Urgency::normal, at(-10)),
                                    alertOf("news", "normal-old", Urgency::normal, at(-20)),
                                    alertOf("news", "urgent", Urgency::urgent, at(-5))},
                                   at());
    EXPECT_EQ(keysOf(shown), std::vector<std::string>{"urgent"});
    std::vector<std::string> order;
    // Steps of 605 s outlast the longest block of an unreported card, so each pass finds the place
    // free without any card being dismissed.
    for (double t = 605; order.size() < 3; t += 605) {
        for (const auto& alert : queue.pass(at(t)))
            order.push_back(alert.dedupeKey);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"normal-old", "normal-new", "old"}));
    // Zero also shows that the stale alert was dropped and is not still sitting in the queue.
    EXPECT_EQ(queue.centre().queuedCount(), 0);
}

TEST(HelperCenterQueue, ADedupeKeyIsAdmittedOnceADay) {
    Queue queue;
    // The second alert with the same key is refused at admission within the very same pass, which
    // is why the queue is empty afterwards and not holding one.
    EXPECT_EQ(queue.offer({alertOf("news", "same"), alertOf("news", "same")}, at()).size(), 1U);
    EXPECT_EQ(queue.centre().queuedCount(), 0);
    queue.centre().dismissed(queue.centre().showing()->id);
    // The key outlives its card: 23 hours later, with the card long closed, it is still refused.
    // At 86400, exactly 24 hours after the first admission, it is free again.
    EXPECT_TRUE(queue.offer({alertOf("news", "same", Urgency::normal, at(82800))}, at(82800)).empty());
    EXPECT_EQ(queue.offer({alertOf("news", "same", Urgency::normal, at(86400))}, at(86400)).size(), 1U);
}

// Six non-urgent alerts shown, at 0, 30, ... 150 s, each closed at once: the hour is full until
// 3600 s.
void fillTheHour(Queue& queue) {
    for (int i = 0; i < HelperCenter::maxNonUrgentPerHour; ++i) {
        const auto shown =
            queue.offer({alertOf("news", "n" + std::to_string(i), Urgency::normal, at(i * 30))}, at(i * 30));
        ASSERT_EQ(shown.size(), 1U) << i;
        queue.centre().dismissed(shown[0].id);
    }
}

TEST(HelperCenterQueue, AtMostSixNonUrgentAnHourTheRestIsKeptBackAndToldLater) {
    Queue queue;
    fillTheHour(queue);
    EXPECT_TRUE(queue.offer({alertOf("news", "seventh", Urgency::normal, at(200))}, at(200)).empty());
    ASSERT_FALSE(queue.centre().recent().empty());
    // Being held back puts the alert in the recent list straight away, marked with a badge,
    // although no card was shown. The badge goes once it has been told.
    EXPECT_EQ(queue.centre().recent().front().alert.dedupeKey, "seventh");
    EXPECT_TRUE(queue.centre().recent().front().badge) << "in sight as kept for later";
    ASSERT_EQ(queue.centre().heldBack().size(), 1U);

    // Urgent alerts do not count and are not held back.
    EXPECT_EQ(keysOf(queue.offer({alertOf("news", "fire", Urgency::urgent, at(210))}, at(210))),
              std::vector<std::string>{"fire"});
    queue.centre().dismissed(queue.centre().showing()->id);
    EXPECT_TRUE(queue.pass(at(3599)).empty());
    // An hour after the first, a place is free again, and what was kept back takes it.
    const auto told = queue.pass(at(3600));
    EXPECT_EQ(keysOf(told), std::vector<std::string>{"seventh"});
    ASSERT_FALSE(told.empty());
    // Counted from its creation at 200 to the telling at 3600: 3400 s is 56 minutes and 40
    // seconds, and the part of a minute is cut off.
    EXPECT_EQ(told[0].params.at("lateNote"), "This comes 56 minutes late.");
    EXPECT_TRUE(queue.centre().heldBack().empty());
    EXPECT_FALSE(queue.centre().recent().front().badge);
    // Telling the alert must not leave a second entry beside the one made when it was held back.
    EXPECT_EQ(std::ranges::count(queue.centre().recent(), std::string("seventh"),
                                 [](const RecentItem& item) { return item.alert.dedupeKey; }),
              1);
}

// The budget keeps the helpers' own news from nagging; what the user asked for by a verb or a
// reminder comes at once in a full hour, and counts in it.
TEST(HelperCenterQueue, WhatTheUserAskedForIsNeverHeldByTheBudget) {
    // The rows that get through are the helpers marked askedFor in the catalogue above. "heads"
    // carries other traits, and those do not exempt it from the budget.
    const struct {
        std::string helper;
        bool heldBack;
    } cases[] = {{"news", true}, {"heads", true}, {"remind", false}, {"build", false},
                 {"cmd", false}, {"agent", false}, {"focus", false}};
    for (const auto& c : cases) {
        Queue queue;
        fillTheHour(queue);
        const auto shown = queue.offer({alertOf(c.helper, "asked", Urgency::normal, at(200))}, at(200));
        EXPECT_EQ(shown.empty(), c.heldBack) << c.helper;
        EXPECT_EQ(queue.centre().heldBack().size(), c.heldBack ? 1U : 0U) << c.helper;
    }
    // One shown over the budget still counts: the next of the helpers' own waits for two places.
    Queue queue;
    fillTheHour(queue);
    const auto reminder = queue.offer({alertOf("remind", "stretch", Urgency::normal, at(200))}, at(200));
    ASSERT_EQ(reminder.size(), 1U);
    queue.centre().dismissed(reminder[0].id);
    // Seven showings lie behind this pass, at 0, 30, 60, 90, 120, 150 and 200. At 3600 only the
    // first has left the hour and six remain, so it is still full. At 3630 the second leaves too,
    // five remain and the alert fits.
    EXPECT_TRUE(queue.offer({alertOf("news", "later")}, at(3600)).empty());
    EXPECT_EQ(keysOf(queue.pass(at(3630))), std::vector<std::string>{"later"});
}

TEST(HelperCenterQueue, SeveralKeptBackComeAsOneCardThatNamesThem) {
    Queue queue;
    fillTheHour(queue);
    std::vector<HelperAlert> offered;
    for (const char* key : {"a", "b", "c", "d"}) {
        // Valid until 900 only, so an ordinary queued alert of this kind would be long gone by
        // 3600.
        HelperAlert alert = alertOf("news", key, Urgency::normal, at(300), 600);
        alert.card.title = std::string("Title ") + key;
        offered.push_back(alert);
    }
    EXPECT_TRUE(queue.offer(offered, at(300)).empty());
    ASSERT_EQ(queue.centre().heldBack().size(), 4U);
    // Past their validity by then: kept back is kept until told.
    const auto told = queue.pass(at(3600));
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].card.title, "4 alerts waited for you");
    // The title counts all four, but the body names just the first three in the order they were
    // offered.
    EXPECT_EQ(told[0].card.body, "Title a \u00B7 Title b \u00B7 Title c");
    EXPECT_TRUE(queue.centre().heldBack().empty());
    std::vector<std::string> recent;
    for (const auto& item : queue.centre().recent()) {
        EXPECT_FALSE(item.badge) << item.alert.dedupeKey;
        recent.push_back(item.alert.dedupeKey);
    }
    // The newest entry comes first: the summary card, which has a key of its own, then the four
    // alerts it stands for, each still listed by itself.
    EXPECT_EQ(std::vector(recent.begin(), recent.begin() + 5),
              (std::vector<std::string>{told[0].dedupeKey, "d", "c", "b", "a"}));
    // The card took one place of the hour: the next of the helpers' own comes at once.
    queue.centre().dismissed(told[0].id);
    // At 3700 the showings at 120, 150 and 3600 still count, three of six. Had the summary counted
    // as four, the hour would be full and this alert would be kept back.
    EXPECT_EQ(keysOf(queue.offer({alertOf("news", "next", Urgency::normal, at(3700))}, at(3700))),
              std::vector<std::string>{"next"});
}

// An alert the user asked for that comes after its time says how late; one that cannot come yet
// waits past its validity rather than go.
TEST(HelperCenterQueue, WhatTheUserAskedForComesLateSayingSo) {
    // Lateness runs from the creation at 0. Below 60 s there is no note, from 7200 s on it is told
    // in hours, and parts are cut off: 7199 s is 119 minutes and 30000 s is 8 hours. "build" and
    // "agent" are made valid for 60 s like the rest and still arrive, while "news" at 600 is gone.
    const struct {
        std::string helper;
        double late;
        std::string note; // empty: none
    } cases[] = {
        {"remind", 59, ""},
        {"remind", 60, "This comes 1 minute late."},
        {"remind", 7199, "This comes 119 minutes late."},
        {"build", 7200, "This comes 2 hours late."},
        {"agent", 30000, "This comes 8 hours late."},
        {"news", 600, ""},
    };
    for (const auto& c : cases) {
        Queue queue;
        const auto made = alertOf(c.helper, "late", Urgency::normal, at(), 60);
        // Quiet hours only serve to keep the alert waiting in the queue; the next pass runs
        // without them.
        EXPECT_TRUE(queue.offer({made}, at(), {.quietHours = true}).empty());
        const auto shown = queue.pass(at(c.late));
        if (c.helper == "news") {
            EXPECT_TRUE(shown.empty()) << "the helpers' own news goes stale";
            continue;
        }
        ASSERT_EQ(shown.size(), 1U) << c.helper << " " << c.late;
        const auto note = shown[0].params.find("lateNote");
        EXPECT_EQ(note == shown[0].params.end() ? "" : note->second, c.note) << c.late;
    }
}

TEST(HelperCenterQueue, HoldingTheAlertOnScreenPutsItBackAndFreesItsPlace) {
    Queue queue;
    std::vector<HelperAlert> shown;
    for (int i = 0; i < 6; ++i) {
        shown =
            queue.offer({alertOf("news", "n" + std::to_string(i), Urgency::normal, at(i * 30))}, at(i * 30));
        // The sixth card is left open, because hold() is meant for the alert that is on screen.
        if (i < 5) queue.centre().dismissed(shown[0].id);
    }
    // Undoes the showing as a whole: the screen is free, the entry in the recent list is gone and
    // the place in the hour is given back. If the place stayed taken, the pass at 200 would count
    // six showings and keep the alert back, and its used key would bar it from being admitted
    // anew.
    queue.centre().hold(shown[0]);
    EXPECT_FALSE(queue.centre().showing());
    EXPECT_EQ(queue.centre().recent().front().alert.dedupeKey, "n4");
    // Back in line without passing admission, and shown again as the sixth of the hour.
    EXPECT_EQ(keysOf(queue.pass(at(200))), std::vector<std::string>{"n5"});
}

TEST(HelperCenterQueue, QuietHoursLetOnlyUrgentAlertsThroughSilentlyAndHiddenPetsNotify) {
    Queue queue;
    EXPECT_TRUE(queue.offer({alertOf("news", "calm")}, at(), {.quietHours = true}).empty());
    const auto shown = queue.offer({alertOf("news", "fire", Urgency::urgent)}, at(1),
                                   {.quietHours = true, .zidaHidden = true});
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].delivery, DeliveryStyle::peek);
    EXPECT_FALSE(shown[0].sound);
    EXPECT_TRUE(shown[0].silenced);
    // Comes from the hidden pets and not from the quiet hours: they leave the style and the
    // silence alone and only add the notification.
    EXPECT_TRUE(shown[0].alsoNotify);
    EXPECT_EQ(queue.centre().queuedCount(), 1); // the calm one waits for morning
    EXPECT_EQ(queue.centre().lastShownAt(), at(1));
}

// Of the alerts that waited out the quiet hours, one telling the latest of something (a game) that
// a newer one of its helper tells too is dropped: what comes in the morning is the latest.
TEST(HelperCenterQueue, ANewerAlertOfTheSameThingTakesThePlaceOfOneStillWaiting) {
    Queue queue;
    // Sets the subject only when one is given. Alerts without it do not replace each other, as the
    // two plain ones show, and the same subject under another helper is a different matter: "their
    // game 1-1" survives the newer goal of "news".
    const auto about = [](std::string helper, std::string key, std::optional<std::string> of) {
        HelperAlert alert = alertOf(std::move(helper), std::move(key), Urgency::normal, at(), 86400);
        if (of) alert.params[std::string(HelperAlert::latestOf)] = *of;
        return alert;
    };
    EXPECT_TRUE(queue.offer({about("news", "goal 1-1", "game-1"), about("news", "other game", "game-2"),
                             about("heads", "their game 1-1", "game-1"), about("news", "plain", std::nullopt)},
                            at(), {.quietHours = true})
                    .empty());
    EXPECT_TRUE(queue.offer({about("news", "goal 2-1", "game-1"), about("news", "plain too", std::nullopt)}, at(1),
                            {.quietHours = true})
                    .empty());
    std::vector<std::string> told;
    // Passes 700 s apart outlast the 605 s block, so each can show one alert. Eight of them leave
    // room for more than the five expected, so a replaced alert that wrongly survived would turn
    // up in the list.
    for (int pass = 1; pass <= 8; ++pass)
        for (const HelperAlert& shown : queue.pass(at(pass * 700.0))) told.push_back(shown.dedupeKey);
    // Sorted because only the set of survivors matters here, not their order.
    std::ranges::sort(told);
    EXPECT_EQ(told, (std::vector<std::string>{"goal 2-1", "other game", "plain", "plain too", "their game 1-1"}));
}

TEST(HelperCenterSnooze, EachActionBringsTheAlertBackAtItsTime) {
    // The rows for tonight place at() at 10:00 UTC, so 9.5 hours later is 19:30. Names are matched
    // exactly, so "Snooze" with a capital is no snooze: the call returns false, yet the card is
    // closed.
    const struct {
        std::string action;
        core::Date now;
        std::optional<core::Date> back;
    } cases[] = {
        {"snooze", at(), at(600)},
        {"snooze2", at(), at(120)},
        {"snooze20", at(), at(1200)},
        {"snooze30", at(), at(1800)},
        {"snooze1h", at(), at(3600)},
        {"later", at(), at(3600)},
        {"extend", at(), at(900)},
        {"tonight", at(9.5 * 3600), at(10 * 3600)}, // 19:30 gives 20:00
        {"tonight", at(11 * 3600), at(12 * 3600)},  // 21:00 gives 22:00
        {"Snooze", at(), std::nullopt},
        {"dismiss", at(), std::nullopt},
    };
    for (const auto& c : cases) {
        Queue queue;
        const auto shown = queue.offer({alertOf("news", "k", Urgency::normal, c.now, 60)}, c.now);
        ASSERT_EQ(shown.size(), 1U);
        EXPECT_EQ(queue.centre().snooze(shown[0], c.action, c.now, utc()), c.back.has_value()) << c.action;
        EXPECT_EQ(HelperCenter::isSnooze(c.action), c.back.has_value()) << c.action;
        EXPECT_FALSE(queue.centre().showing()) << "the card closes either way: " << c.action;
        if (!c.back) continue;
        // Empty one second before the time and there at the time itself.
        EXPECT_TRUE(queue.pass(c.back->adding(-1)).empty()) << c.action;
        const auto again = queue.pass(*c.back);
        ASSERT_EQ(again.size(), 1U) << c.action;
        // It returns as a new alert with a fresh id, so an id kept from the first card no longer
        // matches. The validity is renewed as well: the original 60 s would have run out before
        // even the shortest snooze of 120 s.
        EXPECT_NE(again[0].id, shown[0].id);
        EXPECT_EQ(again[0].createdAt, *c.back);
        EXPECT_EQ(again[0].validUntil, c.back->adding(1800)) << "kept half an hour past its return";
    }
}

TEST(HelperCenterSnooze, AlertsOfAMomentAreNotKeptPastIt) {
    Queue queue;
    const auto heads = alertOf("heads", "meeting", Urgency::normal, at(), 600);
    // The call reports success even though the alert will not come back: its moment ends at 600
    // and the snooze at 1800. The "news" alert with the same times is not bound to a moment and
    // does return.
    EXPECT_TRUE(queue.centre().snooze(heads, "snooze30", at(), utc()));
    EXPECT_TRUE(queue.pass(at(1800)).empty());
    EXPECT_TRUE(queue.pass(at(3600)).empty());
    const auto news = alertOf("news", "story", Urgency::normal, at(), 600);
    EXPECT_TRUE(queue.centre().snooze(news, "snooze30", at(), utc()));
    EXPECT_EQ(keysOf(queue.pass(at(1800))), std::vector<std::string>{"story"});
}

TEST(HelperCenterMixed, PicksAreDrawnFromTheIdOrTheSeedAndRemembered) {
    HelperPreferences mixed = plainPreferences();
    mixed.mixedDelivery = true;
    // The bytes not given are zero. The first byte is the high one, so {1, 4} makes a roll of 256
    // + 4 = 260, and over a total weight of 4 that leaves 0, a walk-in.
    const auto withIdBytes = [](std::uint8_t first, std::uint8_t second, Urgency urgency = Urgency::normal) {
        HelperAlert alert = alertOf("news", "k", urgency);
        alert.id = core::Uuid(std::array<std::uint8_t, 16>{first, second});
        return alert;
    };
    {
        // Normal, no banner: walk in 3, peek 1. The roll is the id's first two bytes.
        HelperCenter centre(catalogOf({helperEntry("news"), handledAs(helperEntry("scores"), {"ownScene"})}),
                            mixed, {});
        EXPECT_EQ(centre.deliveryStyle(withIdBytes(0, 2)), DeliveryStyle::walkIn);
        EXPECT_EQ(centre.deliveryStyle(withIdBytes(0, 3)), DeliveryStyle::peek);
        // The repeated id gets its old answer without a new draw and without counting as another
        // walk-in. If it counted, the history before {1, 4} would already hold two walk-ins in a
        // row and that alert would peek.
        EXPECT_EQ(centre.deliveryStyle(withIdBytes(0, 2)), DeliveryStyle::walkIn) << "remembered";
        EXPECT_EQ(centre.deliveryStyle(withIdBytes(1, 0)), DeliveryStyle::walkIn);
        // After two walk-ins in a row, walking in is left out.
        EXPECT_EQ(centre.deliveryStyle(withIdBytes(1, 4)), DeliveryStyle::walkIn);
        EXPECT_EQ(centre.deliveryStyle(withIdBytes(1, 8)), DeliveryStyle::peek);
        EXPECT_EQ(centre.deliveryStyle(withIdBytes(9, 9, Urgency::urgent)), DeliveryStyle::runIn);
        HelperAlert scores = withIdBytes(0, 3);
        scores.helper = "scores";
        // The id is the one remembered as a peek above, so the helper's own scene is settled
        // before the remembered picks are looked at.
        EXPECT_EQ(centre.deliveryStyle(scores), DeliveryStyle::walkIn) << "plays its own scene";
    }
    {
        // Studio makes no pick: the next alert still gets its own first draw.
        HelperCenter centre(catalogOf({helperEntry("news")}), mixed, {}, 42);
        // A draw used up here would put this centre one step ahead of its twin, which has the same
        // seed but decided nothing, and the loop below would find different styles.
        EXPECT_EQ(centre.decide(withIdBytes(0, 1), {.studio = true}), Decision::wait());
        HelperCenter twin(catalogOf({helperEntry("news")}), mixed, {}, 42);
        for (int i = 0; i < 20; ++i) {
            const auto alert = withIdBytes(static_cast<std::uint8_t>(i), 7);
            EXPECT_EQ(centre.deliveryStyle(alert), twin.deliveryStyle(alert)) << i;
        }
    }
}

TEST(MixedDelivery, OptionsAndPicks) {
    using O = MixedDelivery::Option;
    const auto walkIn = DeliveryStyle::walkIn;
    const auto peek = DeliveryStyle::peek;
    const auto banner = DeliveryStyle::banner;
    EXPECT_EQ(MixedDelivery::options(Urgency::low, true),
              (std::vector<O>{{peek, 3}, {walkIn, 1}, {banner, 2}}));
    EXPECT_EQ(MixedDelivery::options(Urgency::urgent, false), (std::vector<O>{{walkIn, 3}, {peek, 1}}));

    const auto options = MixedDelivery::options(Urgency::normal, true);
    // The weights are walk-in 3, peek 1 and banner 2, six in all. Rolls 0 to 2 walk in, 3 peeks, 5
    // is a banner and 6 wraps round to 0. After two walk-ins only peek 1 and banner 2 are left, so
    // roll 0 peeks and roll 1 is a banner. One walk-in after a peek excludes nothing.
    const struct {
        std::uint64_t roll;
        std::vector<DeliveryStyle> recent;
        DeliveryStyle picked;
    } cases[] = {
        {0, {}, walkIn},
        {2, {}, walkIn},
        {3, {}, peek},
        {5, {}, banner},
        {6, {}, walkIn},
        {0, {walkIn, walkIn}, peek},
        {1, {walkIn, walkIn}, banner},
        {0, {peek, walkIn}, walkIn},
        {0, {banner, banner}, walkIn},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MixedDelivery::pick(options, c.roll, c.recent), c.picked) << c.roll;
    EXPECT_EQ(MixedDelivery::pick({{peek, 1}}, 0, {peek, peek}), peek) << "a lone option stays";
    // With nothing to choose from the answer is walking in. With a total weight of zero there is
    // nothing to divide the roll by, and the option that is there is taken.
    EXPECT_EQ(MixedDelivery::pick({}, 0, {}), walkIn);
    EXPECT_EQ(MixedDelivery::pick({{banner, 0}}, 5, {}), banner);

    MixedRoll roll{0};
    EXPECT_EQ(roll.next(), 0xE220A8397B1DCDAFULL); // SplitMix64's first output from zero
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
