#pragma once

#include "platform/avahi/QtAvahiPoll.hpp"

#include <avahi-client/client.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace kobble::platform::avahi {

struct FreeClient {
    void operator()(AvahiClient* client) const { avahi_client_free(client); }
};
using ClientPtr = std::unique_ptr<AvahiClient, FreeClient>;

// The one client of the daemon that publishing, browsing and resolving share, made when first
// asked for. When the daemon goes away the client is dropped (with every group, browser and
// resolver made on it) and the next ask makes a new one; `generation` tells the objects of a
// dropped client, which must not be freed again, from those of the current one.
class AvahiConnection {
public:
    AvahiConnection() = default;
    ~AvahiConnection();
    AvahiConnection(const AvahiConnection&) = delete;
    AvahiConnection& operator=(const AvahiConnection&) = delete;

    // The running client, connecting when there is none; null when no daemon answers.
    AvahiClient* client();
    std::uint64_t generation() const { return generation_; }
    bool isCurrent(std::uint64_t generation) const { return client_ && generation == generation_; }

    // Told when the client is dropped, and when a new one runs. One follower: the browser.
    std::function<void()> onLost;
    std::function<void()> onConnected;

private:
    static void changed(AvahiClient* client, AvahiClientState state, void* self);
    void lose();

    QtAvahiPoll poll_;
    ClientPtr client_;
    // Dropped from inside the client's own callback, it is freed at the next ask.
    ClientPtr lost_;
    std::uint64_t generation_ = 0;
    bool connecting_ = false;
    bool losing_ = false;
};

} // namespace kobble::platform::avahi
