/*
 * Runs a LiveHelpers over fakes and checks what it keeps, weighs and passes on. A Centre holds the
 * fake doors, the hub and the clock, and its make() builds the object under test from them. A test
 * then moves the clock, puts events in the hub or changes the preferences, and reads the outcome
 * from LiveHelpers itself or from what the fakes recorded. Time is driven by hand: the tests set
 * the clock, then call evaluate() for a pass or focusTick() for a focus run. A second LiveHelpers
 * made on the same database plays the part of a restart.
 */
#include "app/helpers/LiveHelpers.hpp"
#include "app/fixtures/CalmSitUp.hpp"
#include "app/fixtures/FakeDoors.hpp"
#include "app/fixtures/FakeHelperSurroundings.hpp"
#include "app/fixtures/LogCapture.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/shell/AppShell.hpp"
#include "app/signals/SignalSources.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "helpers/fixtures/CentreFixture.hpp"
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/rules/HelperRules.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "signals/SignalEvent.hpp"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <utility>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using helpers::test::at;
using helpers::test::utc;

// A hub whose snapshot and events are plain fields the test fills in. Events stay in the vector
// until takeEvents() is called, so their number after evaluate() tells whether a pass really took
// them.
struct QuietHub final : SignalSources {
    SignalSnapshot now;
    std::vector<signals::SignalEvent> events; // handed over at the next pass
    SignalSnapshot snapshot() const override { return now; }
    // The exchange empties the vector as it hands it over, so an event reaches one pass and is not
    // seen again by the next.
    std::vector<signals::SignalEvent> takeEvents() override { return std::exchange(events, {}); }
};

// The battery helper, in the starter set.
content::HelperCatalog batteryCatalog() {
    content::HelperDefinition battery = helpers::test::helperEntry("batt");
    // Being a starter helper is what has it on before any preferences are set; the restart test
    // counts on that.
    battery.starter = true;
    return helpers::test::catalogOf({battery});
}

// The helper centre on its own: a database (none: nothing is stored), a hub, the fake doors with
// one pet out and a clock the test moves, and surroundings that let every pass and write run.
struct Centre {
    // Members are initialised before this body runs, so the doors exist by now. The database and
    // the clock are in place before a test can call make(), which hands the doors on.
    explicit Centre(std::shared_ptr<persistence::AppDatabase> db = nullptr) {
        doors.database = std::move(db);
        setClock(at());
    }

    std::shared_ptr<QuietHub> hub = std::make_shared<QuietHub>();
    test::FakeDoors doors;
    // Must stay below `doors`, since members are initialised in the order they are declared and
    // this one adds its pet through them.
    core::Uuid pet = doors.f.add("Owl");
    // Not owned: the LiveHelpers made last owns the object. It is null before the first make() and
    // must not be used once that LiveHelpers is gone.
    test::FakeHelperSurroundings* around = nullptr; // of the centre made last
    // The runs' household life keeps no desk, and no shortcut runs.
    Service<HouseholdLife> plainLife;
    Service<AppShell> plainShell;

    // Gives a fresh set of parts for each call, so a test can change one or two of them and pass
    // the result to make().
    HelperParts parts() {
        return {.focus = FocusSlots{.life = plainLife, .shell = plainShell}};
    }
    // Whatever is left out falls back to the plain choice: the battery catalogue, no rules,
    // parts() and the hub. With `sources` given, the hub is not connected, and events put in it
    // reach nobody. It may be called more than once on one Centre; the objects made then share the
    // doors and the database.
    std::unique_ptr<LiveHelpers> make(content::HelperCatalog catalog = batteryCatalog(),
                                      helpers::RuleMap rules = {}, std::optional<HelperParts> made = std::nullopt,
                                      std::shared_ptr<SignalSources> sources = nullptr) {
        auto fake = std::make_unique<test::FakeHelperSurroundings>();
        // Taken before the move below, which leaves `fake` null.
        around = fake.get();
        return std::make_unique<LiveHelpers>(doors.doors(), sources ? std::move(sources) : hub, std::move(fake),
                                             made ? std::move(*made) : parts(), std::move(catalog), std::move(rules));
    }
    void setClock(core::Date date) { doors.f.clock->set(date); }
    core::Date clock() const { return doors.f.clock->now(); }
};

