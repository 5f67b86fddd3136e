/*
 * Draws real cards, toasts and replay pictures into one image, written to the test output folder
 * to be looked at, and checks a few sizes and counts on the way. SheetStage joins the views,
 * cards, replay and offers to one stage and clock. The test sets up two such stages, one with a
 * walked-in card and a toast and one with a peeked card, and draws each once its animations are
 * done. Their pictures are stacked, with the recorder's pictures in a strip below.
 */
#include "render/fixtures/Canvas.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/cards/SceneCardViews.hpp"
#include "stage/cards/StageCards.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/fixtures/WorldFixture.hpp"
#include "stage/replay/MomentOffers.hpp"
#include "stage/replay/SceneToastViews.hpp"

#include <QPainter>
#include <filesystem>
#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::samplePet;

// A small desktop with real card and toast views, pets, a few props and the replay.
struct SheetStage : test::WorldFixture {
    // The order of these members matters: the context is needed by both views, and the views by
    // the cards and the offers constructed after them.
    scene::ViewContext context{test::theme(), false};
    SceneCardViews cardViews{context, "en"};
    SceneToastViews toastViews{context};
    StageCards cards{stage, world, stageHooks, clock, art.art(), cardViews};
    ReplaySampler replay{stage, stageHooks, clock};
    MomentOffers offers{stage, stageHooks, clock, replay, toastViews};

    // One small screen, with id 1, which is the scene that draw and the test ask the stage for.
    SheetStage() : WorldFixture({test::FakeDesktop::screen(1, QRectF(0, 0, 900, 360))}) {}

    QImage draw() {
        auto& scene = *stage.scene(1);
        scene.advanceActions(1); // fades and slides done
        // Two pixels a point; the sheet below is laid out in these pixels, not in points.
        scene::SceneRenderer renderer(2);
        QImage image = renderer.blankImage(scene);
        renderer.drawAll(scene, image);
        return image;
    }
};

// Takes the title, body and actions from the alert, while the eyebrow and icon are fixed. The last
// field of an action is true for the id "join" alone, so of the two buttons made below Join gets
// true and Later false.
scene::DesktopCardModel model(const helpers::HelperAlert& alert) {
    scene::DesktopCardModel model;
    model.eyebrow = "Calendar";
    model.icon = "calendar";
    model.title = alert.card.title;
    model.body = alert.card.body;
    for (const helpers::CardAction& action : alert.card.actions)
        model.actions.push_back({action.id, action.label, action.id == "join"});
    return model;
}

// Both cards get the same text and actions, so they differ in the way they are delivered.
helpers::HelperAlert alert(helpers::DeliveryStyle style) {
    helpers::HelperAlert alert;
    alert.delivery = style;
    alert.card = {"Stand-up in 5 minutes", "Room 4, with the design team",
                  {{"join", "Join", std::nullopt}, {"later", "Later", std::nullopt}}, {}, {}, {}};
    return alert;
}

// One sheet: a walked-in card with the moment toast, a peeked card, and the replay's pictures of
// the props on stage laid out on a chequered strip.
TEST(MomentsSheet, CardsToastAndReplayPictures) {
    SheetStage walked;
    PetActor& pet = walked.place(1, "floor-1", 200);
    walked.place(2, "floor-1", 420);
    const auto call = alert(helpers::DeliveryStyle::walkIn);
    ASSERT_TRUE(walked.cards.deliver(call, model(call), {.pet = pet.pet.id}));
    // Gives the pet time to finish walking in, so that the card is up when the picture is drawn.
    walked.clock.advance(20);
    auto star = scene::ShapeNode::circle(14, {.fill = QColor("#FFC94A"), .stroke = QColor("#241F2B"), .lineWidth = 2});
    star->setPosition({120, 200});
    walked.stage.scene(1)->effects().addChild(star);
    auto label = scene::LabelNode::make("BONK!", {.size = 18, .color = QColor("#E0473B")});
    label->setPosition({430, 120});
    walked.stage.scene(1)->effects().addChild(label);
    // Must come after both nodes are added, since one sample has to find them both, and before the
    // toast is shown, so that the toast cannot be among the pictures.
    walked.replay.recordReplay(walked.clock.now());
    walked.offers.showMomentToast({core::Uuid::random(), StageMomentKind::bonk, {pet.pet.id}, walked.clock.now()});
    const QImage top = walked.draw();
    EXPECT_GT(walked.cards.helperCardItem()->frame.width(), 200);
    EXPECT_GT(walked.offers.toast()->item->frame.width(), 200);

    SheetStage peeked;
    const auto peek = alert(helpers::DeliveryStyle::peek);
    ASSERT_TRUE(peeked.cards.deliver(peek, model(peek), {.peekLook = samplePet(3), .line = "Psst!"}));
    const QImage middle = peeked.draw();

    const auto& pictures = walked.replay.recorder.images();
    // The card already on stage adds no picture of its own.
    ASSERT_EQ(pictures.size(), 2u); // the circle and the label
    const int stripHeight = 140;
    // The sheet takes its width from the first picture; its height is both pictures and the strip.
    QImage sheet(top.width(), top.height() + middle.height() + stripHeight, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.fillRect(QRect(0, 0, top.width(), top.height() + middle.height()), QColor("#9FB7C9")); // the desktop
    painter.drawImage(0, 0, top);
    painter.drawImage(0, top.height(), middle);
    int x = 20;
    const int y = top.height() + middle.height() + 20;
    for (const auto& [key, picture] : pictures) {
        // Leaves ten pixels around the picture: one 40 wide gets a cell 60 wide. With x at 20,
        // QRect's right() is 79, one less than x plus width, so the next cell starts at 99.
        const QRect cell(x, y, picture.width() + 20, picture.height() + 20);
        // One step of 10 in either direction changes (cx + cy) / 10 by one and so flips the
        // colour. The squares are painted before the picture, to show through where it is clear.
        for (int cy = cell.top(); cy < cell.bottom(); cy += 10)
            for (int cx = cell.left(); cx < cell.right(); cx += 10)
                painter.fillRect(QRect(cx, cy, 10, 10), ((cx + cy) / 10) % 2 ? QColor("#DDDDDD") : Qt::white);
        painter.drawImage(x + 10, y + 10, picture);
        x = cell.right() + 20;
    }
    // Painting has to end before the image is saved.
    painter.end();
    const auto dir = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "stage";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(render::test::savePicture(sheet, dir / "moments-sheet.png"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
