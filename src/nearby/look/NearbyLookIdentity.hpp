#pragma once

#include "core/Ed25519.hpp"
#include "core/time/Date.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

// The household's look key of the week, derived from its identity signing key: one key through a
// week, another the next. Weeks are counted every 604,800 s from 1970 (they turn on Thursdays at
// 00:00 UTC); no calendar or time zone is involved. Pure and safe from any thread.
namespace kobble::nearby::NearbyLookIdentity {

inline constexpr double epoch = 604'800;

// The week of `date`; 0 for any date before 1970 (and for one that is not a number).
std::uint64_t epochIndex(core::Date date);
// The signing key (Ed25519 seed) of the week of `at`, by HKDF-SHA256 from the identity's seed.
core::ed25519::PrivateKey derive(const core::ed25519::PrivateKey& identity, core::Date at);
// The key of the week of `near`, the week before or the week after, in that order, whose public
// key in standard base64 is exactly `matching`; none when no week matches.
[[nodiscard]] std::optional<core::ed25519::PrivateKey>
weekly(std::string_view matching, const core::ed25519::PrivateKey& identity, core::Date near);
// A fresh random key for one look-around run.
core::ed25519::PrivateKey session();

} // namespace kobble::nearby::NearbyLookIdentity