TEST(LiveHelpers, PreferencesSurviveARestart) {
    QTemporaryDir folder;
    const std::filesystem::path file = folder.filePath("zida.sqlite").toStdString();
    helpers::HelperPreferences chosen = helpers::test::plainPreferences();
    chosen.quietFrom = "21:07";
    chosen.alertSpot = helpers::AlertSpot::nearPet;
    chosen.groups = {"school"};
    chosen.update("batt", [](helpers::HelperSetting& s) { s.on = false; });
    {
        // The inner block ends before the file is opened again, so the first LiveHelpers and its
        // Centre are gone by then and the second can know the choices only from the file.
        Centre first(*persistence::AppDatabase::open(file));
        auto helpers = first.make();
        EXPECT_TRUE(helpers->isOn("batt"));
        helpers->setPreferences(chosen);
        // One change of the preferences tells the sources once, however many fields differ.
        EXPECT_EQ(first.doors.sourceUpdates, 1);
        EXPECT_FALSE(helpers->isOn("batt"));
    }
    Centre again(*persistence::AppDatabase::open(file));
    const auto helpers = again.make();
    EXPECT_EQ(helpers->preferences(), chosen);
    EXPECT_FALSE(helpers->isOn("batt"));
    // The text is turned into minutes after midnight: "21:07" gives 21 * 60 + 7 = 1267.
    EXPECT_EQ(helpers->state().quietHours.from, 21 * 60 + 7);
    EXPECT_EQ(helpers->pickedGroups(), std::set<std::string>{"school"}) << "the panel's default section follows them";
}

// Follows two kinds of content to their readers: the facts in the bundle end up in the helper
// state, and the parcel entries in the configuration of the sources.
TEST(LiveHelpers, TheWebSourcesSettingsFollowTheParcelListAndTheFacts) {
    using Kind = content::HelperOptionDefinition::Kind;
    Centre centre;
    // One topic with one fact; the state lists facts flat, as pairs of topic name and text, so
    // this gives exactly one item.
    centre.doors.f.editContent([](content::ContentBundle& content) {
        content.facts.topics = {{.name = "Space", .facts = {"The Sun is a star."}}};
    });
    HelperParts parts = centre.parts();
    // Has no slash at the end; the path "/v1/parcels" is joined on to it as it stands.
    parts.serviceBase = "https://api.kobble.example";
    const auto helpers = centre.make(helpers::test::catalogOf({helpers::test::helperEntry(
                                         "parcel", {helpers::test::option("parcels", Kind::text, content::JSONValue("[]"))})}),
                                     {}, std::move(parts));
    EXPECT_EQ(helpers->state().facts, (std::vector<helpers::HelperState::FactItem>{{"Space", "The Sun is a star."}}));
    // The option's default is the text "[]", an empty list, so nothing is tracked before the first
    // save.
    EXPECT_TRUE(helpers->sourceConfig().trackedParcels.empty());

    const std::vector<helpers::ParcelEntry> parcels{{core::Uuid::random(), "AB123456", {}, {}, "2026-12-18"}};
    helpers->saveParcelEntries(parcels);
    EXPECT_EQ(centre.doors.sourceUpdates, 1) << "the sources hear of it at once";
    EXPECT_EQ(helpers->parcelEntries(), parcels);
    const signals::SourceConfig config = helpers->sourceConfig();
    EXPECT_EQ(config.parcelsURL, "https://api.kobble.example/v1/parcels");
    // Of the entry's values, only "AB123456" reaches the tracked parcel. The id and the date stay
    // with the entry, and the parcel's second value is empty.
    EXPECT_EQ(config.trackedParcels, (std::vector<signals::TrackedParcel>{{"AB123456", std::nullopt}}));
    EXPECT_TRUE(helpers->followedServices().empty()) << "no status helper, no services";
}

// A value that cannot be read must not be lost: the defaults apply, but loading does not write
// them over what is stored.
TEST(LiveHelpers, UnreadableStoredPreferencesGiveTheDefaultsAndStayStored) {
    Centre centre(*persistence::AppDatabase::inMemory());
    // This is well-formed JSON of the wrong shape, since quietHours is a yes or no and here holds
    // a word. It is stored before the centre is made, so it is there whenever the preferences are
    // read.
    ASSERT_TRUE(centre.doors.database->values().set(std::string("{\"quietHours\": \"often\"}"),
                                                    helpers::HelperPreferences::storeKey));
    const auto helpers = centre.make();
    EXPECT_EQ(helpers->preferences(), helpers::HelperPreferences{});
    // Read straight from the store, past LiveHelpers, which would only show the defaults.
    EXPECT_EQ(*centre.doors.database->values().get(helpers::HelperPreferences::storeKey),
              "{\"quietHours\": \"often\"}");
}

