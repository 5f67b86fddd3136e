/*
 * Opens the attachment read-only, puts its descriptor into a ComposeEmail call to the desktop
 * portal and reports through `done` whether the portal accepted it. Without a bus connection, or
 * when the file cannot be opened, `done` runs with false inside compose() itself; otherwise it
 * goes along with the pending call.
 */
#include "platform/portal/PortalEmail.hpp"

#include "platform/dbus/WhenAnswered.hpp"
#include "platform/portal/PortalNames.hpp"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusUnixFileDescriptor>
#include <QList>
#include <QVariantMap>

#include <fcntl.h>
#include <unistd.h>

namespace kobble::platform {

PortalEmail::PortalEmail(QDBusConnection bus) : bus_(std::move(bus)) {
    // The attachments go as an array of descriptors ("ah") inside the options.
    qDBusRegisterMetaType<QList<QDBusUnixFileDescriptor>>();
}

void PortalEmail::compose(const std::filesystem::path& attachment, std::function<void(bool taken)> done) {
    if (!bus_.isConnected()) return done(false);
    // Close-on-exec keeps the descriptor out of programs this process starts meanwhile.
    const int descriptor = ::open(attachment.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return done(false);
    // The message keeps a copy of the descriptor of its own.
    const QDBusUnixFileDescriptor file(descriptor);
    ::close(descriptor);
    QDBusMessage call = QDBusMessage::createMethodCall(portal::service, portal::path,
                                                       QStringLiteral("org.freedesktop.portal.Email"),
                                                       QStringLiteral("ComposeEmail"));
    // The first argument names a parent window; empty means none.
    call << QString()
         << QVariantMap{{QStringLiteral("attachment_fds"), QVariant::fromValue(QList<QDBusUnixFileDescriptor>{file})}};
    // An error message in place of a reply counts as not taken.
    whenAnswered(this, bus_.asyncCall(call),
                 [done = std::move(done)](const QDBusMessage& answer) { done(answer.type() == QDBusMessage::ReplyMessage); });
}

} // namespace kobble::platform
