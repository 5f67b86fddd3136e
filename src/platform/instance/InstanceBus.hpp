#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>

#include <expected>
#include <functional>
#include <string>

namespace kobble::platform {

// The running Kobble's name on the session bus. A second launch finds it there and hands over its
// command-line arguments instead of starting a second household.
class InstanceBus final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.kobble.Kobble")

public:
    static constexpr const char* serviceName = "app.kobble.Kobble";
    static constexpr const char* objectPath = "/app/kobble/Kobble";

    enum class Claim { owned, takenByAnother, noBus };
    // Refuses with a sentence for the second launch to print when it cannot do what was asked.
    using Handler = std::function<std::expected<void, std::string>(const QStringList& arguments)>;
    // What the running Kobble made of the arguments.
    struct Handover {
        enum class Outcome { done, refused, unanswered };
        Outcome outcome = Outcome::unanswered;
        QString refusal;
    };

    explicit InstanceBus(Handler handler, QObject* parent = nullptr);
    // Registers the object and asks for the name on the bus.
    Claim claim(QDBusConnection bus = QDBusConnection::sessionBus());
    // Hands the arguments to the Kobble that owns the name. Blocks until the answer comes.
    static Handover forward(const QStringList& arguments, QDBusConnection bus = QDBusConnection::sessionBus());

public Q_SLOTS:
    Q_SCRIPTABLE void Open(const QStringList& arguments);

private:
    Handler handler_;
};

} // namespace kobble::platform
