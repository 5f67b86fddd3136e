/*
 * Converts tray pictures between QImage and the byte layout sent on the bus, and streams pictures
 * and tooltips as D-Bus structures. The stream operators come in pairs that must keep the same
 * field order, since that order is the wire signature. The types must be registered before Qt
 * D-Bus can carry them.
 */
#include "platform/tray/SniTypes.hpp"

#include <QDBusMetaType>
#include <QtEndian>

namespace kobble::platform {

SniPixmap SniPixmap::fromImage(const QImage& image) {
    // The bus format has plain alpha, so premultiplied colours, such as those MenuBarIcon paints,
    // are converted back first.
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    SniPixmap pixmap{straight.width(), straight.height(), QByteArray()};
    // Widened before multiplying so that the product is not computed in int.
    pixmap.argb.resize(static_cast<qsizetype>(straight.width()) * straight.height() * 4);
    auto* out = reinterpret_cast<uchar*>(pixmap.argb.data());
    for (int y = 0; y < straight.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(straight.constScanLine(y));
        // Big-endian order puts alpha first on any machine: 0x80FF0000 becomes the bytes 80 FF 00
        // 00.
        for (int x = 0; x < straight.width(); ++x, out += 4) qToBigEndian(row[x], out);
    }
    return pixmap;
}

QImage SniPixmap::toImage() const {
    // Data from the bus may not match its stated size: 2 by 2 needs exactly 16 bytes, and anything
    // else gives a null image instead of a read past the end.
    if (width <= 0 || height <= 0 || argb.size() != static_cast<qsizetype>(width) * height * 4) return {};
    QImage image(width, height, QImage::Format_ARGB32);
    const auto* in = reinterpret_cast<const uchar*>(argb.constData());
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, in += 4) row[x] = qFromBigEndian<quint32>(in);
    }
    return image;
}

QDBusArgument& operator<<(QDBusArgument& argument, const SniPixmap& pixmap) {
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.argb;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SniPixmap& pixmap) {
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.argb;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const SniToolTip& toolTip) {
    argument.beginStructure();
    argument << toolTip.iconName << toolTip.pixmaps << toolTip.title << toolTip.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SniToolTip& toolTip) {
    argument.beginStructure();
    argument >> toolTip.iconName >> toolTip.pixmaps >> toolTip.title >> toolTip.text;
    argument.endStructure();
    return argument;
}

void registerSniTypes() {
    // The static's initialiser runs once, on the first call; later calls do nothing.
    static const bool registered = [] {
        qDBusRegisterMetaType<SniPixmap>();
        qDBusRegisterMetaType<SniPixmaps>();
        qDBusRegisterMetaType<SniToolTip>();
        return true;
    }();
    (void)registered;
}

} // namespace kobble::platform
