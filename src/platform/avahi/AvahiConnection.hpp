#pragma once

#include "platform/avahi/QtAvahiPoll.hpp"

#include <avahi-client/client.h>

#include <cstdint>
#include <memory>

namespace kobble::platform::avahi {

struct FreeClient {
    void operator()(AvahiClient* client) const { avahi_client_free(client); }
};
using ClientPtr = std::unique_ptr<AvahiClient, FreeClient>;

// Who follows the daemon's client: told when it is dropped, and when a new one runs.
class AvahiFollower {
public:
    virtual ~AvahiFollower() = default;
    virtual void lost() = 0;
    virtual void connected() = 0;
};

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

    // One follower, the browser; none: no one follows.
    void follow(AvahiFollower* follower) { follower_ = follower; }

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
    AvahiFollower* follower_ = nullptr;
};

} // namespace kobble::platform::avahi
