#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/DecodeError.hpp"
#include "protocol/json/WireObject.hpp"
#include "protocol/status/StatusDocuments.hpp"

#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// How a status document's text is read, by every household and by the service before it signs
// one: the same reader at both ends, so the service never signs what households would refuse.
namespace kobble::protocol {

// The deepest nesting of arrays and objects in a status body or a payload.
inline constexpr int kMaxStatusNesting = 8;

// The members of a payload that `keys` names, as the text of a JSON object of only those, when the
// payload is one JSON object within the bounds: a document reads its own fields alone, so the
// rest is checked but never built.
std::optional<std::string> knownMembers(std::string_view payload, std::span<const std::string_view> keys);

// The payload as its document (`VersionStatus`, `ServiceSwitches`, `LookRevocations`) when it is
// one JSON object within the bounds whose fields read and pass the document's own rules
// (`fault()`); otherwise the field at fault, when there is one, and what is wrong.
template <class Document>
std::expected<Document, core::DecodeError> readStatusDocument(std::string_view payload) {
    if (payload.size() > kMaxStatusPayloadBytes)
        return std::unexpected(core::DecodeError{{}, "longer than 64 KB"});
    static constexpr auto keys = json::fieldKeys<Document>();
    const auto known = knownMembers(payload, keys);
    if (!known) {
        return std::unexpected(
            core::DecodeError{{}, "not one object of strict JSON nested at most 8 levels deep"});
    }
    auto document = core::decodeText<Document>(*known);
    if (!document) return std::unexpected(document.error());
    if (auto fault = document->fault()) return std::unexpected(std::move(*fault));
    return std::move(*document);
}

} // namespace kobble::protocol