// Takes the parts of the situation in turn: the quiet span, its switch, the quiet asked for, and
// then the flags that come from the snapshot, the doors and the focus run.
TEST(LiveHelpers, TheSituationTheCentreWeighs) {
    Centre centre(*persistence::AppDatabase::inMemory());
    const auto helpers = centre.make();
    auto preferences = helpers->preferences();
    preferences.quietFrom = "22:00";
    preferences.quietTo = "07:00";
    helpers->setPreferences(preferences);

    struct Case {
        int hour, minute;
        bool quiet;
    };
    // The span runs over midnight, with its start before its end only on the clock of the next
    // day. Its end is not part of it: 6:59 is still quiet, 7:00 is not.
    for (const auto& c : std::vector<Case>{{23, 30, true}, {6, 59, true}, {7, 0, false}, {12, 0, false}}) {
        // The date stays the same in each row, so 23:30 tests the evening side of the span and
        // 6:59 the morning side.
        centre.setClock(*utc().date(2026, 12, 18, c.hour, c.minute));
        EXPECT_EQ(helpers->situation({}).quietHours, c.quiet) << c.hour << ":" << c.minute;
    }
    preferences.quietHours = false;
    helpers->setPreferences(preferences);
    // 23:30 lies inside the span, so only the switch can make this come out as not quiet.
    centre.setClock(*utc().date(2026, 12, 18, 23, 30));
    EXPECT_FALSE(helpers->situation({}).quietHours);
    // An hour's quiet the user asked for counts even with the quiet hours off, until it is over.
    centre.around->quietTill = centre.clock().adding(3600);
    EXPECT_TRUE(helpers->situation({}).quietHours);
    EXPECT_TRUE(helpers->inQuietHours());
    // The clock now stands exactly at quietTill, and the quiet is already over: that moment is not
    // part of it.
    centre.setClock(centre.clock().adding(3600));
    EXPECT_FALSE(helpers->situation({}).quietHours);

    // The flags come from three places: fullScreen and macFocus from this snapshot, zidaHidden
    // from the doors, and focus from the run started below. The comparison covers the whole
    // situation, so the fields not named, quietHours among them, must have their default values.
    SignalSnapshot snapshot;
    snapshot.fullScreen = true;
    snapshot.focusOn = true; // the desktop says do-not-disturb is on
    centre.doors.hidden = true;
    helpers->startFocus("Write", 25);
    EXPECT_EQ(helpers->situation(snapshot),
              (helpers::HelperCenter::Situation{.fullScreen = true, .focus = true, .zidaHidden = true, .macFocus = true}));
}

// A run of 15 minutes (900 s) has used 300 s when it is paused. The pause lasts 600 s, so the run
// goes on at 900 with 600 s left and ends at 1500, which is 25 * 60.
TEST(LiveHelpers, AFocusRunEndsWhenItsTimeIsUpAndPausesStopTheClock) {
    Centre centre(*persistence::AppDatabase::inMemory());
    const auto helpers = centre.make();
    helpers->startFocus("Write", 15);
    EXPECT_TRUE(helpers->focusRunning());
    centre.setClock(centre.clock().adding(300));
    helpers->togglePauseFocus();
    centre.setClock(centre.clock().adding(600)); // paused for ten minutes
    helpers->togglePauseFocus();
    // One second past the end the run would have had without the pause; 599 s are still left.
    centre.setClock(at(15 * 60 + 1));
    helpers->focusTick();
    EXPECT_TRUE(helpers->focusRunning());
    // The tick falls exactly on the new end, and that is enough to end the run.
    centre.setClock(at(25 * 60));
    helpers->focusTick();
    EXPECT_FALSE(helpers->focusRunning());
}

