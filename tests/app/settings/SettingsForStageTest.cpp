/*
 * Checks that `forStage` carries each setting in the table to the right member of
 * `stage::StageSettings` and leaves the others alone. Each row pairs a change to AppSettings with
 * the change it should cause in the result. Both start from defaults, and the results are compared
 * whole.
 */
#include "app/settings/AppSettings.hpp"
#include "app/settings/SettingsForStage.hpp"

#include <functional>
#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

TEST(SettingsForStage, EachSettingLandsInItsOwnPlaceAndNowhereElse) {
    struct Case {
        const char* name;
        std::function<void(AppSettings&)> change;
        std::function<void(stage::StageSettings&)> expected;
    };
    // A row must move its setting away from the default, or both sides stay equal and it proves
    // nothing. Some names differ between the two types: `stepInOnDrama` becomes `offersChoices`,
    // and `offerMoments` becomes `keepsReplay`. The last row expects no change at all.
    const Case cases[] = {
        {"size", [](auto& s) { s.petSize = stage::PetSize::large; },
         [](auto& r) { r.petSize = stage::PetSize::large; }},
        {"motion", [](auto& s) { s.motionQuality = stage::MotionQuality::balanced; },
         [](auto& r) { r.motionQuality = stage::MotionQuality::balanced; }},
        {"speech", [](auto& s) { s.speechLevel = stage::SpeechLevel::low; },
         [](auto& r) { r.speechLevel = stage::SpeechLevel::low; }},
        {"visitor marks", [](auto& s) { s.visitorMarks = stage::VisitorMarkStyle::pin; },
         [](auto& r) { r.visitorMarks = stage::VisitorMarkStyle::pin; }},
        {"main display only", [](auto& s) { s.onlyMainDisplay = true; }, [](auto& r) { r.onlyMainDisplay = true; }},
        {"activity", [](auto& s) { s.activity = brain::ActivityLevel::lively; },
         [](auto& r) { r.activity = brain::ActivityLevel::lively; }},
        {"build rate", [](auto& s) { s.buildRate = brain::BuildRate::often; },
         [](auto& r) { r.buildRate = brain::BuildRate::often; }},
        {"step in on drama", [](auto& s) { s.stepInOnDrama = true; }, [](auto& r) { r.offersChoices = true; }},
        {"home display", [](auto& s) { s.homeDisplay = "DP-1"; }, [](auto& r) { r.homeDisplay = "DP-1"; }},
        {"notch", [](auto& s) { s.useNotch = false; }, [](auto& r) { r.useNotch = false; }},
        {"moments", [](auto& s) { s.offerMoments = true; }, [](auto& r) { r.keepsReplay = true; }},
        {"hints", [](auto& s) { s.showHints = false; }, [](auto& r) { r.showHints = false; }},
        {"a setting the stage does not act on", [](auto& s) { s.soundsOn = false; }, [](auto&) {}},
    };
    for (const auto& c : cases) {
        AppSettings settings;
        // Taken before `change` runs. Taken afterwards, it would already contain the result under
        // test, and a setting that went to the wrong place would go unnoticed.
        stage::StageSettings expected = forStage(settings);
        c.change(settings);
        c.expected(expected);
        EXPECT_EQ(forStage(settings), expected) << c.name;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
