#include "platform/avahi/AvahiConnection.hpp"

#include <utility>

namespace kobble::platform::avahi {

AvahiConnection::~AvahiConnection() {
    follower_ = nullptr;
    client_.reset();
    lost_.reset();
}

AvahiClient* AvahiConnection::client() {
    if (!losing_) lost_.reset();
    if (client_) return client_.get();
    int error = 0;
    // No AVAHI_CLIENT_NO_FAIL: without a daemon this fails at once, which LAN Mode must tell.
    connecting_ = true;
    ClientPtr made(avahi_client_new(poll_.api(), AvahiClientFlags(0), &AvahiConnection::changed, this, &error));
    connecting_ = false;
    if (!made || avahi_client_get_state(made.get()) != AVAHI_CLIENT_S_RUNNING) return nullptr;
    client_ = std::move(made);
    ++generation_;
    if (follower_) follower_->connected();
    return client_.get();
}

void AvahiConnection::changed(AvahiClient* client, AvahiClientState state, void* self) {
    auto& connection = *static_cast<AvahiConnection*>(self);
    // The first state comes from inside avahi_client_new, before the client is ours.
    if (connection.connecting_ || client != connection.client_.get()) return;
    if (state != AVAHI_CLIENT_FAILURE) return;
    connection.losing_ = true;
    connection.lose();
    connection.losing_ = false;
}

void AvahiConnection::lose() {
    lost_ = std::move(client_);
    if (follower_) follower_->lost();
}

} // namespace kobble::platform::avahi
