/*
 * Pulls the payload and signature members of several document kinds out of one status body with a
 * single scan, then pairs them up again by position.
 */
#include "versiongate/StatusBody.hpp"

#include "protocol/json/ObjectScan.hpp"

#include <string>

namespace kobble::versiongate {
namespace {

// A member of an envelope as read: none when it is neither a string nor null or appears twice,
// else its text or nothing.
std::optional<std::optional<std::string>> stringMember(const protocol::json::FoundMember& member) {
    if (member.count > 1) return std::nullopt;
    // A missing member and an explicit null both give an engaged outer optional with nothing
    // inside, which keeps them apart from a malformed member.
    if (member.count == 0 || member.value == "null") return std::optional<std::string>();
    if (!member.value.starts_with('"')) return std::nullopt;
    return protocol::json::decodeString(member.value);
}

} // namespace

std::vector<std::optional<Envelope>> readEnvelopes(std::string_view body,
                                                   std::span<const DocumentKind* const> kinds) {
    std::vector<std::optional<Envelope>> read(kinds.size());
    if (body.size() > maxBodyBytes) return read;
    std::vector<std::string_view> names;
    for (const DocumentKind* kind : kinds) {
        names.push_back(kind->payloadMember);
        names.push_back(kind->signatureMember);
    }
    const auto found = protocol::json::scanObject(body, names, maxNesting);
    if (!found) return read;
    // The results are read in the order of `names`: kind i has its payload at 2i and its signature
    // at 2i + 1, so the third kind uses 4 and 5.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        auto payload = stringMember((*found)[2 * i]);
        auto signature = stringMember((*found)[2 * i + 1]);
        if (payload && signature) read[i] = Envelope{std::move(*payload), std::move(*signature)};
    }
    return read;
}

} // namespace kobble::versiongate
