/*
 * Cuts a payload down to the members a document knows, written in the order of `keys`, before
 * readStatusDocument decodes it.
 */
#include "protocol/status/StatusReader.hpp"

#include "protocol/json/ObjectScan.hpp"

namespace kobble::protocol {

std::optional<std::string> knownMembers(std::string_view payload, std::span<const std::string_view> keys) {
    const auto found = json::scanObject(payload, keys, kMaxStatusNesting);
    if (!found) return std::nullopt;
    std::string known = "{";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if ((*found)[i].count == 0) continue;
        // Anything past the opening brace means a member is already written; with none found the
        // result is "{}".
        if (known.size() > 1) known += ',';
        known.append("\"").append(keys[i]).append("\":").append((*found)[i].value);
    }
    return known + "}";
}

} // namespace kobble::protocol
