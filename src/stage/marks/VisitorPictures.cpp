#include "stage/marks/VisitorPictures.hpp"

#include "scene/graph/LabelNode.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <algorithm>

namespace kobble::stage::VisitorPictures {

namespace {

constexpr double pixelRatio = 2;

QColor sky(bool dark) { return dark ? QColor::fromRgbF(0.12f, 0.16f, 0.22f) : QColor::fromRgbF(0.81f, 0.91f, 0.96f); }
QColor ground(bool dark) {
    return dark ? QColor::fromRgbF(0.17f, 0.20f, 0.27f) : QColor::fromRgbF(0.74f, 0.85f, 0.90f);
}
QColor captionColour(bool dark) { return dark ? QColor(Qt::white) : QColor::fromRgbF(0, 0, 0, 0.7f); }

} // namespace

std::optional<QImage> scene(const std::vector<Sample>& samples, VisitorMarkStyle style, bool dark, double pointSize,
                            const std::optional<std::string>& caption, const StageArt& art) {
    const double p = pointSize;
    const double width = std::max(0.6 * p + static_cast<double>(samples.size()) * 1.75 * p, 220.0);
    const double height = 2.1 * p;
    auto picture = scene::Scene::make({width, height});

    auto backdrop = scene::ShapeNode::rect(QRectF(0, 0, width, height), 0, {.fill = sky(dark)});
    backdrop->setZPosition(-20);
    picture->addChild(backdrop);
    auto strip = scene::ShapeNode::rect(QRectF(0, 0, width, 0.34 * p), 0, {.fill = ground(dark)});
    strip->setZPosition(-10);
    picture->addChild(strip);

    // The actors own the marks' upkeep; they live until the picture is drawn.
    std::vector<std::unique_ptr<PetActor>> actors;
    const core::Date now;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Sample& sample = samples[i];
        auto actor = std::make_unique<PetActor>(sample.pet, QPointF(0, 0), p, art, now);
        actor->sprite->setBackingScale(pixelRatio);
        actor->sprite->setFacingLeft(sample.facingLeft);
        actor->facingLeft = sample.facingLeft;
        actor->setPose(sample.pose, now);
        actor->markStyle = style;
        actor->markDark = dark;
        actor->sprite->setPosition({(static_cast<double>(i) + 0.65) * 1.75 * p, 0.3 * p});
        picture->addChild(actor->sprite);
        actor->syncMark(now);
        actors.push_back(std::move(actor));
    }

    if (caption) {
        auto label = scene::LabelNode::make(*caption, {.size = 11, .bold = false, .color = captionColour(dark)});
        // Left-aligned: the label centres on its x.
        label->setPosition({8 + label->contentBounds().width() / 2, height - 16});
        picture->addChild(label);
    }

    scene::SceneRenderer renderer(pixelRatio);
    QImage image = renderer.blankImage(*picture);
    if (image.isNull()) return std::nullopt;
    renderer.drawAll(*picture, image);
    return image;
}

} // namespace kobble::stage::VisitorPictures
