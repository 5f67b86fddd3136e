/*
 * Looks up one key and accepts its value only if the stored type fits; absent and mistyped values
 * give the same empty result, so a caller cannot tell them apart. Nothing is kept between calls.
 */
#include "platform/signals/bus/watch/BusValues.hpp"

#include "core/text/Graphemes.hpp"

#include <QDBusObjectPath>

#include <cmath>

namespace kobble::platform {

QString busText(const QVariantMap& properties, const QString& key) {
    const auto found = properties.find(key);
    if (found == properties.end() || found->metaType() != QMetaType::fromType<QString>()) return {};
    const QString text = found->toString();
    // `size()` counts UTF-16 units, and a character takes at least one, so 120 units or fewer need
    // no cut. Longer text may still fit: 100 emoji of two units each are 200 units but 100
    // characters.
    if (text.size() <= maxBusText) return text;
    return QString::fromStdString(core::firstGraphemes(text.toStdString(), maxBusText));
}

std::optional<double> busNumber(const QVariantMap& properties, const QString& key) {
    const auto found = properties.find(key);
    if (found == properties.end()) return std::nullopt;
    switch (found->metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar: {
        const double value = found->toDouble();
        if (!std::isfinite(value)) return std::nullopt;
        return value;
    }
    default:
        return std::nullopt;
    }
}

std::optional<bool> busFlag(const QVariantMap& properties, const QString& key) {
    const auto found = properties.find(key);
    if (found == properties.end() || found->metaType() != QMetaType::fromType<bool>()) return std::nullopt;
    return found->toBool();
}

QString busPath(const QVariantMap& properties, const QString& key) {
    const auto found = properties.find(key);
    if (found == properties.end() || found->metaType() != QMetaType::fromType<QDBusObjectPath>()) return {};
    return qvariant_cast<QDBusObjectPath>(*found).path();
}

} // namespace kobble::platform
