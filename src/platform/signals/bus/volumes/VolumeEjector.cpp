#include "platform/signals/bus/volumes/VolumeEjector.hpp"

#include "platform/dbus/WhenAnswered.hpp"
#include "platform/signals/bus/volumes/VolumeReading.hpp"
#include "platform/signals/bus/watch/BusArguments.hpp"

#include <QDBusMessage>
#include <QVariantMap>

namespace kobble::platform {

namespace {

const QString service = QStringLiteral("org.freedesktop.UDisks2");
const QString root = QStringLiteral("/org/freedesktop/UDisks2");

// Unmounting first writes out what is still cached for the volume, which on a slow stick takes
// longer than the bus's usual answer time.
constexpr int unmountTimeoutMs = 120'000;

QDBusMessage udisksCall(const QString& path, const QString& interface, const QString& method) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments({QVariantMap()}); // no options
    return call;
}

} // namespace

VolumeEjector::VolumeEjector(QDBusConnection system) : bus_(std::move(system)) {}

void VolumeEjector::eject(const signals::VolumeInfo& volume, Done done) {
    const QDBusMessage call = QDBusMessage::createMethodCall(
        service, root, QStringLiteral("org.freedesktop.DBus.ObjectManager"), QStringLiteral("GetManagedObjects"));
    whenAnswered(this, bus_.asyncCall(call),
                 [this, volume, done = std::move(done)](const QDBusMessage& answer) {
                     if (!repliedWithValue(answer)) return done(false);
                     const auto objects = objectsOf(managedObjectsOf(answer.arguments().front()), volume);
                     if (!objects) return done(false);
                     unmount(*objects, done);
                 });
}

void VolumeEjector::unmount(const VolumeObjects& objects, Done done) {
    const QDBusMessage call =
        udisksCall(objects.block, QStringLiteral("org.freedesktop.UDisks2.Filesystem"), QStringLiteral("Unmount"));
    whenAnswered(this, bus_.asyncCall(call, unmountTimeoutMs),
                 [this, objects, done = std::move(done)](const QDBusMessage& answer) {
                     // A volume still in use (UDisks2's DeviceBusy) stays mounted.
                     if (answer.type() != QDBusMessage::ReplyMessage) return done(false);
                     release(objects, done);
                 });
}

// A drive with removable media is ejected; a stick or disk on USB is powered off so it can be
// pulled out; one that can do neither is done once its filesystem is unmounted.
void VolumeEjector::release(const VolumeObjects& objects, Done done) {
    if (objects.drive.isEmpty() || (!objects.ejectable && !objects.canPowerOff)) return done(true);
    const QDBusMessage call = udisksCall(objects.drive, QStringLiteral("org.freedesktop.UDisks2.Drive"),
                                         objects.ejectable ? QStringLiteral("Eject") : QStringLiteral("PowerOff"));
    whenAnswered(this, bus_.asyncCall(call), [done = std::move(done)](const QDBusMessage& answer) {
        done(answer.type() == QDBusMessage::ReplyMessage);
    });
}

} // namespace kobble::platform
