#include "render/fixtures/Canvas.hpp"
#include "stage/fixtures/WorldFixture.hpp"

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::WorldFixture;

// Steps `pet` at 60 frames a second until it rests, returning where it was on each frame.
std::vector<QPointF> trace(WorldFixture& f, PetActor& pet) {
    std::vector<QPointF> points{pet.position};
    for (int i = 0; i < 600 && (pet.isMoving() || std::holds_alternative<mode::Scripted>(pet.mode)); ++i) {
        f.clock.advance(1.0 / 60);
        f.world.step(pet, 1.0 / 60, f.clock.now());
        points.push_back(pet.position);
    }
    return points;
}

// A flight, a hop up and a walk off a ledge, drawn to look at; every path moves smoothly.
TEST(WorldPaths, FlightsHopsAndFallsAreSmooth) {
    WorldFixture f;
    f.stage.setHidden(true, HideReason::call); // only the steps below move the pets
    f.addWindow(5, QRectF(400, 480, 600, 300)); // ledge at y 600 from 400 to 1000
    const Surface& ledge = f.surface("win-5-0");

    PetActor& duck = f.place(1, "floor-1", 1500);
    duck.pet.look.kind = core::Kind::duck;
    f.world.go(duck, ledge, 600);
    const auto flight = trace(f, duck);

    PetActor& cat = f.place(2, "floor-1", 1040);
    f.world.go(cat, ledge, 900);
    const auto hop = trace(f, cat);

    PetActor& dog = f.place(3, "win-5-0", 960);
    f.world.walk(dog, 1100, 120);
    const auto fall = trace(f, dog);

    QImage image(1920 / 2, 1080 / 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor("#F7F3EC"));
    QPainter painter(&image);
    painter.scale(0.5, -0.5);
    painter.translate(0, -1080);
    painter.setPen(QPen(QColor("#8A8196"), 4));
    painter.drawLine(QPointF(ledge.minX, ledge.y), QPointF(ledge.maxX, ledge.y));
    painter.drawLine(QPointF(8, 0), QPointF(1912, 0));
    const std::pair<const std::vector<QPointF>*, const char*> paths[] = {
        {&flight, "#3B7DD8"}, {&hop, "#E0803A"}, {&fall, "#4BA36B"}};
    for (const auto& [points, colour] : paths) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(colour));
        for (const QPointF& p : *points)
            painter.drawEllipse(p, 5, 5);
        for (std::size_t i = 1; i < points->size(); ++i) {
            const QPointF d = (*points)[i] - (*points)[i - 1];
            EXPECT_LT(std::hypot(d.x(), d.y()), 40) << colour << " frame " << i;
        }
    }
    painter.end();
    const auto dir = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "stage";
    std::filesystem::create_directories(dir);
    render::test::savePicture(image, dir / "world-paths.png");

    EXPECT_EQ(flight.back(), QPointF(600, 600));
    EXPECT_EQ(hop.back(), QPointF(900, 600));
    EXPECT_EQ(fall.back().y(), 0);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
