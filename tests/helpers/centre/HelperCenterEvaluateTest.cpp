/*
 * Runs a HelperCenter through timed passes and checks what it shows, queues, withdraws and sums
 * up. Most tests give the fixture a catalogue and scripted rules, edit its snapshot or the rules'
 * next alerts, then call pass with a time and perhaps events. A pass returns the newly shown
 * alerts, while the queue, the screen and the recent list carry over to the next one, so the order
 * of passes matters. The resolution table and the id lookups need no pass and ask the centre
 * directly.
 */
#include "helpers/fixtures/CentreFixture.hpp"
#include "helpers/rules/ContextQueries.hpp"
#include "helpers/rules/HelperRules.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;
using Kind = content::HelperOptionDefinition::Kind;
using signals::SignalKind;

signals::CalendarEvent meeting(std::string id, std::string calendar, double startsIn) {
    return {.id = std::move(id),
            .title = "Meeting " + id,
            .start = at(startsIn),
            .end = at(startsIn + 1800),
            .calendarID = std::move(calendar)};
}

signals::SignalEvent sayEvent(std::string text) {
    return signals::event::Say{{.text = std::move(text), .source = "a link"}};
}

// A small rule set over a fixed snapshot: "heads" warns of each meeting of the chosen calendars,
// "time" counts passes, "news" is switched off, "later" has no rule and "stray" no entry.
struct Evaluation : ::testing::Test {
    Evaluation()
        : heads(new ScriptedRule("heads", {SignalKind::calendar},
                                 [](const HelperContext& c) {
                                     std::vector<HelperAlert> made;
                                     for (const auto& event : meetings(c, "calendars", false)) {
                                         made.push_back(c.alert("heads-" + event.id, std::nullopt, {}, 600));
                                     }
                                     return made;
                                 })),
          time(new ScriptedRule("time", {SignalKind::clock})),
          news(new ScriptedRule("news", {SignalKind::feeds})),
          stray(new ScriptedRule("stray", {SignalKind::scores})),
          fixture(catalogOf({helperEntry("time"),
                             helperEntry("heads", {option("calendars", Kind::calendars, "all")}),
                             helperEntry("news"), helperEntry("later"), helperEntry("build")}),
                  {heads, time, news, stray}, preferences()) {
        fixture.snapshot.events = {meeting("a", "work", 300), meeting("b", "home", 400),
                                   meeting("c", "work", 500)};
        fixture.snapshot.events[2].notAnswered = true;
    }

    // Static because the constructor calls it while the fixture member is still being built, so it
    // must not touch the object.
    static HelperPreferences preferences() {
        HelperPreferences made = plainPreferences();
        made.update("news", [](HelperSetting& s) { s.on = false; });
        // Options are stored as text, a list as a JSON array. This one overrides the entry's
        // default of "all" and comes back through list() as one element.
        made.update("heads", [](HelperSetting& s) { s.options["calendars"] = R"(["work"])"; });
        return made;
    }

    HelperCenter& centre() { return fixture.centre; }

    // Members are initialised in the order of declaration, and the fixture's constructor takes
    // these four pointers, so the fixture has to stay last.
    ScriptedRule* heads;
    ScriptedRule* time;
    ScriptedRule* news;
    ScriptedRule* stray;
    CentreFixture fixture;
};

TEST_F(Evaluation, RunsTheRulesOfTheHelpersThatAreOnWithTheirOptions) {
    const auto shown = fixture.pass(at());
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].dedupeKey, "heads-a"); // "b" is of another calendar, "c" not answered
    EXPECT_EQ(shown[0].helper, "heads");
    EXPECT_EQ(centre().queuedCount(), 0);
    EXPECT_EQ(heads->lastDefinition, "heads");
    EXPECT_EQ(heads->lastOptions.list("calendars"), std::vector<std::string>{"work"});
    EXPECT_EQ(time->passes, 1);
    EXPECT_EQ(news->passes, 0);
    EXPECT_EQ(stray->passes, 0);

    EXPECT_TRUE(centre().isOn("time"));
    EXPECT_FALSE(centre().isOn("news"));
    EXPECT_FALSE(centre().isOn("stray"));
    // The union of what the switched-on helpers' rules read: feeds is missing because "news" is
    // off, scores because "stray" has no entry, and "later" and "build" add nothing without a
    // rule.
    EXPECT_EQ(centre().neededSources(), (signals::SignalKinds{SignalKind::calendar, SignalKind::clock}));

    // Switched on again, a rule goes on from the state it had.
    HelperPreferences on = centre().preferences();
    // Clearing the choice hands the decision back to the default, which is on here. The edits go
    // to a copy, so they take effect only with setPreferences.
    on.update("news", [](HelperSetting& s) { s.on = std::nullopt; });
    on.update("time", [](HelperSetting& s) { s.on = false; });
    centre().setPreferences(on);
    fixture.pass(at(60));
    on.update("time", [](HelperSetting& s) { s.on = std::nullopt; });
    centre().setPreferences(on);
    fixture.pass(at(120));
    // "news" ran at 60 and 120; "time" ran at 0, was off at 60 and ran again at 120. The counts
    // add up because a change of preferences keeps the same rule objects.
    EXPECT_EQ(news->passes, 2);
    EXPECT_EQ(time->passes, 2);
    EXPECT_TRUE(centre().neededSources().contains(SignalKind::feeds));
}

