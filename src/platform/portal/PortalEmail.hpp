#pragma once

#include "app/services/shell/MailComposer.hpp"

#include <QDBusConnection>
#include <QObject>

namespace kobble::platform {

// A new mail with a file attached, started through the desktop portal's Email
// (org.freedesktop.portal.Email): the portal opens the user's mail program with the file, handed
// over as an open descriptor, so the mail program needs no access to the file's folder. A mail is
// taken once the portal answers the call; without a portal on the bus, or where the file cannot be
// opened, none is. Main thread only.
class PortalEmail final : public QObject, public app::MailComposer {
public:
    explicit PortalEmail(QDBusConnection bus = QDBusConnection::sessionBus());

    void compose(const std::filesystem::path& attachment, std::function<void(bool taken)> done) override;

private:
    QDBusConnection bus_;
};

} // namespace kobble::platform
