#pragma once

#include "nearby/addresses/NearbyLookAddress.hpp"
#include "nearby/service/NearbyBrowser.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kobble::nearby {

// Where an advertised service was found to listen.
struct NearbyResolved {
    // IPv6 link-local addresses carry the interface's name as their scope.
    NearbyLookAddress::Bytes address;
    std::uint16_t port = 0;
    // The name of the interface the address was resolved on ("eth0").
    std::string interfaceName;

    bool operator==(const NearbyResolved&) const = default;
};

// One resolution in flight. Destroying it cancels it: its `done` is not called afterwards. The
// caller may destroy it from inside `done`.
class NearbyResolving {
public:
    virtual ~NearbyResolving() = default;
};

// Turns a browse result into an address and a port on the result's own interface and protocol,
// without exchanging data with the peer. Main thread only.
class NearbyResolver {
public:
    virtual ~NearbyResolver() = default;

    // Starts resolving. `done` is called at most once, on the main thread and never from inside
    // `resolve`: with the address, or with none when the service cannot be resolved. The caller
    // gives up after `NearbyService::resolveLimit` seconds by destroying the handle.
    [[nodiscard]] virtual std::unique_ptr<NearbyResolving>
    resolve(const NearbyBrowseResult& result, std::function<void(std::optional<NearbyResolved>)> done) = 0;
};

} // namespace kobble::nearby
