#pragma once

#include "core/codec/Codec.hpp"
#include "friends/client/Empty.hpp"
#include "friends/client/FriendsError.hpp"
#include "friends/client/HttpAnswer.hpp"
#include "friends/records/ReplyBounds.hpp"
#include "friends/records/ReplyReading.hpp"

#include <expected>
#include <string_view>
#include <type_traits>

namespace kobble::friends {

// A status from 200 to 299 passes, whatever the body. A redirect (301, 302, 303, 307, 308) is
// `server` saying it is not followed. Any other is `server` with the problem body's "error" and "code", or, when
// the body is no readable problem, "Something went wrong (" followed by the status and ").".
[[nodiscard]] std::expected<void, FriendsError> checkAnswer(const HttpAnswer& answer);

// Refuses a body past `limit` (or one the transport left unread for being past its bound).
[[nodiscard]] std::expected<void, core::DecodeError> checkReplySize(const HttpAnswer& answer,
                                                                    std::size_t limit);
// Refuses JSON nested deeper than a reply may, before it is parsed.
[[nodiscard]] std::expected<void, core::DecodeError> checkReplyNesting(std::string_view body);

// The reply record of a successful answer. The service's records are held to their bounds as
// well; any other reply is read by its fields alone.
template <class Reply>
[[nodiscard]] std::expected<Reply, core::DecodeError> readAnswer(const HttpAnswer& answer,
                                                                 std::size_t limit = maxReplyBytes) {
    if (auto fits = checkReplySize(answer, limit); !fits) return std::unexpected(std::move(fits.error()));
    if constexpr (requires(Reply& reply) { bounds::problemOf(reply); }) {
        return readReply<Reply>(answer.body);
    } else {
        if constexpr (std::is_same_v<Reply, Empty>) {
            if (answer.body.empty()) return Empty{};
        }
        if (auto shaped = checkReplyNesting(answer.body); !shaped)
            return std::unexpected(std::move(shaped.error()));
        return core::decodeText<Reply>(answer.body);
    }
}

} // namespace kobble::friends
