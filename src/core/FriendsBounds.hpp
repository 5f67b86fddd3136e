#pragma once

#include <cstddef>
#include <cstdint>

// The bounds of the values households exchange through the friends service: the client reads a
// reply only when every value keeps to them, so the service takes no value past them. Names keep
// to `maxNameCharacters` (core/text/CleanedName.hpp).
namespace kobble::core::bounds {

inline constexpr std::size_t maxFriends = 500;
inline constexpr std::size_t maxVisitsEachWay = 200;
inline constexpr std::size_t maxDeliveries = 100;
inline constexpr std::int64_t maxWaitingDeliveries = 10'000; // the mailbox's count
inline constexpr std::size_t maxLabels = 64;
inline constexpr std::size_t maxSummaryPets = 64;
inline constexpr std::size_t maxPetIds = 16;     // outfits, traits
inline constexpr std::size_t maxCodeBytes = 128; // visit ids, invite codes
inline constexpr std::size_t maxTextBytes = 256;
inline constexpr std::size_t maxKeyCharacters = 64;
inline constexpr std::size_t maxLinkBytes = 2048;
inline constexpr std::size_t maxPulseBytes = 128;
inline constexpr std::size_t maxEnvelopeBytes = 8 * 1024;

} // namespace kobble::core::bounds
