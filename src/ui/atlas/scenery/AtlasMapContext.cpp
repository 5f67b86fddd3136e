#include "ui/atlas/scenery/AtlasMapContext.hpp"

#include "content/text/Localization.hpp"
#include "render/atlas/AtlasTerrainWorks.hpp"
#include "ui/atlas/map/AtlasGestures.hpp"
#include "ui/atlas/map/AtlasLife.hpp"
#include "ui/atlas/map/AtlasMapState.hpp"
#include "ui/atlas/map/AtlasOverview.hpp"
#include "ui/atlas/map/AtlasPlacePreview.hpp"
#include "ui/atlas/scenery/AtlasScenery.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QtQml>

namespace kobble::ui {

AtlasMapContext::AtlasMapContext(std::shared_ptr<const render::FontLibrary> fonts, std::function<bool()> listening,
                                 std::function<bool()> lowPower, QObject* parent)
    : QObject(parent), listening_(std::move(listening)), lowPower_(std::move(lowPower)),
      works_(std::make_shared<render::atlas::AtlasTerrainWorks>(std::move(fonts))) {
    QAccessible::installActivationObserver(this);
}

AtlasMapContext::~AtlasMapContext() { QAccessible::removeActivationObserver(this); }

bool AtlasMapContext::screenReaderListens() const { return listening_ ? listening_() : QAccessible::isActive(); }

std::shared_ptr<render::atlas::AtlasTerrainWorks> AtlasMapContext::works() {
    if (auto held = lent_.lock()) return held;
    std::shared_ptr<render::atlas::AtlasTerrainWorks> lent(
        works_.get(), [owner = works_](render::atlas::AtlasTerrainWorks* works) { works->forget(); });
    lent_ = lent;
    return lent;
}

QString AtlasMapContext::loadingLabel() const { return QString::fromStdString(content::L("Loading…")); }

void AtlasMapContext::accessibilityActiveChanged(bool) { Q_EMIT screenReaderChanged(); }

void AtlasMapContext::registerWith(WindowRouter& router) {
    qmlRegisterType<AtlasScenery>("Kobble.Atlas", 1, 0, "AtlasScenery");
    qmlRegisterType<AtlasLife>("Kobble.Atlas", 1, 0, "AtlasLife");
    qmlRegisterType<AtlasMapState>("Kobble.Atlas", 1, 0, "AtlasMapState");
    qmlRegisterType<AtlasGestures>("Kobble.Atlas", 1, 0, "AtlasGestures");
    qmlRegisterType<AtlasOverview>("Kobble.Atlas", 1, 0, "AtlasOverview");
    qmlRegisterType<AtlasPlacePreview>("Kobble.Atlas", 1, 0, "AtlasPlacePreview");
    router.provide(QStringLiteral("atlasMap"), this);
    router.registerView("AtlasMapMode", QUrl(QStringLiteral("qrc:/kobble/qml/apps/AtlasMapMode.qml")));
}

} // namespace kobble::ui

#include "moc_AtlasMapContext.cpp"
