#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

#include <functional>

namespace kobble::platform {

// The running Kobble's name on the session bus. A second launch finds it there and hands over its
// command-line arguments instead of starting a second household.
class InstanceBus final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.kobble.Kobble")

public:
    static constexpr const char* serviceName = "app.kobble.Kobble";
    static constexpr const char* objectPath = "/app/kobble/Kobble";

    enum class Claim { owned, takenByAnother, noBus };
    using Handler = std::function<void(const QStringList& arguments)>;

    explicit InstanceBus(Handler handler, QObject* parent = nullptr);
    // Registers the object and asks for the name on the bus.
    Claim claim(QDBusConnection bus = QDBusConnection::sessionBus());
    // Hands the arguments to the Kobble that owns the name; false when none answered. Blocks until
    // the answer comes.
    static bool forward(const QStringList& arguments, QDBusConnection bus = QDBusConnection::sessionBus());

public Q_SLOTS:
    Q_SCRIPTABLE void Open(const QStringList& arguments);

private:
    Handler handler_;
};

} // namespace kobble::platform
