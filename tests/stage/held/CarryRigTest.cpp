/*
 * Runs carry rigs frame by frame through update and checks the sway, scaling, sweat, tag and arms
 * that come out. Most rigs come from the rig() helper, which fills in a note, a size and fake
 * surroundings. A rig's state builds up from one update to the next, so several tests run many
 * short frames before they look at a value. The last test builds its rigs on pet actors and saves
 * a picture to look at.
 */
#include "stage/held/carry/CarryRig.hpp"

#include "render/fixtures/Canvas.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "scene/pets/ArtworkPetArtist.hpp"
#include "scene/textures/PetCanvas.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/fixtures/FakeCarrySurroundings.hpp"
#include "stage/fixtures/FakeDesktop.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/held/DrawnFrame.hpp"

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// The drawing test pairs styles[i] with props[i], so a style added here needs a prop added there,
// or the index runs past the end of that list.
constexpr std::array styles{CarryStyle::pad, CarryStyle::palm, CarryStyle::balance, CarryStyle::basket,
                            CarryStyle::pole};

HeldProp note(std::string tag = "Milk") {
    return HeldProp{.kind = HeldProp::Kind::note, .title = "Buy milk", .tag = std::move(tag)};
}

// The style goes into the prop as well as to the rig, so the two agree whatever the caller's prop
// said. Each call without surroundings makes new ones, since the rig takes them over.
CarryRig rig(CarryStyle style, HeldProp prop = note(), double size = 64,
             std::unique_ptr<CarrySurroundings> around = std::make_unique<test::FakeCarrySurroundings>()) {
    test::ensureGui();
    prop.style = style;
    return CarryRig(prop, style, size, 0.8 * size, QColor("#E0A060"), std::move(around));
}

TEST(CarryRig, SwaysWithinItsLimitsHoweverHardItIsPushed) {
    for (const CarryStyle style : styles) {
        auto carry = rig(style);
        double tilt = 0, slip = 0, swing = 0;
        // 400 frames of 1/60 s make about 6.7 s. Frames 0 to 19 push with -5000, frames 20 to 39
        // with 5000 and so on, and the largest value seen is kept.
        for (int i = 0; i < 400; ++i) {
            const double push = (i / 20) % 2 ? 5000 : -5000; // far past the clamp, turning every 20 frames
            carry.update(1.0 / 60, push, i % 3 == 0, 1, 1, false);
            tilt = std::max(tilt, std::abs(carry.theta()));
            slip = std::max(slip, std::abs(carry.slip()));
            swing = std::max(swing, std::abs(carry.psi()));
        }
        // Pad, palm and balance may let the item slip by up to 3. For basket and pole the limit is
        // 0, so their slip must stay exactly zero.
        const bool slips = style == CarryStyle::pad || style == CarryStyle::palm || style == CarryStyle::balance;
        EXPECT_LE(tilt, 0.55) << core::enumId(style);
        EXPECT_GT(tilt, 0.01) << core::enumId(style) << " moves at all";
        EXPECT_LE(slip, slips ? 3.0 : 0.0) << core::enumId(style);
        EXPECT_LE(swing, 0.7) << core::enumId(style);
        EXPECT_EQ(swing > 0, style == CarryStyle::pole) << core::enumId(style);
    }
}

TEST(CarryRig, ReducedMotionAndEmptyFramesHoldItStill) {
    for (const bool reduced : {true, false}) {
        auto carry = rig(CarryStyle::pole);
        for (int i = 0; i < 30; ++i) carry.update(1.0 / 30, 900, true, 1, 1, false);
        ASSERT_NE(carry.theta(), 0);
        // The first pass is an ordinary frame with reduced motion, the second a frame of no length
        // without it. Both must clear the sway in this one step, not let it die away, hence the
        // exact zeros below.
        carry.update(reduced ? 1.0 / 30 : 0, 900, true, 1, 1, reduced);
        EXPECT_EQ(carry.theta(), 0) << reduced;
        EXPECT_EQ(carry.slip(), 0) << reduced;
        EXPECT_EQ(carry.psi(), 0) << reduced;
        EXPECT_EQ(carry.tagAt(), carry.tagTarget()) << "the tag jumps to its place";
    }
}

TEST(CarryRig, ALongFrameStepsOnlyAFiftiethOfASecond) {
    auto once = rig(CarryStyle::palm);
    auto stepped = rig(CarryStyle::palm);
    // A frame of 1 s must end in the same state as one of 0.05 s. Both rigs start alike, so the
    // results can be compared without a tolerance.
    once.update(1, 300, true, 1, 0.5, false);
    stepped.update(0.05, 300, true, 1, 0.5, false);
    EXPECT_EQ(once.theta(), stepped.theta());
    EXPECT_EQ(once.slip(), stepped.slip());
}

