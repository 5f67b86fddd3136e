/*
 * Puts a reel's records in time order once, at construction, and answers questions about times
 * from that order. The duration is read off the last frame, and the search for the frames around a
 * time halves the list, so both depend on the sorting done in the constructor.
 */
#include "audio/reels/MomentReel.hpp"

#include "content/text/Localization.hpp"

#include <algorithm>

namespace kobble::audio {

namespace {

template <class T>
std::vector<T> byTime(std::vector<T> items) {
    std::ranges::stable_sort(items, {}, &T::time);
    return items;
}

} // namespace

MomentReel::MomentReel(std::string kind, std::vector<core::Uuid> cast, std::vector<ReplayFrame> frames,
                       std::unordered_map<int, QImage> images, std::vector<ReplayLine> lines,
                       std::vector<ReplaySound> sounds, std::unordered_map<core::Uuid, std::string> names)
    : kind_(std::move(kind)), cast_(std::move(cast)), frames_(byTime(std::move(frames))),
      images_(std::move(images)), lines_(byTime(std::move(lines))), sounds_(byTime(std::move(sounds))),
      names_(std::move(names)) {}

double MomentReel::duration() const {
    return frames_.empty() ? 0 : frames_.back().time;
}

std::string MomentReel::tag() const {
    if (kind_ == "chase") return content::L("THE CHASE");
    if (kind_ == "rescue") return content::L("TO THE RESCUE");
    if (kind_ == "imposter") return content::L("THE IMPOSTER");
    if (kind_ == "bonk") return content::L("BONK");
    if (kind_ == "goal") return content::L("GOAL!");
    // Any other kind, an empty one included, gets this general title.
    return content::L("A MOMENT");
}

std::optional<MomentReel::FramePair> MomentReel::framesAt(double time) const {
    if (frames_.empty()) return std::nullopt;
    // Not after the first frame, which takes in a time that is not a number.
    if (!(time > frames_.front().time)) return FramePair{frames_.front(), frames_.front(), 0};
    // Beyond this check the time lies strictly inside the reel, so there are at least two frames.
    if (time >= frames_.back().time) return FramePair{frames_.back(), frames_.back(), 0};
    std::size_t lo = 0;
    std::size_t hi = frames_.size() - 1;
    // Keeps frames_[lo].time <= time < frames_[hi].time. With frames at 0, 1, 1 and 2, time 1
    // moves lo to 1 and then 2, so the later of two equal frames is the first of the pair.
    while (hi - lo > 1) {
        const std::size_t mid = (lo + hi) / 2;
        if (time >= frames_[mid].time) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    const double span = frames_[hi].time - frames_[lo].time;
    // Between frames at 2.0 and 2.5, time 2.1 gives 0.1 / 0.5 = 0.2.
    return FramePair{frames_[lo], frames_[hi], span > 0 ? (time - frames_[lo].time) / span : 0};
}

} // namespace kobble::audio