// The rules read the day's tally from the helper state, so what the model hands over must reach
// them at the next pass.
TEST(LiveHelpers, TheDaysTallyFromTheModelReachesTheRules) {
    Centre centre(*persistence::AppDatabase::inMemory());
    // Filled by the rule through a reference. It is declared before the centre's helpers, so it
    // outlives the rule that writes to it.
    helpers::HelperState seen;
    helpers::RuleMap rules;
    rules.emplace("batt", std::make_unique<helpers::test::ScriptedRule>(
                              "batt", signals::SignalKinds{signals::SignalKind::clock},
                              [&seen](const helpers::HelperContext& context) {
                                  // The rule only copies the state it is shown and returns no
                                  // alerts. The hub is empty here, so the pass itself is enough to
                                  // make the rule run.
                                  seen = context.state;
                                  return std::vector<helpers::HelperAlert>{};
                              }));
    const auto helpers = centre.make(batteryCatalog(), std::move(rules));
    const std::set<std::string> nights{"2026-12-16", "2026-12-17"};
    const std::map<std::string, double> fullScreen{{"game.desktop", 1200}};
    const std::vector<std::pair<std::string, double>> usage{{"Firefox", 3600}, {"Editor", 600}};
    helpers->setLateNights(nights);
    helpers->setFullScreenSecondsToday(fullScreen);
    helpers->setUsageToday(usage);
    // The setters alone leave `seen` as it was; it changes when the pass runs the rule.
    helpers->evaluate();
    EXPECT_EQ(seen.lateNights, nights);
    EXPECT_EQ(seen.fullScreenSecondsToday, fullScreen);
    EXPECT_EQ(seen.usageToday, usage);
}

// A pass runs once the model has started, its version is allowed with a desktop and it may write;
// until then the events wait in the hub. A pass shows each event to the held items before the
// rules, and an alert whose download a pet already brought gets no card of its own.
TEST(LiveHelpers, APassWaitsForTheModelAndLeavesABroughtDownloadToThePet) {
    // Held by reference in the rules, so changing it later changes what rules already handed to a
    // LiveHelpers return. It must outlive them.
    std::vector<std::string> keys{"download"}; // of the alerts the next pass makes
    // Builds a new map for each call, because the rules are owned through unique_ptr and make()
    // moves them away.
    const auto batteryAlerts = [&keys] {
        helpers::RuleMap rules;
        rules.emplace("batt", std::make_unique<helpers::test::ScriptedRule>(
                                  "batt", signals::SignalKinds{signals::SignalKind::clock},
                                  [&keys](const helpers::HelperContext& context) {
                                      std::vector<helpers::HelperAlert> alerts;
                                      for (const auto& key : keys)
                                          alerts.push_back(helpers::test::alertOf("batt", key, helpers::Urgency::normal,
                                                                                  context.now));
                                      return alerts;
                                  }));
        return rules;
    };
    // Each row has just one flag false, so that flag alone must be enough to hold the pass back.
    const struct {
        bool started, ready, writable;
        const char* why;
    } waits[] = {{false, true, true, "before the start"},
                 {true, false, true, "a retired version or no desktop"},
                 {true, true, false, "storage recovery or saves suppressed"}};
    for (const auto& c : waits) {
        Centre centre;
        const auto live = centre.make(batteryCatalog(), batteryAlerts());
        live->setPreferences(helpers::test::plainPreferences());
        centre.doors.started = c.started;
        centre.around->readyNow = c.ready;
        centre.doors.writable = c.writable;
        centre.hub->events = {signals::event::Headlines{}};
        live->evaluate();
        EXPECT_EQ(live->passes(), 0) << c.why;
        // The event is still in the hub, so takeEvents() was not called. Taking the events first
        // and giving up afterwards would lose them.
        EXPECT_EQ(centre.hub->events.size(), 1U) << c.why;
        EXPECT_TRUE(centre.doors.delivered.empty()) << c.why;
    }

    Centre centre;
    const auto live = centre.make(batteryCatalog(), batteryAlerts());
    live->setPreferences(helpers::test::plainPreferences());
    // The alert the rule is about to make has this same key, which is how it is matched with what
    // the pet brought.
    centre.around->fetched = {"download"};
    centre.hub->events = {signals::event::Headlines{}};
    live->evaluate();
    EXPECT_EQ(live->passes(), 1);
    EXPECT_EQ(centre.around->seen.size(), 1U) << "the held items saw the event";
    EXPECT_TRUE(centre.doors.delivered.empty());
    // The claim is good for one alert: it is used up by the pass that held the card back.
    EXPECT_TRUE(centre.around->fetched.empty()) << "the pet's claim is taken";

    // A key no pet has claimed. Its card does arrive, which shows that the first pass delivered
    // nothing because of the claim and not because cards were blocked altogether.
    keys = {"low"};
    centre.setClock(centre.clock().adding(3600));
    live->evaluate();
    ASSERT_EQ(centre.doors.delivered.size(), 1U);
    EXPECT_EQ(centre.doors.delivered.front().dedupeKey, "low");
}

