#include "brain/mind/Brain.hpp"
#include "brain/pets/ActivityLevel.hpp"
#include "content/text/Localization.hpp"
#include "content/fixtures/ShippedLanguage.hpp"
#include "ui/kit/Components.hpp"
#include "ui/planner/PlannerLists.hpp"
#include "ui/router/PanelApp.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>

// One English word with two senses reads in each sense where the language words them apart: the
// calm setting, a calm pet and a calm household; work due later and a "Later" button; the
// household's story and a story-shaped picture to share.
namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

TEST(WordsInTheirSense, EachUseOfAWordReadsInItsOwnSense) {
    const std::function<std::string()> setting = [] { return brain::label(brain::ActivityLevel::calm); };
    const std::function<std::string()> mood = [] { return moodStyle(core::Mood::neutral).feeling; };
    const std::function<std::string()> household = [] { return brain::Brain::chaosLabel(0); };
    const std::function<std::string()> dueLater = [] {
        const core::Calendar utc = *core::Calendar::inTimeZone("UTC");
        const core::Date now = core::Date::fromSeconds(1'700'000'000);
        helpers::SchoolPlan plan;
        plan.assignments = {{.id = core::Uuid::random(), .title = "Essay", .due = now.adding(9 * 86400)}};
        return content::L(PlannerLists::dueGroups(plan, now, utc).at(0).title);
    };
    const std::function<std::string()> storyApp = [] { return panelAppFace(PanelApp::story).title; };
    const std::function<std::string()> storyFormat = [] { return content::L("format|Story"); };
    const struct {
        const char* language;
        const std::function<std::string()>& said;
        std::string expected;
    } rows[] = {
        {"ko", setting, "차분하게"},    {"ko", mood, "평온"},          {"ko", household, "잠잠"},
        {"ja", setting, "ひかえめ"},    {"ja", mood, "おだやか"},      {"ja", household, "平和"},
        {"ru", household, "Затишье"},   {"ru", mood, "Спокойно"},      {"ar", household, "هدوء"},
        {"ja", dueLater, "それ以降"},   {"zh-Hans", dueLater, "以后"}, {"ko", dueLater, "이후"},
        {"de", storyApp, "Geschichte"}, {"de", storyFormat, "Story"},  {"ru", storyFormat, "Сторис"},
        {"en", setting, "Calm"},        {"en", dueLater, "Later"},     {"en", storyFormat, "Story"},
    };
    for (const auto& row : rows) {
        const content::test::ShippedLanguage shipped(row.language);
        EXPECT_EQ(row.said(), row.expected) << row.language;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
