#include "heap/HeapCounter.hpp"
#include "scene/fixtures/Gui.hpp"
#include "scene/graph/CoveringRects.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/graph/SpriteNode.hpp"

#include <QPainter>
#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <utility>
#include <vector>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

QImage square(QColor colour, int side = 20) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

TEST(SceneRenderer, DrawsWithYUpAndZOrderAcrossTheTree) {
    auto scene = Scene::make({100, 50});
    auto low = Node::make();
    auto high = Node::make();
    high->setZPosition(10);
    scene->addChild(high);
    scene->addChild(low);
    auto red = SpriteNode::make(square(Qt::red), {20, 20});
    red->setPosition({30, 10});
    high->addChild(red);
    auto blue = SpriteNode::make(square(Qt::blue), {20, 20});
    blue->setPosition({35, 10});
    blue->setZPosition(5); // 5 below the other layer's 10, though later in the tree
    low->addChild(blue);

    SceneRenderer renderer(2);
    QImage image = renderer.blankImage(*scene);
    ASSERT_EQ(image.size(), QSize(200, 100));
    renderer.drawAll(*scene, image);
    // y 10 points up from the bottom is pixel row 100 - 20 = 80.
    EXPECT_EQ(image.pixelColor(65, 80), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(85, 80), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(65, 30).alpha(), 0);
}

TEST(SceneRenderer, AMovingSpriteRepaintsItsOldAndNewPlaceOnly) {
    auto scene = Scene::make({200, 100});
    auto still = SpriteNode::make(square(Qt::green), {20, 20});
    still->setPosition({150, 50});
    auto moving = SpriteNode::make(square(Qt::red), {20, 20});
    moving->setPosition({30, 50});
    scene->addChild(still);
    scene->addChild(moving);
    SceneRenderer renderer;
    QImage image = renderer.blankImage(*scene);
    renderer.drawAll(*scene, image);
    EXPECT_TRUE(renderer.drawChanges(*scene, image).empty());

    moving->run(Action::moveBy(10, 0, 1));
    scene->advance(0);
    scene->advance(1);
    const QRegion dirty = unionOf(renderer.drawChanges(*scene, image));
    // Old place x 20...39, new 30...49, rows 40...59 (y down): a picture copied at its own pixel
    // size touches no pixel beside it.
    EXPECT_EQ(dirty.boundingRect(), QRect(QPoint(20, 40), QPoint(49, 59)));
    EXPECT_FALSE(dirty.intersects(QRect(140, 40, 20, 20)));
    EXPECT_EQ(image.pixelColor(22, 50).alpha(), 0);       // the trail is cleared
    EXPECT_EQ(image.pixelColor(45, 50), QColor(Qt::red)); // the sprite is in its new place
    EXPECT_EQ(image.pixelColor(150, 50), QColor(Qt::green));

    // A frame drawn through the changes matches one drawn from scratch.
    QImage fresh = renderer.blankImage(*scene);
    SceneRenderer().drawAll(*scene, fresh);
    EXPECT_EQ(image, fresh);
}

// A cut of the whole scene that comes, moves or goes, with nothing under it moving: the pixels
// it hides are cleared and sent, and those it shows again drawn and sent, every frame matching
// one drawn from scratch.
TEST(SceneRenderer, TheScenesOwnCutHidesAndShowsWhatIsStill) {
    auto scene = Scene::make({200, 100});
    auto red = SpriteNode::make(square(Qt::red), {20, 20});
    red->setPosition({150, 50});
    auto green = SpriteNode::make(square(Qt::green), {20, 20});
    green->setPosition({30, 50});
    scene->addChild(red);
    scene->addChild(green);
    SceneRenderer renderer;
    QImage image = renderer.blankImage(*scene);
    renderer.drawAll(*scene, image);
    // The scene less a hole over the red square (x 120...199, y 0...99 in points).
    const auto cutAt = [](double left) {
        QPainterPath whole, hole;
        whole.addRect(0, 0, 200, 100);
        hole.addRect(left, 0, 200 - left, 100);
        return whole.subtracted(hole);
    };
    struct Case {
        const char* name;
        QPainterPath cut;
        QRect changes; // the square hidden or shown again, in pixels
    };
    const std::vector<Case> cases{
        {"a hole over the red square", cutAt(120), QRect(140, 40, 20, 20)},
        {"the hole over both", cutAt(10), QRect(20, 40, 20, 20)},
        {"the hole gone", QPainterPath(), QRect(20, 40, 140, 20)},
    };
    for (const auto& [name, cut, changes] : cases) {
        SCOPED_TRACE(name);
        scene->setClip(cut);
        const QRegion sent = unionOf(renderer.drawChanges(*scene, image));
        QImage fresh = renderer.blankImage(*scene);
        SceneRenderer().drawAll(*scene, fresh);
        EXPECT_EQ(image, fresh);
        EXPECT_TRUE(sent.contains(changes)) << "sent " << sent.boundingRect().x() << " " << sent.boundingRect().width();
    }
    EXPECT_EQ(image.pixelColor(150, 50), QColor(Qt::red));
    EXPECT_TRUE(renderer.drawChanges(*scene, image).empty()) << "an unchanged cut repaints nothing";
}

TEST(SceneRenderer, TheTrailIsClearedOnAnImageOfEitherAlphaFormat) {
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32}) {
        auto scene = Scene::make({100, 60});
        auto moving = SpriteNode::make(square(Qt::red), {20, 20});
        moving->setPosition({30, 30});
        scene->addChild(moving);
        SceneRenderer renderer;
        QImage image(renderer.pixelSize(*scene), format);
        image.fill(Qt::transparent);
        renderer.drawAll(*scene, image);

        moving->run(Action::moveBy(30, 0, 1));
        scene->advance(0);
        scene->advance(1);
        renderer.drawChanges(*scene, image);
        EXPECT_EQ(image.pixelColor(25, 30).alpha(), 0) << format;
        EXPECT_EQ(image.pixelColor(60, 30), QColor(Qt::red)) << format;
        QImage fresh(image.size(), format);
        fresh.fill(Qt::transparent);
        SceneRenderer().drawAll(*scene, fresh);
        EXPECT_EQ(image, fresh) << format;
    }
}

