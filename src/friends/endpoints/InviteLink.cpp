/*
 * Puts the fingerprint of the household's public key into an invitation link, deriving that key
 * from the stored private bytes on each call.
 */
#include "friends/endpoints/InviteLink.hpp"

#include "core/Ed25519.hpp"
#include "core/text/Url.hpp"
#include "friends/badges/InviteFingerprint.hpp"
#include "friends/client/RequestSigner.hpp"

#include <algorithm>

namespace kobble::friends {

Invite withKeyFingerprint(Invite invite, const std::optional<core::Bytes>& storedKey) {
    const auto key = storedKey ? privateKeyOf(*storedKey) : std::nullopt;
    const auto publicKey = key ? core::ed25519::publicKeyOf(*key) : std::nullopt;
    if (!publicKey || !core::Url::read(invite.url)) return invite;
    // Read strictly, a URL's first "#" is where its fragment starts.
    invite.url.resize(std::min(invite.url.find('#'), invite.url.size()));
    invite.url.append("#").append(inviteFingerprintMark).append(InviteFingerprint::of(*publicKey));
    return invite;
}

} // namespace kobble::friends
