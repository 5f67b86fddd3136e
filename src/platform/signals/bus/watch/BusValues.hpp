#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace kobble::platform {

// Reading values that other programs put on the bus: each is checked for its type, text is cut
// to a bounded length and numbers that are not finite are refused.

// The longest text taken from a service, in user-perceived characters.
inline constexpr int maxBusText = 120;

// `key`'s text, cut to `maxBusText` whole characters; empty when absent or not text.
QString busText(const QVariantMap& properties, const QString& key);
// `key` as a finite number of any numeric type; none when absent, not a number or not finite.
std::optional<double> busNumber(const QVariantMap& properties, const QString& key);
// `key` as a flag; none when absent or not a flag.
std::optional<bool> busFlag(const QVariantMap& properties, const QString& key);
// `key` as an object path's text; empty when absent or not a path.
QString busPath(const QVariantMap& properties, const QString& key);

} // namespace kobble::platform
