/*
 * Follows who owns the screensaver's bus name and calls the handler when that owner reports the
 * saver on. The watcher and the first owner query both end in ownerChanged, which sets the name
 * that activeChanged checks each sender against.
 */
#include "platform/session/ScreenSaverWatch.hpp"

#include "platform/dbus/NameOwner.hpp"

#include <QDBusServiceWatcher>

namespace kobble::platform {

namespace {

const QString saverService = QStringLiteral("org.freedesktop.ScreenSaver");

} // namespace

ScreenSaverWatch::ScreenSaverWatch(QDBusConnection bus)
    : bus_(std::move(bus)),
      ownerWatcher_(new QDBusServiceWatcher(saverService, bus_, QDBusServiceWatcher::WatchForOwnerChange, this)) {
    connect(ownerWatcher_, &QDBusServiceWatcher::serviceOwnerChanged, this, &ScreenSaverWatch::ownerChanged);
    for (const QString& path : {QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("/ScreenSaver")}) {
        bus_.connect(QString(), path, saverService, QStringLiteral("ActiveChanged"), this,
                     SLOT(activeChanged(bool, QDBusMessage)));
    }
    askNameOwner(this, bus_, saverService,
                 [this](const QString& owner) { ownerChanged(saverService, owner_, owner); });
}

ScreenSaverWatch::~ScreenSaverWatch() = default;

void ScreenSaverWatch::ownerChanged(const QString&, const QString&, const QString& newOwner) {
    if (newOwner == owner_) return;
    owner_ = newOwner;
    // A new screensaver has not come on yet as far as we know.
    active_ = false;
}

void ScreenSaverWatch::activeChanged(bool active, const QDBusMessage& message) {
    // Signals are dropped until an owner is known. When both paths send true, the second finds
    // active_ already true and stops here.
    if (owner_.isEmpty() || message.service() != owner_ || active == active_) return;
    active_ = active;
    // A copy, so a handler that calls observe does not destroy itself while it runs.
    const auto handler = screensSlept_;
    if (active && handler) handler();
}

} // namespace kobble::platform
