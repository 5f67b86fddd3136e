#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace kobble::render {
class FontLibrary;
}
namespace kobble::render::atlas {
class AtlasTerrainWorks;
}

namespace kobble::ui {

class WindowRouter;

// What the atlas's map mode reads (the context property `atlasMap`): whether a screen reader
// listens, for which the app shows its list instead of a map it cannot read, the spinner's label,
// and the works every scenery item paints with. Main thread only.
class AtlasMapContext final : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT
    Q_PROPERTY(bool screenReaderListens READ screenReaderListens NOTIFY screenReaderChanged)
    Q_PROPERTY(QString loadingLabel READ loadingLabel CONSTANT)

public:
    // `listening` tells whether an assistive technology listens; Qt's accessibility unless given.
    // `lowPower` whether the computer saves power, which slows the map's life.
    explicit AtlasMapContext(std::shared_ptr<const render::FontLibrary> fonts, std::function<bool()> listening = {},
                             std::function<bool()> lowPower = {}, QObject* parent = nullptr);
    ~AtlasMapContext() override;

    bool screenReaderListens() const;
    QString loadingLabel() const;
    bool lowPower() const { return lowPower_ && lowPower_(); }
    // The works every map item paints with, lent while any item holds them: once the last lets go
    // (every atlas closed), the terrain they kept is dropped, and the works wait for the next.
    std::shared_ptr<render::atlas::AtlasTerrainWorks> works();

    // Gives the router's views this context, the map's types (the scenery, the life, the map's
    // state, its gestures, the overview and the place card's close-up) and the map mode's view
    // ("AtlasMapMode", which the atlas app also uses by name from its own folder).
    void registerWith(WindowRouter& router);

Q_SIGNALS:
    void screenReaderChanged();

private:
    void accessibilityActiveChanged(bool active) override;

    std::function<bool()> listening_;
    std::function<bool()> lowPower_;
    std::shared_ptr<render::atlas::AtlasTerrainWorks> works_;
    std::weak_ptr<render::atlas::AtlasTerrainWorks> lent_;
};

} // namespace kobble::ui
