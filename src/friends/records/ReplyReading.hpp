#pragma once

#include "core/codec/DecodeError.hpp"

#include <expected>
#include <string_view>

namespace kobble::friends {

// The deepest the arrays and objects of a reply may nest.
inline constexpr int maxReplyNesting = 16;

// Reads a whole reply of the friends service: JSON nested at most 16 deep, the record's members
// as it defines them, then every value within its bounds (counts, id forms, lengths, link
// schemes). The first member that breaks a rule makes the whole reply unreadable and is named by
// its path. Read so: `FriendsSnapshot`, `Friend`, a list of `Friend`, `Visit`, a list of `Visit`,
// `Invite`, `Mailbox`.
template <class T>
[[nodiscard]] std::expected<T, core::DecodeError> readReply(std::string_view body);

} // namespace kobble::friends