TEST(LiveHelpers, RemindersComeBackFromTheDatabase) {
    Centre centre(*persistence::AppDatabase::inMemory());
    // The LiveHelpers made here is a temporary and is gone at the end of the statement. The next
    // one can have the reminder only from the database, which the Centre keeps open.
    ASSERT_TRUE(centre.make()->addReminder("call the vet", at(600), std::nullopt));
    const auto again = centre.make();
    ASSERT_EQ(again->state().reminders.size(), 1U);
    EXPECT_EQ(again->state().reminders.front().text, "call the vet");
    EXPECT_EQ(again->state().reminders.front().dueAt, at(600));
}

// The reminders still to come, as the Reminders app and `kobble whats-next` read them: those ahead,
// and those due whose card waits in the helper centre; one a pet has brought is no longer coming,
// ticked off or not.
TEST(LiveHelpers, TheRemindersStillToComeAreThoseAheadAndThoseWaiting) {
    Centre centre;
    helpers::RuleMap all = helpers::HelperRules::all();
    helpers::RuleMap rules;
    // extract() takes the map node with its rule, so the rule is moved and not copied. The
    // remaining rules stay behind in `all`.
    rules.insert(all.extract("remind"));
    const auto live = centre.make(helpers::test::catalogOf({*helpers::test::bundledCatalog().helper("remind")}),
                                  std::move(rules));
    live->setPreferences(helpers::test::plainPreferences());
    for (const auto& [text, due] : {std::pair{"tea", 60.0}, {"walk", 90.0}, {"call", 3600.0}})
        ASSERT_TRUE(live->addReminder(text, at(due), std::nullopt));
    // Reads through homeGlance() each time it is called, in the order given there, so the calls
    // before and after the pass can be compared.
    const auto coming = [&live] {
        std::vector<std::string> texts;
        for (const auto& reminder : live->homeGlance().reminders) texts.push_back(reminder.text);
        return texts;
    };
    EXPECT_EQ(coming(), (std::vector<std::string>{"tea", "walk", "call"}));
    // At 100 s the tea (60) and the walk (90) are due and the call (3600) is not. The pass
    // delivers one card, so the tea counts as brought while the walk still waits.
    centre.setClock(at(100));
    live->evaluate();
    ASSERT_EQ(centre.doors.delivered.size(), 1U);
    EXPECT_EQ(centre.doors.delivered.front().params.at("text"), "tea");
    EXPECT_EQ(coming(), (std::vector<std::string>{"walk", "call"})) << "the walk waits behind the tea's card";
    // All three are still in the list, so what is coming cannot be told from the list alone; it
    // also depends on which cards were delivered.
    EXPECT_EQ(live->state().reminders.size(), 3U) << "none is ticked off";
}

// The quick reminders' own option, as the shipped catalogue gives it: off, a new reminder stays in
// the list alone; switched on, each new one, typed or set, goes to the desktop's tasks as well.
TEST(LiveHelpers, TheRemindHelpersOptionCopiesNewRemindersToTheTasks) {
    // Notes down the copied titles and ignores the other outlets, which the interface still
    // requires it to define.
    struct Tasks final : ReminderOutlets {
        std::vector<std::string> copied;
        void schedule(const std::string&, const std::string&, const std::string&, core::Date) override {}
        void withdraw(const std::string&) override {}
        void confirm(const std::string&) override {}
        void started() override {}
        void copyToTasks(const std::string& title, core::Date) override { copied.push_back(title); }
    };
    Centre centre;
    auto outlets = std::make_unique<Tasks>();
    // Taken before ownership moves into the parts. Moving the pointer leaves the object where it
    // is, so the reference holds as long as its new owner does.
    const Tasks& tasks = *outlets;
    HelperParts parts = centre.parts();
    parts.reminders = std::move(outlets);
    const auto live = centre.make(helpers::test::catalogOf({*helpers::test::bundledCatalog().helper("remind")}), {},
                                  std::move(parts));
    live->setPreferences(helpers::test::plainPreferences());
    ASSERT_TRUE(live->addReminder("tea", at(600), std::nullopt));
    EXPECT_TRUE(tasks.copied.empty()) << "off unless the user asks";

    helpers::HelperPreferences chosen = helpers::test::plainPreferences();
    // Options are kept as text, so a switch is set to "true" and not to a bool.
    chosen.update("remind", [](helpers::HelperSetting& setting) { setting.options["alsoReminders"] = "true"; });
    live->setPreferences(chosen);
    ASSERT_TRUE(live->addReminder("walk", at(900), std::nullopt));
    // A typed phrase is split before it is copied: the tasks get "stretch" without its "in 20
    // minutes".
    ASSERT_TRUE(live->addReminder("in 20 minutes stretch"));
    // The tea is missing because it was added while the option was off; switching it on copies
    // nothing that is already in the list.
    EXPECT_EQ(tasks.copied, (std::vector<std::string>{"walk", "stretch"}));
}