TEST(HelperCenterWithdrawal, ResolvedAlertsLeaveTheQueueTheSnoozedAndTheScreenOnce) {
    // Gives every pass on battery a key of its own: batt-0 at 0 s is shown and later snoozed,
    // batt-1 at 1 s waits and then shows, batt-2 at 30 s waits. That leaves one alert in each of
    // the three places. The rule captures the counter by reference, so it must outlive the
    // fixture.
    int made = 0;
    auto* batt = new ScriptedRule("batt", {SignalKind::power}, [&](const HelperContext& c) {
        if (!c.snapshot.power.onBattery) return std::vector<HelperAlert>{};
        return std::vector<HelperAlert>{c.alert("batt-" + std::to_string(made++), std::nullopt, {}, 3600)};
    });
    batt->resolved = [](const HelperAlert&, const auto&, const signals::SignalSnapshot& s) { return !s.power.onBattery; };
    CentreFixture low(catalogOf({helperEntry("batt")}), {batt});
    low.snapshot.power = {.hasBattery = true, .onBattery = true};
    const auto first = low.pass(at());
    ASSERT_EQ(first.size(), 1U);
    EXPECT_TRUE(low.pass(at(1)).empty()); // batt-1 waits behind it
    EXPECT_TRUE(low.centre.snooze(first[0], "snooze", at(2), utc()));
    EXPECT_EQ(low.pass(at(30)).at(0).dedupeKey, "batt-1"); // batt-2 waits now
    EXPECT_EQ(low.centre.queuedCount(), 1);

    low.snapshot.power.onBattery = false;
    EXPECT_TRUE(low.pass(at(40), {signals::event::ChargerPlugged{}}).empty());
    EXPECT_EQ(low.centre.queuedCount(), 0);
    EXPECT_FALSE(low.centre.showing());
    // Only the alert taken off the screen is reported; the queued batt-2 and the snoozed batt-0 go
    // without notice. Taking the list also empties it, so the caller gets each withdrawal once.
    const auto withdrawn = low.centre.takeWithdrawn();
    ASSERT_EQ(withdrawn.size(), 1U);
    EXPECT_EQ(withdrawn[0].dedupeKey, "batt-1");
    EXPECT_TRUE(low.centre.takeWithdrawn().empty());
    // Put off at 2 s for ten minutes, batt-0 would be due at 602 s, so a pass at 700 s would show
    // it if it were still kept.
    EXPECT_TRUE(low.pass(at(700)).empty()) << "the snoozed one is gone too";
}

