/*
 * Keeps one advert on the LAN through an Avahi entry group. Publishing either changes the TXT
 * record in place or fills the group anew and commits it; a collision reported later through the
 * group's callback picks another name and fills it again. The group belongs to the client it was
 * made on, so publishing and withdrawing first compare generations and forget a group whose client
 * is gone.
 */
#include "platform/avahi/AvahiPublisher.hpp"

#include "platform/avahi/AvahiTxt.hpp"

#include <avahi-common/alternative.h>
#include <avahi-common/malloc.h>

#include <utility>

namespace kobble::platform::avahi {

using nearby::NearbyStartError;

AvahiPublisher::AvahiPublisher(std::shared_ptr<AvahiConnection> connection, std::string serviceType)
    : connection_(std::move(connection)), serviceType_(std::move(serviceType)) {}

AvahiPublisher::~AvahiPublisher() { withdraw(); }

std::expected<void, NearbyStartError> AvahiPublisher::publish(const nearby::NearbyAdvert& advert) {
    AvahiClient* client = connection_->client();
    forgetStale();
    if (!client) return std::unexpected(NearbyStartError::noDaemon);
    // Compared with the instance asked for, not with `name_`, so a service renamed after a
    // collision still gets its new record under the name it now has.
    const bool sameService = group_ && advert_ && advert_->instance == advert.instance && advert_->port == advert.port;
    if (sameService) {
        // When this update fails, the steps below reset the group and add the service afresh.
        const StringsPtr txt = txtList(advert.txt);
        if (avahi_entry_group_update_service_txt_strlst(group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC,
                                                        AvahiPublishFlags(0), name_.c_str(), serviceType_.c_str(),
                                                        nullptr, txt.get()) == 0) {
            advert_ = advert;
            return {};
        }
    }
    if (!group_) {
        group_ = avahi_entry_group_new(client, &AvahiPublisher::changed, this);
        generation_ = connection_->generation();
    } else {
        avahi_entry_group_reset(group_);
    }
    // Both are set before `add`, which reads them.
    advert_ = advert;
    name_ = advert.instance;
    if (group_ && add()) return {};
    withdraw();
    return std::unexpected(NearbyStartError::noDaemon);
}

void AvahiPublisher::withdraw() {
    forgetStale();
    if (group_) avahi_entry_group_free(group_);
    group_ = nullptr;
    advert_.reset();
}

void AvahiPublisher::forgetStale() {
    if (group_ && !connection_->isCurrent(generation_)) {
        // Only the pointer is dropped: the group was freed along with its client, and freeing it
        // here would do so twice.
        group_ = nullptr;
        advert_.reset();
    }
}

bool AvahiPublisher::add() {
    const StringsPtr txt = txtList(advert_->txt);
    // The null domain and host leave both to Avahi's defaults. Nothing is announced until the
    // commit.
    return avahi_entry_group_add_service_strlst(group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, AvahiPublishFlags(0),
                                                name_.c_str(), serviceType_.c_str(), nullptr, nullptr, advert_->port,
                                                txt.get()) == 0 &&
           avahi_entry_group_commit(group_) == 0;
}

void AvahiPublisher::changed(AvahiEntryGroup* group, AvahiEntryGroupState state, void* self) {
    auto& publisher = *static_cast<AvahiPublisher*>(self);
    // The first state comes from inside avahi_entry_group_new, before the group is ours.
    if (group != publisher.group_ || state != AVAHI_ENTRY_GROUP_COLLISION) return;
    publisher.renameAfterCollision();
}

// Peers find each other by the instance in the TXT record, not by the service's name, so another
// name serves as well.
void AvahiPublisher::renameAfterCollision() {
    // Avahi counts up, "Desk" to "Desk #2" to "Desk #3", and the string it returns is the caller's
    // to free.
    char* other = avahi_alternative_service_name(name_.c_str());
    name_ = other;
    avahi_free(other);
    avahi_entry_group_reset(group_);
    // Not freed from inside its own callback: the next publish fills it again.
    if (!add()) advert_.reset();
}

} // namespace kobble::platform::avahi
