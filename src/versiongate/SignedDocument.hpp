#pragma once

#include "core/Ed25519.hpp"
#include "core/codec/Codec.hpp"
#include "protocol/status/LookRevocations.hpp"
#include "protocol/status/ServiceSwitches.hpp"
#include "protocol/status/StatusDocuments.hpp"
#include "protocol/status/StatusReader.hpp"
#include "protocol/status/VersionStatus.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kobble::versiongate {

using PublicKey = std::optional<core::ed25519::PublicKey>;

// The status documents the gate reads, as the protocol defines them.
using protocol::LookRevocations;
using protocol::ServiceSwitches;
using protocol::Verdict;
using protocol::VersionStatus;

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
inline constexpr int maxNesting = protocol::kMaxStatusNesting;

// Where the client keeps each document's last verified body, beside its members and label.
template <class Document>
struct KeptDocument;
template <>
struct KeptDocument<protocol::VersionStatus> {
    static constexpr DocumentKind kind{protocol::kVersionPolicy, "versionGate.status"};
};
template <>
struct KeptDocument<protocol::ServiceSwitches> {
    static constexpr DocumentKind kind{protocol::kServiceSwitches, "versionGate.switches"};
};
template <>
struct KeptDocument<protocol::LookRevocations> {
    static constexpr DocumentKind kind{protocol::kLookRevocations, "versionGate.lookRevoked"};
};
template <class Document>
inline constexpr const DocumentKind& documentKind = KeptDocument<Document>::kind;

// The payload's text when the envelope carries both members, the signature is strict standard
// base64 of 64 bytes, and it verifies over the label followed by the payload's bytes.
std::optional<std::string_view> signedPayload(const Envelope& envelope, const PublicKey& key,
                                              const protocol::StatusKind& kind);

// The payload as its document when it verifies and reads as the service read it before signing
// (`protocol::readStatusDocument`).
template <class Document>
std::optional<Document> verifiedDocument(const Envelope& envelope, const PublicKey& key) {
    const auto payload = signedPayload(envelope, key, documentKind<Document>);
    if (!payload) return std::nullopt;
    auto document = protocol::readStatusDocument<Document>(*payload);
    if (!document) return std::nullopt;
    return std::move(*document);
}

// Whether a verified document is older than the one kept: only when both carry `issued`.
template <class Document>
bool olderThan(const Document& fresh, const std::optional<Document>& kept) {
    return kept && kept->issued && fresh.issued && *kept->issued > *fresh.issued;
}

} // namespace kobble::versiongate
