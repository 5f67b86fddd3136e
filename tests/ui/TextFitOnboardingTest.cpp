#include "ui/fixtures/OnboardingOnScreen.hpp"
#include "ui/fixtures/TextFit.hpp"

#include <gtest/gtest.h>
#include <set>
#include <string>

// The onboarding window on each of its steps, with three pets picked, the comfort pet among them:
// every text in the language. (The adoption cards and the names step show each pet's line on one
// elided line in every language, English too, so the walk does not count cuts.)
namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::TextFit;

TEST_P(TextFit, EachOnboardingStep) {
    test::OnboardingOnScreen on(render::AppearanceChoice::light, rightToLeft(), GetParam());
    ASSERT_TRUE(on.screen.window);
    for (const char* id : {"tabs", "barnaby", "gerald"})
        on.model.flow().togglePick(id);
    on.model.flow().setUsageAnswer(false);
    std::set<std::string> seen;
    for (int guard = 0; guard < 20 && seen.insert(on.step().toStdString()).second; ++guard) {
        on.screen.settle();
        look(on.screen, "onboarding-" + on.step().toStdString());
        on.model.next();
    }
    EXPECT_TRUE(seen.contains("tricks") && seen.contains("comfort")) << "the walk reached every step";
    expectAllTranslated();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
