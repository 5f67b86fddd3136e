/*
 * Turns a browse result into an address, a port and an interface name by way of an Avahi service
 * resolver. Each request is a handle of its own, which the caller keeps: Avahi's callback, or a
 * zero timer when no resolver could be made, ends in `finish`, which frees the resolver and then
 * hands over the result. Destroying the handle earlier cancels the request without calling the
 * handler.
 */
#include "platform/avahi/AvahiResolver.hpp"

#include "platform/avahi/AvahiTxt.hpp"

#include <avahi-client/lookup.h>
#include <avahi-common/address.h>

#include <QObject>
#include <QTimer>

#include <cstring>
#include <net/if.h>
#include <utility>

namespace kobble::platform::avahi {

using nearby::NearbyLookAddress::Bytes;
using nearby::NearbyResolved;

namespace {

// Tests for fe80::/10, so only the top two bits of the second byte count: febf:: is link-local
// (0xbf & 0xc0 is 0x80), fec0:: is not.
bool isLinkLocal(const AvahiIPv6Address& address) {
    return address.address[0] == 0xfe && (address.address[1] & 0xc0) == 0x80;
}

// The address, scoped to the interface when it is IPv6 link-local; none for another family.
std::optional<Bytes> bytesOf(const AvahiAddress& address, const std::string& interfaceName) {
    if (address.proto == AVAHI_PROTO_INET) {
        // Avahi holds the address in network byte order, so its bytes are taken as they lie.
        const auto* raw = reinterpret_cast<const std::uint8_t*>(&address.data.ipv4.address);
        return Bytes{{raw, raw + 4}, std::nullopt};
    }
    if (address.proto == AVAHI_PROTO_INET6) {
        const std::uint8_t* raw = address.data.ipv6.address;
        // A link-local address can recur on every link, so it means nothing without its interface;
        // other IPv6 addresses carry no scope.
        return Bytes{{raw, raw + 16}, isLinkLocal(address.data.ipv6) ? std::optional(interfaceName) : std::nullopt};
    }
    return std::nullopt;
}

// None for Avahi's negative "unspecified" index, and none when the interface has gone since the
// answer was sent.
std::optional<std::string> interfaceName(AvahiIfIndex index) {
    char name[IF_NAMESIZE] = {};
    if (index <= 0 || !if_indextoname(unsigned(index), name)) return std::nullopt;
    return std::string(name);
}

// One resolver in flight, freed with the handle or once it answered.
class Resolving final : public nearby::NearbyResolving {
public:
    Resolving(std::shared_ptr<AvahiConnection> connection, std::function<void(std::optional<NearbyResolved>)> done)
        : connection_(std::move(connection)), generation_(connection_->generation()), done_(std::move(done)) {}
    ~Resolving() override { release(); }
    Resolving(const Resolving&) = delete;
    Resolving& operator=(const Resolving&) = delete;

    void start(const nearby::NearbyBrowseResult& result, const std::string& type) {
        const AvahiProtocol protocol =
            result.protocol == nearby::NearbyIpProtocol::v6 ? AVAHI_PROTO_INET6 : AVAHI_PROTO_INET;
        if (AvahiClient* client = connection_->client()) {
            // Read again after the client is asked for, so that it matches the client the resolver
            // is made on.
            generation_ = connection_->generation();
            resolver_ = avahi_service_resolver_new(client, result.interfaceIndex, protocol, result.instance.c_str(),
                                                   type.c_str(), nullptr, protocol, AvahiLookupFlags(0),
                                                   &Resolving::answered, this);
        }
        // The answer comes in a later turn, also when there is none to wait for.
        if (!resolver_) QTimer::singleShot(0, &context_, [this] { finish(std::nullopt); });
    }

private:
    static void answered(AvahiServiceResolver*, AvahiIfIndex interface, AvahiProtocol, AvahiResolverEvent event,
                         const char*, const char*, const char*, const char*, const AvahiAddress* address,
                         std::uint16_t port, AvahiStringList*, AvahiLookupResultFlags, void* self) {
        auto& resolving = *static_cast<Resolving*>(self);
        // Stays empty on a failure event, without an address, or when the interface has no name;
        // the handler is still called, with none.
        std::optional<NearbyResolved> resolved;
        const auto name = interfaceName(interface);
        if (event == AVAHI_RESOLVER_FOUND && address && name) {
            if (auto bytes = bytesOf(*address, *name)) resolved = NearbyResolved{std::move(*bytes), port, *name};
        }
        resolving.finish(std::move(resolved));
    }

    // The handler may destroy this handle: nothing of it is touched after the call.
    void finish(std::optional<NearbyResolved> resolved) {
        release();
        // Moved to a local, so the function being run outlives this handle, and a second `finish`
        // would find nothing to call.
        const auto done = std::exchange(done_, nullptr);
        if (done) done(std::move(resolved));
    }

    void release() {
        // A resolver is freed along with its client, so one from an earlier generation is only
        // forgotten.
        if (resolver_ && connection_->isCurrent(generation_)) avahi_service_resolver_free(resolver_);
        resolver_ = nullptr;
    }

    // The queued empty answer is tied to this object, so it is dropped when the handle is
    // destroyed first.
    QObject context_;
    std::shared_ptr<AvahiConnection> connection_;
    std::uint64_t generation_;
    std::function<void(std::optional<NearbyResolved>)> done_;
    AvahiServiceResolver* resolver_ = nullptr;
};

} // namespace

std::unique_ptr<nearby::NearbyResolving>
AvahiResolver::resolve(const nearby::NearbyBrowseResult& result,
                       std::function<void(std::optional<NearbyResolved>)> done) {
    auto resolving = std::make_unique<Resolving>(connection_, std::move(done));
    resolving->start(result, serviceType_);
    return resolving;
}

} // namespace kobble::platform::avahi
