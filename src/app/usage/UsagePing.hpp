#pragma once

#include "app/age/AgeGate.hpp"
#include "app/settings/AppSettings.hpp"
#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::app {

// The once-a-day note that the program is in use, sent only when the user turned usage counts on.
// It says nothing about the household, the pets or the user.
struct UsagePing {
    std::string install; // a random number that changes monthly, lower-case UUID text
    std::string flavor;
    std::string version;
    std::string os;
    std::optional<std::string> language{};
    bool firstEver = false;

    bool operator==(const UsagePing&) const = default;
    template <class Self = UsagePing>
    static constexpr auto fields() {
        return core::fields(core::field("install", &Self::install), core::field("flavor", &Self::flavor),
                            core::field("version", &Self::version), core::field("os", &Self::os),
                            core::field("language", &Self::language), core::field("firstEver", &Self::firstEver));
    }

    static constexpr std::string_view path = "v1/ping";

    // The request body: compact JSON with the keys in field order.
    std::string body() const;
};

// What the program says of itself in the ping.
struct UsagePingSystem {
    std::string flavor = "direct";
    std::string version;                 // "0" when unknown
    std::string os;                      // the running system's major.minor version
    std::optional<std::string> language; // the interface language, "pt-BR" style
};

// Whether a ping may go out at all now.
struct UsagePingGate {
    bool headless = false;
    bool online = false;
    AgeGate::Status age = AgeGate::Status::notAnswered;
    // The service's domain; none, or a placeholder containing "example", means no service is
    // configured and nothing is sent.
    std::optional<std::string> domain;
    // Skips the placeholder-domain and once-a-day tests.
    bool force = false;
};

// The ping to send now and the settings to store first (the day recorded before it goes out, so a
// failed ping is not retried that day); none when nothing is due. A new install number is drawn
// at the first ping of each UTC month.
struct UsagePingPlan {
    AppSettings settings;
    UsagePing ping;
};
std::optional<UsagePingPlan> planUsagePing(const AppSettings& settings, const UsagePingGate& gate, core::Date now,
                                           const UsagePingSystem& system,
                                           const std::function<core::Uuid()>& newInstallID = &core::Uuid::random);

// Whether a ping in flight may still go: the user may have turned counts off or gone offline.
bool usagePingAllowed(const AppSettings& settings, bool online, AgeGate::Status age);

// The UTC day of a moment, written YYYY-MM-DD.
std::string utcDay(core::Date now);

// Sends the ping to the service; a new ping, or cancel(), drops the one in flight. The answer is
// never read and a failure is dropped silently.
class UsagePingSender {
public:
    virtual ~UsagePingSender() = default;
    virtual void send(const UsagePing& ping) = 0;
    virtual void cancel() = 0;
};

} // namespace kobble::app

KOBBLE_CODEC(kobble::app::UsagePing);
KOBBLE_CODEC_ORDERED(kobble::app::UsagePing);
