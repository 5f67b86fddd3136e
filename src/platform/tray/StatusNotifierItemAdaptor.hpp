/*
 * Declares the bus face of the tray icon, which Qt exposes by reading the properties, slots and
 * signals below through the meta-object system. Their names and types form the protocol, so
 * renaming one breaks hosts. Some values are fixed here, the others are asked of the tray.
 */
#pragma once

#include "platform/tray/SniTypes.hpp"

#include <QDBusAbstractAdaptor>

namespace kobble::platform {

class StatusNotifierTray;

// The org.kde.StatusNotifierItem interface of the tray's bus object; every value comes from the tray.
class StatusNotifierItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconName READ noName)
    Q_PROPERTY(kobble::platform::SniPixmaps IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ noName)
    Q_PROPERTY(QString AttentionIconName READ noName)
    Q_PROPERTY(kobble::platform::SniPixmaps AttentionIconPixmap READ iconPixmap)
    Q_PROPERTY(kobble::platform::SniToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)

public:
    explicit StatusNotifierItemAdaptor(StatusNotifierTray* tray);

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return QStringLiteral("kobble"); }
    QString title() const;
    QString status() const;
    // Zero says that no window belongs to the item.
    int windowId() const { return 0; }
    // Shared by the three icon name properties: an empty name leaves a host to use the pixmaps.
    QString noName() const { return {}; }
    SniPixmaps iconPixmap() const;
    SniToolTip toolTip() const;
    // False tells a host to send Activate on a click rather than open a menu.
    bool itemIsMenu() const { return false; }

public Q_SLOTS:
    void Activate(int x, int y);
    void SecondaryActivate(int x, int y);
    // There is no menu: the panel is where everything is, so a right click opens it too.
    void ContextMenu(int x, int y);
    void Scroll(int delta, const QString& orientation);

Q_SIGNALS:
    // Most of these carry no value: a host that hears one reads the property again. NewStatus
    // brings the new status with it.
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewToolTip();
    void NewStatus(const QString& status);

private:
    // Not owned; it is the parent and outlives the adaptor.
    StatusNotifierTray* tray_;
};

} // namespace kobble::platform
