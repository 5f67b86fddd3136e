/*
 * Checks which picture a pet sprite asks for, when it asks, and how its worn nodes, hit rect and
 * squash follow its state. A sprite draws through a texture cache, and the fixture's cache notes
 * each picture it has to make, so the tests can tell a new drawing from one found again. The
 * setters only change the state; a picture is made once something such as texture() or
 * contentBounds() needs it. The refresh count and the node's revision show whether a change was
 * taken as visible.
 */
#include "scene/pets/PetSprite.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/textures/PetCanvas.hpp"

#include <QPainter>
#include <QPolygonF>
#include <numbers>
#include <gtest/gtest.h>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

using core::Mood;
using core::Pose;

// Frame counts of the real art; a head 30 points above the feet.
struct FakeArtist final : PetArtist {
    // Left empty because the fixture's cache makes plain filled images itself and never calls the
    // artist to paint.
    void draw(const PetPicture&, const render::Painter&) const override {}
    int frameCount(Pose pose) const override {
        return pose == Pose::walk ? 6 : (pose == Pose::carry ? 1 : 2);
    }
    QPointF headgearAnchor(const render::PetLook&, Pose, double) const override { return {5, 30}; }
    // Sleeping draws no face and the same picture in every frame.
    PetPicture reading(PetPicture picture) const override {
        if (picture.pose == Pose::sleep) {
            picture.mood = Mood::neutral;
            picture.frame = 0;
        }
        return picture;
    }
};

// The cache's maker and the refresh callback capture this, so a fixture must stay where it was
// built. The artist and the cache are declared before the sprite, so they exist when it is made
// and go after the fixture lets go of it.
struct Fixture {
    FakeArtist artist;
    std::vector<PetPicture> drawn;
    TextureCache cache{[this](const PetPicture& p, double size, double scale) -> std::optional<QImage> {
        drawn.push_back(p);
        const auto side = static_cast<int>(PetCanvas::side(size, scale));
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        // The colour tells a flipped picture from an unflipped one.
        image.fill(p.flipped ? Qt::blue : Qt::red);
        return image;
    }};
    std::shared_ptr<PetSprite> sprite;
    int refreshes = 0;
    Fixture() {
        render::PetLook look;
        look.fur = "#F2994A";
        sprite = PetSprite::make(*core::Uuid::parse("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"), look, 60, cache, artist);
        // Set after make(), so any refresh while the sprite is being made is not counted.
        sprite->setOnRefresh([this] { ++refreshes; });
    }
    // The picture the sprite shows now, made if it was not yet.
    const PetPicture& shown() {
        (void)sprite->texture();
        // This is the picture made last, so it is the one shown only if the sprite's picture was
        // not already in the cache from earlier. The reference lasts until the next picture is
        // made, as drawn may then reallocate.
        return drawn.back();
    }
};

