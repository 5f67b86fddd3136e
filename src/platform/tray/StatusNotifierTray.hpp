#pragma once

#include "platform/tray/SniTypes.hpp"
#include "platform/tray/TrayMarks.hpp"

#include <QColor>
#include <QDBusConnection>
#include <QObject>
#include <QPoint>
#include <memory>

class QDBusServiceWatcher;

namespace kobble::platform {

class StatusNotifierItemAdaptor;

// Whether a tray shows our icon. Where none does, the app offers its panel through the hotkey and
// the command line instead.
enum class TrayPresence {
    unknown, // still asking
    shown,   // registered with a watcher that has a host to show it
    absent,  // no watcher on the bus, it refused us, or no host shows items
};

// Who hears the tray: the clicks on the icon and whether a tray shows it.
class TrayListener {
public:
    virtual ~TrayListener() = default;
    // The point clicked, in screen coordinates, where the panel should open.
    virtual void activated(QPoint at) = 0;
    virtual void presenceChanged(TrayPresence presence) = 0;
};

// The tray icon as a StatusNotifierItem on the session bus: the small pet drawn with its marks,
// the label as tooltip, and a click (any button: there is no menu) reported to the app. It
// registers with org.kde.StatusNotifierWatcher, and again whenever a watcher starts.
class StatusNotifierTray : public QObject {
    Q_OBJECT

public:
    explicit StatusNotifierTray(QDBusConnection bus = QDBusConnection::sessionBus());
    ~StatusNotifierTray() override;

    void setMarks(const TrayMarks& marks);
    // The colour the pet is drawn in, so that it stands out on the panel.
    void setInk(QColor ink);
    // None: no one hears the tray.
    void listen(std::unique_ptr<TrayListener> listener) { listener_ = std::move(listener); }

    TrayPresence presence() const { return presence_; }
    // The bus name the item is known by.
    const QString& serviceName() const { return serviceName_; }

    // What the bus object says.
    QString title() const { return QStringLiteral("Kobble"); }
    QString status() const;
    SniPixmaps iconPixmaps() const { return pixmaps_; }
    SniToolTip toolTip() const;
    void activate(QPoint at);

private:
    void watcherOwnerChanged(const QString& newOwner);
    void registerWithWatcher();
    void readHostPresence();
    void setPresence(TrayPresence presence);
    void redraw();

private Q_SLOTS:
    void hostRegistered();

private:
    QDBusConnection bus_;
    QString serviceName_;
    StatusNotifierItemAdaptor* adaptor_;
    QDBusServiceWatcher* watcherWatcher_;
    TrayMarks marks_;
    QColor ink_;
    SniPixmaps pixmaps_;
    TrayPresence presence_ = TrayPresence::unknown;
    std::unique_ptr<TrayListener> listener_;
};

} // namespace kobble::platform
