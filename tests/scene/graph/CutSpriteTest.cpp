#include "render/rig/Fur.hpp"
#include "scene/fixtures/Gui.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "scene/graph/SpriteNode.hpp"
#include "scene/pets/ArtworkPetArtist.hpp"
#include "scene/textures/PetCanvas.hpp"

#include <QPainter>
#include <gtest/gtest.h>
#include <numbers>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

// A picture on its canvas and the sprite it fills.
struct Picture {
    const char* name;
    QImage canvas;
    QSizeF size;
    QPointF anchor;
};

// A walking cat at 1.5 pixels a point: its border is clear.
Picture walkingCat(int frame = 2) {
    const ArtworkPetArtist artist;
    render::PetLook look;
    look.kind = core::Kind::cat;
    look.fur = std::string(render::Fur::defaults(look.kind));
    const PetPicture picture{look, core::Pose::walk, core::Mood::happy, frame, false, false};
    const std::optional<QImage> drawn = PetCanvas::image(artist, picture, 64, 1.5);
    const double side = PetCanvas::points(64);
    return {"a walking cat", drawn.value_or(QImage()), {side, side}, {0.5, 1.0 / 7}};
}

// A disc that runs off the right and bottom of its canvas, which is drawn with antialiased edges.
Picture offTheEdge() {
    QImage canvas(72, 60, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(40, 30, 60), 2.5));
        painter.setBrush(QColor(230, 150, 60));
        painter.drawEllipse(QRectF(38.4, 27.7, 45, 45));
    }
    return {"a disc off the edge", canvas, {48, 40}, {0.5, 0.5}};
}

// How a sprite is shown: the renderer's pixels a point and the node's place, scale and turn.
struct Showing {
    const char* name;
    double pixelRatio;
    QPointF position;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;
};

// A sprite alone on a scene, drawn once.
struct Shown {
    std::shared_ptr<Scene> scene = Scene::make({260, 200});
    std::shared_ptr<SpriteNode> sprite;
    SceneRenderer renderer;
    QImage image;

    Shown(Texture texture, const Picture& picture, const Showing& showing)
        : sprite(SpriteNode::make(std::move(texture), picture.size)), renderer(showing.pixelRatio) {
        sprite->setAnchor(picture.anchor);
        sprite->setPosition(showing.position);
        sprite->setXScale(showing.xScale);
        sprite->setYScale(showing.yScale);
        sprite->setRotation(showing.rotation);
        scene->addChild(sprite);
        image = renderer.blankImage(*scene);
        renderer.drawAll(*scene, image);
    }
};

int inked(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}

// Every way a pet is shown: copied at its own size, filtered when scaled, squashed, mirrored by
// its node or turned, with and without an antialiased outline.
TEST(CutSprite, DrawsExactlyThePixelsOfTheWholePictureHoweverItIsShown) {
    test::ensureGuiApplication();
    const Showing showings[] = {
        {"at its own size on whole pixels", 1.5, {130, 50}},
        {"at its own size between pixels", 1.5, {130.37, 50.81}},
        {"at a finer pixel ratio", 2, {130, 50}},
        {"twice as large", 1.5, {130, 30}, 2, 2},
        {"at under half its size", 1.5, {130, 50}, 0.45, 0.45},
        {"squashed", 1.5, {130.2, 50}, 1.15, 0.85},
        {"mirrored by its node", 1.5, {130, 50}, -1, 1},
        {"tilted", 1.5, {130.6, 60.3}, 1, 1, 0.13},
        {"on a wall", 1.5, {130, 90}, 1, 1, std::numbers::pi / 2},
    };
    for (const Picture& picture : {walkingCat(), offTheEdge()}) {
        SCOPED_TRACE(picture.name);
        ASSERT_FALSE(picture.canvas.isNull());
        const Texture cut = Texture::cut(picture.canvas);
        ASSERT_LT(cut.pixels().sizeInBytes(), picture.canvas.sizeInBytes()) << "something is cut away";
        for (const Showing& showing : showings) {
            SCOPED_TRACE(showing.name);
            Shown whole(Texture(picture.canvas), picture, showing);
            Shown part(cut, picture, showing);
            EXPECT_GT(inked(whole.image), 100);
            EXPECT_EQ(part.image, whole.image);
            EXPECT_EQ(part.sprite->contentBounds(), whole.sprite->contentBounds());

            // Moved, each repaints the same pixels.
            for (Shown* shown : {&whole, &part}) shown->sprite->setPosition(showing.position + QPointF(2.6, -1.3));
            EXPECT_EQ(part.renderer.drawChanges(*part.scene, part.image),
                      whole.renderer.drawChanges(*whole.scene, whole.image));
            EXPECT_EQ(part.image, whole.image);
        }
    }
}

