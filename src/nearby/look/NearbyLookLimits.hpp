#pragma once

#include "core/time/Date.hpp"
#include "nearby/limits/NearbyRateLimiter.hpp"

#include <cstddef>

// Every limit of looking around, in seconds where a time is meant.
namespace kobble::nearby::NearbyLookLimits {

inline constexpr double lifetime = 600;      // one look-around run
inline constexpr double idLifetime = 180;    // age at which the advert id is renewed
inline constexpr std::size_t maxListed = 30; // strangers listed at once
inline constexpr int maxSessions = 34;       // open connections; none more accepted or dialled
inline constexpr int maxHandshakes = 3;      // handshakes in progress; likewise
inline constexpr std::size_t acceptsPerAddress = 3; // incoming from one host within 60 s
inline constexpr std::size_t acceptsTotal = 30;     // incoming from all hosts within 60 s
inline constexpr double dialEvery = 3;       // least time between two dials
inline constexpr double dialBackoff = 60;    // before the same advert is dialled again
inline constexpr std::size_t browseResults = 64;
inline constexpr std::size_t hostFailures = 3; // failed contacts within 300 s that ban a host
inline constexpr double hostBan = 600;
inline constexpr double strikeBan = 900;     // the ban after misbehaviour
inline constexpr std::size_t padded = 1024;  // bytes of every padded message body
inline constexpr std::size_t plain = 1022;   // largest text in a padded body
inline constexpr std::size_t frame = 1040;   // largest frame read: the body and its tag
inline constexpr int invitesPerPerson = 1;
inline constexpr std::size_t networkBudget = 30; // actions strangers may cause per window
inline constexpr double networkWindow = 600;
inline constexpr double blockKeep = 10'368'000; // 120 days: a blocklist entry's longest life
inline constexpr std::size_t blockMax = 200;

// One stranger's incoming messages: a burst of 2, a token every 20 s, 12 an hour; full at `now`.
NearbyRateLimiter perPeer(core::Date now);

} // namespace kobble::nearby::NearbyLookLimits
