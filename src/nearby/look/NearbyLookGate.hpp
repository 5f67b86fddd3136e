#pragma once

#include "core/time/Date.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kobble::nearby {

// The limits on look-around connections: incoming ones per host and in all, bans of hosts that
// misbehave, and the pacing of outgoing dials. A host is the remote address as the service writes
// it, compared only for equality; an instance is an advert id. Never reads the clock.
class NearbyLookGate {
public:
    // Records the attempt whatever the answer. Refused while the host is banned, when more than
    // 3 attempts from it or more than 30 from all hosts fall within 60 s (this one counted), or
    // with 34 connections open or 3 handshakes in progress.
    bool allowAccept(const std::string& host, int sessions, int handshakes, core::Date now);
    // Refused with 34 connections open or 3 handshakes in progress, within 60 s of the last dial
    // of this instance, or within 3 s of (or before) the last dial; an allowed dial is recorded.
    bool allowDial(const std::string& instance, int sessions, int handshakes, core::Date now);
    // A contact that failed: the third within 300 s bans the host for 600 s and starts its count
    // afresh.
    void fail(const std::string& host, core::Date now);
    // Misbehaviour: the host is banned for 900 s from now.
    void strike(const std::string& host, core::Date now);
    // Bans the host until `until`, or longer when it already is; a ban is never shortened.
    void ban(const std::string& host, core::Date until);
    // Bans the host for as long as the gate lives.
    void block(const std::string& host);
    bool isBanned(const std::string& host, core::Date now) const;

private:
    std::map<std::string, std::vector<core::Date>> accepts_;
    std::vector<core::Date> allAccepts_;
    std::map<std::string, std::vector<core::Date>> failures_;
    std::map<std::string, core::Date> hostBans_;
    std::map<std::string, core::Date> backoff_;
    std::optional<core::Date> lastDial_;
};

} // namespace kobble::nearby
