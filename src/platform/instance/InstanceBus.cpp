#include "platform/instance/InstanceBus.hpp"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <utility>

namespace kobble::platform {

namespace {
constexpr int forwardTimeoutMs = 5000;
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

bool InstanceBus::forward(const QStringList& arguments, QDBusConnection bus) {
    if (!bus.isConnected()) return false;
    auto call = QDBusMessage::createMethodCall(serviceName, objectPath, serviceName, "Open");
    call << arguments;
    const auto reply = bus.call(call, QDBus::Block, forwardTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

void InstanceBus::Open(const QStringList& arguments) {
    if (handler_) handler_(arguments);
}

} // namespace kobble::platform
