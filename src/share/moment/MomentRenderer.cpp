/*
 * Paints a checked reel frame by frame and mixes its sound. make() checks the reel before the
 * constructor computes the cameras, backdrop and captions once; the number of cameras is then the
 * frame count for picture and sound alike. drawFrame() layers backdrop, stage, captions, tag and
 * mark in that order. It derives each frame from its number alone, so frames can be painted in any
 * order, and poster() uses it too.
 */
#include "share/moment/MomentRenderer.hpp"

#include "content/text/Localization.hpp"
#include "share/moment/MomentReelCheck.hpp"
#include "share/moment/MomentScenery.hpp"
#include "share/moment/MomentSound.hpp"
#include "share/moment/MomentTween.hpp"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kobble::share {

namespace {

// Every video lasts at least a second: a reel of 0.4 s shows its last frame for the rest.
int framesFor(double reelSeconds) {
    // A part of a frame counts as a whole one: 2.01 s gives 60.3 and so 61 frames.
    const double frames = std::ceil(std::max(reelSeconds, 1.0) * MomentRenderer::framesPerSecond);
    // The reel check lets 20.001 s through, which would make 601 frames; the cap brings that to
    // 600. It is applied before the cast, while the number is still a double.
    return static_cast<int>(std::min(frames, static_cast<double>(MomentRenderer::maxFrames)));
}

MomentOverlay::Mark markFor(const MomentOptions& options) {
    // Without a website there is nothing to link to.
    const QString link =
        options.showLink && !options.domain.empty()
            ? QString::fromStdString(content::L("adopt yours · {domain}", {{"domain", options.domain}}))
            : QString();
    return {scene::BackdropArt::ink(options.backdrop).qColor(), link};
}

} // namespace

std::expected<std::unique_ptr<MomentRenderer>, std::string>
MomentRenderer::make(std::shared_ptr<const audio::MomentReel> reel, MomentFormat format,
                     MomentOptions options, const render::Theme& theme) {
    // Has to come first, as the check dereferences the pointer.
    if (!reel) return std::unexpected("There is no moment to render.");
    if (const auto checked = MomentReelCheck::check(*reel); !checked) return std::unexpected(checked.error());
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<MomentRenderer>(
        new MomentRenderer(std::move(reel), format, std::move(options), theme));
}

// Members are initialised in the order the class declares them, so reel_, options_ and layout_
// must stay declared ahead of cameras_, backdrop_, captions_, tag_ and mark_, which read them. The
// parameters `reel` and `options` are already moved from by then.
MomentRenderer::MomentRenderer(std::shared_ptr<const audio::MomentReel> reel, MomentFormat format,
                               MomentOptions options, const render::Theme& theme)
    : reel_(std::move(reel)), options_(std::move(options)), theme_(theme), layout_(layoutOf(format)),
      cameras_(MomentPath::cameras(*reel_, layout_, framesFor(reel_->duration()))),
      backdrop_(scene::BackdropArt::image(options_.backdrop, layout_.size, 1)),
      captions_(MomentCaptions::fromLines(reel_->lines())), tag_(QString::fromStdString(reel_->tag())),
      mark_(markFor(options_)) {}

MomentRenderer::~MomentRenderer() = default;

std::optional<QImage> MomentRenderer::poster(double fraction) {
    QImage picture(layout_.size, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) return std::nullopt;
    // Half of 90 frames is frame 45. A fraction of 1 gives 90, held to the last frame, 89; a
    // negative or NaN fraction fails the test below and gives frame 0.
    const double at = std::trunc(fraction * frameCount());
    drawFrame(picture, at > 0 ? static_cast<int>(std::min(at, frameCount() - 1.0)) : 0);
    return picture;
}

void MomentRenderer::drawFrame(QImage& picture, int frame) {
    // The backdrop covers every pixel, so nothing of an earlier frame in the same buffer remains.
    QPainter painter(&picture);
    if (backdrop_) {
        // Source mode replaces the buffer's pixels, alpha included, instead of blending with them.
        // The layers that follow need blending, so SourceOver is set again straight after.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRectF(QPointF(0, 0), layout_.size), *backdrop_);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        // Gives the drawn backdrop an opaque ground, whatever the buffer held.
        painter.fillRect(picture.rect(), Qt::black);
        scene::BackdropArt::draw(options_.backdrop, painter, layout_.size);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // The clamped number picks the camera. There are always at least 30 cameras, so the range is
    // never empty.
    const int n = std::clamp(frame, 0, frameCount() - 1);
    const double time = frame / framesPerSecond;
    drawStage(painter, MomentPath::Projection(cameras_[static_cast<std::size_t>(n)], layout_.size), time);
    if (options_.captions)
        MomentOverlay::drawCaptions(painter, theme_, layout_, MomentCaptions::at(captions_, time), time);
    MomentOverlay::drawTag(painter, theme_, layout_, tag_, time);
    MomentOverlay::drawMark(painter, theme_, layout_, mark_);
}

void MomentRenderer::drawStage(QPainter& painter, const MomentPath::Projection& view, double time) {
    const MomentTween::Scene scene = MomentTween::sceneAt(*reel_, time);
    // Without an earlier frame there are no ledges to take and the backdrop stays bare.
    if (!scene.earlier) return;
    // Ledges go first, so that pets and props stand in front of them. They come from the earlier
    // frame as recorded.
    MomentScenery::drawLedges(painter, scene.earlier->ledges, view,
                              MomentScenery::groundColour(options_.backdrop));
    const auto& images = reel_->images();
    // Pets and props share one depth order, so a prop can lie between two pets. The items are
    // pointers, so `scene` must outlive the loop.
    for (const MomentTween::Item& item : MomentTween::depthOrder(scene.pets, scene.props)) {
        if (const auto* pet = std::get_if<const audio::ReplayPet*>(&item)) {
            // Written as a negation so that NaN is skipped as well.
            if (!((*pet)->alpha > 0.02)) continue;
            const auto pixels = MomentScenery::petPixels((*pet)->pointSize, view.scale);
            if (!pixels) continue;
            if (const auto picture = petImages_.image(**pet, *pixels))
                MomentScenery::drawPet(painter, **pet, *picture, view);
        } else {
            // A prop whose picture the reel does not hold is left out.
            const audio::ReplayProp& prop = *std::get<const audio::ReplayProp*>(item);
            const auto picture = images.find(prop.image);
            if (prop.alpha > 0.02 && picture != images.end())
                MomentScenery::drawProp(painter, prop, picture->second, view);
        }
    }
}

std::vector<float> MomentRenderer::mixedAudio() const {
    // 1,470 samples a frame: the track lasts exactly as long as the picture.
    const auto samples = static_cast<std::size_t>(frameCount()) * (audio::sampleRate / 30);
    return MomentSound::mix(reel_->sounds(), samples);
}

} // namespace kobble::share