TEST(SceneRenderer, OnlyThePartOfAPictureThatShowsIsRepainted) {
    // A 40-pixel picture showing a 10-pixel block at (20, 25), the rest transparent.
    QImage picture(40, 40, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter(&picture).fillRect(QRect(20, 25, 10, 10), Qt::blue);
    auto scene = Scene::make({200, 100});
    auto sprite = SpriteNode::make(picture, {40, 40});
    sprite->setPosition({50, 50}); // the picture covers pixels 30...69 both ways
    scene->addChild(sprite);
    SceneRenderer renderer;
    QImage image = renderer.blankImage(*scene);
    renderer.drawAll(*scene, image);

    sprite->setPosition({55, 50});
    // The block went from x 50...59 to 55...64, rows 55...64: copied at its own size, the picture
    // touches no pixel beside what shows of it.
    EXPECT_EQ(unionOf(renderer.drawChanges(*scene, image)).boundingRect(),
              QRect(QPoint(50, 55), QPoint(64, 64)));
    QImage fresh = renderer.blankImage(*scene);
    SceneRenderer().drawAll(*scene, fresh);
    EXPECT_EQ(image, fresh);
    EXPECT_EQ(image.pixelColor(60, 60), QColor(Qt::blue));

    // Nothing showing, nothing drawn.
    QImage clear(40, 40, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    const QRectF blockBounds = sprite->contentBounds();
    sprite->setTexture(clear);
    EXPECT_TRUE(sprite->contentBounds().isEmpty());
    // A picture seen before shows the same part again; one painted on since is looked at anew.
    sprite->setTexture(picture);
    EXPECT_EQ(sprite->contentBounds(), blockBounds);
    QPainter(&clear).fillRect(QRect(0, 0, 5, 5), Qt::blue);
    sprite->setTexture(clear);
    EXPECT_FALSE(sprite->contentBounds().isEmpty());
}

// At scale 1.5 a 14-point sprite asks for 21 pixels; its 21-pixel picture, at (30.3, 20.2),
// drawn once.
struct OwnSizeSprite {
    std::shared_ptr<Scene> scene = Scene::make({100, 60});
    std::shared_ptr<SpriteNode> sprite = SpriteNode::make(square(Qt::red, 21), {14, 14});
    SceneRenderer renderer{1.5};
    QImage image;

    OwnSizeSprite() {
        sprite->setPosition({30.3, 20.2});
        scene->addChild(sprite);
        image = renderer.blankImage(*scene);
        renderer.drawAll(*scene, image);
    }
};

TEST(SceneRenderer, ASpriteAtItsOwnPixelSizeLandsOnWholePixelsUnblurred) {
    // Its picture is copied as it is, at a position between pixels, so no edge is filtered into a
    // half-transparent seam.
    OwnSizeSprite f;
    auto& [scene, sprite, renderer, image] = f;
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            ASSERT_TRUE(c.alpha() == 0 || c == QColor(Qt::red)) << x << "," << y;
            red += c.alpha() != 0;
        }
    }
    EXPECT_EQ(red, 21 * 21);

    // A squashed sprite is no longer at its own size and is filtered through the transform.
    sprite->setYScale(0.5);
    QImage squashed = renderer.blankImage(*scene);
    SceneRenderer(1.5).drawAll(*scene, squashed);
    bool seam = false;
    for (int y = 0; y < squashed.height() && !seam; ++y) {
        for (int x = 0; x < squashed.width() && !seam; ++x) seam = squashed.pixelColor(x, y).alpha() % 255 != 0;
    }
    EXPECT_TRUE(seam);
}

TEST(SceneRenderer, AMoveWithinTheSamePixelShowsNoChange) {
    // The picture's left edge sits at (30.3 - 7) * 1.5 = 34.95, drawn at 35.
    OwnSizeSprite f;
    auto& [scene, sprite, renderer, image] = f;

    sprite->setPosition({30.6, 20.2}); // 35.4: still pixel 35
    EXPECT_TRUE(renderer.drawChanges(*scene, image).empty());
    sprite->setPosition({30.7, 20.2}); // 35.55: pixel 36
    EXPECT_FALSE(renderer.drawChanges(*scene, image).empty());
    EXPECT_EQ(image.pixelColor(35, 55).alpha(), 0);
    EXPECT_EQ(image.pixelColor(56, 55), QColor(Qt::red));
}

TEST(SceneRenderer, ATiltedPictureDrawnABandAtATimeMatchesOneWholeFill) {
    // 100 rows tilted: whole, the fill would go to the painter's worker threads.
    QImage picture(100, 100, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter(&picture).fillRect(QRect(1, 1, 98, 98), QColor(200, 40, 40));
    auto sprite = SpriteNode::make(picture, {100, 100});
    // A turn of about 7°, in whole 1024ths as turned pictures are filtered.
    const QTransform turn(1016.0 / 1024, 128.0 / 1024, -128.0 / 1024, 1016.0 / 1024, 0, 0);
    const QTransform toDevice = QTransform::fromScale(1, -1) * turn * QTransform::fromTranslate(90, 90);

    QImage banded(180, 180, QImage::Format_ARGB32_Premultiplied);
    banded.fill(Qt::transparent);
    {
        QPainter painter(&banded);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setWorldTransform(toDevice);
        sprite->drawContent(painter);
    }
    // Its border is clear, so its outline needs no antialiasing: one plain filtered fill.
    QImage whole(banded.size(), banded.format());
    whole.fill(Qt::transparent);
    {
        QPainter painter(&whole);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setWorldTransform(QTransform::fromScale(1, -1) * toDevice);
        painter.drawImage(QRectF(-50, -50, 100, 100), picture);
    }
    EXPECT_EQ(banded, whole);
    EXPECT_EQ(banded.pixelColor(90, 90), QColor(200, 40, 40));
}

// An outlined disc that counts its drawings, and may keep them.
class CountedDisc : public ShapeNode {
public:
    explicit CountedDisc(bool keep) : keep_(keep) {
        QPainterPath disc;
        disc.addEllipse(QPointF(0, 0), 9.5, 9.5);
        setPath(disc);
        setStyle({.fill = QColor(20, 120, 220), .stroke = QColor(Qt::black), .lineWidth = 1.5});
    }
    void drawContent(QPainter& painter) const override {
        ++drawings;
        ShapeNode::drawContent(painter);
    }
    bool keepsDrawing() const override { return keep_; }
    // Changed and changed back before the next frame: drawn again, as it looked.
    void restyle() {
        Style changed = style();
        const Style was = changed;
        changed.lineWidth += 1;
        setStyle(changed);
        setStyle(was);
    }
    mutable int drawings = 0;

private:
    bool keep_;
};

TEST(SceneRenderer, AKeptDrawingIsCopiedWhereItMovesAndMatchesOneDrawnInPlace) {
    auto scene = Scene::make({120, 60});
    auto kept = std::make_shared<CountedDisc>(true);
    kept->setPosition({30.3, 30.2});
    scene->addChild(kept);
    SceneRenderer renderer(1.5);
    QImage image = renderer.blankImage(*scene);
    renderer.drawAll(*scene, image);
    for (int step = 1; step <= 5; ++step) {
        kept->setPosition({30.3 + 7.1 * step, 30.2 + 0.4 * step});
        EXPECT_FALSE(renderer.drawChanges(*scene, image).empty());
    }
    EXPECT_EQ(kept->drawings, 1) << "moved, the drawing is copied";
    kept->restyle();
    renderer.drawChanges(*scene, image);
    EXPECT_EQ(kept->drawings, 2) << "changed, it is drawn again";

    // The same disc drawn in place, on the whole pixels the kept one landed on.
    auto scene2 = Scene::make({120, 60});
    auto direct = std::make_shared<CountedDisc>(false);
    const QPointF at = kept->position() * 1.5;
    direct->setPosition(QPointF(std::round(at.x()), 90 - std::round(90 - at.y())) / 1.5);
    scene2->addChild(direct);
    QImage reference = renderer.blankImage(*scene2);
    SceneRenderer(1.5).drawAll(*scene2, reference);
    int worst = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor a = image.pixelColor(x, y), b = reference.pixelColor(x, y);
            worst = std::max({worst, std::abs(a.alpha() - b.alpha()), std::abs(a.blue() - b.blue())});
        }
    }
    // Drawn apart and copied in, an antialiased edge may round a level differently; a disc off
    // by a fraction of a pixel differs by far more.
    EXPECT_LE(worst, 2);
}

