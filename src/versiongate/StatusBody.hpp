#pragma once

#include "versiongate/SignedDocument.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kobble::versiongate {

// The longest status body read; a longer one is refused unread.
inline constexpr std::size_t maxBodyBytes = 256 * 1024;

// The envelopes of `kinds` in a status body, in their order. Every one is none when the body is
// not a JSON object within the bounds; one is none when a member of its own is neither a string
// nor null, or appears twice. Other members are checked and skipped, not kept.
std::vector<std::optional<Envelope>> readEnvelopes(std::string_view body,
                                                   std::span<const DocumentKind* const> kinds);

inline std::optional<Envelope> readEnvelope(std::string_view body, const DocumentKind& kind) {
    const DocumentKind* kinds[] = {&kind};
    return std::move(readEnvelopes(body, kinds).front());
}

} // namespace kobble::versiongate
