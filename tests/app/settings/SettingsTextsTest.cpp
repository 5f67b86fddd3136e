/*
 * Runs the label, shortLabel and detail texts of several settings enums through one template,
 * which fails on an empty text or on one that two choices share.
 */
#include "app/settings/SettingsTexts.hpp"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

// Each choice of a list shows its own text: a case that fell through or a pasted twin shows here.
template <class E, class Text>
void expectOwnTexts(Text text) {
    // Starts empty for each call, so texts must differ within one enum and one function, while a
    // label may equal a detail.
    std::set<std::string> seen;
    for (const auto choice : core::allCases<E>()) {
        const auto shown = text(choice);
        EXPECT_FALSE(shown.empty()) << core::enumId(choice);
        EXPECT_TRUE(seen.insert(shown).second) << shown;
    }
}

TEST(SettingsTexts, EveryChoiceHasItsOwnText) {
    // E is named here because the lambda's auto parameter gives the compiler nothing to deduce it
    // from.
    expectOwnTexts<stage::VisitorMarkStyle>([](auto c) { return label(c); });
    expectOwnTexts<stage::VisitorMarkStyle>([](auto c) { return shortLabel(c); });
    expectOwnTexts<stage::VisitorMarkStyle>([](auto c) { return detail(c); });
    expectOwnTexts<stage::SpeechLevel>([](auto c) { return label(c); });
    expectOwnTexts<stage::SpeechLevel>([](auto c) { return detail(c); });
    expectOwnTexts<brain::ActivityLevel>([](auto c) { return detail(c); });
    expectOwnTexts<stage::MotionQuality>([](auto c) { return detail(c); });
    expectOwnTexts<brain::BuildRate>([](auto c) { return label(c); });
    expectOwnTexts<AppSettings::EpisodeStyle>([](auto c) { return label(c); });
    expectOwnTexts<AppSettings::DropInRate>([](auto c) { return label(c); });
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