// A kept drawing whose box is far larger than what it inks, as a view with padding: a square of
// 10 points in a box of 40.
class PaddedSquare : public ShapeNode {
public:
    explicit PaddedSquare(std::optional<QColor> fill) {
        setPath(ShapeNode::rect(QRectF(0, 0, 10, 10), 0, {})->path());
        setStyle({.fill = fill});
    }
    QRectF contentBounds() const override { return {-15, -15, 40, 40}; }
};

TEST(SceneRenderer, AKeptDrawingRepaintsOnlyThePixelsItInks) {
    auto scene = Scene::make({200, 100});
    auto square = std::make_shared<PaddedSquare>(QColor(Qt::blue));
    square->setPosition({50, 50}); // inks pixels 50...59, rows 40...49
    auto clear = std::make_shared<PaddedSquare>(std::nullopt);
    clear->setPosition({120, 50});
    scene->addChild(square);
    scene->addChild(clear);
    SceneRenderer renderer;
    QImage image = renderer.blankImage(*scene);
    renderer.drawAll(*scene, image);

    square->setPosition({55, 50});
    clear->setPosition({125, 50});
    // Old and new ink, not the boxes (x 34...75 and 39...80); a drawing that inks nothing is no change.
    EXPECT_EQ(unionOf(renderer.drawChanges(*scene, image)), QRegion(QRect(QPoint(50, 40), QPoint(64, 49))));
    EXPECT_EQ(image.pixelColor(52, 45).alpha(), 0);
    EXPECT_EQ(image.pixelColor(62, 45), QColor(Qt::blue));
    QImage fresh = renderer.blankImage(*scene);
    SceneRenderer().drawAll(*scene, fresh);
    EXPECT_EQ(image, fresh);

    // Repainted in another colour at the same place, the same pixels change.
    square->setStyle({.fill = QColor(Qt::red)});
    EXPECT_EQ(unionOf(renderer.drawChanges(*scene, image)), QRegion(QRect(55, 40, 10, 10)));
    EXPECT_EQ(image.pixelColor(60, 45), QColor(Qt::red));
}

TEST(SceneRenderer, RemovedFadedAndRetexturedNodesAreDirty) {
    auto scene = Scene::make({100, 100});
    auto a = SpriteNode::make(square(Qt::red), {10, 10});
    a->setPosition({20, 20});
    auto b = SpriteNode::make(square(Qt::red), {10, 10});
    b->setPosition({50, 50});
    auto c = ShapeNode::circle(5, {.fill = QColor(Qt::blue)});
    c->setPosition({80, 80});
    for (const auto& n : {std::shared_ptr<Node>(a), std::shared_ptr<Node>(b), std::shared_ptr<Node>(c)})
        scene->addChild(n);
    SceneRenderer renderer;
    QImage image = renderer.blankImage(*scene);
    renderer.drawAll(*scene, image);

    a->removeFromParent();
    EXPECT_EQ(unionOf(renderer.drawChanges(*scene, image)).boundingRect(), QRect(14, 74, 12, 12));
    // Repainted in place: the pixels that changed, not the box with its edge for antialiasing.
    b->setTexture(square(Qt::yellow));
    EXPECT_EQ(unionOf(renderer.drawChanges(*scene, image)), QRegion(45, 45, 10, 10));
    c->setAlpha(0.5);
    EXPECT_FALSE(renderer.drawChanges(*scene, image).empty());
    c->setHidden(true);
    EXPECT_FALSE(renderer.drawChanges(*scene, image).empty());
    EXPECT_EQ(image.pixelColor(80, 20).alpha(), 0);
}

TEST(SceneRenderer, AShapeSetAgainAsItStandsIsNotRedrawn) {
    auto scene = Scene::make({100, 100});
    const ShapeNode::Style blue{.fill = QColor(Qt::blue), .stroke = QColor(Qt::black), .lineWidth = 2};
    auto shape = ShapeNode::rect({10, 10, 20, 20}, 0, blue);
    scene->addChild(shape);
    SceneRenderer renderer;
    QImage image = renderer.blankImage(*scene);
    renderer.drawAll(*scene, image);

    QPainterPath same;
    same.addRect({10, 10, 20, 20});
    shape->setPath(same);
    shape->setStyle(blue);
    EXPECT_TRUE(renderer.drawChanges(*scene, image).empty());

    auto red = blue;
    red.fill = QColor(Qt::red);
    shape->setStyle(red);
    EXPECT_FALSE(renderer.drawChanges(*scene, image).empty());
    QPainterPath wider;
    wider.addRect({10, 10, 30, 20});
    shape->setPath(wider);
    EXPECT_FALSE(renderer.drawChanges(*scene, image).empty());
}

// The scene painted node by node with a painter, as plainly as it can be: what the renderer's
// copies, clears and blends must come to.
QImage paintedNodeByNode(Scene& scene) {
    struct Drawing {
        const Node* node;
        QTransform toPixels;
        double alpha, z;
        QPainterPath clip;
    };
    std::vector<Drawing> drawings;
    const std::function<void(const Node&, const QTransform&, double, double, const QPainterPath&)> gather =
        [&](const Node& node, const QTransform& parent, double alpha, double z, const QPainterPath& clip) {
            if (node.hidden()) return;
            const QTransform world = node.localTransform() * parent;
            alpha *= node.alpha();
            z += node.zPosition();
            drawings.push_back({&node, node.placement(world).transform, alpha, z, clip});
            const QPainterPath inner = node.clip().isEmpty() ? clip : world.map(node.clip());
            for (const auto& child : node.children())
                gather(*child, world, alpha, z, inner);
        };
    gather(scene, QTransform(1, 0, 0, -1, 0, scene.size().height()), 1, 0, {});
    std::ranges::stable_sort(drawings, {}, &Drawing::z);
    QImage image(scene.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const Drawing& d : drawings) {
        painter.save();
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setOpacity(d.alpha);
        if (!d.clip.isEmpty()) painter.setClipPath(d.clip);
        painter.setWorldTransform(d.toPixels);
        d.node->drawContent(painter);
        painter.restore();
    }
    return image;
}

