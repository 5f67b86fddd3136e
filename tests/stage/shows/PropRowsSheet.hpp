#pragma once

#include "scene/graph/Node.hpp"
#include "scene/graph/Scene.hpp"
#include "stage/fixtures/SheetPicture.hpp"

#include <gtest/gtest.h>

#include <QColor>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kobble::stage::test {

using PropRows = std::vector<std::vector<std::shared_ptr<scene::Node>>>;

// What a prop and its children draw, in the prop's parent's points.
inline QRectF drawn(const scene::Node& node) {
    QRectF box = node.contentBounds();
    for (const auto& child : node.children()) box = box.united(drawn(*child));
    return node.localTransform().mapRect(box);
}

// The props laid out left to right, a row each, `rowHeight` apart from the bottom up, on a sheet
// `width` wide: kept over a light and a dark desktop as `<name>-light.png` and `<name>-dark.png`.
// Every prop must leave marks of its own in its place on both.
inline void expectPropRowsStandOut(const PropRows& rows, const std::string& name, double width, double rowHeight,
                                   double unit) {
    const auto sheet = scene::Scene::make(QSizeF(width, rowHeight * static_cast<double>(rows.size()) + unit));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        double x = 0.8 * unit;
        for (const auto& prop : rows[r]) {
            prop->setPosition({x - drawn(*prop).left(), sheet->size().height() - rowHeight * static_cast<double>(r + 1)});
            sheet->addChild(prop);
            x += drawn(*prop).width() + 0.4 * unit;
        }
    }
    for (const auto& [desktop, shade] : {std::pair{QColor("#EEF1F5"), "light"}, std::pair{QColor("#1C1F26"), "dark"}}) {
        const std::string file = name + "-" + shade + ".png";
        const QImage picture = keepSheet(*sheet, desktop, file);
        ASSERT_FALSE(picture.isNull()) << file;
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (const auto& prop : rows[r]) {
                const QPointF at = drawn(*prop).center();
                const int px = static_cast<int>(at.x() * 3), py = static_cast<int>((sheet->size().height() - at.y()) * 3);
                int marked = 0;
                for (int dx = -60; dx <= 60; dx += 6)
                    for (int dy = -60; dy <= 60; dy += 6)
                        marked += picture.rect().contains(px + dx, py - dy) && picture.pixelColor(px + dx, py - dy) != desktop;
                EXPECT_GT(marked, 4) << file << " row " << r << " at " << at.x();
            }
    }
}

} // namespace kobble::stage::test
