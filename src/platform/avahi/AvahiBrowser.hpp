#pragma once

#include "nearby/service/NearbyBrowser.hpp"
#include "platform/avahi/AvahiConnection.hpp"

#include <avahi-client/lookup.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace kobble::platform::avahi {

// Browses for the LAN service with one service browser per protocol, and follows the TXT record
// of every service seen with a record browser of its own, since a peer's tokens change while it
// stays. The current set goes to `found` on every change.
class AvahiBrowser final : public nearby::NearbyBrowser, private AvahiFollower {
public:
    // Browses for `serviceType` ("_kobble._tcp").
    AvahiBrowser(std::shared_ptr<AvahiConnection> connection, std::string serviceType);
    ~AvahiBrowser() override;
    AvahiBrowser(const AvahiBrowser&) = delete;
    AvahiBrowser& operator=(const AvahiBrowser&) = delete;

    std::expected<void, nearby::NearbyStartError>
    start(std::function<void(const std::vector<nearby::NearbyBrowseResult>&)> found) override;
    void stop() override;

private:
    struct Seen {
        AvahiBrowser* browser = nullptr;
        nearby::NearbyBrowseResult result;
        AvahiRecordBrowser* txt = nullptr;
    };

    static void serviceEvent(AvahiServiceBrowser* browser, AvahiIfIndex interface, AvahiProtocol protocol,
                             AvahiBrowserEvent event, const char* name, const char* type, const char* domain,
                             AvahiLookupResultFlags, void* self);
    static void txtEvent(AvahiRecordBrowser*, AvahiIfIndex, AvahiProtocol, AvahiBrowserEvent event, const char*,
                         std::uint16_t, std::uint16_t, const void* data, std::size_t size,
                         AvahiLookupResultFlags, void* seen);

    bool browse(AvahiClient* client);
    void add(AvahiClient* client, AvahiIfIndex interface, AvahiProtocol protocol, const char* name, const char* type,
             const char* domain);
    void remove(AvahiIfIndex interface, AvahiProtocol protocol, const char* name);
    // Frees what the current client made; what a dropped one made went with it.
    void release();
    void lost() override;
    // Browses again on the new client, when it was browsing.
    void connected() override;
    void report();

    std::shared_ptr<AvahiConnection> connection_;
    std::string serviceType_;
    std::function<void(const std::vector<nearby::NearbyBrowseResult>&)> found_;
    std::array<AvahiServiceBrowser*, 2> browsers_{};
    std::uint64_t generation_ = 0;
    std::vector<std::unique_ptr<Seen>> seen_;
};

} // namespace kobble::platform::avahi