// The largest difference of a channel between two images of one size.
int worstDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            worst = std::max({worst, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                              std::abs(p.blue() - q.blue()), std::abs(p.alpha() - q.alpha())});
        }
    }
    return worst;
}

// The pixels that differ between two images of one size outside `region`.
int changedOutside(const QImage& before, const QImage& after, const QRegion& region) {
    int outside = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y) && !region.contains(QPoint(x, y))) ++outside;
        }
    }
    return outside;
}

// The largest difference of a premultiplied channel between two premultiplied images of one size:
// nearly clear pixels differ little, however far apart their colours.
int worstPremultipliedDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            worst = std::max({worst, std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                              std::abs(qBlue(p[x]) - qBlue(q[x])), std::abs(qAlpha(p[x]) - qAlpha(q[x]))});
        }
    }
    return worst;
}

// A turned or squashed picture lands as the painter filters it in place, smooth edges and all:
// one with a clear border, and one drawn up to its canvas's edge, which the painter outlines with
// antialiasing; turned, squashed, and both at once.
TEST(SceneRenderer, ATurnedOrSquashedPictureLooksAsThePainterFiltersIt) {
    QImage gradient(60, 70, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < gradient.height(); ++y) {
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixelColor(x, y, QColor(4 * x, 3 * y, 200 - 2 * x, 255));
    }
    QImage framed = gradient.copy();
    {
        QPainter painter(&framed);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::transparent);
        painter.drawRect(QRect(0, 0, 60, 2));
        painter.drawRect(QRect(0, 0, 2, 70));
        painter.drawRect(QRect(58, 0, 2, 70));
        painter.drawRect(QRect(0, 68, 60, 2));
    }
    struct Look {
        const char* name;
        double radians, xScale, yScale;
    };
    const Look looks[] = {{"turned", 0.13, 1, 1}, {"squashed", 0, 1.2, 0.8}, {"turned and squashed", -0.2, 1.1, 0.85}};
    // Filtering fades an edge drawn to the canvas's border over about a pixel of the device, where
    // the painter's outline covers pixels by their area: a squash stretches that pixel a little.
    struct Picture {
        const char* name;
        QImage pixels;
        int tolerance;
    };
    for (const auto& [pictureName, picture, tolerance] : {Picture{"clear border", framed, 8}, Picture{"drawn to the edge", gradient, 24}}) {
        for (const Look& look : looks) {
            SCOPED_TRACE(std::string(pictureName) + ", " + look.name);
            const auto place = [&](SpriteNode& sprite) {
                sprite.setPosition({80.3, 70.6});
                sprite.setRotation(look.radians);
                sprite.setXScale(look.xScale);
                sprite.setYScale(look.yScale);
            };
            auto scene = Scene::make({160, 140});
            auto sprite = SpriteNode::make(picture, {60, 70});
            place(*sprite);
            scene->addChild(sprite);
            SceneRenderer renderer;
            QImage drawn = renderer.blankImage(*scene);
            renderer.drawAll(*scene, drawn);

            auto alike = SpriteNode::make(picture, {60, 70});
            place(*alike);
            QImage filtered(drawn.size(), drawn.format());
            filtered.fill(Qt::transparent);
            {
                QPainter painter(&filtered);
                painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
                painter.setWorldTransform(alike->localTransform() * QTransform(1, 0, 0, -1, 0, 140));
                alike->drawContent(painter);
            }
            EXPECT_LE(worstPremultipliedDifference(drawn, filtered), tolerance);
        }
    }
}

// A picture drawn to its canvas's edge and grown well past its size, turned, lands the same on
// the first frame, drawn for that frame alone, as on the next, copied from the drawing kept: on a
// thread's first drawing, and on the first after a narrower picture, when the filter's scratch
// rows must widen. Each on a thread of its own, whose filter has drawn nothing yet.
TEST(SceneRenderer, AGrownPictureDrawnToItsEdgeLandsTheSameFirstAndAfter) {
    QImage gradient(60, 70, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < gradient.height(); ++y) {
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixelColor(x, y, QColor(4 * x, 3 * y, 200 - 2 * x, 255));
    }
    const auto grownTwice = [&](QSizeF size) {
        auto scene = Scene::make({320, 320});
        auto sprite = SpriteNode::make(gradient, size);
        sprite->setPosition({160.3, 160.6});
        sprite->setRotation(0.1);
        sprite->setScale(2.5);
        scene->addChild(sprite);
        SceneRenderer renderer;
        std::pair<QImage, QImage> frames{renderer.blankImage(*scene), renderer.blankImage(*scene)};
        renderer.drawAll(*scene, frames.first);
        renderer.drawAll(*scene, frames.second);
        return frames;
    };
    for (const bool afterNarrower : {false, true}) {
        SCOPED_TRACE(afterNarrower ? "after a narrower picture" : "the thread's first");
        std::pair<QImage, QImage> frames;
        std::thread([&] {
            if (afterNarrower) grownTwice({12, 14});
            frames = grownTwice({60, 70});
        }).join();
        ASSERT_FALSE(frames.first.isNull());
        EXPECT_EQ(worstPremultipliedDifference(frames.first, frames.second), 0);
    }
}

// A picture scaled far past the target (a visitor whose squash ran away did so) is filtered in
// place onto the part that shows it: a copy of it whole would be gigabytes.
TEST(SceneRenderer, APictureScaledFarPastTheTargetIsDrawnWhereItShows) {
    auto scene = Scene::make({64, 64});
    auto sprite = SpriteNode::make(square(Qt::red), {20, 20});
    sprite->setPosition({32, 32});
    sprite->setRotation(0.1);
    sprite->setScale(5000);
    scene->addChild(sprite);
    SceneRenderer renderer;
    QImage frame = renderer.blankImage(*scene);
    renderer.drawAll(*scene, frame);
    sprite->setScale(4000);
    renderer.drawChanges(*scene, frame);
    for (const QPoint at : {QPoint(0, 0), QPoint(32, 32), QPoint(63, 63)})
        EXPECT_EQ(frame.pixelColor(at), QColor(Qt::red)) << at.x() << " " << at.y();
}

