/*
 * Turns the display list QML holds as variant maps into typed choices, then hands these to the
 * display map's layout and to the home display's summary text. Both methods convert through the
 * same helper and keep nothing between calls.
 */
#include "ui/panel/PanelTheme.hpp"

#include "ui/kit/DisplayMap.hpp"

namespace kobble::ui {

namespace {

std::vector<app::DisplayChoice> choices(const QVariantList& displays) {
    std::vector<app::DisplayChoice> list;
    for (const QVariant& entry : displays) {
        const QVariantMap d = entry.toMap();
        // A key the map lacks reads as an empty string, false or 0, so an incomplete entry still
        // takes its place and the indexes stay aligned.
        list.push_back({d.value(QStringLiteral("id")).toString().toStdString(), d.value(QStringLiteral("name")).toString().toStdString(),
                        d.value(QStringLiteral("isMain")).toBool(),
                        QRectF(d.value(QStringLiteral("x")).toDouble(), d.value(QStringLiteral("y")).toDouble(),
                               d.value(QStringLiteral("width")).toDouble(), d.value(QStringLiteral("height")).toDouble())});
    }
    return list;
}

} // namespace

QVariantList PanelTheme::displayTiles(const QVariantList& displays, double width, double height) const {
    const auto tiles = displayMapTiles(choices(displays), width, height);
    QVariantList list;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Relies on tile i belonging to entry i. The copy keeps the entry's other keys, such as id
        // and name, while its desktop geometry gives way to the tile's.
        QVariantMap tile = displays[static_cast<qsizetype>(i)].toMap();
        tile[QStringLiteral("x")] = tiles[i].x;
        tile[QStringLiteral("y")] = tiles[i].y;
        tile[QStringLiteral("width")] = tiles[i].width;
        tile[QStringLiteral("height")] = tiles[i].height;
        list.append(tile);
    }
    return list;
}

QString PanelTheme::homeDisplaySummary(const QVariant& choice, const QVariantList& displays) const {
    const std::optional<std::string> chosen =
        choice.isNull() || !choice.isValid() ? std::nullopt : std::optional(choice.toString().toStdString());
    // Qualified, since the bare name would find this member and hide the free function.
    return QString::fromStdString(ui::homeDisplaySummary(chosen, choices(displays)));
}

} // namespace kobble::ui