TEST(HelperCenterResolution, EachHelperNamesItsOwnCause) {
    signals::SignalSnapshot plugged;
    plugged.power = {.hasBattery = true, .onBattery = false};
    signals::SignalSnapshot onBattery;
    onBattery.power = {.hasBattery = true, .onBattery = true};
    signals::SignalSnapshot offline = onBattery;
    offline.networkUp = false;
    signals::SignalSnapshot statusOk = onBattery;
    statusOk.serviceStatus =
        signals::ServiceStatusFeed{.services = {{.id = "git", .state = signals::ServiceState::ok},
                                                {.id = "ci", .state = signals::ServiceState::major}}};
    const auto withParam = [](HelperAlert alert, std::string name, std::string value) {
        alert.params[std::move(name)] = std::move(value);
        return alert;
    };
    const std::vector<signals::SignalEvent> none;
    const std::vector<signals::SignalEvent> unplugged{signals::event::ChargerUnplugged{}};
    const std::vector<signals::SignalEvent> pluggedIn{signals::event::ChargerPlugged{}};
    const std::vector<signals::SignalEvent> ejected{signals::event::VolumeUnmounted{"Backup"}};
    // An event can settle an alert even when the snapshot does not yet agree: a charger event
    // resolves "batt" although the snapshot is still on battery. Offline and status alerts also
    // depend on their key, so "slow-1" and "status-slow-git" stay. Without a status feed nothing
    // counts as recovered, and volume names are compared case-sensitively.
    const struct {
        const char* why;
        HelperAlert alert;
        // References to the named vectors and snapshots above, which must therefore live as long
        // as the table.
        const std::vector<signals::SignalEvent>& events;
        const signals::SignalSnapshot& snapshot;
        bool resolved;
    } cases[] = {
        {"battery, on battery", alertOf("batt", "b"), none, onBattery, false},
        {"battery, plugged in", alertOf("batt", "b"), none, plugged, true},
        {"battery, charger event", alertOf("batt", "b"), pluggedIn, onBattery, true},
        {"charger, still plugged", alertOf("charger", "c"), none, plugged, false},
        {"charger, unplugged", alertOf("charger", "c"), unplugged, plugged, true},
        {"offline, network up", alertOf("offline", "offline-1"), none, onBattery, true},
        {"offline, still down", alertOf("offline", "offline-1"), none, offline, false},
        {"offline, other key", alertOf("offline", "slow-1"), none, onBattery, false},
        {"status, back", withParam(alertOf("status", "status-down-git"), "id", "git"), none, statusOk, true},
        {"status, still down", withParam(alertOf("status", "status-down-ci"), "id", "ci"), none, statusOk,
         false},
        {"status, no feed", withParam(alertOf("status", "status-down-git"), "id", "git"), none, onBattery,
         false},
        {"status, not a down alert", withParam(alertOf("status", "status-slow-git"), "id", "git"), none,
         statusOk, false},
        {"drive, ejected", withParam(alertOf("drive", "d"), "volume", "Backup"), ejected, onBattery, true},
        {"drive, another volume", withParam(alertOf("drive", "d"), "volume", "backup"), ejected, onBattery,
         false},
        {"any other helper", alertOf("news", "offline-1"), pluggedIn, plugged, false},
    };
    // The program's own rules tell the centre.
    const CentreFixture programs(catalogOf({}), HelperRules::all());
    // isResolved is asked on a const fixture and no pass runs, so no case can influence the next.
    for (const auto& c : cases)
        EXPECT_EQ(programs.centre.isResolved(c.alert, c.events, c.snapshot), c.resolved) << c.why;
}

TEST(HelperCenterUpdates, AnUpdateTakesThePlaceOfTheAlertItUpdates) {
    const auto update = [](std::string key, std::string updates) {
        HelperAlert made = alertOf("later", std::move(key), Urgency::urgent, at(10));
        made.params["updates"] = std::move(updates);
        // Both are switched on so that the checks below prove the centre turns them off when an
        // update replaces a card already on screen.
        made.sound = made.alsoNotify = true;
        return made;
    };
    std::vector<HelperAlert> next;
    // The exchange hands the pending alerts over once and leaves the list empty, so later passes
    // bring nothing new unless the test refills it.
    auto* feed = new ScriptedRule("later", {}, [&](const HelperContext&) { return std::exchange(next, {}); });
    CentreFixture centre(catalogOf({helperEntry("later")}), {feed});
    // Listed second but created 100 s earlier, "older" is shown first and "newer" waits.
    next = {alertOf("later", "newer"), alertOf("later", "older", Urgency::normal, at(-100))};
    const HelperAlert onScreen = centre.pass(at()).at(0);
    ASSERT_EQ(onScreen.dedupeKey, "older");

    // One update for the card on screen, one for the queued alert, one whose target does not
    // exist, and an ordinary alert. The third is dropped: the queue ends up with two, not three.
    next = {update("u1", "older"), update("u2", "newer"), update("u3", "nothing"),
            alertOf("later", "fresh", Urgency::urgent, at(5))};
    const auto shown = centre.pass(at(10));
    ASSERT_EQ(shown.size(), 1U) << "the update restarts the block: nothing new shows";
    EXPECT_EQ(shown[0].dedupeKey, "u1");
    EXPECT_EQ(shown[0].params.at("replaces"), onScreen.id.text());
    EXPECT_EQ(shown[0].delivery, onScreen.delivery);
    EXPECT_FALSE(shown[0].sound);
    EXPECT_FALSE(shown[0].alsoNotify);
    // The update rewrites the existing entry of the recent list and keeps its time, so one piece
    // of news stays one entry.
    ASSERT_EQ(centre.centre.recent().size(), 1U);
    EXPECT_EQ(centre.centre.recent().front().alert.dedupeKey, "u1");
    EXPECT_EQ(centre.centre.recent().front().at, onScreen.createdAt);
    EXPECT_EQ(centre.centre.queuedCount(), 2) << "u2 in the place of the newer one, and the fresh one";
    EXPECT_TRUE(centre.pass(at(10 + 604)).empty());

    centre.centre.dismissed(shown[0].id);
    const auto after = centre.pass(at(700));
    // u2 took over the creation time of "newer", 0 s, which puts it ahead of "fresh" from 5 s. Its
    // own time of 10 s would have put it behind.
    ASSERT_EQ(after.size(), 1U);
    EXPECT_EQ(after[0].dedupeKey, "u2") << "as old as what it replaced, so before the fresh one";
    EXPECT_EQ(after[0].createdAt, at());
}