// The place typed in the weather helper's options, as the user changes it one text after another:
// it wins over the desktop's location, nothing typed leaves the desktop's, and a text that is not
// a place is named in the log once, until it changes.
TEST(LiveHelpers, TheWeathersPlaceGoesToTheSources) {
    using Kind = content::HelperOptionDefinition::Kind;
    struct Case {
        std::string typed;
        std::optional<signals::RoughLocation> place;
        bool logged = false;
    };
    // The rows share one LiveHelpers, so their order matters. The second "Berlin" is silent
    // because the text has not changed, while the last one is logged again because other texts
    // came between. Latitude may go from -90 to 90 and longitude from -180 to 180, ends included:
    // "90, -180" is a place, "91, 0" and "0, 180.5" are not. Spaces and line ends around the
    // numbers do no harm, and blanks alone count as nothing typed.
    const Case cases[] = {
        {"", std::nullopt},
        {"52.52, 13.40", signals::RoughLocation{52.52, 13.40}},
        {"  -33.9,18.4 \n", signals::RoughLocation{-33.9, 18.4}},
        {"90, -180", signals::RoughLocation{90, -180}},
        {"Berlin", std::nullopt, true},
        {"Berlin", std::nullopt},
        {"91, 0", std::nullopt, true},
        {"0, 180.5", std::nullopt, true},
        {"12,5, 13", std::nullopt, true}, // a decimal comma
        {"nan, 0", std::nullopt, true},
        {"1e999, 0", std::nullopt, true},
        {"52.5 13.4", std::nullopt, true},
        {"   ", std::nullopt},
        {"Berlin", std::nullopt, true},
    };
    Centre centre;
    const auto live = centre.make(helpers::test::catalogOf({helpers::test::helperEntry(
        "weather", {helpers::test::option("place", Kind::text, content::JSONValue(""))})}));
    test::LogCapture log;
    for (const Case& c : cases) {
        auto preferences = live->preferences();
        preferences.update("weather", [&](helpers::HelperSetting& s) { s.options["place"] = c.typed; });
        live->setPreferences(preferences);
        // Counted after the preferences are set, so the difference covers only the line that
        // sourceConfig() logs when it reads the place.
        const std::size_t before = log.lines.size();
        EXPECT_EQ(live->sourceConfig().place, c.place) << c.typed;
        EXPECT_EQ(log.lines.size() - before, c.logged ? 1U : 0U) << c.typed;
    }
}

// Overrides only emit(); the snapshot and the events are left to what the base class gives.
struct HeardAgents final : SignalSources {
    std::vector<signals::AgentUpdate> told;
    void emit(const signals::AgentUpdate& update) override { told.push_back(update); }
};

