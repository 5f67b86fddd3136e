/*
 * Checks the clip renderer from its timing through to its pixels. Small builders supply one fixed
 * card, a cast of three and a chosen number of beats, and each test constructs its own renderer
 * from them. The timing tests compare length, shots and sound cues with hand-worked tables, and
 * the pose, mood and effect rules are checked straight from a beat's tag. The sound tests compare
 * the mixed track sample by sample, and the painting tests render single frames, mostly to compare
 * them pixel by pixel with a second clip that differs in one input.
 */
#include "share/clip/ClipRenderer.hpp"

#include "audio/effects/SoundEffects.hpp"
#include "share/SoundMix.hpp"
#include "share/fixtures/ShareFixture.hpp"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace kobble::share {
namespace KOBBLE_TEST_UNIT {

using audio::SoundEffect;
using Part = ClipRenderer::Shot::Part;

// The title and the headline differ on purpose: the test that clears the title could not tell
// which text was painted if they were equal. The link is switched on here, so a test that wants it
// gone has to turn it off in its own copy.
EpisodeCardData card() {
    return {.day = 7,
            .headline = "The cushion heist",
            .left = {test::look(core::Kind::cat, "#F2A65A"), core::Mood::sus},
            .right = EpisodeCardData::Star{test::look(core::Kind::dog, "#8D6E63"), core::Mood::angry},
            .domain = "kobble.example",
            .showLink = true,
            .title = "Who took the cushion?"};
}

// The order matters, because beats name their actors by index into this list: 0 is the cat, 1 the
// dog and 2 the frog.
std::vector<ClipRenderer::Cast> cast() {
    return {{test::look(core::Kind::cat, "#F2A65A"), "Biscuit"},
            {test::look(core::Kind::dog, "#8D6E63"), "Mochi"},
            {test::look(core::Kind::frog, "#7CB342"), "Pip"}};
}

// Takes at most six beats, since each one reads its own entry of the tag table. The order of the
// first four tags fixes the scene sounds expected below: whoosh, poof, boop, chime.
std::vector<ClipRenderer::Beat> beats(std::size_t count) {
    const char* tags[] = {"HEIST", "BEEF", "MAKE-UP", "CLIFFHANGER", "PARTY", "NAP"};
    std::vector<ClipRenderer::Beat> made;
    for (std::size_t i = 0; i < count; ++i)
        made.push_back({tags[i], "Beat " + std::to_string(i), {0, 1, 2}});
    return made;
}

TEST(ClipRenderer, ItsLengthScenesAndSoundsFollowTheNumberOfBeats) {
    struct Case {
        std::vector<std::size_t> beats; // clips of each of these many beats
        double duration;
        int frames;
        std::size_t samples;
        std::vector<double> sceneStarts;
        std::vector<ClipRenderer::Cue> cues;
    };
    using enum SoundEffect;
    // The first cue comes at 0.2 s, each scene's cue 0.4 s after the scene starts, and the horn
    // 0.2 s into the end card. With four beats the last scene starts at 12.2, so its chime is at
    // 12.6, and the end card starts at 15.6, so the horn is at 15.8.
    const Case cases[] = {
        {{1}, 15, 450, 661'500, {2}, {{0.2, pop}, {2.4, whoosh}, {12.7, horn}}},
        {{3},
         15,
         450,
         661'500,
         {2, 5.5, 9},
         {{0.2, pop}, {2.4, whoosh}, {5.9, poof}, {9.4, boop}, {12.7, horn}}},
        // Only the first four beats are kept.
        {{4, 6},
         18.1,
         543,
         798'210,
         {2, 5.4, 8.8, 12.2},
         {{0.2, pop}, {2.4, whoosh}, {5.8, poof}, {9.2, boop}, {12.6, chime}, {15.8, horn}}},
    };
    for (const Case& c : cases)
        for (const std::size_t count : c.beats) {
            const ClipRenderer clip(card(), cast(), beats(count));

            EXPECT_NEAR(clip.duration(), c.duration, 1e-9) << count;
            EXPECT_EQ(clip.frameCount(), c.frames) << count;
            EXPECT_LE(clip.frameCount(), VideoSource::maxFrames) << count;
            EXPECT_EQ(clip.mixedAudio().size(), c.samples) << count;
            ASSERT_EQ(clip.scenes().size(), c.sceneStarts.size()) << count;
            for (std::size_t i = 0; i < c.sceneStarts.size(); ++i) {
                // The tiny step past the start keeps rounding in sums such as 2 + 2 * 3.4 from
                // landing the query in the scene before. The time within the scene is then about
                // 1e-9, well inside the tolerance below.
                const auto shot = clip.shotAt(c.sceneStarts[i] + 1e-9);
                EXPECT_EQ(shot.part, Part::scene) << count << " scene " << i;
                EXPECT_EQ(shot.scene, static_cast<int>(i)) << count;
                EXPECT_NEAR(shot.local, 0, 1e-6) << count << " scene " << i;
            }
            // The end card covers the last 2.5 s whatever the number of beats. A hundredth of a
            // second earlier the last scene must still be up, so there is no gap between them, and
            // the card begins fully transparent.
            const double endStart = c.duration - 2.5;
            EXPECT_EQ(clip.shotAt(endStart - 0.01).part, Part::scene) << count;
            EXPECT_EQ(clip.shotAt(endStart), (ClipRenderer::Shot{.part = Part::end, .alpha = 0})) << count;

            const auto timeline = clip.soundTimeline();
            // Stops here on a mismatch, because the loop below indexes the expected cues by the
            // position in the actual timeline.
            ASSERT_EQ(timeline.size(), c.cues.size()) << count;
            for (std::size_t i = 0; i < timeline.size(); ++i) {
                EXPECT_NEAR(timeline[i].time, c.cues[i].time, 1e-9) << count << " cue " << i;
                EXPECT_EQ(timeline[i].effect, c.cues[i].effect) << count << " cue " << i;
            }
        }
}

// Works on whole frames of the 15 s clip, where a boundary must fall on an exact frame. Frame 375
// is 12.5 s, the first of the end card. Frame 374 is 12.467 s, still in the scene that began at 9
// s, so its local time is 3.467 s. The title is fully opaque by frame 15, half a second in, and
// the end card by the last frame, 449.
TEST(ClipRenderer, FramesAroundTheScenesShowWhatTheirTimeCalls) {
    const ClipRenderer clip(card(), cast(), beats(3));
    struct Case {
        int frame;
        ClipRenderer::Shot shot;
    };
    const Case cases[] = {
        {0, {.part = Part::title, .alpha = 0}},
        {15, {.part = Part::title, .alpha = 1}},
        {60, {.part = Part::scene, .scene = 0, .local = 0}},
        {374, {.part = Part::scene, .scene = 2, .local = 12.0 + 14.0 / 30 - 9}},
        {375, {.part = Part::end, .alpha = 0}},
        {449, {.part = Part::end, .alpha = 1}},
    };
    for (const Case& c : cases) {
        const auto shot = clip.shotAt(static_cast<double>(c.frame) / ClipRenderer::fps);
        EXPECT_EQ(shot.part, c.shot.part) << c.frame;
        EXPECT_EQ(shot.scene, c.shot.scene) << c.frame;
        EXPECT_NEAR(shot.local, c.shot.local, 1e-9) << c.frame;
        EXPECT_NEAR(shot.alpha, c.shot.alpha, 1e-9) << c.frame;
    }
    // Without beats the title stays up until the end card.
    const ClipRenderer empty(card(), cast(), {});
    EXPECT_EQ(empty.shotAt(8).part, Part::title);
    // Each beat adds one cue to the timeline, so without beats just two are left.
    EXPECT_EQ(empty.soundTimeline().size(), 2u);
}

// A tag decides the sound, the pose and the moods together. Matching is by case: "heist" gets none
// of what "HEIST" gives and falls back to pop, sitting and neutral. Some tags set only part of
// this, as REHEARSAL does, which changes the pose but neither the sound nor the mood.
TEST(ClipRenderer, EachTagGivesItsSoundAndHowThePetsStandAndFeel) {
    struct Case {
        const char* tag;
        SoundEffect effect;
        core::Pose walkingIn; // the first two actors in their first 0.6 s
        core::Pose after;
        core::Mood first;
        core::Mood others;
    };
    using core::Mood;
    using core::Pose;
    const Case cases[] = {
        {"HEIST", SoundEffect::whoosh, Pose::walk, Pose::sit, Mood::sus, Mood::angry},
        {"BEEF", SoundEffect::poof, Pose::walk, Pose::sit, Mood::sus, Mood::angry},
        {"CRUSH", SoundEffect::boop, Pose::walk, Pose::sit, Mood::love, Mood::love},
        {"NAP PILE", SoundEffect::pop, Pose::walk, Pose::sleep, Mood::neutral, Mood::neutral},
        {"PARTY", SoundEffect::pop, Pose::walk, Pose::clap, Mood::happy, Mood::happy},
        {"REHEARSAL", SoundEffect::pop, Pose::walk, Pose::clap, Mood::neutral, Mood::neutral},
        {"CLIFFHANGER", SoundEffect::chime, Pose::walk, Pose::sit, Mood::neutral, Mood::neutral},
        {"heist", SoundEffect::pop, Pose::walk, Pose::sit, Mood::neutral, Mood::neutral},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClipRenderer::effectFor(c.tag), c.effect) << c.tag;
        for (int actor = 0; actor < 2; ++actor) {
            // The walk ends exactly at 0.6 s, with that instant already belonging to the pose that
            // follows, so both sides of the limit are tried.
            EXPECT_EQ(ClipRenderer::actorPose(c.tag, actor, 0.59), c.walkingIn) << c.tag << " " << actor;
            EXPECT_EQ(ClipRenderer::actorPose(c.tag, actor, 0.6), c.after) << c.tag << " " << actor;
        }
        // The third is on the dock from the start.
        EXPECT_EQ(ClipRenderer::actorPose(c.tag, 2, 0), c.after) << c.tag;
        EXPECT_EQ(ClipRenderer::actorMood(c.tag, 0), c.first) << c.tag;
        EXPECT_EQ(ClipRenderer::actorMood(c.tag, 1), c.others) << c.tag;
        EXPECT_EQ(ClipRenderer::actorMood(c.tag, 2), c.others) << c.tag;
    }
}

// Exact equality holds only while no two effects overlap and each is mixed into silence at full
// level. One beat keeps the cues far apart, at 0.2, 2.4 and 12.7 s.
TEST(ClipRenderer, ItsTrackHoldsEachEffectFromItsCue) {
    const ClipRenderer clip(card(), cast(), beats(1));
    const auto track = clip.mixedAudio();
    for (const auto& cue : clip.soundTimeline()) {
        const auto sound = audio::samples(cue.effect);
        // A cue time is rounded down to a sample: 0.2 s becomes sample 8,820.
        const auto first = static_cast<std::size_t>(std::floor(cue.time * 44'100));
        // Without this the comparison could read beyond the end of the track.
        ASSERT_LE(first + sound.size(), track.size()) << static_cast<int>(cue.effect);
        EXPECT_TRUE(
            std::equal(sound.begin(), sound.end(), track.begin() + static_cast<std::ptrdiff_t>(first)))
            << static_cast<int>(cue.effect);
    }
}

// A negative start drops the sound's leading samples rather than shifting it: at -2 the third
// sample, 0.3, lands on index 0. Sums are clamped, so 0.8 + 0.5 gives 1.0, and the track never
// changes length.
TEST(SoundMix, KeepsEverySumWithinFullScaleAndDropsWhatFallsOutside) {
    struct Case {
        const char* name;
        std::vector<float> track;
        std::vector<float> sound;
        std::int64_t first;
        std::vector<float> mixed;
    };
    const Case cases[] = {
        {"adds", {0.1f, 0.2f, 0.3f}, {0.5f}, 1, {0.1f, 0.7f, 0.3f}},
        {"past full scale", {0.8f, -0.8f}, {0.5f, -0.5f}, 0, {1.0f, -1.0f}},
        {"past the end", {0, 0, 0}, {0.1f, 0.2f, 0.3f}, 2, {0, 0, 0.1f}},
        {"before the start", {0, 0}, {0.1f, 0.2f, 0.3f}, -2, {0.3f, 0}},
        {"wholly outside", {0, 0}, {0.1f}, 5, {0, 0}},
    };
    for (const Case& c : cases) {
        auto track = c.track;
        mixInto(track, c.sound, c.first);
        EXPECT_EQ(track, c.mixed) << c.name;
    }
}

// A new QImage has undefined pixels, so comparing two of these pictures means something only if
// the renderer paints every one of them.
QImage frameAt(const ClipRenderer& clip, double time) {
    QImage picture(ClipRenderer::size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    clip.drawFrame(painter, time);
    return picture;
}

TEST(ClipRenderer, PaintsTheTitleScenesAndEndCard) {
    // Qt needs a GUI application object before it can draw text.
    test::ensureGuiApplication();
    const ClipRenderer clip(card(), cast(), beats(3));
    // With three beats these fall in the title, twice in the first scene, once in each of the
    // other two scenes, and in the end card.
    const double times[] = {1.0, 2.5, 4.0, 8.0, 11.0, 14.0};
    QImage sheet(ClipRenderer::size.width() / 2 * 3, ClipRenderer::size.height() / 2 * 2,
                 QImage::Format_RGB32);
    QPainter onSheet(&sheet);
    for (int i = 0; i < 6; ++i) {
        const QImage frame = frameAt(clip, times[i]);
        // Every frame paints the whole picture, starting with the sky.
        EXPECT_TRUE(test::near(frame.pixelColor(2, 2), render::RGB::opaque(0xCDEBF7))) << times[i];
        // Scales each frame to half size in a grid of three columns and two rows. Frame 4, for
        // example, goes to column 1 of row 1, at 540, 960.
        onSheet.drawImage(QRectF((i % 3) * 540, (i / 3) * 960, 540, 960), frame);
    }
    onSheet.end();
    EXPECT_TRUE(test::keep(sheet, "clip-frames.png"));
}

TEST(ClipRenderer, LeavesOutWhatTheEpisodeDoesNotHave) {
    test::ensureGuiApplication();
    // Returns the smallest rectangle around all differing pixels, empty only when the pictures
    // match. Both pictures must have the same size, because the coordinates come from the first.
    const auto diff = [](const QImage& a, const QImage& b) {
        QRect changed;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) changed |= QRect(x, y, 1, 1);
        return changed;
    };
    EpisodeCardData noLink = card();
    noLink.showLink = false;
    const ClipRenderer withLink(card(), cast(), beats(1));
    const ClipRenderer withoutLink(noLink, cast(), beats(1));
    // The end card's link line is all that differs, and it stays in its own band.
    const QRect linkBand = diff(frameAt(withLink, 14.5), frameAt(withoutLink, 14.5));
    EXPECT_FALSE(linkBand.isEmpty());
    // The band covers y 480 to 559, since 1920 - 1360 - 80 = 480.
    EXPECT_TRUE(QRect(60, 1920 - 1360 - 80, 960, 80).contains(linkBand))
        << linkBand.y() << " " << linkBand.height();

    // A card without a title shows its headline on the title card.
    EpisodeCardData untitled = card();
    untitled.title.clear();
    EpisodeCardData headlined = card();
    headlined.title = headlined.headline;
    EXPECT_TRUE(
        diff(frameAt(ClipRenderer(untitled, cast(), {}), 1), frameAt(ClipRenderer(headlined, cast(), {}), 1))
            .isEmpty());

    // Actors that name no one in the cast are skipped.
    const ClipRenderer strays(card(), cast(), {{"HEIST", "x", {9, -1, 0}}});
    const ClipRenderer known(card(), cast(), {{"HEIST", "x", {0}}});
    EXPECT_TRUE(diff(frameAt(strays, 3), frameAt(known, 3)).isEmpty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::share