// A picture that changes in part (a paw that moves) sends only the part that changed; two parts
// far apart go apart.
TEST(SceneRenderer, APictureThatChangesInPartSendsOnlyThatPart) {
    auto scene = Scene::make({200, 100});
    QImage picture(40, 40, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(30, 30, 30));
    auto pet = SpriteNode::make(picture, {40, 40});
    pet->setPosition({60, 50}); // pixels 40...79, rows 30...69
    scene->addChild(pet);
    SceneRenderer renderer;
    QImage image = renderer.blankImage(*scene);
    renderer.drawAll(*scene, image);

    QImage pawMoved = picture.copy();
    QPainter(&pawMoved).fillRect(QRect(10, 30, 6, 4), QColor(200, 120, 40));
    pet->setTexture(pawMoved);
    QImage before = image.copy();
    const std::vector<QRect>& sent = renderer.drawChanges(*scene, image);
    EXPECT_EQ(sent, std::vector<QRect>{QRect(50, 60, 6, 4)});
    EXPECT_EQ(changedOutside(before, image, unionOf(sent)), 0);

    QImage ends = pawMoved.copy();
    {
        QPainter painter(&ends);
        painter.fillRect(QRect(0, 0, 40, 1), QColor(200, 120, 40));
        painter.fillRect(QRect(0, 39, 40, 1), QColor(200, 120, 40));
    }
    pet->setTexture(ends);
    before = image.copy();
    EXPECT_EQ(renderer.drawChanges(*scene, image), (std::vector<QRect>{QRect(40, 30, 40, 1), QRect(40, 69, 40, 1)}));
    EXPECT_EQ(changedOutside(before, image, QRegion(40, 30, 40, 1) + QRegion(40, 69, 40, 1)), 0);

    // Given a picture alike to the one it shows, it is repainted and nothing is sent.
    pet->setTexture(ends.copy());
    EXPECT_TRUE(renderer.drawChanges(*scene, image).empty());
}

// Frames drawn through their changes match ones drawn whole, whatever the drawings before each
// node left on the painter and however the changed rectangles overlap, and pictures that overlap
// are blended where those side by side are not touched: half-clear stretched pictures, a clipped
// one, a kept disc and pictures at their own size, moving past one another, over and under a
// still one and faded.
TEST(SceneRenderer, FramesDrawnThroughTheirChangesMatchFramesDrawnWhole) {
    auto scene = Scene::make({400, 260});
    // Two large half-clear pictures whose changes overlap at a corner, too far apart to join.
    auto wide = SpriteNode::make(square(QColor(200, 40, 40, 128), 150), {150, 100});
    wide->setAlpha(0.7);
    auto stretched = SpriteNode::make(square(QColor(40, 160, 40, 160), 40), {150, 100});
    stretched->setZPosition(1);
    // Drawn over the picture, in the same rectangle.
    auto disc = std::make_shared<CountedDisc>(true);
    disc->setZPosition(2);
    auto window = Node::make();
    QPainterPath cut;
    cut.addEllipse(QPointF(0, 0), 30, 20);
    window->setClip(cut);
    auto clipped = SpriteNode::make(square(QColor(40, 40, 200)), {60, 60});
    window->addChild(clipped);
    // Side by side in one rectangle: the stretched picture's clear border reaches over the square.
    auto left = SpriteNode::make(square(QColor(200, 200, 40)), {20, 20});
    QImage bordered(40, 40, QImage::Format_ARGB32_Premultiplied);
    bordered.fill(Qt::transparent);
    QPainter(&bordered).fillRect(QRect(10, 10, 20, 20), QColor(120, 40, 160));
    auto right = SpriteNode::make(bordered, {30, 30});
    // At their own size, copied: a still picture whose parts the others' changes cut through, one
    // half-clear passing over it, one passing under it, and a faded one beside them.
    auto still = SpriteNode::make(square(QColor(220, 120, 20), 24), {24, 24});
    still->setPosition({300.4, 40});
    auto over = SpriteNode::make(square(QColor(40, 40, 200, 160), 24), {24, 24});
    over->setZPosition(1);
    auto under = SpriteNode::make(bordered, {40, 40});
    under->setZPosition(-1);
    auto faded = SpriteNode::make(square(QColor(20, 160, 120), 16), {16, 16});
    faded->setAlpha(0.5);
    for (const std::shared_ptr<Node>& node :
         {std::shared_ptr<Node>(wide), std::shared_ptr<Node>(stretched), std::shared_ptr<Node>(disc), window,
          std::shared_ptr<Node>(left), std::shared_ptr<Node>(right), std::shared_ptr<Node>(still),
          std::shared_ptr<Node>(over), std::shared_ptr<Node>(under), std::shared_ptr<Node>(faded)}) {
        scene->addChild(node);
    }
    const auto place = [&](int step) {
        wide->setPosition({80.0 + step, 60.0});
        stretched->setPosition({225.0 - step, 150.0});
        disc->setPosition({60.0 + 2.4 * step, 50.0 + 0.6 * step});
        window->setPosition({340.0 - 2 * step, 225.0});
        clipped->setPosition({5.0 * step - 20, 3.0});
        left->setPosition({30.0 + step, 220.0});
        right->setPosition({52.5 + step, 220.0});
        over->setPosition({280.3 + 3.7 * step, 45.0});
        under->setPosition({322.6 - 3.2 * step, 34.0});
        faded->setPosition({250.0 + 1.5 * step, 30.0});
    };
    place(0);
    SceneRenderer renderer;
    QImage image = renderer.blankImage(*scene);
    renderer.drawAll(*scene, image);
    for (int step = 1; step <= 8; ++step) {
        place(step);
        const QImage before = image.copy();
        const std::vector<QRect>& changed = renderer.drawChanges(*scene, image);
        EXPECT_FALSE(changed.empty()) << step;
        ASSERT_EQ(changedOutside(before, image, unionOf(changed)), 0) << "step " << step;
        QImage whole = renderer.blankImage(*scene);
        SceneRenderer().drawAll(*scene, whole);
        ASSERT_EQ(image, whole) << "step " << step;
        // Drawn apart and copied in, the kept disc's antialiased edge may round a level or two
        // differently; a picture's pixel lost or blended twice differs by far more.
        ASSERT_LE(worstDifference(image, paintedNodeByNode(*scene)), 2) << "step " << step;
    }
    // Where the two pictures overlap (150, 105), the upper is blended over the lower.
    QImage blended(1, 1, QImage::Format_ARGB32_Premultiplied);
    blended.fill(Qt::transparent);
    {
        QPainter painter(&blended);
        painter.setOpacity(0.7);
        painter.fillRect(blended.rect(), QColor(200, 40, 40, 128));
        painter.setOpacity(1);
        painter.fillRect(blended.rect(), QColor(40, 160, 40, 160));
    }
    const QColor want = blended.pixelColor(0, 0), got = image.pixelColor(150, 260 - 105);
    for (const auto channel : {&QColor::red, &QColor::green, &QColor::blue, &QColor::alpha})
        EXPECT_NEAR((got.*channel)(), (want.*channel)(), 1) << got.name(QColor::HexArgb).toStdString();
    // The square's right edge (28...48) under the clear border of its neighbour (45.5...75.5).
    EXPECT_EQ(image.pixelColor(47, 260 - 220), QColor(200, 200, 40));
    // The still picture covers pixels 288...311, rows 208...231; the half-clear one passing over
    // it now 298...321, rows 203...226; the block of the one passing under it 287...306, rows
    // 216...235.
    const QColor overStill = image.pixelColor(305, 210);
    EXPECT_GT(overStill.blue(), 100);
    EXPECT_GT(overStill.red(), 80);
    EXPECT_EQ(image.pixelColor(300, 230), QColor(220, 120, 20));
    EXPECT_EQ(image.pixelColor(295, 234), QColor(120, 40, 160));
}

