#include "helpers/fixtures/CentreFixture.hpp"
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/plans/SchoolPlan.hpp"
#include "helpers/rules/HelperRules.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

// One run of the program's centre with its own battery and class rules and their shipped entries:
// a laptop on battery at 12 %, and a class of the planner's timetable starting in five minutes.
struct ProgramRun {
    ProgramRun() : fixture(catalogue(), rules(), schoolPreferences()) {
        fixture.snapshot.power = {.hasBattery = true, .onBattery = true, .level = 12};
        fixture.snapshot.planner = {{.id = "maths", .title = "Maths", .start = at(300), .end = at(3600),
                                     .calendarID = std::string(SchoolPlan::classCalendar)}};
    }
    static content::HelperCatalog catalogue() {
        return catalogOf({*bundledCatalog().helper("batt"), *bundledCatalog().helper("class")});
    }
    static HelperPreferences schoolPreferences() {
        HelperPreferences preferences = plainPreferences();
        preferences.groups = {"school"};
        return preferences;
    }
    static RuleMap rules() {
        RuleMap all = HelperRules::all();
        RuleMap two;
        for (const char* id : {"batt", "class"}) two.insert(all.extract(id));
        return two;
    }
    std::vector<std::string> helpersShown(std::initializer_list<double> seconds) {
        std::vector<std::string> shown;
        for (const double s : seconds)
            for (const auto& alert : fixture.pass(at(s))) shown.push_back(alert.helper);
        return shown;
    }
    CentreFixture fixture;
};

// A card closed and a card put off with "Later" stay as the user left them across a restart: the
// next run takes up what the last one kept, read back from its stored text, and only the card put
// off comes again, once its time has come.
TEST(HelperCenterMemory, ARestartKeepsWhatWasShownClosedAndPutOff) {
    ProgramRun first;
    auto shown = first.fixture.pass(at());
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].helper, "batt") << "the more urgent first";
    ASSERT_TRUE(first.fixture.centre.snooze(shown[0], "snooze", at(5), utc()));
    shown = first.fixture.pass(at(10));
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].helper, "class");
    first.fixture.centre.dismissed(shown[0].id);

    const auto text = core::encodeText(first.fixture.centre.memory());
    ASSERT_TRUE(text);
    const auto read = core::decodeText<CentreMemory>(*text);
    ASSERT_TRUE(read) << *text;
    EXPECT_EQ(*read, first.fixture.centre.memory());

    ProgramRun second;
    second.fixture.centre.recall(*read);
    EXPECT_TRUE(second.helpersShown({60, 120, 240, 600}).empty()) << "nothing comes twice";
    EXPECT_EQ(second.helpersShown({610, 620}), std::vector<std::string>{"batt"}) << "ten minutes after Later";

    ProgramRun fresh;
    EXPECT_EQ(fresh.helpersShown({60}), std::vector<std::string>{"batt"}) << "a run that kept nothing tells again";
}

// The battery's discharge outlives the run that saw it, unless the battery was charged while the
// program was not running: then its warnings are new.
TEST(HelperCenterMemory, ABatteryFoundFullerThanItWasLeftStartsANewCycle) {
    ProgramRun first;
    ASSERT_EQ(first.helpersShown({0}), std::vector<std::string>{"batt"});
    const CentreMemory kept = first.fixture.centre.memory();
    ASSERT_TRUE(kept.rules.contains("batt"));
    for (const auto& [level, again] : {std::pair{12, false}, {11, false}, {18, true}}) {
        ProgramRun next;
        next.fixture.snapshot.planner.clear();
        next.fixture.centre.recall(kept);
        next.fixture.snapshot.power.level = level;
        // Past the day in which a key that was let in stays known.
        const auto shown = next.fixture.pass(at(86400 + 60));
        EXPECT_EQ(shown.size(), again ? 1U : 0U) << "at " << level << " %";
    }
}

// A restart neither lets six more of the helpers' own alerts into a full hour nor loses what the
// hour kept back; a record stored before the budget was kept reads as an empty hour.
TEST(HelperCenterMemory, TheHoursBudgetAndWhatItKeptBackOutliveARestart) {
    std::vector<HelperAlert> pending;
    const auto run = [&pending] {
        return std::make_unique<CentreFixture>(
            catalogOf({helperEntry("news")}),
            std::vector<ScriptedRule*>{new ScriptedRule(
                "news", {}, [&pending](const HelperContext&) { return std::exchange(pending, {}); })});
    };
    const auto first = run();
    for (int i = 0; i <= HelperCenter::maxNonUrgentPerHour; ++i) {
        pending = {alertOf("news", "n" + std::to_string(i), Urgency::normal, at(i * 30))};
        for (const auto& shown : first->pass(at(i * 30))) first->centre.dismissed(shown.id);
    }
    ASSERT_EQ(first->centre.heldBack().size(), 1U);
    const auto text = core::encodeText(first->centre.memory());
    ASSERT_TRUE(text);
    const auto read = core::decodeText<CentreMemory>(*text);
    ASSERT_TRUE(read) << *text;

    const auto second = run();
    second->centre.recall(*read);
    ASSERT_FALSE(second->centre.recent().empty());
    EXPECT_TRUE(second->centre.recent().front().badge);
    pending = {alertOf("news", "after", Urgency::normal, at(300))};
    EXPECT_TRUE(second->pass(at(300)).empty()) << "the hour is still full";
    const auto told = second->pass(at(3600));
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].card.title, "2 alerts waited for you");

    const auto older = core::decodeText<CentreMemory>(R"({"admitted":[],"queued":[],"putOff":[],"rules":{}})");
    ASSERT_TRUE(older);
    EXPECT_TRUE(older->shownThisHour.empty());
    EXPECT_TRUE(older->heldBack.empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
