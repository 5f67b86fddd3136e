#include "content/bundle/ContentBundle.hpp"
#include "content/validator/ContentValidator.hpp"
#include "content/text/Translations.hpp"

#include <gtest/gtest.h>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

// The application cannot start without its content folder, so every change to content or to
// the code that reads it must keep the folder loading and the validator silent.
TEST(BundledContent, LoadsAndPassesTheValidatorWithoutIssues) {
    const auto folder = std::filesystem::path(KOBBLE_SOURCE_DIR) / "content";
    const auto bundle = ContentBundle::load(folder, Translations::english(), nullptr);
    ASSERT_TRUE(bundle) << bundle.error().description();
    const auto issues = ContentValidator::validate(*bundle);
    for (const auto& issue : issues) ADD_FAILURE() << issue.description();
    EXPECT_EQ(bundle->species.kinds.size(), 18u);
    EXPECT_GE(bundle->beats.beats.size(), 60u);
    EXPECT_GE(bundle->shows.shows.size(), 10u);
}

} // namespace
} // namespace kobble::content
