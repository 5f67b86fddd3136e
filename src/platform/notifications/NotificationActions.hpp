#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>
#include <map>

namespace kobble::platform {

// What the program's shown notifications offer to do: the server's ActionInvoked runs what waits
// under the notification's id, and its NotificationClosed lets that go, so each runs at most once
// and none outlives its bubble. Signals about other programs' notifications are passed over.
class NotificationActions final : public QObject {
    Q_OBJECT

public:
    // Hears the notification server at `service` and `path`, whose interface has the same name.
    NotificationActions(QDBusConnection bus, const QString& service, const QString& path);
    ~NotificationActions() override;

    void await(uint serverId, std::function<void()> chosen) { waiting_[serverId] = std::move(chosen); }

private Q_SLOTS:
    void invoked(uint serverId, const QString& action);
    void closed(uint serverId, uint reason);

private:
    std::map<uint, std::function<void()>> waiting_;
};

} // namespace kobble::platform
