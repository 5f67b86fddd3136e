#include "platform/eds/EdsHost.hpp"

#include <atomic>

namespace kobble::platform::eds {
namespace {

// Sources open from queues of their own: the host is handed over with release and read with acquire.
std::atomic<const Host*> lentHost{nullptr};

constexpr Entry entry{.version = entryVersion, .openCalendar = &openCalendar, .openContacts = &openContacts};

} // namespace

const Host& host() { return *lentHost.load(std::memory_order_acquire); }

void useHost(const Host& lent) { lentHost.store(&lent, std::memory_order_release); }

} // namespace kobble::platform::eds

extern "C" __attribute__((visibility("default"))) const kobble::platform::eds::Entry* kobble_eds_entry() {
    return &kobble::platform::eds::entry;
}
