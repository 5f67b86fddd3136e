/*
 * Asks the desktop's portal over D-Bus for one place and hands it to everyone waiting. The first
 * waiter sets off begin(), which creates a session; started() then subscribes to the signals and
 * sends Start. A place, a refusal, a failed call or the timer leads to finish(), which ends the
 * session and empties the list. A filled `waiting_` means an ask is under way, and `session_` is
 * set only from started() until the session ends.
 */
#include "platform/signals/weather/PortalLocation.hpp"

#include "platform/dbus/WhenAnswered.hpp"
#include "platform/portal/PortalNames.hpp"
#include "platform/signals/bus/watch/BusArguments.hpp"

#include <QDBusObjectPath>

#include <cmath>
#include <unistd.h>
#include <utility>

namespace kobble::platform {

namespace {

const QString locationInterface = QStringLiteral("org.freedesktop.portal.Location");

QDBusMessage portalCall(const QString& method, const QVariantList& arguments) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(portal::service, portal::path, locationInterface, method);
    call.setArguments(arguments);
    return call;
}

} // namespace

PortalLocation::PortalLocation(QDBusConnection bus, std::chrono::milliseconds patience) : bus_(std::move(bus)) {
    patience_.setSingleShot(true);
    patience_.setInterval(patience);
    // Out of time, the waiters get the default answer: no place, access not determined.
    connect(&patience_, &QTimer::timeout, this, [this] { finish({}); });
}

// Whoever still waits is going too; the session is closed all the same.
PortalLocation::~PortalLocation() { endSession(); }

void PortalLocation::locate(Done done) {
    // Queued even when called on the main thread, so `done` never runs inside locate() and the
    // list is touched on one thread only.
    QMetaObject::invokeMethod(this, [this, done = std::move(done)]() mutable {
        waiting_.push_back(std::move(done));
        // A size of one means the list was empty, so no ask was under way; later callers just
        // join.
        if (waiting_.size() == 1) begin();
    }, Qt::QueuedConnection);
}

std::optional<signals::RoughLocation> PortalLocation::placeOf(const QVariantMap& location) {
    // The flags tell a missing or unreadable value from a true 0, which is a valid degree.
    bool latitudeRead = false;
    bool longitudeRead = false;
    const double latitude = location.value(QStringLiteral("Latitude")).toDouble(&latitudeRead);
    const double longitude = location.value(QStringLiteral("Longitude")).toDouble(&longitudeRead);
    if (!latitudeRead || !longitudeRead || !std::isfinite(latitude) || !std::isfinite(longitude)) return std::nullopt;
    // The bounds themselves are allowed: 90 and -180 pass, 90.1 does not.
    if (std::abs(latitude) > 90 || std::abs(longitude) > 180) return std::nullopt;
    return signals::RoughLocation{latitude, longitude};
}

// The tokens make the session's and the request's paths; the process and the count keep them
// apart from other programs' and from earlier asks.
void PortalLocation::begin() {
    // In process 4321 the second ask gets "kobble_4321_2", and its request "kobble_4321_2_start".
    const QString token = QStringLiteral("kobble_%1_%2").arg(getpid()).arg(++asks_);
    requestToken_ = token + QStringLiteral("_start");
    // Started before the first call, so the one wait covers the whole ask, the session's creation
    // included.
    patience_.start();
    const QVariantMap options{{QStringLiteral("session_handle_token"), token},
                              {QStringLiteral("accuracy"), townAccuracy}};
    whenAnswered(this, bus_.asyncCall(portalCall(QStringLiteral("CreateSession"), {options})),
                 [this, ask = asks_](const QDBusMessage& answer) {
                     const QString session = repliedWithValue(answer)
                                                 ? qvariant_cast<QDBusObjectPath>(answer.arguments().front()).path()
                                                 : QString();
                     // Say ask 1 runs out of time and a new caller starts ask 2: the late answer
                     // to 1 no longer matches `asks_`, and its session is closed instead of being
                     // taken for the new one.
                     if (ask != asks_ || waiting_.empty()) { // answered meanwhile, by the patience
                         closeSession(session);
                     } else if (session.isEmpty()) {
                         finish({});
                     } else {
                         started(session);
                     }
                 });
}

void PortalLocation::started(const QString& session) {
    // Set before subscribing, because both slots ignore signals while it is empty and endSession()
    // unsubscribes only when it is filled.
    session_ = session;
    // Listened to before Start, which may answer at once. The request's path ends in its token.
    bus_.connect(portal::service, portal::path, locationInterface, QStringLiteral("LocationUpdated"), this,
                 SLOT(locationUpdated(QDBusMessage)));
    // The empty path matches the responses of every request object, so responded() has to pick out
    // its own.
    bus_.connect(portal::service, QString(), portal::requestInterface, QStringLiteral("Response"), this,
                 SLOT(responded(QDBusMessage)));
    const QVariantMap options{{QStringLiteral("handle_token"), requestToken_}};
    whenAnswered(this, bus_.asyncCall(portalCall(QStringLiteral("Start"), {QVariant::fromValue(QDBusObjectPath(session)),
                                                                           QString(), options})),
                 [this](const QDBusMessage& answer) {
                     // A plain reply brings no place, so the wait goes on; only an error ends the
                     // ask here.
                     if (answer.type() != QDBusMessage::ReplyMessage) finish({});
                 });
}

void PortalLocation::locationUpdated(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    // The signal names its session first and the place's properties second; those of other
    // sessions are passed over.
    if (session_.isEmpty() || arguments.size() != 2 ||
        qvariant_cast<QDBusObjectPath>(arguments.front()).path() != session_) {
        return;
    }
    const auto place = placeOf(propertiesOf(arguments.back()));
    // An unusable place does not end the ask: a later signal or the timer still can.
    if (place) finish({.place = place, .access = signals::PermissionStatus::granted});
}

// Anything but 0 ends the ask: 1 the user said no, 2 the portal could not (location services off).
void PortalLocation::responded(const QDBusMessage& message) {
    // The slash makes the token match the whole last part of the path, not merely the tail of a
    // longer name.
    if (session_.isEmpty() || !message.path().endsWith(QLatin1Char('/') + requestToken_)) return;
    const QVariantList arguments = message.arguments();
    // After a 0 the place is still to come, through locationUpdated().
    if (arguments.isEmpty() || arguments.front().toUInt() == 0) return;
    finish({.place = std::nullopt, .access = signals::PermissionStatus::denied});
}

void PortalLocation::finish(Answer answer) {
    patience_.stop();
    endSession();
    // The list is emptied before the callbacks run, so each runs once and a second finish() finds
    // nobody to answer.
    for (auto& done : std::exchange(waiting_, {}))
        done(answer);
}

void PortalLocation::endSession() {
    if (!session_.isEmpty()) {
        // The arguments repeat those of the connect calls in started(), as Qt removes only a
        // subscription that matches; change both together.
        bus_.disconnect(portal::service, portal::path, locationInterface, QStringLiteral("LocationUpdated"),
                        this, SLOT(locationUpdated(QDBusMessage)));
        bus_.disconnect(portal::service, QString(), portal::requestInterface, QStringLiteral("Response"),
                        this, SLOT(responded(QDBusMessage)));
        closeSession(std::exchange(session_, QString()));
    }
}

// One place is all it needs: the session ends, and the portal stops asking GeoClue.
void PortalLocation::closeSession(const QString& session) {
    if (session.isEmpty()) return;
    // The reply is not waited for, so this can be called from the destructor too.
    bus_.asyncCall(QDBusMessage::createMethodCall(
        portal::service, session, QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Close")));
}

} // namespace kobble::platform
