/*
 * Turns a reply's text into a typed value in three steps that must keep their order: nesting
 * depth, decoding, then bounds. The first step to fail ends the reading with its error, so a
 * caller never gets a value that broke a limit.
 */
#include "friends/records/ReplyReading.hpp"

#include "core/codec/Json.hpp"
#include "friends/records/ReplyBounds.hpp"

#include <string>
#include <vector>

namespace kobble::friends {

template <class T>
std::expected<T, core::DecodeError> readReply(std::string_view body) {
    // Measured on the raw text, so a body nested too deep is refused before the decoder goes into
    // it.
    if (core::jsonNestingDepth(body, maxReplyNesting) > maxReplyNesting)
        return std::unexpected(
            core::DecodeError{"", "Nested deeper than " + std::to_string(maxReplyNesting) + "."});
    auto value = core::decodeText<T>(body);
    if (!value) return value;
    // This also cleans names inside `value`, so the value returned below is the cleaned one.
    if (auto problem = bounds::problemOf(*value)) return std::unexpected(std::move(*problem));
    return value;
}

// The template's body is visible only here, so each reply type needs a line in this list, and a
// `problemOf` overload, before other sources can link to it.
template std::expected<FriendsSnapshot, core::DecodeError> readReply(std::string_view);
template std::expected<std::vector<Friend>, core::DecodeError> readReply(std::string_view);
template std::expected<Friend, core::DecodeError> readReply(std::string_view);
template std::expected<Visit, core::DecodeError> readReply(std::string_view);
template std::expected<std::vector<Visit>, core::DecodeError> readReply(std::string_view);
template std::expected<Invite, core::DecodeError> readReply(std::string_view);
template std::expected<Mailbox, core::DecodeError> readReply(std::string_view);

} // namespace kobble::friends
