/*
 * Runs rules from HelperRules::all() against small made-up situations to check that the shipped
 * options let them fire. A case names a helper, prepares the snapshot or state of a RuleFixture
 * and lists the moments at which the rule is passed over; the alerts of the final pass decide. The
 * second test runs the class helpers with and without a ticked calendar, so that the same event
 * has to be ignored once and reported once. A case gets a rule of its own, so nothing a rule
 * remembers reaches the next one.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/plans/SchoolPlan.hpp"
#include "helpers/rules/HelperRules.hpp"
#include "signals/fixtures/Games.hpp"

#include <functional>
#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

// A session of the planner's timetable, which every class helper counts.
signals::CalendarEvent timetabled(core::Date start, core::Date end) {
    // The calendar id is what marks the event as a class. The id is the same for all events made
    // here, which is enough as a case uses one at a time.
    return {.id = "c", .start = start, .end = end, .calendarID = std::string(SchoolPlan::classCalendar)};
}

// Each rule with the options the catalogue ships, untouched by the user: the defaults must read
// as the rule expects, so that a helper switched on works before anyone opens its settings. The
// focus guard, the time-zone helper and the game limit are left out: they watch only the apps,
// the people and the games the user lists; so is the lag helper, which needs latency probes.
TEST(CatalogueDefaults, EveryRuleFiresOnItsShippedOptions) {
    // Some rules must see a condition last before they fire, so their cases list an earlier moment
    // first: hot sees the CPU load at the base time and again 600 seconds later, and offline waits
    // 30 seconds.
    const struct {
        std::string helper;
        // Empty where the situation needs no preparation. The loop tests it before the call, since
        // calling an empty std::function throws.
        std::function<void(RuleFixture&)> set; // the situation
        std::vector<core::Date> passes;        // the last one fires
    } cases[] = {
        {"batt",
         [](RuleFixture& f) { f.snapshot.power = {.hasBattery = true, .onBattery = true, .level = 20}; },
         {at()}},
        {"hot", [](RuleFixture& f) { f.snapshot.cpuLoad = 80; }, {at(), at(600)}},
        {"disk",
         [](RuleFixture& f) {
             // One byte below ten billion, and about 2 % of the 500 billion bytes in total.
             f.snapshot.diskFreeBytes = 9'999'999'999;
             f.snapshot.diskTotalBytes = 500'000'000'000;
         },
         {at()}},
        {"dl", {}, {at()}},
        {"drive",
         [](RuleFixture& f) { f.snapshot.volumes = {{.name = "Stick", .isRemovable = true}}; },
         {clock(21, 55)}},
        {"restart", [](RuleFixture& f) { f.snapshot.uptime = 7 * 86400; }, {clock(12, 0)}},
        {"offline", [](RuleFixture& f) { f.snapshot.networkUp = false; }, {at(), at(30)}},
        {"weather",
         [](RuleFixture& f) { f.snapshot.weather = {.rainChanceNext3h = 0.9, .fetchedAt = clock(7, 0)}; },
         {clock(7, 30)}},
        {"remind", [](RuleFixture& f) { f.state.reminders = {{.text = "tea", .dueAt = at()}}; }, {at()}},
        {"brief",
         [](RuleFixture& f) { f.snapshot.events = {{.id = "m", .start = at(), .end = at(1800)}}; },
         {clock(7, 30)}},
        {"tomorrow",
         [](RuleFixture& f) { f.snapshot.events = {{.id = "m", .start = clock(9, 0, 0, 1), .end = clock(10, 0, 0, 1)}}; },
         {clock(17, 0)}},
        {"glance",
         [](RuleFixture& f) { f.snapshot.events = {{.id = "m", .start = clock(11, 0), .end = clock(12, 0)}}; },
         {clock(10, 0)}},
        {"water", {}, {at(), at(3600)}},
        {"lunch", {}, {clock(12, 0)}},
        {"reset", {}, {clock(4, 30)}},
        {"backup", {}, {clock(18, 0, 0, 2)}},
        {"brk", {}, {at(), at(3600)}},
        {"eyes",
         {},
         [] {
             // The lambda is called on the spot, because an initializer list can't hold a loop. It
             // gives 21 passes, minute 0 to minute 20, so the last comes 1200 seconds after the
             // first. The cases for water and brk jump straight from the first moment to the last
             // instead.
             std::vector<core::Date> passes;
             for (int minute = 0; minute <= 20; ++minute)
                 passes.push_back(at(minute * 60.0));
             return passes;
         }()},
        {"bed", {}, {clock(23, 0)}},
        {"heads",
         [](RuleFixture& f) { f.snapshot.events = {{.id = "m", .start = at(300), .end = at(1800)}}; },
         {at()}},
        {"time",
         [](RuleFixture& f) { f.snapshot.events = {{.id = "m", .start = at(-3300), .end = at(300)}}; },
         {at()}},
        {"b2b",
         [](RuleFixture& f) { f.snapshot.events = {{.id = "m", .start = at(300), .end = at(7500)}}; },
         {at()}},
        {"over",
         [](RuleFixture& f) {
             // The call is still running although meeting a ended a minute ago, and meeting b
             // starts in one minute. The pass falls into the gap between the two.
             f.snapshot.call = true;
             f.snapshot.events = {{.id = "a", .start = at(-1800), .end = at(-60)},
                                  {.id = "b", .start = at(60), .end = at(1800)}};
         },
         {at()}},
        {"class",
         [](RuleFixture& f) { f.snapshot.planner = {timetabled(at(300), at(3600))}; },
         {at()}},
        {"hw", [](RuleFixture& f) { f.snapshot.reminders = {{.id = "r", .due = at(1800)}}; }, {at()}},
        {"study",
         [](RuleFixture& f) {
             // The session lasts 1500 seconds, or 25 minutes, and the pass comes at its very
             // start. The focus case further down uses the same times without the study mark.
             f.state.focus = HelperState::Focus{.startedAt = at(), .endsAt = at(1500), .isStudy = true};
         },
         {at()}},
        {"exam",
         [](RuleFixture& f) { f.snapshot.events = {{.id = "e", .title = "Maths exam", .start = clock(9, 0, 0, 3)}}; },
         {clock(9, 0)}},
        {"cram",
         [](RuleFixture& f) { f.snapshot.events = {{.id = "e", .title = "Quiz", .start = clock(9, 0)}}; },
         {clock(1, 0)}},
        {"week", {}, {clock(9, 0, 0, 3)}},
        {"free", {}, {clock(10, 0)}},
        {"pack",
         [](RuleFixture& f) { f.snapshot.planner = {timetabled(clock(8, 0, 0, 1), clock(9, 0, 0, 1))}; },
         {clock(19, 0)}},
        {"notes", [](RuleFixture& f) { f.snapshot.planner = {timetabled(at(-3600), at(-60))}; }, {at()}},
        {"session", [](RuleFixture& f) { f.snapshot.fullScreen = true; }, {at(), at(4 * 3600)}},
        {"night", [](RuleFixture& f) { f.snapshot.fullScreen = true; }, {clock(1, 0)}},
        {"pad", [](RuleFixture& f) { f.snapshot.controllers = {{.id = "p", .battery = 5}}; }, {at()}},
        {"hotgame",
         [](RuleFixture& f) {
             // Nothing changes between the two passes: full screen and critical heat hold from the
             // base time, and the pass 120 seconds later is the one checked.
             f.snapshot.fullScreen = true;
             f.snapshot.power.hasBattery = true;
             f.snapshot.thermal = signals::ThermalLevel::critical;
         },
         {at(), at(120)}},
        {"squad",
         [](RuleFixture& f) { f.snapshot.events = {{.id = "s", .title = "Raid night", .start = at(300)}}; },
         {at()}},
        {"focus",
         [](RuleFixture& f) { f.state.focus = HelperState::Focus{.startedAt = at(), .endsAt = at(1500)}; },
         {at()}},
        {"due",
         [](RuleFixture& f) { f.snapshot.reminders = {{.id = "r", .title = "Tax", .due = clock(12, 0, 0, 1)}}; },
         {clock(18, 0)}},
        {"wrap", {}, {clock(17, 30)}},
        {"report", {}, {clock(16, 0)}},
        {"late", [](RuleFixture& f) { f.state.lateNights = {"2026-12-16", "2026-12-17"}; }, {clock(22, 30)}},
        {"recap", [](RuleFixture& f) { f.state.usageToday = {{"Mail", 3600}}; }, {clock(18, 0)}},
        {"mem",
         [](RuleFixture& f) {
             f.snapshot.memoryPressure = signals::MemoryPressure::critical;
             // The pressure starts at the moment of the pass, so it has lasted zero seconds and
             // must still give an alert.
             f.snapshot.memoryPressureSince = at();
         },
         {at()}},
        {"export", {}, {at()}},
        {"rec",
         [](RuleFixture& f) {
             f.snapshot.runningApps = {"obs"};
             // The launch and the pass are the same moment, so the alert has to come at a running
             // time of zero. Unlike the disk case, this one sets the free bytes without a total.
             f.snapshot.appLaunchTimes = {{"obs", at()}};
             f.snapshot.diskFreeBytes = 1'000'000'000;
         },
         {at()}},
        {"live", [](RuleFixture& f) { f.snapshot.events = {{.id = "s", .title = "Live Q&A", .start = at(600)}}; }, {at()}},
        {"longlive",
         [](RuleFixture& f) {
             f.snapshot.runningApps = {"obs"};
             // The same app as in the case above, but launched an hour before the pass and without
             // any disk figure.
             f.snapshot.appLaunchTimes = {{"obs", at(-3600)}};
         },
         {at()}},
        {"post", [](RuleFixture& f) { f.snapshot.reminders = {{.id = "p", .title = "Clip", .due = at()}}; }, {at()}},
        {"scores",
         [](RuleFixture& f) {
             // The game starts at 19:30 and the pass is at 10:00, so the alert comes nine and a
             // half hours ahead. The helper takes the start as plain seconds, hence the
             // conversion.
             f.snapshot.games = {signals::test::game("g", signals::ScoreGame::Status::scheduled,
                                                     clock(19, 30).secondsSince1970)};
         },
         {clock(10, 0)}},
    };
    for (const auto& c : cases) {
        // extract hands over the map node, so the rule can be moved out of it into the fixture. An
        // unknown id gives an empty node, and the assertion has to come before mapped(), which
        // must not be called on one. A failure here ends the whole test, not just this case.
        auto rule = HelperRules::all().extract(c.helper);
        ASSERT_FALSE(rule.empty()) << c.helper;
        RuleFixture fixture(std::move(rule.mapped()));
        if (c.set) c.set(fixture);
        // Overwritten by each pass, so alerts from earlier moments don't count towards the check.
        std::vector<HelperAlert> last;
        // Both events go into every pass of every case. The dl and export cases prepare nothing
        // else and rely on them, while the other rules must still come to a single alert with
        // these events present.
        for (core::Date now : c.passes)
            last = fixture.pass(now, {signals::event::DownloadFinished{"a.zip", "file:///a.zip", 1'000'000},
                                      signals::event::FolderFileReady{"a.mov", "file:///a.mov", 1'000'000}});
        // Exactly one alert is expected, so a rule that reports its situation twice in one pass
        // fails as well.
        EXPECT_EQ(last.size(), 1U) << c.helper;
    }
}

// A meeting in the user's calendar is no class: the class helpers read only the calendars the
// user ticks as class calendars, none until then, so one event comes from one helper.
TEST(CatalogueDefaults, TheClassHelpersCountNoCalendarUntilTheUserTicksOne) {
    const struct {
        std::string helper;
        std::vector<core::Date> passes; // the last one fires on a class at 9:00 tomorrow or in five minutes
        signals::CalendarEvent event;
    } cases[] = {
        {"class", {at()}, {.id = "m", .title = "Team standup", .start = at(300), .end = at(1200), .calendarID = "work"}},
        {"pack", {clock(19, 0)},
         {.id = "m", .title = "Team standup", .start = clock(9, 0, 0, 1), .end = clock(9, 15, 0, 1), .calendarID = "work"}},
        {"notes", {at()}, {.id = "m", .title = "Team standup", .start = at(-1200), .end = at(-60), .calendarID = "work"}},
    };
    for (const auto& c : cases) {
        // Each case runs twice, first without a stored calendars option and then with one. Options
        // are held as text, so the ticked list is written as a JSON array.
        for (const std::optional<std::string>& ticked : {std::optional<std::string>(), std::optional<std::string>(R"(["work"])")}) {
            auto rule = HelperRules::all().extract(c.helper);
            ASSERT_FALSE(rule.empty()) << c.helper;
            RuleFixture fixture(std::move(rule.mapped()));
            if (ticked) fixture.options = {{"calendars", *ticked}};
            // The event goes into events and not into planner, because the timetable's classes
            // count without any tick. It is the same in both runs, so the option alone makes the
            // difference.
            fixture.snapshot.events = {c.event};
            std::vector<HelperAlert> last;
            for (core::Date now : c.passes) last = fixture.pass(now);
            // The ticked run also gives the zero its meaning: it shows that the event and the
            // moment would fire, so the silence as shipped comes from the calendar choice and not
            // from a badly chosen time.
            EXPECT_EQ(last.size(), ticked ? 1U : 0U) << c.helper << (ticked ? " with the work calendar ticked" : " as shipped");
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
