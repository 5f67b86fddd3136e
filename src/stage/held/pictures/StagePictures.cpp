#include "stage/held/pictures/StagePictures.hpp"

#include "core/codec/RecordHash.hpp"
#include "render/paint/HexColour.hpp"
#include "render/pet/PetArtwork.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "scene/pets/ArtworkPetArtist.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/textures/PetCanvas.hpp"
#include "stage/held/carry/CarryRig.hpp"
#include "stage/stations/DeskRig.hpp"
#include "stage/stations/SitUpRig.hpp"

#include <cmath>
#include <unordered_map>

namespace kobble::stage {

namespace {

using PictureSubject = StagePictures::Subject;

struct PictureKey {
    PictureSubject subject;
    render::PetLook look;
    int points = 0;
    bool hasIcon = false;
    bool operator==(const PictureKey&) const = default;
};

struct PictureKeyHash {
    std::size_t operator()(const PictureKey& key) const {
        std::size_t seed = core::hashValue(key.look);
        core::hashCombine(seed, static_cast<std::size_t>(key.subject.kind));
        if (key.subject.kind == PictureSubject::Kind::holding) core::hashCombine(seed, static_cast<std::size_t>(key.subject.style));
        core::hashCombine(seed, static_cast<std::size_t>(key.points));
        core::hashCombine(seed, key.hasIcon);
        return seed;
    }
};

std::unordered_map<PictureKey, QImage, PictureKeyHash>& pictureCache() {
    static std::unordered_map<PictureKey, QImage, PictureKeyHash> cache;
    return cache;
}

bool heightDrawable(double points) {
    return std::isfinite(points) && points >= StagePictures::minPoints && points <= StagePictures::maxPoints;
}

// The rigs and the sprite are built for a pet of this size, then scaled to the picture.
constexpr double pictureRigSize = 64;
// The root stands this many box units above the picture's bottom edge, room for feet and shadows.
constexpr double pictureFootroom = 8;

// A still's rig: it has no sway to draw from, so any fixed draw will do, and its appearance is
// the picture's.
class StillSurroundings final : public CarrySurroundings {
public:
    explicit StillSurroundings(bool dark) : dark_(dark) {}
    double draw() override { return 0.5; }
    bool darkMode() const override { return dark_; }

private:
    bool dark_;
};

// `held` is what a holding pet holds.
std::optional<QImage> drawPicture(QSizeF box, PictureSubject subject, const render::PetLook& look, double points,
                           const std::optional<HeldProp>& held, bool dark) {
    const double scale = points / box.height();
    const double width = box.width() * scale;
    auto picture = scene::Scene::make({width, points});
    auto root = scene::Node::make();
    root->setScale(scale);
    root->setPosition({width / 2, pictureFootroom * scale});
    picture->addChild(root);

    static const scene::ArtworkPetArtist artist;
    scene::TextureCache textures{[](const scene::PetPicture& p, double size, double k) {
        return scene::PetCanvas::image(artist, p, size, k);
    }};
    auto sprite = scene::PetSprite::make(core::Uuid::random(), look, pictureRigSize, textures, artist);
    sprite->setBackingScale(StagePictures::pixelRatio * scale);
    sprite->setPose(core::Pose::sit, core::Mood::neutral);
    root->addChild(sprite);

    const QColor fur = render::hexColour(look.fur);
    std::optional<stations::DeskRig> desk;
    std::optional<stations::SitUpRig> mug;
    std::optional<CarryRig> carry;
    if (held) {
        carry.emplace(*held, held->style, pictureRigSize, render::PetArtwork::headTopHeight(look.kind, pictureRigSize), fur,
                      std::make_unique<StillSurroundings>(dark));
        root->addChild(carry->root());
    } else if (subject.kind == PictureSubject::Kind::atDesk) {
        desk.emplace(pictureRigSize, fur, true);
        desk->setProgress(0.55);
        root->addChild(desk->root());
    } else {
        mug.emplace(pictureRigSize, true);
        root->addChild(mug->root());
    }

    scene::SceneRenderer renderer(StagePictures::pixelRatio);
    QImage image = renderer.blankImage(*picture);
    if (image.isNull()) return std::nullopt;
    renderer.drawAll(*picture, image);
    image.setDevicePixelRatio(StagePictures::pixelRatio);
    return image;
}

} // namespace

QSizeF StagePictures::box(Subject subject, bool propGiven) {
    if (propGiven) return {170, 190};
    switch (subject.kind) {
    case PictureSubject::Kind::holding: return {112, 124};
    case PictureSubject::Kind::atDesk: return {116, 84};
    case PictureSubject::Kind::withMug: return {110, 84};
    }
    return {112, 124};
}

HeldProp StagePictures::sampleProp(CarryStyle style, std::optional<std::vector<std::uint8_t>> icon) {
    return HeldProp{.kind = HeldProp::Kind::file,
                    .title = "report.pdf",
                    .weight = HeldWeight::medium,
                    .icon = std::move(icon),
                    .look = HeldProp::Look::icon,
                    .badge = HeldBadge{"PDF", "#D93B3B"},
                    .detail = "2.4 MB",
                    .style = style,
                    .strain = 0.2};
}

std::optional<QImage> StagePictures::picture(Subject subject, const render::PetLook& look, double points,
                                             const std::optional<std::vector<std::uint8_t>>& fileIcon) {
    if (!heightDrawable(points)) return std::nullopt;
    PictureKey key{subject, look, static_cast<int>(points), fileIcon.has_value()};
    auto& cache = pictureCache();
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    std::optional<HeldProp> held;
    if (subject.kind == PictureSubject::Kind::holding) held = sampleProp(subject.style, fileIcon);
    std::optional<QImage> drawn = drawPicture(box(subject, false), subject, look, points, held, false);
    if (drawn) cache.emplace(std::move(key), *drawn);
    return drawn;
}

std::optional<QImage> StagePictures::holdingPicture(const HeldProp& prop, const render::PetLook& look, double points,
                                                    bool dark) {
    if (!heightDrawable(points)) return std::nullopt;
    const PictureSubject subject = PictureSubject::holding(prop.style);
    return drawPicture(box(subject, true), subject, look, points, prop, dark);
}

} // namespace kobble::stage
