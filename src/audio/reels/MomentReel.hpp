#pragma once

#include "audio/reels/ReplayRecords.hpp"

#include <QImage>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kobble::audio {

// A few recorded seconds of the stage around a notable moment, held in memory so it can be saved
// as a clip: everything needed to redraw the stage without the stage. Never changes once made, so
// any thread may read it.
class MomentReel {
public:
    // The frames on either side of a time and how far the time lies between them.
    struct FramePair {
        const ReplayFrame& first;
        const ReplayFrame& second;
        double fraction; // in [0, 1)
    };

    // Frames, lines and sounds are kept in time order; equal times keep the order given.
    MomentReel(std::string kind, std::vector<core::Uuid> cast, std::vector<ReplayFrame> frames,
               std::unordered_map<int, QImage> images, std::vector<ReplayLine> lines,
               std::vector<ReplaySound> sounds, std::unordered_map<core::Uuid, std::string> names);

    const std::string& kind() const { return kind_; }
    const std::vector<core::Uuid>& cast() const { return cast_; }
    const std::vector<ReplayFrame>& frames() const { return frames_; }
    const std::unordered_map<int, QImage>& images() const { return images_; }
    const std::vector<ReplayLine>& lines() const { return lines_; }
    const std::vector<ReplaySound>& sounds() const { return sounds_; }
    const std::unordered_map<core::Uuid, std::string>& names() const { return names_; }

    // The time of the last frame; 0 without frames.
    double duration() const;
    // The title stamped on the clip, by the moment's kind.
    std::string tag() const;
    // None without frames. The pair refers into the reel.
    std::optional<FramePair> framesAt(double time) const;

private:
    const std::string kind_;
    const std::vector<core::Uuid> cast_;
    const std::vector<ReplayFrame> frames_;
    const std::unordered_map<int, QImage> images_;
    const std::vector<ReplayLine> lines_;
    const std::vector<ReplaySound> sounds_;
    const std::unordered_map<core::Uuid, std::string> names_;
};

} // namespace kobble::audio
