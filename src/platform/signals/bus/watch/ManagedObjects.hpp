#pragma once

#include "platform/signals/bus/watch/ObjectWatch.hpp"

namespace kobble::platform {

// The objects of a service that implements org.freedesktop.DBus.ObjectManager at `root`
// (UDisks2, NetworkManager): read once with GetManagedObjects, then kept by InterfacesAdded,
// InterfacesRemoved and the properties' changes.
class ManagedObjects final : public ObjectWatch {
    Q_OBJECT

public:
    ManagedObjects(QDBusConnection bus, QString service, QString root, OnChange onChange);

protected:
    void readAll(unsigned reading) override;

private Q_SLOTS:
    void interfacesAdded(const QDBusMessage& message);
    void interfacesRemoved(const QDBusMessage& message);

private:
    const QString root_;
};

} // namespace kobble::platform
