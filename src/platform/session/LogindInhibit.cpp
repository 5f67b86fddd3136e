#include "platform/session/LogindInhibit.hpp"

#include "platform/dbus/WhenAnswered.hpp"

namespace kobble::platform {

QDBusMessage logindInhibitCall(const QString& what, const QString& why, const QString& mode) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << what << QStringLiteral("Kobble") << why << mode;
    return call;
}

void inhibitLogind(QObject* context, const QDBusConnection& bus, const QString& what, const QString& why,
                   const QString& mode, std::function<void(QDBusUnixFileDescriptor)> onAnswer) {
    whenAnswered(context, bus.asyncCall(logindInhibitCall(what, why, mode)), [onAnswer = std::move(onAnswer)](const QDBusMessage& answer) {
        if (!repliedWithValue(answer)) return onAnswer(QDBusUnixFileDescriptor());
        onAnswer(qvariant_cast<QDBusUnixFileDescriptor>(answer.arguments().front()));
    });
}

} // namespace kobble::platform
