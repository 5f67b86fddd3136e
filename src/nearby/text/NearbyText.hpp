#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The checks every free text passes before it goes to, or comes from, another computer on the
// local network: names, notes, look-around nicknames, ids and invite codes. Characters are
// user-perceived characters (grapheme clusters); byte counts are of the UTF-8 form. Every check is
// safe from any thread.
namespace kobble::nearby::NearbyText {

inline constexpr std::int64_t noteLimit = 140;
inline constexpr std::int64_t lookNameLimit = 20;

// The app's word filter: true for a text it lets through. Until one is installed, every text passes.
using WordFilter = std::function<bool(std::string_view)>;
void installWordFilter(WordFilter filter);
bool isAllowed(std::string_view text);

// NFC, with line and paragraph separators, controls, format, surrogate, private-use and unassigned
// scalars dropped (a tab vanishes, it does not become a space), and every run of white space one
// space, none at the ends. None for an empty result, for more than 1,024 bytes and for text that
// is not UTF-8.
[[nodiscard]] std::optional<std::string> clean(std::string_view text);
// The cleaned text when it has at most `limit` characters, looks like no contact details and is
// allowed.
[[nodiscard]] std::optional<std::string> name(std::string_view text, std::int64_t limit);
[[nodiscard]] std::optional<std::string> note(std::string_view text);
// The strictest check, for a nickname strangers see: a name of at most 20 characters and 80 bytes
// (128 before cleaning) with a letter or number in it, no pile of three combining marks, no
// character four times in a row, and nothing that reads as a reserved word or the product's name.
[[nodiscard]] std::optional<std::string> lookName(std::string_view text);

// True for text that carries an address, a link, a phone number or a long number.
bool looksLikeContact(std::string_view text);
// The form texts are compared in when look-alikes must not matter: compatibility-decomposed and
// lower case, marks, spaces and punctuation dropped, and letters, digits and symbols that pass for
// Latin letters folded to them ("ADM1N" and "admin" alike).
std::string fold(std::string_view text);
// True when the folded text holds the product's name or is one of the reserved words.
bool isReserved(std::string_view text);
// Three combining marks in a row.
bool hasMarkPileUp(std::string_view text);

// 6 to 16 characters, each "0"-"9" or "A"-"Z".
bool isInviteCode(std::string_view text);
// 1 to 40 characters, each "a"-"z", "0"-"9", ".", "-" or "_".
bool isID(std::string_view text);

} // namespace kobble::nearby::NearbyText