TEST(CarryRig, AWideItemIsScaledToItsMount) {
    // A wide sheet (a long full text) on a pad is cut down to 2.6 times the pad's width; a file's
    // card narrower than its basket keeps its size.
    HeldProp wide{.kind = HeldProp::Kind::text, .title = "x", .tag = "x", .fullText = std::string(300, 'x')};
    auto pad = rig(CarryStyle::pad, wide, 80);
    // This repeats the mount's half width: 0.3 of the item's width, kept between 17 and 40.
    // Without the cap the limit would be 1.56 times the item's width and would cut nothing. At the
    // cap it is 208, so an item 260 wide would get a fit of 0.8.
    const double mountHalf = std::clamp(0.3 * pad.itemWidth(), 17.0, 40.0);
    EXPECT_LT(pad.fit(), 1);
    EXPECT_NEAR(pad.fit() * pad.itemWidth(), 2 * mountHalf * 2.6, 1e-9);
    const HeldProp file{.kind = HeldProp::Kind::file, .title = "a.pdf", .tag = "a.pdf"};
    EXPECT_EQ(rig(CarryStyle::basket, file).fit(), 1);
    EXPECT_EQ(rig(CarryStyle::palm, wide).fit(), 1) << "no mount, no scaling";
}

TEST(CarryRig, SweatsOnlyUnderStrainAndNotWithReducedMotion) {
    struct Case {
        double strain;
        bool reduced;
        bool drops;
    };
    for (const auto& c : std::vector<Case>{{0.38, false, false}, {1, false, true}, {1, true, false}}) {
        auto carry = rig(CarryStyle::basket);
        int most = 0;
        for (int i = 0; i < 90; ++i) {
            carry.update(1.0 / 30, 0, false, 1, c.strain, c.reduced);
            // The largest number over the 3 s is kept, so drops that have gone again by the last
            // frame still count.
            most = std::max(most, static_cast<int>(carry.drops().children().size()));
        }
        EXPECT_EQ(most > 0, c.drops) << c.strain << " " << c.reduced;
    }
}

TEST(CarryRig, TheTagStaysOnItsAreaAndUpright) {
    auto carry = rig(CarryStyle::pad, note("A rather long name for a tag"));
    ASSERT_NE(carry.tag(), nullptr);
    const QPointF target = *carry.tagTarget();
    // An area whose top is below the target lowers the tag; a narrow left edge pushes it right.
    carry.tagArea = QRectF(target.x() - 10, 0, 400, target.y());
    // The tag's position is the middle of its lower edge, so its top is y plus its height and its
    // left side x minus half its width. In this area a tag 60 wide and 16 high would move 20 to
    // the right and 16 down, but not below 0.
    carry.update(1.0 / 30, 0, false, 1, 0, true);
    EXPECT_EQ(carry.tagAt()->y(), std::max(target.y() - carry.tag()->height(), 0.0));
    EXPECT_EQ(carry.tagAt()->x(), target.x() - 10 + carry.tag()->width() / 2);
    // Narrower than the tag: x is kept.
    carry.tagArea = QRectF(target.x() - 10, -1000, 20, 5000);
    carry.update(1.0 / 30, 0, false, 1, 0, true);
    EXPECT_EQ(carry.tagAt()->x(), carry.tagTarget()->x());

    auto sprite = scene::Node::make();
    sprite->setRotation(0.3);
    sprite->addChild(carry.root());
    // The parent's turn reaches the tag during update, so a frame has to run after the rotation is
    // set. The -0.3 on the tag's node then cancels the sprite's 0.3.
    carry.update(1.0 / 30, 0, false, 1, 0, true);
    EXPECT_EQ(carry.tag()->node()->rotation(), -0.3);

    EXPECT_EQ(rig(CarryStyle::pad, note("")).tag(), nullptr) << "an empty tag makes none";
}

TEST(CarryRig, TheTagFollowsTheDesktopsAppearance) {
    auto desktop = std::make_unique<test::FakeCarrySurroundings>();
    // The reference is taken before the pointer is moved into the rig; afterwards it is the test's
    // only way to switch the appearance.
    test::FakeCarrySurroundings& appearance = *desktop;
    auto carry = rig(CarryStyle::basket, note(), 64, std::move(desktop));
    appearance.dark = true;
    EXPECT_FALSE(carry.tag()->dark());
    // 40 frames of 1/30 s are 1.33 s, short of the next look. The 10 frames after them bring the
    // time to 1.67 s, past it.
    for (int i = 0; i < 40; ++i) carry.update(1.0 / 30, 0, false, 1, 0, false);
    EXPECT_FALSE(carry.tag()->dark()) << "looked at every 1.5 s only";
    for (int i = 0; i < 10; ++i) carry.update(1.0 / 30, 0, false, 1, 0, false);
    EXPECT_TRUE(carry.tag()->dark());
}

