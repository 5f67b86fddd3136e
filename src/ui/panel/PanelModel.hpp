#pragma once

#include "ui/home/HomeGrid.hpp"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <string>

namespace kobble::app {
struct AppSettings;
}
namespace kobble::core {
struct Date;
}

namespace kobble::ui {

class PanelSurroundings;
class WindowHousehold;
class WindowRouter;

// The panel's view model (the context property `panel`): its home page (header, home grid, pins,
// layouts, footer) and the page of each app, read from the model through `PanelSurroundings` and
// changed through it. QML bindings that read it name `revision`, which moves on every change, so they
// read again. Main thread only.
class PanelModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QVariantMap resident READ resident NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool putAway READ putAway NOTIFY changed)
    Q_PROPERTY(int pendingPermissions READ pendingPermissions NOTIFY changed)
    Q_PROPERTY(QString storageError READ storageError NOTIFY changed)
    Q_PROPERTY(QString layout READ layout NOTIFY changed)
    Q_PROPERTY(bool layoutChosen READ layoutChosen NOTIFY changed)
    Q_PROPERTY(bool canPin READ canPin NOTIFY changed)
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)

public:
    // `household` and `surroundings` outlive the view model.
    PanelModel(WindowHousehold& household, PanelSurroundings& surroundings, WindowRouter& router,
               QObject* parent = nullptr);

    int revision() const { return revision_; }
    QString title() const;
    QVariantMap resident() const;
    // Under the title: when the pets come back ("Back at 14:30"), else the resident pet's status.
    QString subtitle() const;
    bool putAway() const;
    int pendingPermissions() const;
    QString storageError() const;
    QString layout() const;
    bool layoutChosen() const;
    bool canPin() const;
    QString versionLine() const;

    // The interface text `english` in the application's language, with its {placeholders} filled.
    Q_INVOKABLE QString text(const QString& english, const QVariantMap& values = {}) const;
    // A whole number as the application's language writes it, for the counts views show alone.
    Q_INVOKABLE QString number(qint64 value) const;

    // Tells a screen reader `text`, more urgently as `priority` grows (50 for a success, 90 for a
    // failure), through the windows' household door.
    Q_INVOKABLE void announce(const QString& text, int priority) const;

    // The model changed elsewhere: everything reads again.
    Q_INVOKABLE void refresh();

    // The grid. A tile is a map of its face (see tileMap in PanelModel.cpp).
    Q_INVOKABLE QVariantList sections() const;
    Q_INVOKABLE QVariantList tiles(const QString& section) const;
    Q_INVOKABLE QVariantList pinnedTiles() const;
    // Each section with the tiles not pinned yet, for the "Add" tile's menu.
    Q_INVOKABLE QVariantList pinChoices() const;
    Q_INVOKABLE void togglePin(const QString& tileId);
    Q_INVOKABLE void tap(const QString& tileId);

    // Layouts, the tabbed layout's tabs and the rail's category.
    Q_INVOKABLE QVariantList layouts() const;
    Q_INVOKABLE void setLayout(const QString& layout);
    Q_INVOKABLE void finishChoosingLayout();
    Q_INVOKABLE QVariantList tabs() const;
    Q_INVOKABLE QString selectedTab() const;
    Q_INVOKABLE QStringList tabSections(const QString& tab) const;
    Q_INVOKABLE void selectTab(const QString& tab);
    Q_INVOKABLE QString pickedCategory() const;
    Q_INVOKABLE void selectCategory(const QString& section);

    // An app's page: its title, symbol and tint, and what it will hold while it is not built.
    Q_INVOKABLE QVariantMap app(const QString& app) const;
    // The sub-screen an app shows inside its page, as `app` maps it with the place its back button
    // returns to (`backTitle`); empty on the app's own first screen. The helpers app opened on one
    // of its groups shows that group's.
    Q_INVOKABLE QVariantMap inner(const QString& app) const;
    Q_INVOKABLE void innerBack(const QString& app);
    Q_INVOKABLE void goHome();

    // The header and the footer.
    Q_INVOKABLE void brb();
    Q_INVOKABLE void togglePutAway();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void saveNow();
    Q_INVOKABLE void openBackups();
    Q_INVOKABLE QVariantList feedbackLinks() const;
    Q_INVOKABLE void quit();

Q_SIGNALS:
    void changed();

private:
    void change(const std::function<void(app::AppSettings&)>& edit);
    QVariantMap tileMap(const HomeReads& reads, const PlacedTile& placed) const;

    WindowHousehold& household_;
    PanelSurroundings& surroundings_;
    WindowRouter& router_;
    int revision_ = 0;
};

} // namespace kobble::ui