// An agent's news is kept in the run table and passed on with its terminal's installed entry;
// the island shows the newest run only while the agent helper and its island option are on.
TEST(LiveHelpers, AgentNewsFillsInTheTerminalKeepsTheRunsAndFeedsTheIsland) {
    Centre centre;
    auto heard = std::make_shared<HeardAgents>();
    auto agent = helpers::test::helperEntry("agent", {{.id = "island", .kind = content::HelperOptionDefinition::Kind::toggle,
                                                       .defaultValue = content::JSONValue(true)}});
    const auto live = centre.make(helpers::test::catalogOf({agent}), {}, std::nullopt, heard);
    // The list of installed entries decides the three cases below. "kitty" is in it and is filled
    // in; "foot" is not, so even the entry that came with the news is dropped; "Some Shell" cannot
    // be looked up, so its entry is left alone.
    centre.around->installed = {"kitty"};
    live->setPreferences(helpers::test::plainPreferences());
    using Event = signals::AgentUpdate::Event;
    live->agentUpdate({.event = Event::start, .agent = "Codex", .terminal = "kitty"});
    live->agentUpdate({.event = Event::waiting, .agent = "Codex", .terminal = "foot", .appURL = "evil.desktop"});
    live->agentUpdate({.event = Event::start, .agent = "Codex", .terminal = "Some Shell", .appURL = "kept"});
    ASSERT_EQ(heard->told.size(), 3U);
    EXPECT_EQ(heard->told[0].appURL, "kitty");
    EXPECT_EQ(heard->told[1].appURL, std::nullopt) << "a terminal not installed opens nothing";
    EXPECT_EQ(heard->told[2].appURL, "kept") << "no entry to look up: as it came";
    // The two starts come from one agent in different terminals and count as two runs.
    EXPECT_EQ(live->agentRuns().runs().size(), 2U) << "waiting opens no run";
    EXPECT_TRUE(live->helperOption("agent", "island"));
    // An unknown option and an unknown helper both read as off, so a caller need not check that
    // they exist.
    EXPECT_FALSE(live->helperOption("agent", "nonesuch"));
    EXPECT_FALSE(live->helperOption("nonesuch", "island"));

    // 65 seconds after the start the island shows 1:05, and "+1" stands for the other run.
    centre.setClock(centre.clock().adding(65));
    const auto island = live->agentIsland(std::nullopt);
    ASSERT_TRUE(island);
    EXPECT_EQ(island->title, "Codex +1 \u00b7 working");
    EXPECT_EQ(island->detail, "1:05");

    auto preferences = live->preferences();
    // The text "false" wins over the option's default of true.
    preferences.update("agent", [](helpers::HelperSetting& s) { s.options["island"] = "false"; });
    live->setPreferences(preferences);
    EXPECT_EQ(live->agentIsland(std::nullopt), std::nullopt);
    // Clearing the options brings back the default, which is on, so this time only the helper's
    // own switch keeps the island away.
    preferences.update("agent", [](helpers::HelperSetting& s) {
        s.options.clear();
        s.on = false;
    });
    live->setPreferences(preferences);
    EXPECT_EQ(live->agentIsland(std::nullopt), std::nullopt);
    EXPECT_EQ(live->agentRuns().runs().size(), 2U) << "an island not shown tidies nothing";
}

signals::Headline headline(const std::string& title, std::optional<core::Date> published) {
    // The title is also the id, so headlines with different titles are different items; the link
    // and the source are the same for all.
    return {.id = title,
            .title = title,
            .link = "https://news.example/a",
            .source = "News",
            .published = published};
}

// What the news feeds brought today is kept for the shows: the newest three, undated ones last,
// and, while the news helper is gentle, none that would upset.
TEST(LiveHelpers, TheDaysHeadlinesAreKeptForTheShows) {
    using Kind = content::HelperOptionDefinition::Kind;
    // Runs the same news through both settings. The option's default carries the setting, and no
    // rule is given, so the headlines are kept without one.
    for (const bool gentle : {true, false}) {
        Centre centre;
        centre.setClock(*utc().date(2026, 12, 18, 9, 0));
        const auto live = centre.make(helpers::test::catalogOf(
            {helpers::test::helperEntry("news", {helpers::test::option("gentle", Kind::toggle, content::JSONValue(gentle))})}));
        // Reads the clock when it is called, so after the move to the next day hoursAgo(0) means
        // the new time.
        const auto hoursAgo = [&](double hours) { return std::optional(centre.clock().adding(-hours * 3600)); };
        // Two batches in one pass must be merged and not just put end to end: the tides, two hours
        // old, belong between the war (one hour) and the bakers (three).
        centre.hub->events = {signals::event::Headlines{{headline("Bakers share a loaf", hoursAgo(3)),
                                                         headline("War over the hive", hoursAgo(1)),
                                                         headline("A fair without a date", std::nullopt)}},
                              signals::event::Headlines{{headline("Tides run late", hoursAgo(2))}}};
        live->evaluate();
        // There are four headlines for three places. When gentle, the war is left out and the
        // undated fair gets the last place; otherwise the war comes first and the fair drops out.
        const std::vector<std::string> told =
            gentle
                ? std::vector<std::string>{"Tides run late", "Bakers share a loaf", "A fair without a date"}
                : std::vector<std::string>{"War over the hive", "Tides run late", "Bakers share a loaf"};
        EXPECT_EQ(live->dayHeadlines(), told) << gentle;

        centre.setClock(*utc().date(2026, 12, 19, 0, 5));
        // No pass has run since midnight, so the change of day is noticed when the headlines are
        // asked for.
        EXPECT_TRUE(live->dayHeadlines().empty()) << "a new day has no news yet";
        centre.hub->events = {signals::event::Headlines{{headline("Moon rises", hoursAgo(0))}}};
        live->evaluate();
        EXPECT_EQ(live->dayHeadlines(), std::vector<std::string>{"Moon rises"}) << "yesterday's are gone";
    }
}

