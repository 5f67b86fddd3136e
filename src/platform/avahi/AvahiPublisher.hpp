#pragma once

#include "nearby/service/NearbyPublisher.hpp"
#include "platform/avahi/AvahiConnection.hpp"

#include <avahi-client/publish.h>

#include <memory>
#include <optional>
#include <string>

namespace kobble::platform::avahi {

// The LAN service's advert as one entry group. A new TXT record under the same name and port
// replaces the record alone, so the name is not probed for again on every refresh.
class AvahiPublisher final : public nearby::NearbyPublisher {
public:
    // Publishes as `serviceType` ("_kobble._tcp").
    AvahiPublisher(std::shared_ptr<AvahiConnection> connection, std::string serviceType);
    ~AvahiPublisher() override;
    AvahiPublisher(const AvahiPublisher&) = delete;
    AvahiPublisher& operator=(const AvahiPublisher&) = delete;

    std::expected<void, nearby::NearbyStartError> publish(const nearby::NearbyAdvert& advert) override;
    void withdraw() override;

private:
    static void changed(AvahiEntryGroup* group, AvahiEntryGroupState state, void* self);
    // Adds the advert under `name_` to the emptied group and commits it.
    bool add();
    void renameAfterCollision();
    // Forgets a group its dropped client took with it.
    void forgetStale();

    std::shared_ptr<AvahiConnection> connection_;
    std::string serviceType_;
    AvahiEntryGroup* group_ = nullptr;
    std::uint64_t generation_ = 0;
    std::optional<nearby::NearbyAdvert> advert_;
    // The advert's instance, or the name Avahi offered instead after another took it.
    std::string name_;
};

} // namespace kobble::platform::avahi
