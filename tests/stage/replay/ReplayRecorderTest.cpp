/*
 * Checks the recorder that gathers frames, spoken lines, sounds and pictures and cuts them into a
 * reel. Times are passed in by the tests, so no clock is needed. Frames refer to pictures by
 * number, and appending a frame also prunes what has grown too old, along with pictures no longer
 * needed. A cut copies out the span it covers, with times counted from its first frame.
 */
#include "stage/replay/ReplayRecorder.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// Not zero, so a time that was not rebased to the start of the reel would show up as about 1000.
constexpr double t0 = 1000;

// Each number becomes a prop that refers to the picture with that key; such references are what
// keep a picture in the recorder.
audio::ReplayFrame frameWith(std::vector<int> images = {}, std::vector<audio::ReplayLedge> ledges = {}) {
    audio::ReplayFrame frame;
    for (const int image : images)
        frame.props.push_back(audio::ReplayProp{.image = image});
    frame.ledges = std::move(ledges);
    return frame;
}

// The pet's id is the same in each line, so a test can look up the name with the id of a fresh
// line.
audio::ReplayLine line(const std::string& text, const std::string& name = "Mochi") {
    return {0, core::Uuid::parse("00000000-0000-0000-0000-000000000001").value(), name, text};
}

TEST(ReplayRecorder, CutsOnlyWithTwoFramesRebasedToTheFirst) {
    ReplayRecorder recorder;
    recorder.append(frameWith(), t0);
    // A single frame spans no time, so there is nothing to cut yet.
    EXPECT_FALSE(recorder.cut(StageMomentKind::bonk, {}, t0));
    recorder.append(frameWith(), t0 + 0.06);
    const auto reel = recorder.cut(StageMomentKind::bonk, {}, t0 + 0.06);
    ASSERT_TRUE(reel);
    ASSERT_EQ(reel->frames().size(), 2u);
    EXPECT_EQ(reel->frames()[0].time, 0);
    EXPECT_NEAR(reel->frames()[1].time, 0.06, 1e-9);
    EXPECT_EQ(reel->kind(), "bonk");
}

TEST(ReplayRecorder, KeepsALineBegunJustBeforeTheFirstFrame) {
    ReplayRecorder recorder;
    recorder.addLine(line("too early"), t0 - 1.5);
    // Half a second before the first frame is near enough to keep, and its time becomes 0 instead
    // of -0.5; at 1.5 s before, the line above is dropped.
    recorder.addLine(line("just before"), t0 - 0.5);
    // Sounds get no such allowance: 0.1 s before the first frame is already too early, while one
    // at the very time of the frame is kept.
    recorder.addSound(audio::replaysound::Effect{audio::SoundEffect::pop}, t0 - 0.1);
    recorder.addSound(audio::replaysound::Effect{audio::SoundEffect::boop}, t0);
    recorder.append(frameWith(), t0);
    recorder.append(frameWith(), t0 + 1);
    // Recorded before the cut is made but later than its end at t0 + 2, so it stays out of the
    // reel.
    recorder.addLine(line("after the cut"), t0 + 3);
    const auto reel = recorder.cut(StageMomentKind::chase, {}, t0 + 2);
    ASSERT_TRUE(reel);
    ASSERT_EQ(reel->lines().size(), 1u);
    EXPECT_EQ(reel->lines()[0].text, "just before");
    EXPECT_EQ(reel->lines()[0].time, 0);
    ASSERT_EQ(reel->sounds().size(), 1u);
    EXPECT_EQ(reel->sounds()[0].time, 0);
    EXPECT_EQ(reel->sounds()[0].source, audio::ReplaySound::Source(audio::replaysound::Effect{audio::SoundEffect::boop}));
    EXPECT_EQ(reel->names().at(line("").pet), "Mochi");
}

TEST(ReplayRecorder, DrawsOnlyTheWindowsPetsStoodOnDuringTheReel) {
    using Kind = audio::ReplayLedge::Kind;
    const std::vector<audio::ReplayLedge> ledges{
        {Kind::ground, {0, 0, 100, 0}, std::nullopt}, {Kind::dock, {0, 0, 100, 40}, std::nullopt},
        {Kind::window, {0, 0, 50, 50}, 42},           {Kind::window, {0, 0, 50, 50}, 43},
        {Kind::window, {0, 0, 50, 50}, 44}};
    ReplayRecorder recorder;
    recorder.stoodOn[44] = t0 - 5; // before the reel
    recorder.append(frameWith({}, ledges), t0);
    // Marked after the first frame was recorded, yet window 42 is expected in both frames: the
    // choice is made for the whole reel at the cut, not frame by frame. Window 43 has no mark, and
    // the mark of 44 is older than the first frame.
    recorder.stoodOn[42] = t0 + 1;
    recorder.append(frameWith({}, ledges), t0 + 1);
    const auto reel = recorder.cut(StageMomentKind::rescue, {}, t0 + 1);
    ASSERT_TRUE(reel);
    for (const auto& frame : reel->frames()) {
        // Ground and dock need no mark; with window 42 they make three.
        ASSERT_EQ(frame.ledges.size(), 3u);
        EXPECT_EQ(frame.ledges[0].kind, Kind::ground);
        EXPECT_EQ(frame.ledges[1].kind, Kind::dock);
        EXPECT_EQ(frame.ledges[2].window, 42u);
    }
}

