#pragma once

#include "stage/controller/StageController.hpp"
#include "stage/replay/ReplayRecorder.hpp"

#include <QTransform>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kobble::stage {

// Feeds the replay from the live stage: once per tick at most every 0.06 s, every visible pet
// sprite and every other visible drawing of the pets and effects layers, the ledges, and the
// windows pets stood on. Props are kept as pictures, at most four new ones per sample. Main
// thread only.
class ReplaySampler {
public:
    static constexpr double minSpacing = 0.06;
    static constexpr int budget = 300;       // pets and props in one frame
    static constexpr int newPictures = 4;    // per sample
    static constexpr double largestPicture = 3'000'000; // square points
    static constexpr double pictureScale = 2;

    ReplaySampler(StageController& stage, StageHooks& hooks, StageClock& clock)
        : stage_(stage), hooks_(hooks), clock_(clock) {}

    ReplayRecorder recorder;

    void recordReplay(core::Date now);
    // The ledges from the current surfaces: each display's ground and panel bar, then the windows.
    void updateReplayLedges();
    // Sounds are recorded whether or not they were heard.
    void recordSound(audio::SoundEffect effect);
    void recordVoice(const audio::PetVoice& voice);
    void recordLine(const audio::ReplayLine& line, core::Date at);

    // The node and everything under it never appear in a recording.
    void keepOutOfReplays(const std::shared_ptr<scene::Node>& node);
    // A sprite's frame as it is made: frames that show it find its picture without spending the
    // sample's new pictures, which may all go to drawings.
    void rememberTexture(const QImage& image) { recorder.rememberTexture(image, clock_.now().secondsSince1970); }

private:
    struct Accumulated {
        QTransform toScene; // the parent's points to the scene's
        double rotation = 0;
        double xScale = 1;
        double yScale = 1;
        double alpha = 1;
        double z = 0;
    };
    struct Sample {
        std::vector<audio::ReplayPet> pets;
        std::vector<audio::ReplayProp> props;
        int budget = ReplaySampler::budget;
        bool zidaOnly = false;
        QPointF origin;
    };
    struct Picture {
        int key = 0;
        audio::ReelRect bounds;
    };

    void visit(const std::shared_ptr<scene::Node>& node, const Accumulated& parent, Sample& sample);
    std::optional<Picture> picture(const std::shared_ptr<scene::Node>& node);
    std::optional<Picture> texturePicture(const scene::Node& node);
    bool isPrivate(const scene::Node& node) const;
    void noteWindows(double t);

    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    std::unordered_map<std::uint64_t, std::weak_ptr<scene::Node>> private_;
};

} // namespace kobble::stage
