#include "platform/session/NetworkWatch.hpp"

#include "core/Log.hpp"

#include <QNetworkInformation>

namespace kobble::platform {

namespace {

constexpr QStringView networkManagerBackend = u"networkmanager";

bool isUp(QNetworkInformation::Reachability reachability) {
    return reachability != QNetworkInformation::Reachability::Disconnected;
}

} // namespace

NetworkWatch::NetworkWatch() {
    // NetworkManager alone: Qt's other backend reads the routes, and calls a network with none to
    // the world (a link-local one, a service on this computer) disconnected.
    if (!QNetworkInformation::loadBackendByName(networkManagerBackend)) {
        core::log(core::LogLevel::info, "network", "No network service tells when the network comes and goes");
        return;
    }
    QNetworkInformation* information = QNetworkInformation::instance();
    up_ = isUp(information->reachability());
    connect(information, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) { tell(isUp(reachability)); });
}

void NetworkWatch::observe(std::function<void(bool up)> changed) {
    changed_ = std::move(changed);
    if (!up_ && changed_) changed_(false);
}

void NetworkWatch::tell(bool up) {
    if (up == up_) return;
    up_ = up;
    if (changed_) changed_(up);
}

} // namespace kobble::platform
