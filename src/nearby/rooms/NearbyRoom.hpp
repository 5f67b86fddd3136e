#pragma once

#include "core/time/Date.hpp"
#include "nearby/wire/NearbyWire.hpp"

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Rooms and the tokens of the local-network adverts. A room is a code people read out to each
// other; everybody who joins the same code derives the same key without ever sending it. Members
// of a room, and friends, recognise each other by short-lived tokens in their adverts that tell a
// listener nothing without the key and cannot be linked from one window to the next.
//
// Everything here is a pure function, safe from any thread; only the codes, the decoys of an
// advert and its shuffle draw from the system's secure random source.
namespace kobble::nearby::NearbyRoom {

// Crockford's base-32: the digits, then the upper-case letters without I, L, O and U.
inline constexpr std::string_view alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
inline constexpr std::size_t codeLength = 10;
// How long a joined room lasts, in seconds.
inline constexpr double lifetime = 3600;
// The length of one token window, in seconds.
inline constexpr double window = 900;
inline constexpr std::uint32_t pbkdf2Rounds = 500'000;
// Tokens in one friend advert, real or not.
inline constexpr std::size_t friendSlots = 12;
// A friend advert: that many tokens of 16 hex digits, with no separator.
inline constexpr std::size_t advertLength = friendSlots * 16;

// The first 8 bytes of an HMAC-SHA256, as 16 lower-case hex digits.
using Token = std::string;

// A fresh code in display form ("K7M2Q-X9P3H"); none when the secure random source fails.
[[nodiscard]] std::optional<std::string> newCode();
// A text of ten characters as its first five, "-" and its last five; any other text as it is.
std::string display(std::string_view code);
// The canonical code (ten characters of `alphabet`) of what a person typed or pasted: any case,
// spaces and "-" anywhere, "O" for zero, "I" and "L" for one. None for any other character, or
// when not exactly ten are left. Cheap: the join button asks it on every keystroke.
[[nodiscard]] std::optional<std::string> normalize(std::string_view typed);

// The room key of a code: PBKDF2-HMAC-SHA256 over the canonical code, `pbkdf2Rounds` rounds, about
// a fifth of a second of one core. Never call it on the main thread: a join checks the code there
// with `normalize` (a code that does not normalize is the wrong room at once), runs this on a
// worker queue and joins when the key comes back. None for a code that does not normalize and
// when the derivation fails.
[[nodiscard]] std::optional<SymmetricKey> key(std::string_view code);

// The number of the 900-second window `at` falls in, counted from 1970; earlier times are window 0.
std::uint64_t windowAt(core::Date at);
// The first 8 bytes of HMAC-SHA256 under `key` over `label` and the window number (8 bytes,
// big-endian), in hex.
Token token(std::span<const std::uint8_t> key, std::string_view label, std::uint64_t windowNumber);

Token roomToken(const SymmetricKey& roomKey, core::Date at);
Token friendToken(const SymmetricKey& pairKey, core::Date at);
// The tokens of the window before `at`'s, of its own and of the one after: what a receiver
// accepts, as clocks may differ and an advert may be a window old.
std::set<Token> roomTokens(const SymmetricKey& roomKey, core::Date at);
std::set<Token> friendTokens(const SymmetricKey& pairKey, core::Date at);

// Twelve tokens in a random order: the friend tokens of the pair keys at `at`, filled up with
// random decoys, or one page of them a window when there are more than twelve friends, so that
// every friend shows at least once in a few windows. None when the secure random source fails.
[[nodiscard]] std::optional<std::string> friendAdvert(std::span<const SymmetricKey> pairKeys, core::Date at);
// The twelve tokens of a well-formed advert (exactly `advertLength` lower-case hex digits), in
// order; an empty list for anything else.
std::vector<Token> parseFriendAdvert(std::string_view advert);

} // namespace kobble::nearby::NearbyRoom
