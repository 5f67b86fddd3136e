#include "platform/instance/InstanceBus.hpp"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <utility>

namespace kobble::platform {

namespace {
constexpr int forwardTimeoutMs = 5000;
// The running Kobble's answer when it cannot do what a second launch asked.
constexpr const char* refusedError = "app.kobble.Kobble.Error.Refused";
} // namespace

InstanceBus::InstanceBus(Handler handler, QObject* parent) : QObject(parent), handler_(std::move(handler)) {}

InstanceBus::Claim InstanceBus::claim(QDBusConnection bus) {
    if (!bus.isConnected() || !bus.interface()) return Claim::noBus;
    if (!bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots)) return Claim::noBus;
    const auto reply = bus.interface()->registerService(serviceName, QDBusConnectionInterface::DontQueueService,
                                                        QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) return Claim::owned;
    bus.unregisterObject(objectPath);
    return Claim::takenByAnother;
}

InstanceBus::Handover InstanceBus::forward(const QStringList& arguments, QDBusConnection bus) {
    using Outcome = Handover::Outcome;
    if (!bus.isConnected()) return {};
    auto call = QDBusMessage::createMethodCall(serviceName, objectPath, serviceName, "Open");
    call << arguments;
    const auto reply = bus.call(call, QDBus::Block, forwardTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage) return {Outcome::done, {}};
    if (reply.type() == QDBusMessage::ErrorMessage && reply.errorName() == QLatin1String(refusedError))
        return {Outcome::refused, reply.errorMessage()};
    return {};
}

void InstanceBus::Open(const QStringList& arguments) {
    if (!handler_) return;
    const auto done = handler_(arguments);
    if (!done && calledFromDBus()) sendErrorReply(QLatin1String(refusedError), QString::fromStdString(done.error()));
}

} // namespace kobble::platform
