/*
 * Turns an episode's beats into a timed clip: which shot each moment shows, how its pets pose and
 * feel, and which sounds play when. The constructor fixes the scenes, and everything else is
 * computed from their number through duration and slot, so the picture and the audio keep the same
 * timing. The painting of a moment asks shotAt what to show, while mixedAudio follows
 * soundTimeline.
 */
#include "share/clip/ClipRenderer.hpp"

#include "audio/effects/SoundEffects.hpp"
#include "share/SoundMix.hpp"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kobble::share {

namespace {

using audio::SoundEffect;

constexpr double titleSeconds = 2;
constexpr double sceneSeconds = 3.4;
constexpr double endSeconds = 2.5;
// Up to three scenes come out shorter than this (three make 14.7 s) and are stretched to it. Four
// make 18.1 s, below the upper limit.
constexpr double shortest = 15;
constexpr double longest = 20;
// A scene's sound comes 0.4 s in.
constexpr double sceneSoundDelay = 0.4;

bool oneOf(std::string_view tag, std::initializer_list<std::string_view> tags) {
    return std::ranges::find(tags, tag) != tags.end();
}

// The whole part of `seconds` at `rate`. The times here are sums of tenths, which land a hair
// under or over a whole count (18.1 s x 44,100 = 798,210.0000000001).
std::int64_t count(double seconds, int rate) {
    // The added millionth keeps floor from losing a whole count to rounding: 798,209.9999999999
    // still gives 798,210, while a real fraction such as 0.5 is dropped.
    return static_cast<std::int64_t>(std::floor(seconds * rate + 1e-6));
}

} // namespace

ClipRenderer::ClipRenderer(EpisodeCardData card, std::vector<Cast> cast, const std::vector<Beat>& beats)
    : card_(std::move(card)), cast_(std::move(cast)) {
    for (const Beat& beat : beats) {
        if (scenes_.size() == maxScenes) break;
        scenes_.push_back(
            {.tag = beat.tag, .text = beat.text, .actors = beat.actors, .effect = effectFor(beat.tag)});
    }
}

double ClipRenderer::duration() const {
    const auto scenes = static_cast<double>(scenes_.size());
    return std::clamp(titleSeconds + sceneSeconds * scenes + endSeconds, shortest, longest);
}

// Three scenes share 15 - 4.5 = 10.5 s, so 3.5 s each; four get 3.4 s. The max avoids a division
// by zero when there are none.
double ClipRenderer::slot() const {
    return (duration() - titleSeconds - endSeconds) /
           static_cast<double>(std::max<std::size_t>(scenes_.size(), 1));
}

ClipRenderer::Shot ClipRenderer::shotAt(double time) const {
    const double endStart = duration() - endSeconds;
    if (time >= endStart) return {.part = Shot::Part::end, .alpha = std::min(3 * (time - endStart), 1.0)};
    // Without scenes the title stays up until the end card.
    if (time < titleSeconds || scenes_.empty())
        return {.part = Shot::Part::title, .alpha = std::clamp(2 * time, 0.0, 1.0)};
    const int last = static_cast<int>(scenes_.size()) - 1;
    // With three scenes, time 10 gives (10 - 2) / 3.5 = 2.29, so scene 2 at 1 s in. The min keeps
    // a quotient rounded up at the very end from indexing past the last scene.
    const int scene = std::min(last, static_cast<int>((time - titleSeconds) / slot()));
    return {.part = Shot::Part::scene, .scene = scene, .local = time - titleSeconds - slot() * scene};
}

SoundEffect ClipRenderer::effectFor(std::string_view tag) {
    if (oneOf(tag, {"HEIST", "PRANK", "ZOOMIES"})) return SoundEffect::whoosh;
    if (oneOf(tag, {"BEEF", "TENSION", "DRAMA"})) return SoundEffect::poof;
    if (oneOf(tag, {"CRUSH", "MAKE-UP", "FRIENDS", "BESTIES"})) return SoundEffect::boop;
    if (tag == "CLIFFHANGER") return SoundEffect::chime;
    return SoundEffect::pop;
}

core::Pose ClipRenderer::actorPose(std::string_view tag, int actor, double local) {
    // Tested before the tag, so the first two pets walk in even to a nap; the third never walks.
    if (actor < 2 && local < walkSeconds) return core::Pose::walk;
    if (tag.starts_with("NAP")) return core::Pose::sleep;
    if (oneOf(tag, {"PARTY", "REHEARSAL"})) return core::Pose::clap;
    return core::Pose::sit;
}

core::Mood ClipRenderer::actorMood(std::string_view tag, int actor) {
    if (oneOf(tag, {"BEEF", "TENSION", "HEIST"})) return actor == 0 ? core::Mood::sus : core::Mood::angry;
    if (tag == "CRUSH") return core::Mood::love;
    if (oneOf(tag, {"MAKE-UP", "FRIENDS", "BESTIES", "PARTY"})) return core::Mood::happy;
    return core::Mood::neutral;
}

// For four scenes that all sound, the cues fall at 0.2, 2.4, 5.8, 9.2, 12.6 and 15.8 s.
std::vector<ClipRenderer::Cue> ClipRenderer::soundTimeline() const {
    std::vector<Cue> cues{{0.2, SoundEffect::pop}};
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].effect)
            cues.push_back(
                {titleSeconds + slot() * static_cast<double>(i) + sceneSoundDelay, *scenes_[i].effect});
    cues.push_back({duration() - endSeconds + 0.2, SoundEffect::horn});
    return cues;
}

int ClipRenderer::frameCount() const {
    return static_cast<int>(count(duration(), fps));
}

// Nothing is scaled here, so `picture` must have the size videoSize gives.
void ClipRenderer::drawFrame(QImage& picture, int frame) {
    QPainter painter(&picture);
    drawFrame(painter, static_cast<double>(frame) / fps);
}

std::vector<float> ClipRenderer::mixedAudio() const {
    // Silence for the whole clip, one value per sample time. Length and cue offsets both go
    // through count, so they round alike.
    std::vector<float> track(static_cast<std::size_t>(count(duration(), sampleRate)), 0.0f);
    for (const Cue& cue : soundTimeline())
        mixInto(track, audio::samples(cue.effect), count(cue.time, sampleRate));
    return track;
}

} // namespace kobble::share
