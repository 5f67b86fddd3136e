#pragma once

#include "nearby/service/NearbyBrowser.hpp"
#include "nearby/service/NearbyPublisher.hpp"
#include "nearby/service/NearbyResolver.hpp"

#include <memory>

// LAN Mode is started long after the pets are out, if ever, so the program does not link Avahi's
// client: a module of its own (src/platform/avahi) is loaded with LAN Mode's first start. This is
// all the two sides share.
namespace kobble::platform::avahi {

// The mDNS side of the LAN service, sharing one connection to the daemon over the system bus.
struct Parts {
    std::shared_ptr<nearby::NearbyPublisher> publisher;
    std::shared_ptr<nearby::NearbyBrowser> browser;
    std::shared_ptr<nearby::NearbyResolver> resolver;
};

struct Entry {
    // The module and the program were built together; a stray module of another build is refused.
    int version;
    // Made on the main thread, whose Qt event loop then runs the client. It connects at the first
    // publish or browse, and again at the next one after the daemon went away. All three serve
    // one DNS-SD service type ("_kobble._tcp", "_kobble-look._tcp").
    Parts (*parts)(const char* serviceType);
};

inline constexpr int entryVersion = 2;
inline constexpr const char* entrySymbol = "kobble_avahi_entry";

} // namespace kobble::platform::avahi

extern "C" const kobble::platform::avahi::Entry* kobble_avahi_entry();
