#include "app/usage/UsagePing.hpp"

#include "app/dates/CivilDay.hpp"

#include "core/codec/Json.hpp"
#include "core/text/Ascii.hpp"

#include <algorithm>

namespace kobble::app {
namespace {

// "pt_BR" is sent as "pt-BR".
std::optional<std::string> languageTag(std::optional<std::string> language) {
    if (language) std::ranges::replace(*language, '_', '-');
    return language;
}

bool serviceConfigured(const std::optional<std::string>& domain) {
    return domain && domain->find("example") == std::string::npos;
}

} // namespace

std::string UsagePing::body() const {
    // The system's texts are not checked for UTF-8: a stray byte is replaced rather than thrown on.
    return core::encodeValue<UsagePing, core::OrderedJson>(*this).dump(-1, ' ', false,
                                                                       core::OrderedJson::error_handler_t::replace);
}

std::string utcDay(core::Date now) {
    return CivilDay::utc(now).text();
}

bool usagePingAllowed(const AppSettings& settings, bool online, AgeGate::Status age) {
    // An unanswered age question does not hold the ping back; only a too-young answer does.
    return settings.shareUsage && online && age != AgeGate::Status::tooYoung;
}

std::optional<UsagePingPlan> planUsagePing(const AppSettings& settings, const UsagePingGate& gate, core::Date now,
                                           const UsagePingSystem& system,
                                           const std::function<core::Uuid()>& newInstallID) {
    if (gate.headless || !usagePingAllowed(settings, gate.online, gate.age)) return std::nullopt;
    if (!gate.force && !serviceConfigured(gate.domain)) return std::nullopt;
    const std::string today = utcDay(now);
    if (!gate.force && settings.lastUsagePing == today) return std::nullopt;

    UsagePingPlan plan{settings, {}};
    const std::string month = today.substr(0, 7);
    if (plan.settings.installIDMonth != month) {
        plan.settings.installID = newInstallID();
        plan.settings.installIDMonth = month;
    }
    plan.settings.lastUsagePing = today;
    plan.ping = UsagePing{core::asciiLower(plan.settings.installID.text()),
                          system.flavor,
                          system.version.empty() ? "0" : system.version,
                          system.os,
                          languageTag(system.language),
                          !settings.firstPingSent};
    plan.settings.firstPingSent = true;
    return plan;
}

} // namespace kobble::app

KOBBLE_CODEC_DEFINE(kobble::app::UsagePing);
KOBBLE_CODEC_DEFINE_ORDERED(kobble::app::UsagePing);
