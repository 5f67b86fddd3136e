/*
 * Keeps a list of the services seen on the network and passes all of it to the found handler
 * whenever it changes. Avahi's service events add and remove entries, and each entry's record
 * browser fills in its TXT strings later. found_ doubles as the sign that browsing is wanted, so a
 * new client resumes it. generation_ records which client the raw Avahi pointers belong to and
 * decides whether release may free them.
 */
#include "platform/avahi/AvahiBrowser.hpp"

#include "platform/avahi/AvahiTxt.hpp"

#include <avahi-common/defs.h>
#include <avahi-common/domain.h>

#include <algorithm>
#include <utility>

namespace kobble::platform::avahi {

using nearby::NearbyBrowseResult;
using nearby::NearbyIpProtocol;
using nearby::NearbyStartError;

namespace {

constexpr std::array protocols{AVAHI_PROTO_INET, AVAHI_PROTO_INET6};

NearbyIpProtocol protocolOf(AvahiProtocol protocol) {
    return protocol == AVAHI_PROTO_INET6 ? NearbyIpProtocol::v6 : NearbyIpProtocol::v4;
}

// The same service on the same interface and protocol, whatever its TXT record.
auto sameService(AvahiIfIndex interface, AvahiProtocol protocol, const char* name) {
    // The lambda keeps the name pointer, not a copy, so it must be used up before the Avahi
    // callback returns.
    return [=](const auto& seen) {
        return seen->result.interfaceIndex == interface && seen->result.protocol == protocolOf(protocol) &&
               seen->result.instance == name;
    };
}

} // namespace

AvahiBrowser::AvahiBrowser(std::shared_ptr<AvahiConnection> connection, std::string serviceType)
    : connection_(std::move(connection)), serviceType_(std::move(serviceType)) {
    connection_->follow(this);
}

AvahiBrowser::~AvahiBrowser() {
    // Unfollowing comes first, so the shared connection, which may live on, holds no pointer to
    // this object.
    connection_->follow(nullptr);
    stop();
}

std::expected<void, NearbyStartError>
AvahiBrowser::start(std::function<void(const std::vector<NearbyBrowseResult>&)> found) {
    // Stopping first also clears found_. client() may connect and call connected() from inside,
    // which then does nothing, so browsing starts just once, below.
    stop();
    AvahiClient* client = connection_->client();
    if (!client) return std::unexpected(NearbyStartError::noDaemon);
    found_ = std::move(found);
    if (browse(client)) return {};
    stop();
    return std::unexpected(NearbyStartError::noDaemon);
}

void AvahiBrowser::stop() {
    found_ = nullptr;
    release();
}

bool AvahiBrowser::browse(AvahiClient* client) {
    // Must come before generation_ is updated: release compares the old number to tell whether the
    // old pointers still belong to the living client. With the new number it would free objects
    // that went with the dropped one.
    release();
    generation_ = connection_->generation();
    for (std::size_t i = 0; i < protocols.size(); ++i) {
        browsers_[i] = avahi_service_browser_new(client, AVAHI_IF_UNSPEC, protocols[i], serviceType_.c_str(), nullptr,
                                                 AvahiLookupFlags(0), &AvahiBrowser::serviceEvent, this);
        // A browser already made for the first protocol stays in browsers_; start then calls stop,
        // which frees it.
        if (!browsers_[i]) return false;
    }
    return true;
}

void AvahiBrowser::release() {
    // False when there is no client or a newer one. Pointers made at generation 1 are only
    // forgotten once the client is at generation 2, because freeing the first client freed them
    // too.
    const bool current = connection_->isCurrent(generation_);
    for (AvahiServiceBrowser*& browser : browsers_) {
        if (browser && current) avahi_service_browser_free(browser);
        browser = nullptr;
    }
    if (current) {
        for (const auto& seen : seen_)
            if (seen->txt) avahi_record_browser_free(seen->txt);
    }
    seen_.clear();
}

void AvahiBrowser::connected() {
    if (found_) browse(connection_->client());
}

void AvahiBrowser::lost() {
    // Noted before release empties the list, so the handler hears of the loss only if it had
    // something to lose.
    const bool hadResults = !seen_.empty();
    release();
    if (hadResults) report();
}

void AvahiBrowser::serviceEvent(AvahiServiceBrowser* serviceBrowser, AvahiIfIndex interface, AvahiProtocol protocol,
                                AvahiBrowserEvent event, const char* name, const char* type, const char* domain,
                                AvahiLookupResultFlags, void* self) {
    auto& browser = *static_cast<AvahiBrowser*>(self);
    // Other events, such as the end of the cached results, match neither test and are ignored.
    if (event == AVAHI_BROWSER_NEW)
        browser.add(avahi_service_browser_get_client(serviceBrowser), interface, protocol, name, type, domain);
    if (event == AVAHI_BROWSER_REMOVE) browser.remove(interface, protocol, name);
}

void AvahiBrowser::add(AvahiClient* client, AvahiIfIndex interface, AvahiProtocol protocol, const char* name,
                       const char* type, const char* domain) {
    const bool known = std::ranges::any_of(seen_, sameService(interface, protocol, name));
    // A repeated service, or one beyond maxResults, is dropped without a report.
    if (known || seen_.size() >= maxResults) return;
    char fullName[AVAHI_DOMAIN_NAME_MAX];
    if (avahi_service_name_join(fullName, sizeof fullName, name, type, domain) != 0) return;
    // Each entry lives on the heap because its address goes to the record browser below; growth of
    // the vector moves the pointers but not the entries.
    auto& seen = *seen_.emplace_back(std::make_unique<Seen>(
        Seen{this, NearbyBrowseResult{name, std::nullopt, interface, protocolOf(protocol)}, nullptr}));
    seen.txt = avahi_record_browser_new(client, interface, protocol, fullName, AVAHI_DNS_CLASS_IN,
                                        AVAHI_DNS_TYPE_TXT, AvahiLookupFlags(0), &AvahiBrowser::txtEvent, &seen);
    // Reported at once without TXT strings; txtEvent reports again when they arrive.
    report();
}

void AvahiBrowser::remove(AvahiIfIndex interface, AvahiProtocol protocol, const char* name) {
    const auto removed = std::ranges::find_if(seen_, sameService(interface, protocol, name));
    if (removed == seen_.end()) return;
    // Freed before the entry is erased, since the record browser's callback holds a pointer to
    // that entry.
    if ((*removed)->txt) avahi_record_browser_free((*removed)->txt);
    seen_.erase(removed);
    report();
}

// A record replaced on the network comes as the new one, then the old one's removal.
void AvahiBrowser::txtEvent(AvahiRecordBrowser*, AvahiIfIndex, AvahiProtocol, AvahiBrowserEvent event, const char*,
                            std::uint16_t, std::uint16_t, const void* data, std::size_t size,
                            AvahiLookupResultFlags, void* opaque) {
    auto& seen = *static_cast<Seen*>(opaque);
    if (event != AVAHI_BROWSER_NEW && event != AVAHI_BROWSER_REMOVE) return;
    auto strings = txtStrings({static_cast<const std::uint8_t*>(data), size});
    auto& txt = seen.result.txt;
    // When A is replaced by B, the new record sets B, and the later removal of A no longer matches
    // and is ignored. Removal of B itself clears the strings. Data that does not parse, or repeats
    // what is held, causes no report.
    if (event == AVAHI_BROWSER_NEW && strings && txt != strings) {
        txt = std::move(strings);
    } else if (event == AVAHI_BROWSER_REMOVE && strings && txt == strings) {
        txt.reset();
    } else {
        return;
    }
    seen.browser->report();
}

void AvahiBrowser::report() {
    if (!found_) return;
    std::vector<NearbyBrowseResult> results;
    results.reserve(seen_.size());
    for (const auto& seen : seen_)
        results.push_back(seen->result);
    // A copy: the handler may stop or restart browsing.
    const auto found = found_;
    found(results);
}

} // namespace kobble::platform::avahi
