/*
 * Exports one C function that hands out a static entry, whose factory makes a publisher, a browser
 * and a resolver on one shared Avahi connection.
 */
#include "platform/avahi/AvahiBrowser.hpp"
#include "platform/avahi/AvahiPublisher.hpp"
#include "platform/avahi/AvahiResolver.hpp"
#include "platform/nearby/AvahiModule.hpp"

namespace kobble::platform::avahi {
namespace {

Parts parts(const char* serviceType) {
    // The publisher and the resolver each keep a share, so neither depends on the other's
    // lifetime.
    auto connection = std::make_shared<AvahiConnection>();
    return {std::make_shared<AvahiPublisher>(connection, serviceType),
            std::make_shared<AvahiBrowser>(connection, serviceType),
            std::make_shared<AvahiResolver>(connection, serviceType)};
}

constexpr Entry entry{.version = entryVersion, .parts = &parts};

} // namespace
} // namespace kobble::platform::avahi

extern "C" __attribute__((visibility("default"))) const kobble::platform::avahi::Entry* kobble_avahi_entry() {
    return &kobble::platform::avahi::entry;
}
