#include "stage/types/VisitorMarkLayout.hpp"

#include <QColor>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kobble::stage {

std::string VisitorMarkLayout::fadedFur(std::string_view hex) {
    const QColor source(QString::fromUtf8(hex.data(), static_cast<qsizetype>(hex.size())));
    float hue = 0, saturation = 0, brightness = 0;
    source.getHsvF(&hue, &saturation, &brightness);
    const QColor faded = QColor::fromHsvF(std::max(hue, 0.0f), saturation * 0.62f,
                                          std::min(brightness * 0.9f + 0.1f, 1.0f));
    const auto channel = [](float value) { return static_cast<int>(std::lround(value * 255.0)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(faded.redF()), channel(faded.greenF()),
                  channel(faded.blueF()));
    return text;
}

} // namespace kobble::stage
