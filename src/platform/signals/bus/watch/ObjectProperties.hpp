#pragma once

#include "platform/signals/bus/watch/ObjectWatch.hpp"

namespace kobble::platform {

// The properties of one interface of one object (power-profiles-daemon's active profile, the
// notification server's Inhibited), read once and then kept by PropertiesChanged.
class ObjectProperties final : public ObjectWatch {
    Q_OBJECT

public:
    ObjectProperties(QDBusConnection bus, QString service, QString path, QString interface, OnChange onChange);

    // The properties as last told; empty until the service has answered.
    QVariantMap properties() const;

protected:
    void readAll(unsigned reading) override { readObject(path_, interface_, reading); }

private:
    const QString path_;
    const QString interface_;
};

} // namespace kobble::platform
