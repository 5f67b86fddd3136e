#pragma once

#include "platform/signals/bus/watch/ObjectWatch.hpp"

namespace kobble::platform {

// UPower's power devices (batteries, line power, mice, headsets, controllers ...), each under its
// object path with the interface `UPowerDevices::device`, plus the composite DisplayDevice. UPower
// has no object manager: devices are listed with EnumerateDevices and followed by DeviceAdded and
// DeviceRemoved.
class UPowerDevices final : public ObjectWatch {
    Q_OBJECT

public:
    static const QString service;
    static const QString device;
    static const QString displayDevice;

    UPowerDevices(QDBusConnection bus, OnChange onChange);

protected:
    void readAll(unsigned reading) override;

private Q_SLOTS:
    void deviceAdded(const QDBusMessage& message);
    void deviceRemoved(const QDBusMessage& message);
};

} // namespace kobble::platform
