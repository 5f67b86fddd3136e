/*
 * Puts the icon on the bus under a name of its own, asks the watcher to list it, and works out
 * from the replies whether a host shows it. Those calls are asynchronous, so presence starts
 * unknown and settles later in setPresence(), which tells the listener. Marks and ink are drawn
 * ahead into pixmaps_; a change redraws them first and then signals through the adaptor that there
 * is something new to fetch.
 */
#include "platform/tray/StatusNotifierTray.hpp"

#include "platform/dbus/WhenAnswered.hpp"
#include "platform/tray/MenuBarIcon.hpp"
#include "platform/tray/StatusNotifierItemAdaptor.hpp"

#include <QCoreApplication>
#include <QDBusServiceWatcher>
#include <array>

namespace kobble::platform {

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString itemPath = QStringLiteral("/StatusNotifierItem");
// Hosts pick the picture nearest the height they draw; paws make a picture wider.
constexpr std::array pixmapSides{16, 22, 32, 48, 64};
// A light pet: most desktop panels are dark.
const QColor defaultInk(0xf2, 0xf2, 0xf2);

// Several trays in one process (tests) each need a name of their own.
QString nextServiceName() {
    static int count = 0;
    // The first tray of process 4321 is "org.kde.StatusNotifierItem-4321-1", the second ends in
    // "-2".
    return QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(QCoreApplication::applicationPid()).arg(++count);
}

} // namespace

// The comma expression registers the D-Bus types before the adaptor that uses them exists. The
// adaptor and the service watcher are children of this object, which deletes them.
StatusNotifierTray::StatusNotifierTray(QDBusConnection bus)
    : bus_(std::move(bus)),
      serviceName_(nextServiceName()),
      adaptor_((registerSniTypes(), new StatusNotifierItemAdaptor(this))),
      watcherWatcher_(new QDBusServiceWatcher(watcherService, bus_, QDBusServiceWatcher::WatchForOwnerChange, this)),
      ink_(defaultInk) {
    // Drawn before the object goes on the bus, so that a host's first read finds pictures.
    redraw();
    connect(watcherWatcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) { watcherOwnerChanged(newOwner); });
    // No listener can be set yet, so a failure here is seen through presence() alone.
    if (!bus_.registerService(serviceName_) || !bus_.registerObject(itemPath, this, QDBusConnection::ExportAdaptors)) {
        setPresence(TrayPresence::absent);
        return;
    }
    // Connected before registering, so that a host that turns up in between is heard. The
    // connection goes by name, so hostRegistered() has to stay a slot.
    bus_.connect(watcherService, watcherPath, watcherService, QStringLiteral("StatusNotifierHostRegistered"), this,
                 SLOT(hostRegistered()));
    registerWithWatcher();
}

StatusNotifierTray::~StatusNotifierTray() {
    // The connection can outlive the tray, so the path and the name are given back explicitly.
    bus_.unregisterObject(itemPath);
    bus_.unregisterService(serviceName_);
}

void StatusNotifierTray::setMarks(const TrayMarks& marks) {
    if (marks == marks_) return;
    // The new marks go in first because redraw() and status() read marks_. Going from 3 pending
    // permissions to 2 changes the tooltip alone; from 1 to 0 the dot goes, so picture and status
    // change too.
    const TrayMarks before = std::exchange(marks_, marks);
    if (before.putAway != marks.putAway || before.eventRunning != marks.eventRunning || before.dot() != marks.dot() ||
        before.chaosLevel != marks.chaosLevel) {
        redraw();
        Q_EMIT adaptor_->NewIcon();
        Q_EMIT adaptor_->NewAttentionIcon();
    }
    if (before.dot() != marks.dot()) Q_EMIT adaptor_->NewStatus(status());
    Q_EMIT adaptor_->NewToolTip();
}

void StatusNotifierTray::setInk(QColor ink) {
    if (ink == ink_) return;
    ink_ = ink;
    redraw();
    Q_EMIT adaptor_->NewIcon();
    Q_EMIT adaptor_->NewAttentionIcon();
}

QString StatusNotifierTray::status() const {
    return marks_.dot() ? QStringLiteral("NeedsAttention") : QStringLiteral("Active");
}

SniToolTip StatusNotifierTray::toolTip() const {
    if (!marks_.wantsToolTip()) return {};
    return {QString(), {}, title(), QString::fromStdString(trayLabel(marks_))};
}

void StatusNotifierTray::activate(QPoint at) {
    if (listener_) listener_->activated(at);
}

void StatusNotifierTray::redraw() {
    pixmaps_.clear();
    for (const int side : pixmapSides) {
        pixmaps_.append(SniPixmap::fromImage(
            MenuBarIcon::image(marks_.putAway, marks_.eventRunning, marks_.dot(), side, ink_, marks_.chaosLevel)));
    }
}

void StatusNotifierTray::watcherOwnerChanged(const QString& newOwner) {
    // An empty owner means that the watcher has left the bus. A new owner knows nothing of earlier
    // registrations, so the item is registered again.
    if (newOwner.isEmpty()) {
        setPresence(TrayPresence::absent);
    } else {
        registerWithWatcher();
    }
}

void StatusNotifierTray::registerWithWatcher() {
    QDBusMessage call = QDBusMessage::createMethodCall(watcherService, watcherPath, watcherService,
                                                       QStringLiteral("RegisterStatusNotifierItem"));
    call << serviceName_;
    whenAnswered(this, bus_.asyncCall(call), [this](const QDBusMessage& reply) {
        // A refusal and a missing watcher both arrive as an error reply. Success says only that
        // the item is listed, so the host is asked about next.
        if (reply.type() != QDBusMessage::ReplyMessage) {
            setPresence(TrayPresence::absent);
            return;
        }
        readHostPresence();
    });
}

void StatusNotifierTray::readHostPresence() {
    QDBusMessage call = QDBusMessage::createMethodCall(watcherService, watcherPath,
                                                       QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("Get"));
    call << watcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    whenAnswered(this, bus_.asyncCall(call), [this](const QDBusMessage& reply) {
        // A watcher that does not say is taken at its word that it shows items.
        bool hosted = true;
        if (repliedWithValue(reply)) {
            // Get wraps the property in a D-Bus variant, which has to come off before the type can
            // be checked.
            const QVariant value = qvariant_cast<QDBusVariant>(reply.arguments().front()).variant();
            if (value.metaType() == QMetaType::fromType<bool>()) hosted = value.toBool();
        }
        setPresence(hosted ? TrayPresence::shown : TrayPresence::absent);
    });
}

void StatusNotifierTray::hostRegistered() {
    // While presence is unknown a request is already under way, and while it is shown there is
    // nothing to gain.
    if (presence_ == TrayPresence::absent) registerWithWatcher();
}

void StatusNotifierTray::setPresence(TrayPresence presence) {
    if (presence == presence_) return;
    // Stored before the listener hears of it, so presence() agrees with the call it gets.
    presence_ = presence;
    if (listener_) listener_->presenceChanged(presence_);
}

} // namespace kobble::platform
