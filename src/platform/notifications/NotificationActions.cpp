/*
 * Keeps one callback per server id and listens to two bus signals: one takes the callback out and
 * runs it, the other discards it.
 */
#include "platform/notifications/NotificationActions.hpp"

namespace kobble::platform {

NotificationActions::NotificationActions(QDBusConnection bus, const QString& service, const QString& path) {
    bus.connect(service, path, service, QStringLiteral("ActionInvoked"), this, SLOT(invoked(uint, QString)));
    bus.connect(service, path, service, QStringLiteral("NotificationClosed"), this, SLOT(closed(uint, uint)));
}

NotificationActions::~NotificationActions() = default;

void NotificationActions::invoked(uint serverId, const QString& /*action*/) {
    const auto found = waiting_.find(serverId);
    if (found == waiting_.end()) return;
    // Taken out first: what it runs may post again.
    const std::function<void()> chosen = std::move(found->second);
    waiting_.erase(found);
    chosen();
}

// This may follow a click whose callback has already been taken out; erasing an id that is not
// there does nothing.
void NotificationActions::closed(uint serverId, uint /*reason*/) {
    waiting_.erase(serverId);
}

} // namespace kobble::platform
