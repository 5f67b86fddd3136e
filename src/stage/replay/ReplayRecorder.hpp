#pragma once

#include "audio/reels/MomentReel.hpp"
#include "audio/reels/ReplayRecords.hpp"
#include "scene/graph/Node.hpp"
#include "stage/replay/StageMoment.hpp"

#include <QImage>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace kobble::stage {

// What a prop node's picture depends on: it is reused while this stays the same.
struct ReplayMark {
    std::uint64_t revision = 0; // the node's drawing
    std::size_t children = 0;

    bool operator==(const ReplayMark&) const = default;
};

// The rolling recording of the last 20 seconds of the stage: frames, the lines said, the sounds
// heard and the pictures the frames' props show. A moment is cut from it as a self-contained reel.
// Times are seconds on the stage's clock. Holds pictures, never nodes.
class ReplayRecorder {
public:
    template <class T>
    struct Timed {
        double at = 0;
        T value;
    };
    struct NodePicture {
        std::weak_ptr<const scene::Node> node;
        ReplayMark mark;
        int key = 0;
        audio::ReelRect bounds;
    };
    struct ContentPicture {
        int key = 0;
        audio::ReelRect bounds;
    };

    static constexpr double window = 20;
    static constexpr double lineWindow = 25;  // a line may begin before the reel
    static constexpr double soundWindow = 22;
    static constexpr double pruneEvery = 2;
    static constexpr std::size_t maxSounds = 400;

    // Whether anything is recorded at all.
    bool enabled = true;
    // The current ledges, copied into every frame sampled.
    std::vector<audio::ReplayLedge> ledges;
    // The name of every pet heard of; never forgotten.
    std::unordered_map<core::Uuid, std::string> names;
    // When a pet last stood on, or climbed towards, each window.
    std::map<std::uint32_t, double> stoodOn;

    // Picture caches of the prop capture: by texture image, by node and by drawn content. Entries
    // are dropped with their pictures.
    std::unordered_map<std::int64_t, int> byTexture;
    std::unordered_map<std::uint64_t, NodePicture> byNode;
    std::unordered_map<std::string, ContentPicture> byContent;
    // New pictures the current sample may still make, and the sample's time.
    int snapshotsLeft = 0;
    double sampleAt = 0;

    void append(audio::ReplayFrame frame, double at);
    void trim(double now);
    void addLine(const audio::ReplayLine& line, double at);
    void addSound(const audio::ReplaySound::Source& source, double at);
    // Forgets the recording; picture keys go on from where they were.
    void clear();
    // Everything recorded up to `now` as a reel starting at the first frame; none with fewer than
    // two frames.
    std::optional<audio::MomentReel> cut(StageMomentKind kind, const std::vector<core::Uuid>& cast,
                                         double now) const;

    // Keeps a new picture under a fresh key, never one handed out before.
    int addPicture(QImage image);
    // Keeps a texture's picture for the frames that will show it, unless it is kept already, for
    // as long as the texture lives or a frame in the window shows it.
    void rememberTexture(const QImage& image, double at);

    const std::deque<Timed<audio::ReplayFrame>>& frames() const { return frames_; }
    const std::deque<Timed<audio::ReplayLine>>& lines() const { return lines_; }
    const std::deque<Timed<audio::ReplaySound>>& sounds() const { return sounds_; }
    const std::unordered_map<int, QImage>& images() const { return images_; }
    double lastSample() const { return lastSample_; }
    // Seconds recorded, frames, pictures, lines and sounds, in one line.
    std::string status() const;

private:
    std::deque<Timed<audio::ReplayFrame>> frames_;
    std::deque<Timed<audio::ReplayLine>> lines_;
    std::deque<Timed<audio::ReplaySound>> sounds_;
    std::unordered_map<int, QImage> images_;
    std::unordered_map<int, double> lastUse_;
    std::set<int> remembered_; // pictures of textures handed in as they were made
    int nextKey_ = 1;
    double lastSample_ = -std::numeric_limits<double>::infinity();
    double lastPrune_ = -std::numeric_limits<double>::infinity();
};

} // namespace kobble::stage
