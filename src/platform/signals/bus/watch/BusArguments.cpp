/*
 * Decodes D-Bus containers layer by layer: objects hold interfaces, interfaces hold properties,
 * and each property value passes through `plainValue`. The public functions compare the signature
 * before reading, and a mismatch gives an empty or invalid result; the inner readers rely on that
 * check. Reading moves a cursor through the argument, so entries must be taken whole and in order.
 */
#include "platform/signals/bus/watch/BusArguments.hpp"

#include <QByteArrayList>
#include <QDBusArgument>
#include <QDBusObjectPath>

namespace kobble::platform {

namespace {

bool isArgument(const QVariant& value) { return value.metaType() == QMetaType::fromType<QDBusArgument>(); }

QVariantMap readProperties(const QDBusArgument& argument) {
    QVariantMap properties;
    argument >> properties;
    // `>>` leaves a nested container as an unread QDBusArgument inside its variant, so the values
    // are made plain here.
    for (auto value = properties.begin(); value != properties.end(); ++value) value.value() = plainValue(value.value());
    return properties;
}

ObjectTable::Interfaces readInterfaces(const QDBusArgument& argument) {
    ObjectTable::Interfaces interfaces;
    argument.beginMap();
    while (!argument.atEnd()) {
        QString name;
        argument.beginMapEntry();
        argument >> name;
        interfaces[name] = readProperties(argument);
        argument.endMapEntry();
    }
    argument.endMap();
    return interfaces;
}

} // namespace

QVariant plainValue(const QVariant& value) {
    // Simple values pass unchanged; an object path keeps its QDBusObjectPath type, which `busPath`
    // requires.
    if (!isArgument(value)) return value;
    const auto argument = qvariant_cast<QDBusArgument>(value);
    const QString signature = argument.currentSignature();
    if (signature == QLatin1String("aay")) return QVariant::fromValue(qdbus_cast<QByteArrayList>(argument));
    if (signature == QLatin1String("as")) return qdbus_cast<QStringList>(argument);
    if (signature == QLatin1String("ao")) {
        QStringList paths;
        for (const QDBusObjectPath& path : qdbus_cast<QList<QDBusObjectPath>>(argument)) paths << path.path();
        return paths;
    }
    // The key stays in its map with an invalid value, which the typed readers such as `busText`
    // treat like a missing one.
    return {};
}

QVariantMap propertiesOf(const QVariant& value) {
    // A map that is already decoded can still hold unread arguments as values.
    if (value.metaType() == QMetaType::fromType<QVariantMap>()) {
        QVariantMap properties = value.toMap();
        for (auto entry = properties.begin(); entry != properties.end(); ++entry) entry.value() = plainValue(entry.value());
        return properties;
    }
    if (!isArgument(value)) return {};
    const auto argument = qvariant_cast<QDBusArgument>(value);
    if (argument.currentSignature() != QLatin1String("a{sv}")) return {};
    return readProperties(argument);
}

ObjectTable::Interfaces interfacesOf(const QVariant& value) {
    if (!isArgument(value)) return {};
    const auto argument = qvariant_cast<QDBusArgument>(value);
    if (argument.currentSignature() != QLatin1String("a{sa{sv}}")) return {};
    return readInterfaces(argument);
}

ObjectTable managedObjectsOf(const QVariant& value) {
    ObjectTable table;
    if (!isArgument(value)) return table;
    const auto argument = qvariant_cast<QDBusArgument>(value);
    if (argument.currentSignature() != QLatin1String("a{oa{sa{sv}}}")) return table;
    argument.beginMap();
    while (!argument.atEnd()) {
        QDBusObjectPath path;
        argument.beginMapEntry();
        argument >> path;
        // The interfaces are read before `put` decides, so an object refused by a full table still
        // moves the cursor to the next entry.
        table.put(path.path(), readInterfaces(argument));
        argument.endMapEntry();
    }
    argument.endMap();
    return table;
}

} // namespace kobble::platform
