#pragma once

#include "audio/reels/MomentReel.hpp"
#include "share/VideoSource.hpp"
#include "share/moment/MomentCaptions.hpp"
#include "share/moment/MomentFormat.hpp"
#include "share/moment/MomentOptions.hpp"
#include "share/moment/MomentOverlay.hpp"
#include "share/moment/MomentPath.hpp"
#include "share/moment/MomentPetImages.hpp"

#include <QImage>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::render {
class Theme;
}

namespace kobble::share {

// A recorded stage moment as a short video of the pets alone: a camera follows the cast over a
// painted backdrop, the windows and the panel they stood on come back as simple shapes, the lines
// said show as captions, the moment's title as a tag for the first seconds and the mark on every
// frame; the sound is mixed from the effects and voices heard. Everything comes from the reel,
// nothing from the screen. At least one second long, 30 frames a second. Fixed once made but for
// its cache of pet pictures, so frames may be painted from any thread. Texts take the theme's
// fonts; the theme must outlive the renderer.
class MomentRenderer final : public VideoSource {
public:
    static constexpr double framesPerSecond = 30;
    static constexpr int maxFrames = 600;

    // Refuses a reel the stage could not have recorded (see MomentReelCheck) before painting.
    [[nodiscard]] static std::expected<std::unique_ptr<MomentRenderer>, std::string>
    make(std::shared_ptr<const audio::MomentReel> reel, MomentFormat format, MomentOptions options,
         const render::Theme& theme);
    ~MomentRenderer() override;

    double duration() const { return frameCount() / framesPerSecond; }
    const MomentOptions& options() const { return options_; }

    // The still at `fraction` (0 to 1) of the video, for a preview; none when no bitmap can be
    // made.
    std::optional<QImage> poster(double fraction);

    QSize videoSize() const override { return layout_.size; }
    int frameCount() const override { return static_cast<int>(cameras_.size()); }
    void drawFrame(QImage& picture, int frame) override;
    std::vector<float> mixedAudio() const override;

private:
    MomentRenderer(std::shared_ptr<const audio::MomentReel> reel, MomentFormat format, MomentOptions options,
                   const render::Theme& theme);

    void drawStage(QPainter& painter, const MomentPath::Projection& view, double time);

    const std::shared_ptr<const audio::MomentReel> reel_;
    const MomentOptions options_;
    const render::Theme& theme_;
    const MomentLayout layout_;
    const std::vector<MomentPath::Camera> cameras_;
    const std::optional<QImage> backdrop_;
    const std::vector<Caption> captions_;
    const QString tag_;
    const MomentOverlay::Mark mark_;
    MomentPetImages petImages_;
};

} // namespace kobble::share
