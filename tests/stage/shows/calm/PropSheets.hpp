#pragma once

#include "stage/fixtures/SheetPicture.hpp"

#include "scene/graph/Node.hpp"
#include "scene/graph/Scene.hpp"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kobble::stage::test {

using PropDrawings = std::vector<std::pair<std::shared_ptr<scene::Node>, QPointF>>;

// The props drawn where they are given, on a light and on a dark desktop, kept as
// `<name>-light.png` and `<name>-dark.png`; whether both were kept.
inline bool keepPropSheets(const std::string& name, QSizeF size, const std::function<PropDrawings()>& draw) {
    bool kept = true;
    for (const auto& [desktop, shade] : {std::pair{QColor("#E9EDF2"), "light"}, std::pair{QColor("#1C1E24"), "dark"}}) {
        auto sheet = scene::Scene::make(size);
        for (const auto& [drawing, at] : draw()) {
            drawing->setPosition(at);
            sheet->addChild(drawing);
        }
        kept = !keepSheet(*sheet, desktop, name + "-" + shade + ".png").isNull() && kept;
    }
    return kept;
}

} // namespace kobble::stage::test
