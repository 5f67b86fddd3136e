/*
 * Checks the arithmetic behind a recap's playback and the look given to its beats. frame() turns
 * the number of beats and the seconds since the start into how many cards show, how full each
 * progress segment is and what the clock reads, and width() and cardWidth() lay the cards out. The
 * functions keep no state, so the tables can be read row by row.
 */
#include "ui/story/BeatStyle.hpp"
#include "ui/story/RecapPlayback.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace kobble::ui::recap {
namespace KOBBLE_TEST_UNIT {

TEST(RecapPlayback, CardsShareTheWindowAndFiveOrMoreWidenIt) {
    // The cards get the window less 64, with gaps of 14 between them. Three beats: (876 - 28) / 3
    // = 282.67. Five would fall below 200, so the card stays at 200 and the window grows: 5 * 200
    // + 4 * 14 + 64 = 1120.
    const struct {
        int beats;
        int width;
        double card;
    } rows[] = {{0, 940, 876}, {1, 940, 876}, {2, 940, 431}, {3, 940, 282.0 + 2.0 / 3}, {4, 940, 208.5},
                {5, 1120, 200}, {6, 1334, 200}};
    for (const auto& row : rows) {
        EXPECT_EQ(width(row.beats), row.width) << row.beats;
        EXPECT_DOUBLE_EQ(cardWidth(row.beats), row.card) << row.beats;
    }
}

TEST(RecapPlayback, EachBeatLightsInItsSlotAndTheLastFrameStays) {
    // The 20 seconds are split evenly. With five beats a slot is 4 seconds, so at 7.9 the first is
    // full and the second at 3.9 / 4 = 0.975. A beat shows from the start of its slot, while its
    // fraction is still 0, as the fourth does at 15 seconds.
    const struct {
        int beats;
        double since;
        int revealed;
        std::vector<double> fractions;
        std::string clock;
    } rows[] = {
        {2, 0, 1, {0, 0}, "0:00 / 0:20"},
        {2, 5, 1, {0.5, 0}, "0:05 / 0:20"},
        {2, 9.99, 1, {0.999, 0}, "0:09 / 0:20"},
        {2, 10, 2, {1, 0}, "0:10 / 0:20"},
        {4, 15, 4, {1, 1, 1, 0}, "0:15 / 0:20"},
        {5, 7.9, 2, {1, 0.975, 0, 0, 0}, "0:07 / 0:20"},
        {2, 20, 2, {1, 1}, "0:20 / 0:20"},
        {2, 95, 2, {1, 1}, "0:20 / 0:20"}, // never past the end
        {0, 3, 0, {}, "0:03 / 0:20"},
        {2, -4, 1, {0, 0}, "0:00 / 0:20"}, // a clock set back starts over
        {2, std::numeric_limits<double>::quiet_NaN(), 1, {0, 0}, "0:00 / 0:20"},
    };
    for (const auto& row : rows) {
        const PlaybackFrame shown = frame(row.beats, row.since, false);
        EXPECT_EQ(shown.revealed, row.revealed) << row.beats << " beats at " << row.since;
        ASSERT_EQ(shown.fractions.size(), row.fractions.size());
        // The fractions come from floating-point division, so they are compared with a tolerance.
        for (std::size_t i = 0; i < row.fractions.size(); ++i)
            EXPECT_NEAR(shown.fractions[i], row.fractions[i], 1e-9) << row.since << " segment " << i;
        EXPECT_EQ(shown.clock, row.clock) << row.since;
    }
}

TEST(RecapPlayback, ReducedMotionOpensOnTheLastFrame) {
    // The time passed in is 0, yet the frame is the one at 20 seconds: nothing is left to animate.
    const PlaybackFrame shown = frame(3, 0, true);
    EXPECT_EQ(shown.elapsed, 20);
    EXPECT_EQ(shown.revealed, 3);
    EXPECT_EQ(shown.fractions, (std::vector<double>{1, 1, 1}));
    EXPECT_EQ(shown.clock, "0:20 / 0:20");
    EXPECT_EQ(frame(0, 0, true).revealed, 0);
}

TEST(RecapPlayback, ClockTruncatesToWholeSeconds) {
    EXPECT_EQ(clock(7.9), "0:07");
    EXPECT_EQ(clock(20), "0:20");
    EXPECT_EQ(clock(61.5), "1:01");
}

TEST(BeatStyle, TagsPickColoursMoodsAndSleep) {
    using core::Mood;
    // Colours, moods and sleep are looked up separately, so a tag can have one without another:
    // HEIST has moods but the default colours. Colours need the whole tag, while sleep only needs
    // it to begin with NAP, which is why NAPTIME sleeps in the default colours and A NAP doesn't
    // sleep.
    const struct {
        const char* tag;
        BeatColours colours;
        Mood first;
        Mood second;
        bool asleep;
    } rows[] = {
        {"BEEF", {"#FFEAEA", "#FFE1E1", "#8A1C1C"}, Mood::angry, Mood::sus, false},
        {"TENSION", {"#FFEAEA", "#FFE1E1", "#8A1C1C"}, Mood::angry, Mood::sus, false},
        {"DRAMA", {"#FFEAEA", "#FFE1E1", "#8A1C1C"}, Mood::neutral, Mood::neutral, false},
        {"HEIST", {"#EEEEF2", "#EEEEF2", "#4A4552"}, Mood::happy, Mood::sad, false}, // moods, no colours
        {"CRUSH", {"#FFF0F5", "#FFE3EE", "#8A1D4A"}, Mood::love, Mood::neutral, false},
        {"REMEMBER", {"#E7EEFB", "#E5EEFD", "#123A6B"}, Mood::sad, Mood::sad, false},
        {"NAP", {"#E7EEFB", "#E5EEFD", "#123A6B"}, Mood::neutral, Mood::neutral, true},
        {"NAP PILE", {"#E7EEFB", "#E5EEFD", "#123A6B"}, Mood::neutral, Mood::neutral, true},
        {"NAPTIME", {"#EEEEF2", "#EEEEF2", "#4A4552"}, Mood::neutral, Mood::neutral, true},
        {"WELCOME BACK", {"#E7EEFB", "#E5EEFD", "#123A6B"}, Mood::neutral, Mood::neutral, false},
        {"CLIFFHANGER", {"#F1ECF8", "#EFE6FB", "#4B1F86"}, Mood::neutral, Mood::neutral, false},
        {"PARTY", {"#E9F6EE", "#DDF4F1", "#0B5A54"}, Mood::happy, Mood::happy, false},
        {"RACE", {"#FFF3E6", "#FFE9D9", "#7A2E0C"}, Mood::neutral, Mood::neutral, false},
        {"VISITOR", {"#E8F6FA", "#DDF0F6", "#0B4A5A"}, Mood::neutral, Mood::neutral, false},
        {"beef", {"#EEEEF2", "#EEEEF2", "#4A4552"}, Mood::neutral, Mood::neutral, false}, // whole and case-sensitive
        {"A NAP", {"#EEEEF2", "#EEEEF2", "#4A4552"}, Mood::neutral, Mood::neutral, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(beatColours(row.tag), row.colours) << row.tag;
        // The second argument is the pet's place in the beat, and the first two may differ: in a
        // HEIST one is happy and the other sad.
        EXPECT_EQ(beatMood(row.tag, 0), row.first) << row.tag;
        EXPECT_EQ(beatMood(row.tag, 1), row.second) << row.tag;
        EXPECT_EQ(beatAsleep(row.tag), row.asleep) << row.tag;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui::recap
