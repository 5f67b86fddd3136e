#pragma once

#include "signals/device/VolumeInfo.hpp"

#include <QDBusConnection>
#include <QObject>

#include <functional>

namespace kobble::platform {

struct VolumeObjects;

// Takes a mounted volume off the computer through UDisks2: its filesystem is unmounted, then its
// drive ejected, or powered off where it cannot be ejected. Every step is asked without waiting;
// the answer comes on the thread the ejector lives on, unless the ejector is gone by then.
class VolumeEjector final : public QObject {
public:
    // Whether the volume went; false when it is busy, unknown to UDisks2 or its drive refused.
    using Done = std::function<void(bool ejected)>;

    explicit VolumeEjector(QDBusConnection system = QDBusConnection::systemBus());

    void eject(const signals::VolumeInfo& volume, Done done);

private:
    void unmount(const VolumeObjects& objects, Done done);
    void release(const VolumeObjects& objects, Done done);

    QDBusConnection bus_;
};

} // namespace kobble::platform