TEST(PetSprite, StartsSittingAndDrawn) {
    Fixture f;
    const auto& s = *f.sprite;
    EXPECT_EQ(s.pose(), Pose::sit);
    EXPECT_EQ(s.mood(), Mood::neutral);
    EXPECT_EQ(s.frameIndex(), 0);
    EXPECT_FALSE(s.facingLeft());
    EXPECT_EQ(s.backingScale(), 2);
    EXPECT_EQ(s.name(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    // At scale 2 the 140 pixels are 70 points, and the anchor lies 10 of those 70 points up.
    EXPECT_EQ(s.texture().canvas().width(), 140);
    EXPECT_EQ(s.size(), QSizeF(70, 70));
    EXPECT_NEAR(s.anchor().y(), 1.0 / 7, 1e-12);
}

TEST(PetSprite, RedrawsOnlyWhenThePictureChanges) {
    Fixture f;
    auto& s = *f.sprite;
    s.setPose(Pose::sit, Mood::neutral);
    s.setFacingLeft(false);
    s.setPointSize(60);
    s.setLook(s.look());
    EXPECT_EQ(f.refreshes, 0);

    s.setPose(Pose::walk, Mood::happy);
    // A walk has 6 frames, so 8 wraps to 2. Asking for 2 next changes nothing, which leaves two
    // refreshes: one for the pose and one for this frame.
    s.showFrame(8);
    EXPECT_EQ(s.frameIndex(), 2);
    s.showFrame(2);
    EXPECT_EQ(f.refreshes, 2);
    s.setPose(Pose::walk, Mood::sad); // a mood change keeps the frame
    EXPECT_EQ(s.frameIndex(), 2);
    s.setPose(Pose::sit, Mood::sad);
    EXPECT_EQ(s.frameIndex(), 0);

    s.setPose(Pose::walk, Mood::sad);
    for (int i = 0; i < 5; ++i) s.advanceFrame();
    EXPECT_EQ(s.frameIndex(), 5);
    s.advanceFrame();
    EXPECT_EQ(s.frameIndex(), 0);
    s.setPose(Pose::carry, Mood::sad);
    const int before = f.refreshes;
    // Carrying has a single frame, so advancing lands on the same picture and must not refresh.
    s.advanceFrame();
    EXPECT_EQ(f.refreshes, before);
}

TEST(PetSprite, AChangeTheDrawingDoesNotShowLeavesTheNodeAsItIs) {
    Fixture f;
    auto& s = *f.sprite;
    s.setPose(Pose::sleep, Mood::happy);
    EXPECT_EQ(f.shown().mood, Mood::neutral) << "the cache is asked for the picture as the artist reads it";
    const auto revision = s.revision();
    // The sprite's own mood and frame still move on, but the artist reads both pictures as neutral
    // and frame 0, so they are one and the same.
    s.setPose(Pose::sleep, Mood::sad);
    s.advanceFrame();
    EXPECT_EQ(s.mood(), Mood::sad);
    EXPECT_EQ(s.frameIndex(), 1);
    EXPECT_EQ(s.revision(), revision) << "nothing to draw again";
    EXPECT_EQ(f.drawn.size(), 1u);

    s.setPose(Pose::walk, Mood::sad);
    EXPECT_NE(s.revision(), revision);
    EXPECT_EQ(f.shown().mood, Mood::sad);
    EXPECT_EQ(f.drawn.size(), 2u);
}

TEST(PetSprite, EachLookShownIsKeptInTheCacheUnderThatLook) {
    Fixture f;
    auto& s = *f.sprite;
    const render::PetLook orange = s.look();
    render::PetLook dark = orange;
    dark.fur = "#101010";
    (void)s.texture();
    s.setLook(dark);
    EXPECT_EQ(f.shown().look, dark);
    // The cache key holds the point size and backing scale as well as the picture.
    EXPECT_TRUE(f.cache.contains(PetPicture{dark, Pose::sit, Mood::neutral, 0, false, false}, 60, 2));
    s.setLook(orange);
    (void)s.texture();
    EXPECT_EQ(f.drawn.size(), 2u) << "the first look's picture is found again";
}

TEST(PetSprite, TurningMirrorsThePictureAndTheWornNodes) {
    Fixture f;
    auto& s = *f.sprite;
    auto hat = Node::make();
    auto cup = Node::make();
    cup->setXScale(0.5);
    auto flag = Node::make();
    s.wear(hat, 4);
    s.hold(cup, 20, 10, false);
    s.hold(flag, 15, 5, true);
    // The hat sits 4 points above the artist's anchor at (5, 30).
    EXPECT_EQ(hat->position(), QPointF(5, 34));
    s.setFacingLeft(true);
    EXPECT_EQ(s.texture().pixels().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(hat->position(), QPointF(-5, 34));
    EXPECT_EQ(hat->xScale(), -1);
    EXPECT_EQ(cup->position(), QPointF(-20, 10));
    // Held nodes all change sides, but only one held with true is mirrored itself; the cup keeps
    // the scale its owner gave it.
    EXPECT_EQ(cup->xScale(), 0.5);
    EXPECT_EQ(flag->xScale(), -1);
    EXPECT_EQ(s.xScale(), 1); // facing leaves the node's scale to the squash

    // A worn node its owner took off is forgotten, not put back.
    hat->removeFromParent();
    s.setFacingLeft(false);
    // Had the sprite still placed the hat, turning back would have moved it to (5, 34).
    EXPECT_EQ(hat->position(), QPointF(-5, 34));
    EXPECT_EQ(hat->parent(), nullptr);
}

TEST(PetSprite, BoxPoseShowsTheNamedBoxOnlyWithAName) {
    Fixture f;
    auto& s = *f.sprite;
    s.setPose(Pose::box, Mood::happy);
    EXPECT_FALSE(f.shown().box.has_value());
    s.setBoxName("crate");
    s.refresh();
    EXPECT_EQ(f.shown(), PetPicture::boxOf("crate", s.look(), 0));
}

TEST(PetSprite, OnlyThePictureShownLastIsDrawn) {
    Fixture f;
    auto& s = *f.sprite;
    // A pet set up before its first frame: sat down at the default scale, then rescaled and walking.
    s.setBackingScale(1);
    s.setPose(Pose::walk, Mood::happy);
    s.showFrame(3);
    EXPECT_TRUE(f.drawn.empty()) << "nothing is drawn before something needs the picture";
    // Asking for the bounds needs the pixels, so this makes the one picture, and texture() below
    // finds it again.
    EXPECT_FALSE(s.contentBounds().isEmpty());
    ASSERT_EQ(f.drawn.size(), 1u);
    EXPECT_EQ(f.drawn.front().pose, Pose::walk);
    EXPECT_EQ(f.drawn.front().frame, 3);
    EXPECT_EQ(s.texture().canvas().width(), 70) << "at the scale set last";
    EXPECT_EQ(f.drawn.size(), 1u);
}

TEST(PetSprite, HitRectIgnoresTheSquash) {
    Fixture f;
    auto& s = *f.sprite;
    s.setPosition({100, 50});
    // Around the position (100, 50) the body reaches 28 points to each side, 7 below and 61 above.
    EXPECT_EQ(s.hitRect(), QRectF(72, 43, 56, 68));
    s.setScale(0.5);
    EXPECT_EQ(s.hitRect(), QRectF(72, 43, 56, 68));
}

// The input shape is made of the hit rect: a pet leaning into a run, shaking, swinging from the
// bars or tumbling must take the pointer over all of its body as drawn, and no more.
TEST(PetSprite, HitRectIsTheBoundsOfTheBodyAsDrawnAtAnyTurn) {
    struct Case {
        const char* name;
        double turn;
    };
    const std::vector<Case> cases{
        {"upright", 0},
        {"leaning into a run", -0.17},
        {"shaking", 0.18},
        {"swinging from the bars", 0.38},
        {"swinging back", -0.38},
        {"tumbling on its side", std::numbers::pi / 2},
        {"upside down", std::numbers::pi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        auto& s = *f.sprite;
        s.setPosition({100, 50});
        // The body in the sprite's own points, where the drawing puts it before any turn.
        const QRectF body = s.hitRect().translated(-s.position());
        s.setRotation(c.turn);
        // The four corners are turned and then bounded: on its side, the body 56 wide and 68 high
        // becomes 68 wide and 56 high.
        const QRectF drawn = s.localTransform().map(QPolygonF(body)).boundingRect();
        const QRectF hit = s.hitRect();
        EXPECT_NEAR(hit.left(), drawn.left(), 1e-9);
        EXPECT_NEAR(hit.right(), drawn.right(), 1e-9);
        EXPECT_NEAR(hit.top(), drawn.top(), 1e-9);
        EXPECT_NEAR(hit.bottom(), drawn.bottom(), 1e-9);
    }
}

TEST(PetSprite, SquashIsLimitedAndReplacesTheOneInProgress) {
    struct Case {
        double amount;
        double a;
    };
    // Amounts are held between 0.04 and 0.28, so 1 gives scales of 1.28 and 0.72. NaN must end at
    // the lower limit; std::clamp alone would pass it through, since its comparisons with NaN are
    // false.
    for (const Case c : {Case{1, 0.28}, Case{0, 0.04}, Case{0.15, 0.15}, Case{std::nan(""), 0.04}}) {
        Fixture f;
        auto scene = Scene::make({400, 400});
        scene->addChild(f.sprite);
        scene->advance(0);
        f.sprite->squash(c.amount);
        scene->advance(0.04);
        EXPECT_NEAR(f.sprite->xScale(), 1 + c.a, 1e-9) << c.amount;
        EXPECT_NEAR(f.sprite->yScale(), 1 - c.a, 1e-9) << c.amount;
        f.sprite->squash(c.amount); // starts from the scale reached
        scene->advance(0.06);
        // The scale is unchanged, so the second squash neither adds to the first nor drops back to
        // 1 before it starts.
        EXPECT_NEAR(f.sprite->xScale(), 1 + c.a, 1e-9);
        scene->advance(1);
        // Compared exactly: repeated squashes must leave no rounding error behind in the scale.
        EXPECT_EQ(f.sprite->xScale(), 1);
        EXPECT_EQ(f.sprite->yScale(), 1);
        EXPECT_FALSE(f.sprite->hasAction("squash"));
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
