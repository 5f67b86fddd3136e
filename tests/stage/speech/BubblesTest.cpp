/*
 * Checks the life of a speech bubble: when a line is accepted, how long it shows, what replaces or
 * removes it and whether it reaches the replay. The tests speak through the fixture, move its
 * clock and then look at both the speech object's own records and the overlay nodes in the scene.
 * Both sides are compared because a bubble dropped from the records must also leave the stage.
 * Time passes for a bubble when updateOverlays is called with a date, not by the clock alone.
 */
#include "stage/fixtures/SettingChange.hpp"
#include "stage/fixtures/SpeechFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::samplePet;
using test::SpeechFixture;

TEST(Bubbles, AtMostThreeShowAndTheOldestMakesRoom) {
    SpeechFixture f;
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(f.say(n));
        f.clock.advance(0.5);
    }
    // Speaking again does not use up a fourth place, so the bubbles of pets 1 and 3 stay.
    EXPECT_TRUE(f.say(2, "again")) << "a pet's new line replaces its own bubble";
    EXPECT_TRUE(f.bubble(1) && f.bubble(2) && f.bubble(3));
    EXPECT_EQ(f.speech.bubbleText().at(samplePet(2).id).text, "again");
    // Pet 1 spoke at 0 s, pet 3 at 1 s and pet 2 again at 1.5 s, so the fourth speaker pushes out
    // pet 1.
    EXPECT_TRUE(f.say(4));
    EXPECT_EQ(f.speech.bubbles().size(), 3u);
    EXPECT_FALSE(f.bubble(1)) << "the earliest shown went";
    EXPECT_EQ(f.stage.scene(1)->overlay().children().size(), 3u);
}

// Short lines get at least 3 s, which still covers 24 characters. Sixty characters get 5 s, full
// loudness raises that to 6.5, and 90 characters at the same loudness get no more. A given
// duration overrides all this, so "hi" keeps its 1.2 s even when loud. The emoji line has 36
// characters in 144 bytes and stays at 3 s.
TEST(Bubbles, ALineStaysLongerWhenLongerOrLouder) {
    struct Case {
        std::string text;
        std::optional<double> duration;
        double loudness, seconds;
    };
    for (const Case& c :
         {Case{"", std::nullopt, 0, 3}, Case{std::string(24, 'a'), std::nullopt, 0, 3},
          Case{std::string(60, 'a'), std::nullopt, 0, 5}, Case{std::string(60, 'a'), std::nullopt, 1, 6.5},
          Case{std::string(90, 'a'), std::nullopt, 1, 6.5}, Case{"hi", 1.2, 1, 1.2},
          // Six pets, one character each: graphemes, not bytes.
          Case{"\U0001F431\U0001F431\U0001F431\U0001F431\U0001F431\U0001F431"
               "\U0001F431\U0001F431\U0001F431\U0001F431\U0001F431\U0001F431"
               "\U0001F431\U0001F431\U0001F431\U0001F431\U0001F431\U0001F431"
               "\U0001F431\U0001F431\U0001F431\U0001F431\U0001F431\U0001F431"
               "\U0001F431\U0001F431\U0001F431\U0001F431\U0001F431\U0001F431"
               "\U0001F431\U0001F431\U0001F431\U0001F431\U0001F431\U0001F431",
               std::nullopt, 0, 3}}) {
        SpeechFixture f;
        ASSERT_TRUE(f.say(1, c.text, c.duration, c.loudness));
        EXPECT_NEAR(f.bubble(1)->expires->since(f.clock.now()), c.seconds, 1e-4) << c.text.size();
        // Gone only once strictly past its time.
        f.clock.advance(c.seconds);
        // At the exact moment of expiry the bubble still shows; a hundredth of a second later it
        // is gone.
        f.speech.updateOverlays(*f.bubble(1)->expires);
        EXPECT_TRUE(f.bubble(1));
        f.speech.updateOverlays(f.bubble(1)->expires->adding(0.01));
        EXPECT_FALSE(f.bubble(1));
        EXPECT_TRUE(f.stage.scene(1)->overlay().children().empty());
    }
}

TEST(Bubbles, TheSpeechLevelAndHiddenPetsRefuseLines) {
    SpeechFixture low;
    test::change(low.stage, &StageSettings::speechLevel, SpeechLevel::low);
    EXPECT_TRUE(low.say(1));
    low.clock.advance(89);
    // The limit is shared by the stage: pet 2 has not spoken yet but is refused because pet 1 did.
    // At exactly 90 s the next line is accepted.
    EXPECT_FALSE(low.say(2)) << "one line a stage per 90 s";
    low.clock.advance(1);
    EXPECT_TRUE(low.say(2));

    SpeechFixture none;
    test::change(none.stage, &StageSettings::speechLevel, SpeechLevel::none);
    EXPECT_FALSE(none.say(1));
    // A refused line leaves the time of the last bubble at its far-past starting value, so it does
    // not start a new wait.
    EXPECT_EQ(none.speech.lastBubbleAt(), core::Date::fromSeconds(-1e12));

    SpeechFixture hidden;
    hidden.actor(1).hidden = true;
    EXPECT_FALSE(hidden.say(1));
    // Pet 2 is not hidden itself; hiding the whole stage is enough to refuse its line.
    hidden.stage.setHidden(true, HideReason::hotkey);
    EXPECT_FALSE(hidden.say(2));
    EXPECT_TRUE(hidden.hooks.lines.empty());
    EXPECT_TRUE(hidden.speech.bubbles().empty());
}

TEST(Bubbles, LinesReachTheReplayOnlyWhenAsked) {
    SpeechFixture f;
    f.say(1, "first");
    // The false says not to pass the line on, unlike the fixture's own say above.
    f.speech.say(samplePet(2).id, "scene line", 2, false, 0);
    ASSERT_EQ(f.hooks.lines.size(), 1u);
    EXPECT_EQ(f.hooks.lines[0], (audio::ReplayLine{0, samplePet(1).id, "Pet 1", "first"}));
}

TEST(Bubbles, RemovingAPetsBubbleTakesItOffTheStage) {
    SpeechFixture f;
    f.say(1);
    f.stage.remove(f.actor(1));
    // The pet has already left the stage, so its bubble must be found by id without an actor.
    f.speech.removeBubble(samplePet(1).id);
    EXPECT_TRUE(f.speech.bubbles().empty());
    EXPECT_TRUE(f.speech.bubbleText().empty());
    EXPECT_TRUE(f.stage.scene(1)->overlay().children().empty());
}

TEST(Bubbles, BubblesHideWithTheStage) {
    SpeechFixture f;
    f.say(1);
    f.speech.setBubblesHidden(true);
    // Hiding works on the bubble's node and keeps its record, so the same bubble can be shown
    // again.
    EXPECT_TRUE(f.bubble(1)->hosting->hidden());
    f.speech.setBubblesHidden(false);
    EXPECT_FALSE(f.bubble(1)->hosting->hidden());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
