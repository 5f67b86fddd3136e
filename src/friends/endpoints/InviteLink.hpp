#pragma once

#include "core/text/Base64.hpp"
#include "friends/records/Invite.hpp"

#include <optional>
#include <string_view>

namespace kobble::friends {

// What an invitation link's fragment begins with; the inviter's key fingerprint follows.
inline constexpr std::string_view inviteFingerprintMark = "k=";

// The invitation with its link's fragment set to "k=" and the fingerprint of the household's
// public key, replacing any fragment the service put there. The invitation as it came when the
// stored key bytes form no identity key or the link is no URL.
Invite withKeyFingerprint(Invite invite, const std::optional<core::Bytes>& storedKey);

} // namespace kobble::friends
