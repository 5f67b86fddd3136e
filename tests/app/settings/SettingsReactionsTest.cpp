/*
 * Checks which follow-up steps `reactions` returns when settings go from an old record to a new
 * one. Each row prepares the old record, copies it, changes the copy and compares the returned
 * list, order included. Some steps depend on the difference between the two records, while the
 * volume step and the cancelled usage ping can appear without any difference.
 */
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
    // `setVolume` is in every expected list, even for an unchanged record. Direction can matter:
    // switching sounds off adds `stopSounds`, and only switching the desk off gives
    // `stopDeskEarly`. A `petHomeDisplays` key that is no pet id, such as "pet", causes no stage
    // update.
    const Case cases[] = {
        {"unchanged", nothing, nothing, {R::setVolume}},
        {"build rate off",
         nothing,
         [](auto& s) { s.buildRate = brain::BuildRate::off; },
         {R::applyStageSettings, R::clearAllProjects, R::setVolume}},
        {"build rate often",
         nothing,
         [](auto& s) { s.buildRate = brain::BuildRate::often; },
         {R::applyStageSettings, R::setVolume}},
        {"desk off",
         nothing,
         [](auto& s) { s.petWorksAlongside = false; },
         {R::stopDeskEarly, R::setVolume}},
        {"desk on",
         [](auto& s) { s.petWorksAlongside = false; },
         [](auto& s) { s.petWorksAlongside = true; },
         {R::setVolume}},
        {"moments off",
         [](auto& s) { s.offerMoments = true; },
         [](auto& s) { s.offerMoments = false; },
         {R::applyStageSettings, R::setVolume}},
        {"moments on",
         nothing,
         [](auto& s) { s.offerMoments = true; },
         {R::applyStageSettings, R::setVolume}},
        {"sounds off",
         nothing,
         [](auto& s) { s.soundsOn = false; },
         {R::setSoundsEnabled, R::stopSounds, R::setVolume}},
        {"sounds on",
         [](auto& s) { s.soundsOn = false; },
         [](auto& s) { s.soundsOn = true; },
         {R::setSoundsEnabled, R::setVolume}},
        {"hotkey switched off",
         nothing,
         [](auto& s) { s.hotkeysOff.insert("laser"); },
         {R::registerHotkeys, R::setVolume}},
        {"step-in and phones",
         nothing,
         [](auto& s) {
             // Both changes call for `syncStepIn`, yet it is expected once. Only `stepInOnDrama`
             // also touches the stage settings, as the next row shows by changing the phones
             // alone.
             s.stepInOnDrama = true;
             s.petPhones = false;
         },
         {R::applyStageSettings, R::syncStepIn, R::setVolume}},
        {"phones alone", nothing, [](auto& s) { s.petPhones = false; }, {R::syncStepIn, R::setVolume}},
        {"screenshots folder",
         nothing,
         [](auto& s) { s.screenshotsFolder = "Shots"; },
         {R::updateSources, R::setVolume}},
        {"pet home display",
         nothing,
         [](auto& s) { s.petHomeDisplays["0B7D0E2A-1111-4222-8333-444455556666"] = "*"; },
         {R::applyStageSettings, R::setVolume}},
        {"home of a key that names no pet", nothing, [](auto& s) { s.petHomeDisplays["pet"] = "*"; }, {R::setVolume}},
        {"hints off", nothing, [](auto& s) { s.showHints = false; }, {R::applyStageSettings, R::setVolume}},
        {"many at once",
         nothing,
         [](auto& s) {
             // The assignments are deliberately not in the order of the reactions:
             // `onScreenAtOnce` is set first, but `applyOnScreenLimit` comes last.
             s.onScreenAtOnce = 2;
             s.networkMode = NetworkMode::offline;
             s.hideInFullScreen = false;
             s.zidaCanTalk = false;
             s.useNotch = false;
             s.comfortScarf = false;
             s.petSize = stage::PetSize::small;
             s.visitorMarks = stage::VisitorMarkStyle::dots;
         },
         {R::applyStageSettings, R::refreshStagePets, R::setVolume, R::askDialogueAI, R::applyHiding,
          R::networkModeChanged, R::applyOnScreenLimit}},
        {"fields nothing reacts to",
         nothing,
         [](auto& s) {
             s.lastSeenEpisode = 9;
             s.volume = 0.9;
         },
         {R::setVolume}},
    };
    for (const auto& c : cases) {
        AppSettings old;
        // With sharing off, `cancelUsagePing` would appear in every list, so it is switched on for
        // the whole table.
        old.shareUsage = true;
        c.before(old);
        // Copied after `before` has run, so the two records differ only by what `change` does.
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
    EXPECT_EQ(reactions(old, now), (std::vector{R::cancelUsagePing, R::setVolume}));
    // The same record on both sides still gives the cancel step, so it follows from sharing being
    // off now and not from the moment it was switched off.
    EXPECT_EQ(reactions(now, now).front(), R::cancelUsagePing);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
