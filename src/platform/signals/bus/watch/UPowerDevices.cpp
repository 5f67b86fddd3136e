/*
 * Fills a table of power devices by asking UPower for its list and then following its signals.
 * readAll sends EnumerateDevices without waiting, and the answer leads to one readObject per path;
 * deviceAdded reads a single path under the reading then in force, and deviceRemoved takes a path
 * out. The reading number travels with each request, so an answer can be matched to the reading
 * that asked for it.
 */
#include "platform/signals/bus/watch/UPowerDevices.hpp"

#include "platform/dbus/WhenAnswered.hpp"
#include "platform/signals/bus/watch/BusArguments.hpp"

#include <QDBusObjectPath>

namespace kobble::platform {

const QString UPowerDevices::service = QStringLiteral("org.freedesktop.UPower");
const QString UPowerDevices::device = QStringLiteral("org.freedesktop.UPower.Device");
const QString UPowerDevices::displayDevice = QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice");

namespace {

const QString upowerPath = QStringLiteral("/org/freedesktop/UPower");
const QString upowerInterface = QStringLiteral("org.freedesktop.UPower");

// Empty when the message does not carry exactly one argument, and also when that argument is no
// object path, since the cast then yields a default one. Both slots take empty as nothing to do.
QString pathArgument(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 1) return {};
    return qvariant_cast<QDBusObjectPath>(arguments.front()).path();
}

} // namespace

UPowerDevices::UPowerDevices(QDBusConnection bus, OnChange onChange)
    : ObjectWatch(std::move(bus), service, std::move(onChange)) {
    bus_.connect(service_, upowerPath, upowerInterface, QStringLiteral("DeviceAdded"), this,
                 SLOT(deviceAdded(QDBusMessage)));
    bus_.connect(service_, upowerPath, upowerInterface, QStringLiteral("DeviceRemoved"), this,
                 SLOT(deviceRemoved(QDBusMessage)));
    begin();
}

void UPowerDevices::readAll(unsigned reading) {
    const QDBusMessage call =
        QDBusMessage::createMethodCall(service_, upowerPath, upowerInterface, QStringLiteral("EnumerateDevices"));
    whenAnswered(this, bus_.asyncCall(call), [this, reading](const QDBusMessage& answer) {
        // The answer comes later from the event loop, when a newer reading may have taken over;
        // its paths must not be mixed into that one.
        if (!current(reading)) return;
        if (!repliedWithValue(answer)) return noteFailure(answer);
        // EnumerateDevices leaves out the composite DisplayDevice, which is asked for by name.
        readObject(displayDevice, device, reading);
        for (const QString& path : plainValue(answer.arguments().front()).toStringList()) {
            readObject(path, device, reading);
        }
    });
}

void UPowerDevices::deviceAdded(const QDBusMessage& message) {
    const QString path = pathArgument(message);
    if (!path.isEmpty()) readObject(path, device, readingNow());
}

void UPowerDevices::deviceRemoved(const QDBusMessage& message) {
    const QString path = pathArgument(message);
    // A path the table does not hold changes nothing, so no change is reported for it.
    if (path.isEmpty() || !table_.objects().contains(path)) return;
    table_.dropObject(path);
    changed();
}

} // namespace kobble::platform
