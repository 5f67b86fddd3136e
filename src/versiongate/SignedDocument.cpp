#include "versiongate/SignedDocument.hpp"

#include "core/text/Base64.hpp"
#include "protocol/json/ObjectScan.hpp"

#include <vector>

namespace kobble::versiongate {

std::optional<std::string> knownMembers(std::string_view payload, std::span<const std::string_view> keys) {
    const auto found = protocol::json::scanObject(payload, keys, maxNesting);
    if (!found) return std::nullopt;
    std::string known = "{";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if ((*found)[i].count == 0) continue;
        if (known.size() > 1) known += ',';
        known.append("\"").append(keys[i]).append("\":").append((*found)[i].value);
    }
    return known + "}";
}

std::optional<std::string_view> signedPayload(const Envelope& envelope, const PublicKey& key,
                                              const protocol::StatusKind& kind) {
    if (!key || !envelope.payload || !envelope.signature) return std::nullopt;
    if (envelope.payload->size() > maxPayloadBytes) return std::nullopt;
    const auto signature = core::base64Decode(*envelope.signature);
    if (!signature || signature->size() != core::ed25519::Signature{}.size()) return std::nullopt;
    const std::string message = protocol::statusSignedMessage(kind, *envelope.payload);
    if (!core::ed25519::verify(*key, core::bytesOf(message), *signature)) return std::nullopt;
    return *envelope.payload;
}

} // namespace kobble::versiongate
