/*
 * Keeps the table of one object manager by joining a full read with the add and remove signals.
 * Both signals go through `apply`, which changes the table at once and, while the full read is
 * awaited, keeps the change to be repeated over its answer.
 */
#include "platform/signals/bus/watch/ManagedObjects.hpp"

#include "platform/dbus/WhenAnswered.hpp"
#include "platform/signals/bus/watch/BusArguments.hpp"

#include <QDBusObjectPath>

namespace kobble::platform {

namespace {

const QString objectManager = QStringLiteral("org.freedesktop.DBus.ObjectManager");

} // namespace

ManagedObjects::ManagedObjects(QDBusConnection bus, QString service, QString root, OnChange onChange)
    : ObjectWatch(std::move(bus), std::move(service), std::move(onChange)), root_(std::move(root)) {
    // Connected before the first read is sent, so an object added while it is under way is not
    // missed.
    bus_.connect(service_, root_, objectManager, QStringLiteral("InterfacesAdded"), this,
                 SLOT(interfacesAdded(QDBusMessage)));
    bus_.connect(service_, root_, objectManager, QStringLiteral("InterfacesRemoved"), this,
                 SLOT(interfacesRemoved(QDBusMessage)));
    begin();
}

void ManagedObjects::readAll(unsigned reading) {
    const QDBusMessage call =
        QDBusMessage::createMethodCall(service_, root_, objectManager, QStringLiteral("GetManagedObjects"));
    awaitWhole();
    whenAnswered(this, bus_.asyncCall(call), [this, reading](const QDBusMessage& answer) {
        // An answer from before an owner change must not end the wait that a newer reading began.
        if (!current(reading)) return;
        if (!repliedWithValue(answer)) {
            // Ends the wait without replacing the table; `onChange` is not called.
            takeWhole(std::nullopt);
            return noteFailure(answer);
        }
        takeWhole(managedObjectsOf(answer.arguments().front()));
        changed();
    });
}

void ManagedObjects::interfacesAdded(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 2) return;
    // Decoded once, outside the change: the change may run twice, and a QDBusArgument can be read
    // only once.
    apply([path = qvariant_cast<QDBusObjectPath>(arguments.at(0)).path(),
           interfaces = interfacesOf(arguments.at(1))](ObjectTable& table) {
        table.put(path, interfaces);
        return true;
    });
    changed();
}

void ManagedObjects::interfacesRemoved(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 2) return;
    apply([path = qvariant_cast<QDBusObjectPath>(arguments.at(0)).path(),
           interfaces = arguments.at(1).toStringList()](ObjectTable& table) {
        table.drop(path, interfaces);
        return true;
    });
    changed();
}

} // namespace kobble::platform