// A kept disc off whole pixels on a scene, drawn whole once.
struct KeptDisc {
    std::shared_ptr<Scene> scene = Scene::make({120, 80});
    std::shared_ptr<CountedDisc> disc = std::make_shared<CountedDisc>(true);
    SceneRenderer renderer;
    QImage image;
    KeptDisc() {
        disc->setPosition({60.4, 40.3});
        scene->addChild(disc);
        image = renderer.blankImage(*scene);
        renderer.drawAll(*scene, image);
    }
};

// A kept drawing made again at the size it had (a shape restyled, a puff's step drawn sharp) is
// drawn on the pixels it was kept on, through a painter kept open: no allocation, where beginning
// a painter on a new image costs a dozen.
TEST(SceneRenderer, AKeptDrawingMadeAgainAtItsSizeAllocatesNothing) {
    KeptDisc kept;
    const std::shared_ptr<Scene>& scene = kept.scene;
    const std::shared_ptr<CountedDisc>& disc = kept.disc;
    SceneRenderer& renderer = kept.renderer;
    QImage& image = kept.image;
    disc->restyle();
    renderer.drawChanges(*scene, image); // the renderer's own lists take their room
    for (int again = 0; again < 3; ++again) {
        disc->restyle();
        const int drawings = disc->drawings;
        const std::size_t before = bench::heapAllocations;
        renderer.drawChanges(*scene, image);
        EXPECT_EQ(bench::heapAllocations - before, 0u) << again;
        EXPECT_EQ(disc->drawings, drawings + 1) << again;
    }
    QImage whole = renderer.blankImage(*scene);
    SceneRenderer().drawAll(*scene, whole);
    EXPECT_EQ(image, whole);
}

// A kept drawing that grows frame by frame, as a puff of dust does, is not drawn anew each frame:
// the one kept stands in, scaled, until the scale has moved too far from it or holds still.
TEST(SceneRenderer, AKeptDrawingGrowingFrameByFrameIsDrawnScaledUntilItsScaleHolds) {
    KeptDisc kept;
    const std::shared_ptr<Scene>& scene = kept.scene;
    const std::shared_ptr<CountedDisc>& disc = kept.disc;
    SceneRenderer& renderer = kept.renderer;
    QImage& image = kept.image;
    int drawn = 1;
    const auto draw = [&] {
        const int before = disc->drawings;
        const bool changed = !renderer.drawChanges(*scene, image).empty();
        drawn += disc->drawings - before;
        return changed;
    };
    for (int frame = 1; frame <= 12; ++frame) {
        disc->setScale(1 + 0.05 * frame);
        EXPECT_TRUE(draw()) << frame;
        // Scaled, the antialiased edge blurs by some levels; a disc of the wrong size or in the
        // wrong place differs by most of the way from blue or black to clear.
        EXPECT_LE(worstDifference(image, paintedNodeByNode(*scene)), 80) << frame;
    }
    EXPECT_EQ(drawn, 3) << "drawn at 1, and again at 1.2 and 1.4: each time grown by more than 15 %";

    draw();
    EXPECT_EQ(drawn, 4) << "the scale holds: drawn sharp at it";
    QImage whole = renderer.blankImage(*scene);
    SceneRenderer().drawAll(*scene, whole);
    EXPECT_EQ(image, whole);
    draw();
    EXPECT_EQ(drawn, 4);

    // Grown further and moved off, a scaled drawing leaves nothing behind: what it smoothed
    // beyond its pixels was among the pixels it changed.
    disc->setScale(1.9);
    draw();
    disc->setPosition({20.4, 40.3});
    draw();
    whole.fill(Qt::transparent);
    SceneRenderer().drawAll(*scene, whole);
    EXPECT_EQ(image, whole);
}

// A puff fades as it grows: its kept drawing is blended faded where it holds its scale, and drawn
// scaled in its place while the scale moves, and neither begins a painter on the target, which
// costs allocations every frame. Once a first puff has grown the buffers they use, the next, grown
// a little further, allocates nothing, and each frame shows what a painter at the node's opacity
// would.
TEST(SceneRenderer, AFadingPuffIsBlendedWithoutAllocatingOnceWarm) {
    KeptDisc kept;
    int redrawn = 0;
    const auto puff = [&kept, &redrawn](double grown) {
        std::size_t allocations = 0;
        for (const auto& [scale, alpha] : {std::pair{1.0, 0.8}, {1.05, 0.7}, {grown, 0.55}, {1.0, 0.4}, {1.0, 0.25}}) {
            kept.disc->setScale(scale);
            kept.disc->setAlpha(alpha);
            const std::size_t before = bench::heapAllocations;
            const int drawings = kept.disc->drawings;
            kept.renderer.drawChanges(*kept.scene, kept.image);
            allocations += bench::heapAllocations - before;
            redrawn += kept.disc->drawings - drawings;
            EXPECT_LE(worstDifference(kept.image, paintedNodeByNode(*kept.scene)), 80) << scale << " " << alpha;
        }
        return allocations;
    };
    puff(1.02);
    EXPECT_EQ(puff(1.15), 0u);
    EXPECT_EQ(redrawn, 0) << "the drawing kept at the start stands in throughout";
}

