/*
 * Talks to the desktop's notification server through asynchronous D-Bus calls, so posting does not
 * wait for an answer. Both forms of post go through notify, which prepares the texts, sends the
 * call and hands the server's id to a callback when the reply comes. The form with an action uses
 * that id to register what a click runs.
 */
#include "platform/notifications/Notifications.hpp"

#include "core/Log.hpp"
#include "core/text/Graphemes.hpp"
#include "platform/notifications/NotificationActions.hpp"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QVariantMap>

#include <utility>

namespace kobble::platform {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

// Counts graphemes, not bytes, so an accented letter or joined emoji is not split. With a bound of
// 10, ten characters stay whole and eleven become nine plus the ellipsis, ten in all.
QString cut(std::string_view text, qsizetype maxCharacters) {
    if (core::graphemeCount(text, maxCharacters + 1) <= maxCharacters) return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return QString::fromStdString(core::firstGraphemes(text, maxCharacters - 1)) + QChar(0x2026);
}

} // namespace

Notifications::Notifications(QDBusConnection bus) : bus_(std::move(bus)) {}

Notifications::~Notifications() = default;

QString Notifications::summaryText(std::string_view title) {
    return cut(title, maxTitleCharacters);
}

// Servers may read the body as markup, so it is escaped. The cut comes first: "&" grows to
// "&amp;", and cutting afterwards could count the added characters or split an entity.
QString Notifications::bodyText(std::string_view body) {
    return cut(body, maxBodyCharacters).toHtmlEscaped();
}

void Notifications::post(std::string_view title, std::string_view body, Sound sound,
                         std::function<void(uint)> shown) {
    notify(title, body, sound, {}, std::move(shown));
}

void Notifications::post(std::string_view title, std::string_view body, std::string_view action,
                         std::function<void()> chosen) {
    // Made with the first action and before the call goes out, so its signal subscriptions are
    // requested before the bubble can be clicked.
    if (!actions_) actions_ = std::make_unique<NotificationActions>(bus_, service, path);
    // "default" is the key servers invoke for a click on the bubble itself.
    const QStringList actions{QStringLiteral("default"), summaryText(action)};
    // The callback can be registered only under the server's id, hence the wait for the answer;
    // the QPointer covers an answer that comes after actions_ is gone.
    notify(title, body, Sound::silent, actions,
           [waiting = QPointer(actions_.get()), chosen = std::move(chosen)](uint serverId) {
               if (waiting) waiting->await(serverId, chosen);
           });
}

void Notifications::notify(std::string_view title, std::string_view body, Sound sound,
                           const QStringList& actions, std::function<void(uint)> shown) {
    QDBusMessage notify = QDBusMessage::createMethodCall(service, path, service, "Notify");
    QVariantMap hints{{"desktop-entry", QStringLiteral("kobble")}};
    if (sound == Sound::silent) hints.insert(QStringLiteral("suppress-sound"), true);
    // The 0 asks for a new bubble instead of replacing one, and the final -1 leaves the time on
    // screen to the server.
    notify << QStringLiteral("Kobble") << 0u << QStringLiteral("kobble") << summaryText(title)
           << bodyText(body) << actions << hints << -1;
    const QDBusPendingCall call = bus_.asyncCall(notify);
    // The watcher has no parent, so it outlives this object if need be and must delete itself when
    // done. For the same reason its handler captures a copy of saidNoServer_ and not `this`.
    auto* watcher = new QDBusPendingCallWatcher(call);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
                     [said = saidNoServer_, shown = std::move(shown)](QDBusPendingCallWatcher* done) {
                         const QDBusPendingReply<uint> reply = *done;
                         if (reply.isValid() && shown) shown(reply.value());
                         if (reply.isError()) tellNoServer(reply.error(), *said);
                         done->deleteLater();
                     });
}

// Without a server the calls go to a name nobody owns, and nothing shows; the user learns why
// from the log, once a run.
void Notifications::tellNoServer(const QDBusError& error, bool& said) {
    // Only the errors that mean nobody owns the name are reported; any other failure, such as a
    // timeout, returns here without using up the one message.
    if (error.type() != QDBusError::ServiceUnknown &&
        error.name() != QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return;
    // Sets the flag and yields its old value in one step: the first call gets false and logs,
    // later ones get true and return.
    if (std::exchange(said, true)) return;
    core::log(core::LogLevel::info, "notifications",
              "No notification server answers on the session bus (nothing owns org.freedesktop.Notifications): "
              "Kobble's desktop notifications are not shown; the pets and the panel go on showing what they do");
}

// The reply is not watched, so closing a bubble that is already gone has no effect here.
void Notifications::close(uint serverId) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, service, "CloseNotification");
    message << serverId;
    bus_.asyncCall(message);
}

} // namespace kobble::platform
