#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>

namespace kobble::platform {

// The pictures and the tooltip of a StatusNotifierItem as they travel on the bus: a picture is
// (width, height, pixels as 32-bit ARGB in network byte order), signature (iiay).
struct SniPixmap {
    int width = 0;
    int height = 0;
    QByteArray argb;

    bool operator==(const SniPixmap&) const = default;

    static SniPixmap fromImage(const QImage& image);
    QImage toImage() const;
};
using SniPixmaps = QList<SniPixmap>;

// Signature (sa(iiay)ss): icon name, pictures, title, text.
struct SniToolTip {
    QString iconName;
    SniPixmaps pixmaps;
    QString title;
    QString text;
};

QDBusArgument& operator<<(QDBusArgument& argument, const SniPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& argument, SniPixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& argument, const SniToolTip& toolTip);
const QDBusArgument& operator>>(const QDBusArgument& argument, SniToolTip& toolTip);

// Makes the types known to Qt D-Bus; safe to call more than once.
void registerSniTypes();

} // namespace kobble::platform

Q_DECLARE_METATYPE(kobble::platform::SniPixmap)
Q_DECLARE_METATYPE(kobble::platform::SniToolTip)