// Puffs of dust come and go within a second, their balls used again by the next puff: the kept
// drawing of a node that went is kept aside for the next to keep its own in, on the same pixels
// when it is of their size. A ball back on the scene is drawn again without allocating, and shows
// as it did where it now stands.
TEST(SceneRenderer, ANodeBackOnTheSceneIsKeptAgainWithoutAllocating) {
    KeptDisc kept;
    kept.disc->removeFromParent();
    kept.renderer.drawChanges(*kept.scene, kept.image);
    kept.disc->setPosition({30.4, 50.3});
    kept.scene->addChild(kept.disc);
    const int drawings = kept.disc->drawings;
    const std::size_t before = bench::heapAllocations;
    kept.renderer.drawChanges(*kept.scene, kept.image);
    EXPECT_EQ(bench::heapAllocations - before, 0u);
    EXPECT_EQ(kept.disc->drawings, drawings + 1);
    QImage whole = kept.renderer.blankImage(*kept.scene);
    SceneRenderer().drawAll(*kept.scene, whole);
    EXPECT_EQ(kept.image, whole);
}

// A puff's ball grows past what a stand-in may show, so it is drawn again at each larger step,
// and goes; the next puff takes the same ball. Once one puff has grown it, the next draws each of
// its steps on pixels kept from the last, and shows each as a drawing from scratch would.
TEST(SceneRenderer, APuffGrowingAgainDrawsItsStepsOnPixelsItKept) {
    KeptDisc kept;
    const auto puff = [&kept] {
        std::size_t allocations = 0;
        for (const double scale : {1.0, 1.3, 1.6}) {
            kept.disc->setScale(scale);
            const int drawings = kept.disc->drawings;
            const std::size_t before = bench::heapAllocations;
            kept.renderer.drawChanges(*kept.scene, kept.image);
            allocations += bench::heapAllocations - before;
            EXPECT_EQ(kept.disc->drawings, drawings + 1) << scale;
            QImage whole = kept.renderer.blankImage(*kept.scene);
            SceneRenderer().drawAll(*kept.scene, whole);
            EXPECT_EQ(kept.image, whole) << scale;
        }
        kept.disc->removeFromParent();
        const std::size_t before = bench::heapAllocations;
        kept.renderer.drawChanges(*kept.scene, kept.image);
        allocations += bench::heapAllocations - before;
        EXPECT_EQ(kept.image, kept.renderer.blankImage(*kept.scene));
        kept.disc->setScale(1);
        kept.scene->addChild(kept.disc);
        return allocations;
    };
    kept.disc->removeFromParent();
    kept.renderer.drawChanges(*kept.scene, kept.image);
    kept.scene->addChild(kept.disc);
    puff();
    EXPECT_EQ(puff(), 0u);
    EXPECT_EQ(puff(), 0u);
}

TEST(SceneRenderer, LabelsStandUprightOnTheirBaseline) {
    test::ensureGuiApplication();
    auto scene = Scene::make({100, 60});
    auto label = LabelNode::make("HI", {.size = 30, .bold = true, .color = Qt::black});
    label->setPosition({50, 20});
    scene->addChild(label);
    const QRectF box = label->contentBounds();
    EXPECT_NEAR(box.center().x(), 0, 0.5);
    EXPECT_LT(box.bottom(), 30.5); // rises above the baseline...
    EXPECT_LT(box.top(), 0);       // ...and its descent reaches below it
    SceneRenderer renderer;
    QImage image = renderer.blankImage(*scene);
    renderer.drawAll(*scene, image);
    int inked = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            if (image.pixelColor(x, y).alpha() > 0) {
                ++inked;
                EXPECT_LE(y, 40) << "ink below the baseline at " << x;
            }
    EXPECT_GT(inked, 50);
}

