#include "ui/atlas/map/AtlasPictureNode.hpp"

#include "ui/fixtures/PanelOnScreen.hpp"

#include <QCoreApplication>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRectangleNode>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// An item showing its picture through `pictureNode`.
struct Pictured : QQuickItem {
    QImage image;
    bool changed = true;
    explicit Pictured(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }
    void showImage(QImage next) {
        image = std::move(next);
        changed = true;
        update();
    }
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override { return pictureNode(*this, node, image, changed); }
};

// An opaque square over the pictures, as the map's buttons lie over it.
struct Opaque : QQuickItem {
    explicit Opaque(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override {
        auto* square = static_cast<QSGRectangleNode*>(node);
        if (square == nullptr) square = window()->createRectangleNode();
        square->setRect(boundingRect());
        square->setColor(QColor(20, 120, 40));
        return square;
    }
};

// A picture of stripes and squares in every channel, with alpha when `translucent`.
QImage patterned(QSize size, int seed, bool translucent) {
    QImage image(size, translucent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int a = translucent ? 60 + (x * 7 + y * 3 + seed) % 190 : 255;
            image.setPixel(x, y, qPremultiply(qRgba((x * 5 + seed) % 256, (y * 9) % 256, ((x ^ y) + seed) % 256, a)));
        }
    return image;
}

int mostApart(const QImage& a, const QImage& b) {
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    return most;
}

// A terrain and a life over it, drawn straight from their pictures, show as the pictures composed,
// each new picture whole, also where an opaque square over them leaves the part to paint in pieces.
TEST(AtlasPictureNode, ShowsEachPictureWholeAroundWhatLiesOverIt) {
    ASSERT_TRUE(test::offscreenReady());
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(300, 200);
    Pictured terrain(window.contentItem()), life(window.contentItem());
    for (Pictured* item : {&terrain, &life}) {
        item->setPosition({20, 30});
        item->setSize({240, 120});
    }
    Opaque button(window.contentItem());
    button.setPosition({200, 40});
    button.setSize({30, 14});
    window.show();
    for (int frame = 0; frame < 3; ++frame) {
        const QImage ground = patterned({240, 120}, 0, false);
        const QImage moving = patterned({240, 120}, 40 * frame, true);
        if (frame == 0) terrain.showImage(ground);
        life.showImage(moving);
        QCoreApplication::processEvents();
        const QImage shown = window.grabWindow().convertToFormat(QImage::Format_RGB32);
        QImage expected(shown.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            painter.drawImage(QPointF(20, 30), ground);
            painter.drawImage(QPointF(20, 30), moving);
            painter.fillRect(QRect(200, 40, 30, 14), QColor(20, 120, 40));
        }
        EXPECT_LE(mostApart(shown, expected), 1) << "frame " << frame;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
