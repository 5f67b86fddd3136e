#pragma once

#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/Record.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace kobble::app {

// Whether this version of the program may still run: `retired` hides the pets and asks for an
// update, with the service's message when it sent one.
struct VersionVerdict {
    enum class Kind { allowed, retired };
    Kind kind = Kind::allowed;
    std::optional<std::string> message{}; // only for `retired`

    static VersionVerdict allowed() { return {}; }
    static VersionVerdict retired(std::optional<std::string> message) {
        return {Kind::retired, std::move(message)};
    }
    bool isRetired() const { return kind == Kind::retired; }
    bool operator==(const VersionVerdict&) const = default;
};

// The service's own switches for its server-backed features, signed and sent with the version
// policy. A service without an entry counts as on.
struct ServiceSwitches {
    struct Switch {
        bool enabled = true;
        std::optional<std::string> message{}; // shown while the service is off
        std::optional<bool> soon{};           // coming soon

        bool operator==(const Switch&) const = default;
        template <class Self = Switch>
        static constexpr auto fields() {
            return core::fields(core::field("enabled", &Self::enabled), core::field("message", &Self::message),
                                core::field("soon", &Self::soon));
        }
    };

    std::map<std::string, Switch> services;
    std::optional<core::Date> issued;

    // The service's coming-soon flag; none without an entry or a flag.
    std::optional<bool> soon(const std::string& service) const {
        const auto found = services.find(service);
        return found == services.end() ? std::nullopt : found->second.soon;
    }

    bool operator==(const ServiceSwitches&) const = default;
    template <class Self = ServiceSwitches>
    static constexpr auto fields() {
        return core::fields(core::field("services", &Self::services), core::field("issued", &Self::issued));
    }
};

// The version policy of the service: fetching it, checking its signature and keeping the last
// verified one. Not built yet: no policy is ever stored, so every version is allowed and no
// switch is set.
class VersionGate {
public:
    virtual ~VersionGate();
    // The verdict of the stored policy; allowed when none is stored.
    virtual VersionVerdict cachedVerdict() const { return VersionVerdict::allowed(); }
    // The verified switches of the last successful check; empty when none are stored.
    virtual ServiceSwitches cachedSwitches() const { return {}; }
    // Asks the service for the policy and calls `done` on the main thread with the fresh verdict.
    // Without a configured address the answer is allowed.
    virtual void fetch(std::function<void(VersionVerdict)> done) { done(VersionVerdict::allowed()); }
};

} // namespace kobble::app

KOBBLE_CODEC(kobble::app::ServiceSwitches::Switch);
KOBBLE_CODEC(kobble::app::ServiceSwitches);
