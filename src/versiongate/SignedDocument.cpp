/*
 * Checks one envelope's signature over its payload and hands back the payload's text, refusing
 * from the cheapest test to the costliest.
 */
#include "versiongate/SignedDocument.hpp"

#include "core/text/Base64.hpp"

namespace kobble::versiongate {

std::optional<std::string_view> signedPayload(const Envelope& envelope, const PublicKey& key,
                                              const protocol::StatusKind& kind) {
    if (!key || !envelope.payload || !envelope.signature) return std::nullopt;
    if (envelope.payload->size() > maxPayloadBytes) return std::nullopt;
    const auto signature = core::base64Decode(*envelope.signature);
    if (!signature || signature->size() != core::ed25519::Signature{}.size()) return std::nullopt;
    const std::string message = protocol::statusSignedMessage(kind, *envelope.payload);
    if (!core::ed25519::verify(*key, core::bytesOf(message), *signature)) return std::nullopt;
    // The view points into the envelope's own string, so it is valid only while that envelope
    // lives unchanged.
    return *envelope.payload;
}

} // namespace kobble::versiongate
