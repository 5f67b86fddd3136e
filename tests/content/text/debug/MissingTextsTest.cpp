#include "content/text/debug/MissingTexts.hpp"

#include "content/text/Translations.hpp"

#include <gtest/gtest.h>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

using Missing = MissingTexts::Missing;

TEST(MissingTexts, KeepsEachTextALanguageLacksOnceInTheOrderAsked) {
    MissingTexts::take();
    const Translations german{.language = "de", .strings = {{"Yes", "Ja"}}};
    EXPECT_EQ(german("Yes"), "Ja");
    EXPECT_EQ(german("No"), "No");
    EXPECT_EQ(german.format("Hi {name}", {{"name", "Kit"}}), "Hi Kit");
    german("No");
    german("");
    // English is its own key: nothing is missing from it.
    Translations::english()("Anything");

    EXPECT_EQ(MissingTexts::take(), (std::vector<Missing>{{"de", "No"}, {"de", "Hi {name}"}}));
    // Taking forgets them, so the next walk reports its own.
    EXPECT_TRUE(MissingTexts::take().empty());
    german("No");
    EXPECT_EQ(MissingTexts::take(), (std::vector<Missing>{{"de", "No"}}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::content
