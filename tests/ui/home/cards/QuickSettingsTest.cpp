/*
 * Checks the strings, symbols and flags that quickSettings derives from the settings and the state
 * around them. The tests hand it a record with a few fields set and leave the rest at their
 * defaults, so the first test's expectations are the baseline for the other two.
 */
#include "ui/home/cards/QuickSettings.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

TEST(QuickSettings, ANewRecordShowsItsDefaults) {
    const QuickSettings card = quickSettings({});
    EXPECT_EQ(card.activityChosen, "normal");
    EXPECT_EQ(card.activity.size(), 3u);
    EXPECT_EQ(card.percent, "35%");
    // The spoken form has a space before the percent sign, unlike the one on screen.
    EXPECT_EQ(card.percentSpoken, "35 %");
    EXPECT_EQ(card.volumeSymbol, "speaker.wave.2.fill");
    EXPECT_FALSE(card.talking);
    EXPECT_FALSE(card.ambient);
    EXPECT_EQ(card.bubbles, "Bubbles: Default");
    EXPECT_EQ(card.visitorsChip, "Visitors: Outline");
    EXPECT_EQ(card.chaosChosen, "normal");
    EXPECT_EQ(card.chaosHint, "About 3 surprises an hour");
    EXPECT_EQ(card.quietTitle, "Quiet for 30 min");
    EXPECT_FALSE(card.notchShown);
}

TEST(QuickSettings, TheVolumeRowFollowsTheSoundsAndTheLevel) {
    struct Case {
        bool soundsOn;
        double volume;
        const char* symbol;
        const char* percent;
        const char* mute;
    };
    // 0.125 is exact in binary, so it gives 12.5 percent and shows that halves round up to 13%. At
    // volume 0 the symbol loses its waves but the button still offers to mute, because muting
    // depends on soundsOn and not on the level. With the sounds off, the percentage is kept.
    const Case cases[] = {{true, 0, "speaker.fill", "0%", "Mute the pets"},
                          {true, 0.125, "speaker.wave.2.fill", "13%", "Mute the pets"},
                          {true, 1, "speaker.wave.2.fill", "100%", "Mute the pets"},
                          {false, 0.5, "speaker.slash.fill", "50%", "Unmute the pets"}};
    for (const Case& c : cases) {
        app::AppSettings settings;
        settings.soundsOn = c.soundsOn;
        settings.volume = c.volume;
        const QuickSettings card = quickSettings({.settings = settings});
        EXPECT_EQ(card.volumeSymbol, c.symbol) << c.volume;
        EXPECT_EQ(card.percent, c.percent) << c.volume;
        EXPECT_EQ(card.muteLabel, c.mute);
    }
}

TEST(QuickSettings, AwayPetsOfferToComeBackAndChaosShowsItsOwnColours) {
    // Designated initialisers must follow the order in which the fields are declared, so a new
    // field here has to go in its declared place.
    const QuickSettings card = quickSettings({.chaos = brain::ChaosLevel::unhinged, .hasNotch = true, .putAway = true});
    EXPECT_EQ(card.quietTitle, "Bring them back");
    EXPECT_EQ(card.quietSymbol, "eye.fill");
    EXPECT_EQ(card.chaosHint, "About 8 surprises an hour");
    EXPECT_FALSE(card.chaosBg.empty());
    EXPECT_TRUE(card.notchShown);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
