#include "nearby/look/NearbyLookGate.hpp"

#include "nearby/look/NearbyLookLimits.hpp"

#include <algorithm>
#include <limits>

namespace kobble::nearby {

namespace {

constexpr double acceptWindow = 60;
constexpr double failureWindow = 300;
constexpr core::Date distantFuture{std::numeric_limits<double>::max()};

void dropOlder(std::vector<core::Date>& times, core::Date now, double window) {
    std::erase_if(times, [&](core::Date time) { return now.since(time) > window; });
}

// Drops the entries whose date is not later than `now`.
void dropPast(std::map<std::string, core::Date>& dates, core::Date now) {
    std::erase_if(dates, [now](const auto& entry) { return entry.second <= now; });
}

bool isCrowded(int sessions, int handshakes) {
    return sessions >= NearbyLookLimits::maxSessions || handshakes >= NearbyLookLimits::maxHandshakes;
}

} // namespace

bool NearbyLookGate::allowAccept(const std::string& host, int sessions, int handshakes, core::Date now) {
    std::erase_if(accepts_, [](const auto& entry) { return entry.second.empty(); });
    std::vector<core::Date>& fromHost = accepts_[host];
    dropOlder(fromHost, now, acceptWindow);
    dropOlder(allAccepts_, now, acceptWindow);
    dropPast(hostBans_, now);
    fromHost.push_back(now);
    allAccepts_.push_back(now);
    if (hostBans_.contains(host)) return false;
    if (fromHost.size() > NearbyLookLimits::acceptsPerAddress) return false;
    return allAccepts_.size() <= NearbyLookLimits::acceptsTotal && !isCrowded(sessions, handshakes);
}

bool NearbyLookGate::allowDial(const std::string& instance, int sessions, int handshakes, core::Date now) {
    dropPast(backoff_, now);
    if (isCrowded(sessions, handshakes) || backoff_.contains(instance)) return false;
    if (lastDial_ && now.since(*lastDial_) < NearbyLookLimits::dialEvery) return false;
    lastDial_ = now;
    backoff_[instance] = now.adding(NearbyLookLimits::dialBackoff);
    return true;
}

void NearbyLookGate::fail(const std::string& host, core::Date now) {
    std::vector<core::Date>& failures = failures_[host];
    dropOlder(failures, now, failureWindow);
    failures.push_back(now);
    if (failures.size() < NearbyLookLimits::hostFailures) return;
    ban(host, now.adding(NearbyLookLimits::hostBan));
    failures_.erase(host);
}

void NearbyLookGate::strike(const std::string& host, core::Date now) {
    ban(host, now.adding(NearbyLookLimits::strikeBan));
}

void NearbyLookGate::ban(const std::string& host, core::Date until) {
    const auto [entry, added] = hostBans_.try_emplace(host, until);
    if (!added) entry->second = std::max(entry->second, until);
}

void NearbyLookGate::block(const std::string& host) {
    hostBans_[host] = distantFuture;
}

bool NearbyLookGate::isBanned(const std::string& host, core::Date now) const {
    const auto entry = hostBans_.find(host);
    return entry != hostBans_.end() && entry->second > now;
}

} // namespace kobble::nearby