// A granted permission switches on what a new set-up with the user's groups would have on and
// that waits for it, even where the user had switched it off; nothing else changes.
TEST(LiveHelpers, AGrantedNeedSwitchesOnTheStarterHelpersWaitingForIt) {
    const auto entry = [](std::string id, std::string group, std::string needs, bool comingSoon = false) {
        content::HelperDefinition helper = helpers::test::helperEntry(std::move(id));
        helper.group = std::move(group);
        helper.needs = std::move(needs);
        if (comingSoon) helper.comingSoon = true;
        // Makes every helper a starter except "week", whose row needs one that is not.
        helper.starter = helper.id != "week";
        return helper;
    };
    Centre centre;
    const auto live = centre.make(helpers::test::catalogOf(
        {entry("heads", "everyone", "Calendar"), entry("class", "school", "Calendar"), entry("hw", "work", "Calendar"),
         entry("week", "everyone", "Calendar"), entry("time", "everyone", "Calendar", true),
         entry("remind", "everyone", "Reminders")}));
    // The three helpers switched off below have a stored choice of their own; the other three have
    // none and show what holds without one.
    helpers::HelperPreferences chosen;
    chosen.groups = {"school"};
    for (const char* id : {"heads", "class", "remind"})
        chosen.update(id, [](helpers::HelperSetting& setting) { setting.on = false; });
    live->setPreferences(chosen);

    live->turnOnNeeding("Calendar");
    // The last four rows each fail for a different reason, so dropping any one condition would
    // turn a row on.
    const struct {
        const char* helper;
        bool on;
        const char* why;
    } rows[] = {
        {"heads", true, "a starter helper for everyone, switched on again"},
        {"class", true, "a starter helper of a chosen group"},
        {"hw", false, "its group is not chosen"},
        {"week", false, "not a starter helper"},
        {"time", false, "coming soon"},
        {"remind", false, "it needs something else"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(live->isOn(row.helper), row.on) << row.helper << ": " << row.why;
    // One update comes from setPreferences() and one from turnOnNeeding(), although the latter
    // switched on two helpers.
    EXPECT_EQ(centre.doors.sourceUpdates, 2) << "stored once, and the sources follow";
    live->turnOnNeeding("Contacts");
    EXPECT_EQ(centre.doors.sourceUpdates, 2) << "no helper waits for it";
}

// A lock that never refuses: hold() only notes that it is held and answers with the screen choice
// it was given.
struct HeldLock final : signals::SleepBlocking {
    bool held = false;
    bool isHolding() const override { return held; }
    std::expected<Held, signals::SleepRefusal> hold(std::string_view, bool keepScreenOn) override {
        held = true;
        return Held{.screenKept = keepScreenOn};
    }
    void release() override { held = false; }
};

// The pet sitting up with the computer is the one the desk leaves alone.
TEST(LiveHelpers, ThePetSittingUpIsTheAwakePet) {
    Centre centre;
    HelperParts parts = centre.parts();
    parts.sitUp = test::calmSitUp();
    parts.sleepLock = std::make_shared<HeldLock>();
    // The catalogue is empty, so sitting up does not depend on a helper being there.
    const auto live = centre.make(helpers::test::catalogOf({}), {}, std::move(parts));
    EXPECT_EQ(live->awakePet(), std::nullopt);
    ASSERT_TRUE(live->startSitUp(30, false));
    // The Centre has only one pet out, so it must be the one chosen.
    EXPECT_EQ(live->awakePet(), centre.pet);
    live->letComputerSleep();
    EXPECT_EQ(live->awakePet(), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
