/*
 * Keeps the recent past of the stage in queues, with the frames' pictures stored apart under
 * integer keys. append adds a frame, notes when its pictures were last shown and calls trim, which
 * drops what has grown too old. cut copies what remains into a reel whose times count from the
 * first frame and leaves the recording as it was. Times must not run backwards, since old frames
 * are removed from the front only. append does not test `enabled`, while addLine, addSound and
 * rememberTexture do.
 */
#include "stage/replay/ReplayRecorder.hpp"

#include <algorithm>
#include <charconv>
#include <set>

namespace kobble::stage {

void ReplayRecorder::append(audio::ReplayFrame frame, double at) {
    lastSample_ = at;
    for (const audio::ReplayProp& prop : frame.props)
        lastUse_[prop.image] = at;
    frames_.push_back({at, std::move(frame)});
    trim(at);
}

void ReplayRecorder::trim(double now) {
    // At 100 s, frames before 80 s, lines before 75 s and sounds before 78 s go; a frame at
    // exactly 80 s stays.
    const double cutoff = now - window;
    while (!frames_.empty() && frames_.front().at < cutoff)
        frames_.pop_front();
    std::erase_if(lines_, [&](const auto& line) { return line.at < now - lineWindow; });
    std::erase_if(sounds_, [&](const auto& sound) { return sound.at < now - soundWindow; });
    // The costlier pruning below runs at most every 2 s; lastPrune_ starts at minus infinity, so
    // the first call does it.
    if (now - lastPrune_ <= pruneEvery) return;

    std::erase_if(stoodOn, [&](const auto& entry) { return entry.second < cutoff; });
    lastPrune_ = now;
    // Pictures no frame in the window shows any more.
    const double oldest = frames_.empty() ? now : frames_.front().at;
    // Keys are gathered first because erasing from lastUse_ inside the loop over it would
    // invalidate the iterator.
    std::set<int> stale;
    for (const auto& [key, used] : lastUse_) {
        // A picture used at or after the oldest kept frame may still be needed by a reel. For
        // older ones, the test below sees any sharer of the pixels, including a reel cut earlier.
        if (used >= oldest) continue;
        // A remembered texture stays while something still draws with it (ours is not its only
        // copy): a gait comes back to its frames.
        if (remembered_.contains(key) && !images_.at(key).isDetached()) continue;
        stale.insert(key);
    }
    for (const int key : stale) {
        images_.erase(key);
        lastUse_.erase(key);
        remembered_.erase(key);
    }
    // The caches must forget a key together with its picture, or a later hit would put a key
    // without an image into a frame. Entries of dead nodes go too, even if their picture lives on.
    const auto gone = [&](int key) { return stale.contains(key); };
    std::erase_if(byContent, [&](const auto& entry) { return gone(entry.second.key); });
    std::erase_if(byTexture, [&](const auto& entry) { return gone(entry.second); });
    std::erase_if(byNode, [&](const auto& entry) { return gone(entry.second.key) || entry.second.node.expired(); });
}

void ReplayRecorder::addLine(const audio::ReplayLine& line, double at) {
    if (!enabled) return;
    lines_.push_back({at, line});
    names[line.pet] = line.name;
}

void ReplayRecorder::addSound(const audio::ReplaySound::Source& source, double at) {
    // When full, new sounds are turned away and old ones kept; room returns as trim drops those
    // past their window.
    if (!enabled || sounds_.size() >= maxSounds) return;
    // The 0 is filled in by cut, which knows where the reel starts.
    sounds_.push_back({at, audio::ReplaySound{0, source}});
}

void ReplayRecorder::clear() {
    // The picture caches have to be emptied along with images_, since their keys would lead
    // nowhere. Names, current ledges and `enabled` stay.
    frames_.clear();
    lines_.clear();
    sounds_.clear();
    stoodOn.clear();
    images_.clear();
    lastUse_.clear();
    remembered_.clear();
    byContent.clear();
    byTexture.clear();
    byNode.clear();
}

void ReplayRecorder::rememberTexture(const QImage& image, double at) {
    if (!enabled || image.isNull() || byTexture.contains(image.cacheKey())) return;
    const int key = addPicture(image);
    byTexture[image.cacheKey()] = key;
    // No frame has shown this picture yet, and trim looks only at keys in lastUse_, so without a
    // time here it would never be considered for removal.
    lastUse_[key] = at;
    remembered_.insert(key);
}

int ReplayRecorder::addPicture(QImage image) {
    const int key = nextKey_++;
    images_[key] = std::move(image);
    return key;
}

std::optional<audio::MomentReel> ReplayRecorder::cut(StageMomentKind kind, const std::vector<core::Uuid>& cast,
                                                     double now) const {
    if (frames_.size() < 2) return std::nullopt;
    const double start = frames_.front().at;
    std::set<std::uint32_t> worthDrawing;
    // Only windows a pet used since the first frame count; older entries can linger in stoodOn
    // between prunings.
    for (const auto& [window, at] : stoodOn) {
        if (at >= start) worthDrawing.insert(window);
    }

    std::vector<audio::ReplayFrame> frames;
    frames.reserve(frames_.size());
    std::set<int> used;
    for (const auto& [at, recorded] : frames_) {
        audio::ReplayFrame frame{at - start, recorded.zida, recorded.props, {}};
        // The Dock and the ground always; a window only when a pet was on it during the reel.
        std::ranges::copy_if(recorded.ledges, std::back_inserter(frame.ledges), [&](const audio::ReplayLedge& ledge) {
            return !ledge.window || worthDrawing.contains(*ledge.window);
        });
        for (const audio::ReplayProp& prop : frame.props)
            used.insert(prop.image);
        frames.push_back(std::move(frame));
    }
    // Copied images share their pixels with the recorder's, so this is cheap, and the reel keeps
    // them after the recorder drops its own. A key without a picture is passed over.
    std::unordered_map<int, QImage> images;
    for (const int key : used) {
        if (const auto found = images_.find(key); found != images_.end()) images.emplace(key, found->second);
    }
    // A line begun just before the first frame is kept, starting with the reel.
    std::vector<audio::ReplayLine> lines;
    for (const auto& [at, line] : lines_) {
        // With the first frame at 80 s, a line at 79.4 s is kept and starts at 0, while one at
        // 78.5 s is left out.
        if (at < start - 1 || at > now) continue;
        auto kept = line;
        kept.time = std::max(at - start, 0.0);
        lines.push_back(std::move(kept));
    }
    std::vector<audio::ReplaySound> sounds;
    for (const auto& [at, sound] : sounds_) {
        // Unlike lines, sounds from before the first frame are dropped, not moved to the start.
        if (at < start || at > now) continue;
        sounds.push_back({at - start, sound.source});
    }
    return audio::MomentReel(std::string(core::enumId(kind)), cast, std::move(frames), std::move(images),
                             std::move(lines), std::move(sounds), names);
}

std::string ReplayRecorder::status() const {
    const auto number = [](double value) {
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1).ptr;
        return std::string(buffer, end);
    };
    // The span between the first and last frame, so a single frame counts as 0.0 s.
    const double seconds = frames_.empty() ? 0 : frames_.back().at - frames_.front().at;
    return number(seconds) + " s · " + std::to_string(frames_.size()) + " frames · " +
           std::to_string(images_.size()) + " pictures · " + std::to_string(lines_.size()) + " lines · " +
           std::to_string(sounds_.size()) + " sounds";
}

} // namespace kobble::stage