TEST(HelperCenterSpeech, BeyondTenAMinuteIsHeldBackAndSummedUp) {
    auto* build = new ScriptedRule("build", {SignalKind::urlScheme});
    const auto teller = handledAs(helperEntry("build"), {"sumsHeldSpeech"});
    CentreFixture scripts(catalogOf({teller}), {build});
    // Thirteen events in all: the charger and twelve messages. Ten messages pass and two are held
    // back; the charger does not count towards the limit.
    std::vector<signals::SignalEvent> twelve{signals::event::ChargerPlugged{}};
    for (int i = 0; i < 12; ++i)
        twelve.push_back(sayEvent("message " + std::to_string(i)));
    EXPECT_TRUE(scripts.pass(at(), twelve).empty());
    EXPECT_EQ(build->eventsSeen, 11U) << "ten messages and the charger";
    // Still the same minute, so this message is held back too and brings the count to three.
    // eventsSeen covers the latest pass only, hence 0.
    EXPECT_TRUE(scripts.pass(at(30), {sayEvent("more")}).empty());
    EXPECT_EQ(build->eventsSeen, 0U);
    EXPECT_TRUE(scripts.pass(at(59.9)).empty()) << "a minute after the first drop";

    const auto summary = scripts.pass(at(60), {sayEvent("again")});
    EXPECT_EQ(build->eventsSeen, 1U) << "a new minute lets messages through";
    ASSERT_EQ(summary.size(), 1U);
    EXPECT_EQ(summary[0].helper, "build");
    EXPECT_EQ(summary[0].card.title, "3 more alerts");
    EXPECT_EQ(summary[0].card.body, "From your scripts");
    EXPECT_EQ(summary[0].card.actions, (std::vector<CardAction>{{"dismiss", "OK"}}));
    EXPECT_EQ(summary[0].lineKey, "helper.say");
    // The key holds the whole second of the summary, so summaries from different seconds get
    // different keys.
    EXPECT_EQ(summary[0].dedupeKey,
              "say-overflow-" + std::to_string(static_cast<long long>(at(60).secondsSince1970)));
    EXPECT_EQ(summary[0].validUntil, at(3660));

    // Without a helper that sums it up in the catalogue the count waits and keeps growing.
    CentreFixture bare(catalogOf({}));
    // Eleven messages leave one held back. It survives the pass at 120 s, where no helper can tell
    // it, and appears in the singular once the catalogue has one.
    std::vector<signals::SignalEvent> eleven(11, sayEvent("x"));
    EXPECT_TRUE(bare.pass(at(), eleven).empty());
    EXPECT_TRUE(bare.pass(at(120)).empty());
    bare.centre.setCatalog(catalogOf({teller}));
    const auto late = bare.pass(at(121));
    ASSERT_EQ(late.size(), 1U);
    EXPECT_EQ(late[0].card.title, "1 more alert");
}

TEST(HelperLookups, AHelperIsFoundByAnyCanonicallyEquivalentSpellingOfItsIdInTheCatalogueSetLast) {
    // The id is stored with one composed letter and asked for as "e" plus a combining accent:
    // different bytes, but canonically equivalent. Plain "cafe" lacks the accent and is another
    // id.
    CentreFixture fixture(catalogOf({helperEntry("caf\u00E9")}));
    EXPECT_TRUE(fixture.centre.isOn("cafe\u0301"));
    EXPECT_TRUE(fixture.centre.isOn("caf\u00E9"));
    EXPECT_FALSE(fixture.centre.isOn("cafe"));
    // The reverse direction: here the catalogue holds the unnormalised spelling and the question
    // the normal one, so normalising only the id asked for would not be enough.
    fixture.centre.setCatalog(catalogOf({helperEntry("build"), helperEntry("\u212Aelvin")}));
    EXPECT_FALSE(fixture.centre.isOn("caf\u00E9")) << "gone with the catalogue it was in";
    EXPECT_TRUE(fixture.centre.isOn("Kelvin")) << "the Kelvin sign's canonical form is the letter K";
    EXPECT_TRUE(fixture.centre.isOn("build"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