TEST(CutSprite, APictureWithNothingShowingDrawsNothing) {
    QImage clear(40, 40, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    const Showing showings[] = {{"at its own size", 1, {50, 50}}, {"tilted", 1, {50, 50}, 1, 1, 0.3}};
    for (const Showing& showing : showings) {
        SCOPED_TRACE(showing.name);
        Shown shown(Texture::cut(clear), {"clear", clear, {40, 40}, {0.5, 0.5}}, showing);
        EXPECT_TRUE(shown.sprite->contentBounds().isEmpty());
        EXPECT_TRUE(shown.sprite->textureBounds().isEmpty());
        EXPECT_EQ(inked(shown.image), 0);
    }
}

TEST(CutSprite, ItsPixelsLieWhereTheirPlaceOnTheCanvasFallsInTheSprite) {
    test::ensureGuiApplication();
    const Picture picture = offTheEdge();
    const Texture cut = Texture::cut(picture.canvas);
    const auto sprite = SpriteNode::make(cut, picture.size);
    sprite->setAnchor(picture.anchor);
    // The canvas fills 48 × 40 points about the position, 1.5 pixels a point, y upwards.
    const QRect place = cut.place();
    const double k = 1 / 1.5;
    const QRectF expected(-24 + place.x() * k, 20 - (place.y() + place.height()) * k, place.width() * k,
                          place.height() * k);
    EXPECT_EQ(sprite->textureBounds(), expected);
    EXPECT_EQ(sprite->contentBounds(), expected) << "all of the cut shows";
    // A whole picture's pixels fill the sprite; what shows of them is less.
    sprite->setTexture(picture.canvas);
    EXPECT_EQ(sprite->textureBounds(), QRectF(-24, -20, 48, 40));
    EXPECT_EQ(sprite->contentBounds(), expected);
}

// A turned or scaled picture is filtered once and its drawing copied on whole pixels while the
// sprite keeps its turn, as a pet leaning into a run does, or comes back to a turn, as a rocking pet
// does: each frame must show what a first drawing there shows, filtered in place, and a new turn
// or a new picture must filter it again.
TEST(CutSprite, ATurnedPictureShowsWhatAFirstDrawingThereShows) {
    test::ensureGuiApplication();
    const Picture strides[] = {walkingCat(2), walkingCat(3)};
    const Texture textures[] = {Texture::cut(strides[0].canvas), Texture::cut(strides[1].canvas)};
    Shown moving(textures[0], strides[0], {"leaning", 1, {130.4, 60.7}, 1, 1, -0.09});
    struct Step {
        const char* name;
        QPointF position;
        double rotation;
        std::size_t stride;
    };
    // Kept once asked for under a turn asked for before, and copied from then on.
    const Step steps[] = {
        {"moved by whole pixels", {133.4, 58.7}, -0.09, 0},
        {"moved by whole pixels again", {136.4, 58.7}, -0.09, 0},
        {"moved by part of a pixel", {136.9, 58.4}, -0.09, 0},
        {"turned a little further", {136.9, 58.4}, -0.1, 0},
        {"turned so and moved by whole pixels", {137.9, 57.4}, -0.1, 0},
        {"the next stride", {139.9, 58.4}, -0.1, 1},
        {"the next stride moved on", {141.9, 58.4}, -0.1, 1},
        {"the first stride again", {142.9, 58.4}, -0.1, 0},
        // A rocking pet comes back to a turn a hair apart from one it showed.
        {"turned back a hair", {142.9, 58.4}, -0.10003, 0},
        {"turned back a hair and moved by whole pixels", {144.9, 58.4}, -0.09998, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        moving.sprite->setTexture(textures[step.stride]);
        moving.sprite->setPosition(step.position);
        moving.sprite->setRotation(step.rotation);
        moving.renderer.drawChanges(*moving.scene, moving.image);
        const Shown fresh(Texture::cut(strides[step.stride].canvas), strides[step.stride],
                          {step.name, 1, step.position, 1, 1, step.rotation});
        EXPECT_GT(inked(fresh.image), 100);
        EXPECT_EQ(moving.image, fresh.image);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