TEST(CarryRig, ThePalmHoldsWithTheArmBehindAndThePoleHangsBelowItsBar) {
    auto palm = rig(CarryStyle::palm);
    EXPECT_TRUE(palm.armLeft().node->hidden());
    EXPECT_FALSE(palm.armBehind().node->hidden());
    auto basket = rig(CarryStyle::basket);
    EXPECT_FALSE(basket.armLeft().node->hidden());
    EXPECT_TRUE(basket.armBehind().node->hidden());

    auto pole = rig(CarryStyle::pole);
    const auto grips = drawnFrame(*pole.root()->children()[1]); // the item's layer
    EXPECT_LT(grips.bottom(), (110 - pole.itemPose().y) * pole.k() + 1e-6) << "the picture hangs under its hook";
    // Subtracting from 110 turns a y that counts down in the picture into one that counts up, and
    // k() scales it. With an item at y 30 the target would be at 110 - 22 + 3 = 91 times k().
    EXPECT_NEAR(pole.tagTarget()->y(), (110 - (pole.itemPose().y - 8)) * pole.k() + 3 * pole.k(), 1e-9);
}

// Every style on a real pet, light and dark tags, a strained load sweating: for looking at.
TEST(CarryRig, DrawsEveryStyleOnAPet) {
    test::ensureGui();
    scene::ArtworkPetArtist artist;
    // The cache draws through a reference to the artist, so the artist is declared first and
    // outlives it.
    scene::TextureCache cache{[&](const scene::PetPicture& p, double s, double k) {
        return scene::PetCanvas::image(artist, p, s, k);
    }};
    const StageArt art{cache, artist};
    const double size = 80;
    auto sheet = scene::Scene::make(QSizeF(5 * 1.9 * size, 2 * 2.6 * size));
    std::vector<std::unique_ptr<PetActor>> pets;
    std::vector<std::unique_ptr<CarryRig>> rigs;
    const std::vector<HeldProp> props{
        HeldProp{.kind = HeldProp::Kind::note, .title = "Call the dentist", .tag = "Call the dentist"},
        HeldProp{.kind = HeldProp::Kind::file, .title = "Quarterly Report Final.pdf", .weight = HeldWeight::heavy,
                 .badge = HeldBadge{"PDF", "#D93B3B"}, .tag = "Quarterly Report Final.pdf"},
        HeldProp{.kind = HeldProp::Kind::link, .title = "example.org", .badge = HeldBadge{"URL", "#2F6FDB"},
                 .tag = "example.org"},
        HeldProp{.kind = HeldProp::Kind::files, .title = "3 files", .weight = HeldWeight::huge, .count = 3, .tag = "3 files"},
        HeldProp{.kind = HeldProp::Kind::text, .title = "A private thing", .tag = "A private thing", .masked = true},
    };
    for (int row = 0; row < 2; ++row) {
        for (std::size_t i = 0; i < styles.size(); ++i) {
            StagePet pet = test::samplePet(static_cast<int>(i) + 1);
            auto actor = std::make_unique<PetActor>(pet, QPointF(), size, art, core::Date());
            // The sheet is 760 by 416 points with y up. Row 0 is placed at y 228, in the light
            // upper half, and row 1 at 20, in the dark lower half.
            actor->sprite->setPosition({(static_cast<double>(i) + 0.5) * 1.9 * size, (1 - row) * 2.6 * size + 0.25 * size});
            sheet->addChild(actor->sprite);
            HeldProp prop = props[i];
            auto around = std::make_unique<test::FakeCarrySurroundings>();
            around->dark = row == 1;
            auto carry = std::make_unique<CarryRig>(prop, styles[i], size, 0.8 * size,
                                                    QColor(QString::fromStdString(pet.look.fur)), std::move(around));
            actor->sprite->addChild(carry->root());
            // 45 frames give 1.5 s for sway and sweat to build up before the picture is drawn: row
            // 0 gets no push and little strain, row 1 a push of 400 and full strain.
            for (int f = 0; f < 45; ++f) carry->update(1.0 / 30, row ? 400 : 0, row == 1, 1, row ? 1 : 0.2, false);
            pets.push_back(std::move(actor));
            rigs.push_back(std::move(carry));
        }
    }
    scene::SceneRenderer renderer(2);
    QImage overlay = renderer.blankImage(*sheet);
    renderer.drawAll(*sheet, overlay);
    QImage picture(overlay.size(), QImage::Format_ARGB32);
    picture.fill(QColor("#9FB4C7"));
    {
        QPainter painter(&picture);
        painter.fillRect(QRect(0, 0, picture.width(), picture.height() / 2), QColor("#EEF1F5"));
        painter.fillRect(QRect(0, picture.height() / 2, picture.width(), picture.height() / 2), QColor("#2A2E38"));
        painter.drawImage(0, 0, overlay);
    }
    int drawn = 0;
    // The overlay is counted because the painted picture is opaque everywhere. Taking every fourth
    // pixel both ways samples a sixteenth of them, and a twentieth of those must be covered: at
    // 1520 by 832 pixels, more than 3952 of 79040.
    for (int y = 0; y < overlay.height(); y += 4)
        for (int x = 0; x < overlay.width(); x += 4) drawn += overlay.pixelColor(x, y).alpha() > 0;
    EXPECT_GT(drawn, overlay.width() * overlay.height() / 16 / 20) << "pets and their loads are drawn";
    const auto dir = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "stage";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(render::test::savePicture(picture, dir / "carry-rigs.png"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
