/*
 * Checks which texture filter imageNode chooses for a picture, by placing one item at several
 * positions and scales and reading the filter from the node it returns.
 */
#include "ui/atlas/map/AtlasPictureQueue.hpp"

#include "ui/fixtures/PanelOnScreen.hpp"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// A picture is smoothed only where its pixels do not fall on the screen's one for one.
TEST(AtlasPictureQueue, SmoothsOnlyAPictureOffTheScreensPixels) {
    ASSERT_TRUE(test::offscreenReady());
    QQuickWindow window;
    window.resize(300, 300);
    QQuickItem item(window.contentItem());
    item.setSize({100, 80});
    window.show();
    const double ratio = window.effectiveDevicePixelRatio();
    struct Case {
        const char* name;
        QPointF at;
        double scale;
        double pictureRatio;
        QSGTexture::Filtering expected;
    };
    // Dividing by the ratio puts the second item at 10.5 screen pixels on any screen: at a ratio
    // of 2 it stands at 5.25, which is again 10.5.
    const Case cases[] = {
        {"on whole pixels", {10, 20}, 1, ratio, QSGTexture::Nearest},
        {"half a pixel over", {10.5 / ratio, 20}, 1, ratio, QSGTexture::Linear},
        {"grown", {10, 20}, 1.5, ratio, QSGTexture::Linear},
        {"painted for a finer screen", {10, 20}, 1, 2 * ratio, QSGTexture::Linear},
    };
    for (const Case& c : cases) {
        item.setPosition(c.at);
        item.setScale(c.scale);
        // The size is in pixels, rounded up so the item is covered: at a ratio of 1.25 the picture
        // is 125 by 100.
        QImage picture(static_cast<int>(std::ceil(100 * c.pictureRatio)), static_cast<int>(std::ceil(80 * c.pictureRatio)),
                       QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(c.pictureRatio);
        picture.fill(Qt::transparent);
        bool changed = true;
        // No earlier node is passed, so each case builds its own, and the pointer frees it with
        // its children. The flag goes in set and has to come back cleared.
        const std::unique_ptr<QSGNode> node(imageNode(item, nullptr, picture, changed));
        ASSERT_NE(node, nullptr) << c.name;
        const auto* shown = static_cast<const QSGImageNode*>(node->firstChild());
        ASSERT_NE(shown, nullptr) << c.name;
        EXPECT_EQ(shown->filtering(), c.expected) << c.name;
        EXPECT_FALSE(changed) << c.name;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
