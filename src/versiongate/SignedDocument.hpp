#pragma once

#include "core/Ed25519.hpp"
#include "core/codec/Codec.hpp"
#include "protocol/json/WireObject.hpp"
#include "protocol/status/StatusDocuments.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kobble::versiongate {

using PublicKey = std::optional<core::ed25519::PublicKey>;

// One kind of signed document in the status body: the members that carry its JSON text and its
// signature, the label signed in front of the text, and where its last verified body is kept.
struct DocumentKind : protocol::StatusKind {
    std::string_view defaultsKey;
};

// A document as the status body carries it, each member absent when the body has none.
struct Envelope {
    std::optional<std::string> payload;
    std::optional<std::string> signature;

    bool operator==(const Envelope&) const = default;
};

// The longest payload read; a longer one is refused unread.
inline constexpr std::size_t maxPayloadBytes = protocol::kMaxStatusPayloadBytes;
// The deepest nesting of arrays and objects in a status body or a payload.
inline constexpr int maxNesting = 8;

// The members of a payload that `keys` names, as the text of a JSON object of only those, when the
// payload is one JSON object within the bounds: a document reads its own fields alone, so the
// rest is checked but never built.
std::optional<std::string> knownMembers(std::string_view payload, std::span<const std::string_view> keys);

// The payload's text when the envelope carries both members, the signature is strict standard
// base64 of 64 bytes, and it verifies over the label followed by the payload's bytes.
std::optional<std::string_view> signedPayload(const Envelope& envelope, const PublicKey& key,
                                              const protocol::StatusKind& kind);

// The payload as its document when it verifies, parses and passes the document's own rules
// (`Document::kind`, `accepted()`).
template <class Document>
std::optional<Document> verifiedDocument(const Envelope& envelope, const PublicKey& key) {
    const auto payload = signedPayload(envelope, key, Document::kind);
    if (!payload) return std::nullopt;
    static constexpr auto keys = protocol::json::fieldKeys<Document>();
    const auto known = knownMembers(*payload, keys);
    if (!known) return std::nullopt;
    auto document = core::decodeText<Document>(*known);
    if (!document || !document->accepted()) return std::nullopt;
    return std::move(*document);
}

// Whether a verified document is older than the one kept: only when both carry `issued`.
template <class Document>
bool olderThan(const Document& fresh, const std::optional<Document>& kept) {
    return kept && kept->issued && fresh.issued && *kept->issued > *fresh.issued;
}

} // namespace kobble::versiongate