// A pet's picture on a 60 by 70 canvas: a block of `colour` in a clear border.
Texture petPicture(QColor colour, QRect block) {
    QImage canvas(60, 70, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter(&canvas).fillRect(block, colour);
    return Texture::cut(canvas);
}

// A sprite of such pictures off whole pixels, placed as the renderer places it.
struct TurningSprite {
    std::shared_ptr<SpriteNode> sprite;
    QTransform toPixels{1, 0, 0, -1, 0, 200};
    explicit TurningSprite(const Texture& shown) : sprite(SpriteNode::make(shown, {60, 70})) {
        sprite->setPosition({100.3, 80.6});
    }
    Node::Placement place() const { return sprite->placement(sprite->localTransform() * toPixels); }
};

// A pet hops, tilting as it rises and falls through its jump's two pictures, lands squashed on its
// seat and stands upright, then hops the same way again: once the first hops have drawn them, the
// turned drawings, the frames drawn for a frame alone and the pictures' rings are made again on
// what the hops before kept, without allocating.
TEST(SceneRenderer, HopsAfterTheFirstDrawTheirTurnsWithoutAllocating) {
    const QRect block(10, 8, 40, 54);
    const Texture rising = petPicture(Qt::red, block), falling = petPicture(Qt::blue, block),
                  seat = petPicture(Qt::green, block);
    const TurningSprite turning(seat);
    const std::shared_ptr<SpriteNode>& sprite = turning.sprite;
    int turnedCopies = 0;
    const auto place = [&] {
        if (turning.place().copy && sprite->rotation() != 0) ++turnedCopies;
    };
    const auto hop = [&] {
        for (int frame = 0; frame < 24; ++frame) {
            sprite->setTexture(frame < 12 ? rising : falling);
            sprite->setRotation(0.2 - 0.017 * frame);
            place();
        }
        sprite->setRotation(0);
        sprite->setTexture(seat);
        for (const double squash : {0.14, 0.1, 0.06, 0.03}) {
            sprite->setXScale(1 + squash);
            sprite->setYScale(1 - squash);
            place();
        }
        sprite->setScale(1);
        place();
    };
    for (int warm = 0; warm < 3; ++warm) hop();
    const std::size_t before = bench::heapAllocations;
    turnedCopies = 0;
    for (int again = 0; again < 5; ++again) hop();
    EXPECT_EQ(bench::heapAllocations - before, 0u);
    EXPECT_EQ(turnedCopies, 5 * 24) << "every tilted frame landed as a copy";
}

// A pet's pictures share one canvas: the first time one of them is shown turned, it is filtered in
// the rings, the outline and the painter's path the pictures turned before it left.
TEST(SceneRenderer, APictureTurnedForTheFirstTimeTakesTheRingsOfThoseTurnedBefore) {
    const QRect block(12, 6, 36, 58);
    const std::array<Texture, 2> turnedBefore{petPicture(Qt::red, block), petPicture(Qt::blue, block)};
    const TurningSprite turning(turnedBefore[0]);
    SpriteNode& sprite = *turning.sprite;
    for (int warm = 0; warm < 3; ++warm) {
        for (const Texture& shown : turnedBefore) {
            sprite.setTexture(shown);
            for (int frame = 0; frame < 6; ++frame) {
                sprite.setRotation(0.1 + 0.01 * frame);
                turning.place();
            }
        }
    }
    sprite.setTexture(petPicture(Qt::yellow, block));
    sprite.setRotation(0.13);
    sprite.contentBounds(); // the picture itself taken in
    const std::size_t before = bench::heapAllocations;
    const Node::Placement placed = turning.place();
    EXPECT_EQ(bench::heapAllocations - before, 0u);
    EXPECT_TRUE(placed.copy);
}

// A pet leaning further into its run, frame after frame, shows turns it never showed, each for two
// frames, and keeps each: the frames that keep them allocate nothing, their pixels made ready
// between the frames, when the stage has the renderer draw ahead; without that, the same frames
// allocate what they keep. On a thread of its own, where no spare pixels another test left fit by
// chance.
TEST(SceneRenderer, FramesThatKeepDrawingsOfTurnsNeverShownAllocateNothing) {
    for (const bool drawingAhead : {true, false}) {
        SCOPED_TRACE(drawingAhead ? "drawing ahead" : "not drawing ahead");
        std::size_t inFrames = 0;
        std::thread([&] {
            auto scene = Scene::make({200, 200});
            const auto sprite = SpriteNode::make(petPicture(Qt::red, QRect(10, 8, 40, 54)), {60, 70});
            sprite->setPosition({100.3, 80.6});
            scene->addChild(sprite);
            SceneRenderer renderer;
            QImage image = renderer.blankImage(*scene);
            for (int lean = 0; lean < 40; ++lean) {
                sprite->setRotation(0.05 + 0.004 * lean);
                for (int frame = 0; frame < 2; ++frame) {
                    const std::size_t before = bench::heapAllocations;
                    renderer.drawChanges(*scene, image);
                    if (lean > 0) inFrames += bench::heapAllocations - before;
                    if (drawingAhead) renderer.drawAhead(*scene);
                }
            }
        }).join();
        if (drawingAhead) {
            EXPECT_EQ(inFrames, 0u);
        } else {
            EXPECT_GT(inFrames, 0u) << "the frames kept no drawing, or allocations go uncounted here";
        }
    }
}

// A pet's pictures share one canvas, and one it shows in a hop may stand taller than all it hopped
// with before: its turned drawings are made on the pixels of theirs, which have room for any of
// the pictures under the same turn.
TEST(SceneRenderer, ATallerPictureInAHopDrawsItsTurnsOnThePixelsOfTheHopsBefore) {
    const Texture crouched = petPicture(Qt::red, QRect(14, 30, 32, 32)),
                  stretched = petPicture(Qt::blue, QRect(10, 2, 40, 66));
    const TurningSprite turning(crouched);
    SpriteNode& sprite = *turning.sprite;
    const auto hop = [&](const Texture& shown) {
        sprite.setTexture(shown);
        for (int frame = 0; frame < 24; ++frame) {
            sprite.setRotation(0.2 - 0.017 * frame);
            turning.place();
        }
        sprite.setRotation(0);
        turning.place();
    };
    for (int warm = 0; warm < 3; ++warm) hop(crouched);
    sprite.setTexture(stretched);
    sprite.contentBounds(); // the picture itself taken in
    const std::size_t before = bench::heapAllocations;
    hop(stretched);
    hop(stretched);
    EXPECT_EQ(bench::heapAllocations - before, 0u);
}

// Once the pictures of a pet have been shown turned, a new one shown so, or squashed as it tilts, is
// filtered in the pixels its ring is kept in, whether its outline lies within its canvas or touches
// the border: the frame that first turns it allocates nothing, and nothing of the pictures turned
// before shows in it.
TEST(SceneRenderer, APictureTurnedForTheFirstTimeAllocatesNothing) {
    struct Case {
        const char* name;
        QRect block;
        double squash;
    };
    const std::array<Case, 4> cases{{
        {"within a clear border", QRect(12, 6, 36, 58), 1},
        {"a small part of the canvas", QRect(24, 30, 12, 16), 1},
        {"reaching the border", QRect(0, 10, 60, 50), 1},
        {"squashed", QRect(12, 6, 36, 58), 0.9},
    }};
    for (const Case& c : cases) {
        const std::array<Texture, 2> turnedBefore{petPicture(Qt::red, QRect(10, 8, 40, 54)),
                                                  petPicture(Qt::blue, QRect(0, 3, 60, 64))};
        const TurningSprite turning(turnedBefore[0]);
        SpriteNode& sprite = *turning.sprite;
        sprite.setYScale(c.squash);
        for (const Texture& shown : turnedBefore) {
            sprite.setTexture(shown);
            sprite.setRotation(0.13);
            turning.place();
        }
        sprite.setTexture(petPicture(Qt::green, c.block));
        sprite.contentBounds(); // the picture itself taken in
        const std::size_t before = bench::heapAllocations;
        const Node::Placement placed = turning.place();
        EXPECT_EQ(bench::heapAllocations - before, 0u) << c.name;
        ASSERT_TRUE(placed.copy) << c.name;
        int green = 0, other = 0;
        for (int y = placed.copy->source.top(); y <= placed.copy->source.bottom(); ++y) {
            for (int x = placed.copy->source.left(); x <= placed.copy->source.right(); ++x) {
                const QColor pixel = QColor::fromRgba(placed.copy->pixels->pixel(x, y));
                if (pixel.red() > 0 || pixel.blue() > 0) ++other;
                else if (pixel.green() > 128) ++green;
            }
        }
        EXPECT_GT(green, c.block.width() * c.block.height() / 2) << c.name;
        EXPECT_EQ(other, 0) << c.name;
    }
}

// A pet on its way shows pictures it never showed before, each made ahead of the frame: the frame
// that first shows one allocates nothing to learn which of its pixels show, and what it learns is
// the picture's own, not that of another in the same place of the table.
TEST(SceneRenderer, ASpriteTakingAPictureItNeverShowedAllocatesNothing) {
    const TurningSprite turning(petPicture(Qt::red, QRect(10, 8, 40, 54)));
    SpriteNode& sprite = *turning.sprite;
    sprite.contentBounds();
    std::vector<std::pair<Texture, QRectF>> shown;
    for (int i = 0; i < 40; ++i) {
        const QRect block(i % 20, i / 20 * 3, 20 + i % 17, 30 + i % 13);
        const Texture picture = petPicture(Qt::blue, block);
        const std::size_t before = bench::heapAllocations;
        sprite.setTexture(picture);
        const QRectF bounds = sprite.contentBounds();
        EXPECT_EQ(bench::heapAllocations - before, 0u) << i;
        shown.emplace_back(picture, bounds);
    }
    // Shown again, each has the bounds it had.
    for (const auto& [picture, bounds] : shown) {
        sprite.setTexture(picture);
        EXPECT_EQ(sprite.contentBounds(), bounds);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
