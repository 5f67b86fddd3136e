#include "app/settings/SettingsReactions.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using R = SettingsReaction;

TEST(SettingsReactions, FollowExactlyWhatChangedInTheirFixedOrder) {
    struct Case {
        std::string name;
        std::function<void(AppSettings&)> before;
        std::function<void(AppSettings&)> change;
        std::vector<R> expected;
    };
    const auto nothing = [](AppSettings&) {};
    const Case cases[] = {
        {"unchanged", nothing, nothing, {R::setVolume, R::setShowHints}},
        {"build rate off",
         nothing,
         [](auto& s) { s.buildRate = brain::BuildRate::off; },
         {R::setBuildRate, R::clearAllProjects, R::setVolume, R::setShowHints}},
        {"build rate often",
         nothing,
         [](auto& s) { s.buildRate = brain::BuildRate::often; },
         {R::setBuildRate, R::setVolume, R::setShowHints}},
        {"desk off",
         nothing,
         [](auto& s) { s.petWorksAlongside = false; },
         {R::stopDeskEarly, R::setVolume, R::setShowHints}},
        {"desk on",
         [](auto& s) { s.petWorksAlongside = false; },
         [](auto& s) { s.petWorksAlongside = true; },
         {R::setVolume, R::setShowHints}},
        {"moments off",
         [](auto& s) { s.offerMoments = true; },
         [](auto& s) { s.offerMoments = false; },
         {R::setKeepsReplay, R::dropSavedMoment, R::setVolume, R::setShowHints}},
        {"moments on",
         nothing,
         [](auto& s) { s.offerMoments = true; },
         {R::setKeepsReplay, R::setVolume, R::setShowHints}},
        {"sounds off",
         nothing,
         [](auto& s) { s.soundsOn = false; },
         {R::setSoundsEnabled, R::stopSounds, R::setVolume, R::setShowHints}},
        {"sounds on",
         [](auto& s) { s.soundsOn = false; },
         [](auto& s) { s.soundsOn = true; },
         {R::setSoundsEnabled, R::setVolume, R::setShowHints}},
        {"hotkey switched off",
         nothing,
         [](auto& s) { s.hotkeysOff.insert("laser"); },
         {R::registerHotkeys, R::setVolume, R::setShowHints}},
        {"step-in and phones",
         nothing,
         [](auto& s) {
             s.stepInOnDrama = true;
             s.petPhones = false;
         },
         {R::syncStepIn, R::setVolume, R::setShowHints}},
        {"screenshots folder",
         nothing,
         [](auto& s) { s.screenshotsFolder = "Shots"; },
         {R::updateSources, R::setVolume, R::setShowHints}},
        {"pet home display",
         nothing,
         [](auto& s) { s.petHomeDisplays["pet"] = "*"; },
         {R::syncHomeDisplays, R::setVolume, R::setShowHints}},
        {"many at once",
         nothing,
         [](auto& s) {
             s.onScreenAtOnce = 2;
             s.networkMode = NetworkMode::offline;
             s.hideInFullScreen = false;
             s.zidaCanTalk = false;
             s.useNotch = false;
             s.comfortScarf = false;
             s.petSize = stage::PetSize::small;
             s.visitorMarks = stage::VisitorMarkStyle::dots;
         },
         {R::setPetSize, R::setVisitorMarkStyle, R::refreshStagePets, R::setUseNotch, R::setVolume,
          R::setShowHints, R::askDialogueAI, R::applyHiding, R::networkModeChanged, R::applyOnScreenLimit}},
        {"fields nothing reacts to",
         nothing,
         [](auto& s) {
             s.lastSeenEpisode = 9;
             s.volume = 0.9;
             s.showHints = false;
         },
         {R::setVolume, R::setShowHints}},
    };
    for (const auto& c : cases) {
        AppSettings old;
        old.shareUsage = true;
        c.before(old);
        AppSettings now = old;
        c.change(now);
        EXPECT_EQ(reactions(old, now), c.expected) << c.name;
    }
}

TEST(SettingsReactions, EveryChangeCancelsAUsagePingWhileSharingIsOff) {
    AppSettings old;
    old.shareUsage = true;
    AppSettings now = old;
    now.shareUsage = false;
    EXPECT_EQ(reactions(old, now), (std::vector{R::cancelUsagePing, R::setVolume, R::setShowHints}));
    EXPECT_EQ(reactions(now, now).front(), R::cancelUsagePing);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