TEST(ReplayRecorder, PicturesLeaveWithTheirLastFrameAndKeysAreNeverReused) {
    ReplayRecorder recorder;
    const int old = recorder.addPicture(QImage(2, 2, QImage::Format_ARGB32));
    const int kept = recorder.addPicture(QImage(2, 2, QImage::Format_ARGB32));
    // A lookup entry has to go together with its picture, or a later match would return a key with
    // no picture behind it.
    recorder.byContent["old"] = {old, {}};
    recorder.append(frameWith({old}), t0);
    recorder.append(frameWith({kept}), t0 + 10);
    // At t0 + 25 the first frame leaves the window, and its picture goes at the pruning.
    recorder.append(frameWith({kept}), t0 + 25);
    EXPECT_FALSE(recorder.images().contains(old));
    EXPECT_TRUE(recorder.images().contains(kept));
    EXPECT_FALSE(recorder.byContent.contains("old"));
    const auto reel = recorder.cut(StageMomentKind::goal, {}, t0 + 25);
    ASSERT_TRUE(reel);
    EXPECT_EQ(reel->images().size(), 1u);
    EXPECT_TRUE(reel->images().contains(kept));

    recorder.clear();
    EXPECT_TRUE(recorder.images().empty());
    // Clearing empties the pictures but does not restart the numbering, so a key from before the
    // clear cannot come to mean another picture.
    EXPECT_EQ(recorder.addPicture(QImage(1, 1, QImage::Format_ARGB32)), kept + 1);
}

TEST(ReplayRecorder, ARememberedTextureStaysWhileItIsDrawnWithAndGoesAfter) {
    ReplayRecorder recorder;
    // Copies of a QImage share their pixels and cache key, which is how the texture is recognised
    // again. The optional lets the test destroy the owner's copy at a chosen point.
    auto texture = std::make_optional<QImage>(2, 2, QImage::Format_ARGB32);
    recorder.rememberTexture(*texture, t0);
    recorder.rememberTexture(*texture, t0 + 1); // kept once
    ASSERT_EQ(recorder.images().size(), 1u);
    const int key = recorder.byTexture.at(texture->cacheKey());
    // Long unshown, but its owner still draws with it: a later frame finds it.
    recorder.append(frameWith({}), t0 + 5);
    // By now the texture was last remembered 29 s ago and no frame has shown it, so age alone
    // would have removed it.
    recorder.append(frameWith({}), t0 + 30);
    EXPECT_TRUE(recorder.images().contains(key));
    EXPECT_EQ(recorder.byTexture.at(texture->cacheKey()), key);
    // Its owner let it go: it leaves at the next pruning.
    texture.reset();
    recorder.append(frameWith({}), t0 + 33);
    EXPECT_FALSE(recorder.images().contains(key));
    // The lookup by cache key is emptied along with the picture.
    EXPECT_TRUE(recorder.byTexture.empty());
}

TEST(ReplayRecorder, SwitchedOffItRecordsNothingAndSoundsStopAtFourHundred) {
    ReplayRecorder recorder;
    recorder.enabled = false;
    recorder.addLine(line("hello", "Pip"), t0);
    recorder.addSound(audio::replaysound::Effect{audio::SoundEffect::pop}, t0);
    EXPECT_TRUE(recorder.lines().empty());
    // The name that came with the line is not kept either.
    EXPECT_TRUE(recorder.names.empty());
    EXPECT_TRUE(recorder.sounds().empty());

    recorder.enabled = true;
    // The 410 sounds lie within 0.41 s, so none is dropped for its age; the limit on their number
    // is what leaves 400.
    for (int i = 0; i < 410; ++i)
        recorder.addSound(audio::replaysound::Effect{audio::SoundEffect::pop}, t0 + i * 0.001);
    EXPECT_EQ(recorder.sounds().size(), 400u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
