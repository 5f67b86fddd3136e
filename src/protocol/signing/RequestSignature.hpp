#pragma once

#include <optional>
#include <string>
#include <string_view>

// How a household signs a request to the friends service, for the signer and the checker alike.
namespace kobble::protocol {

// The path as it is signed: each percent escape decoded to its raw byte, whatever bytes they make
// (a path with %FF signs that byte). None for an escape that is not two hex digits, or a control
// character, raw or escaped.
[[nodiscard]] std::optional<std::string> decodedPath(std::string_view rawPath);

// The signed path: the decoded path, then "?" and the query exactly as sent when there is one.
[[nodiscard]] std::string signedPath(std::string_view decodedPath, std::optional<std::string_view> query);

// The host as it is signed: the host of a URL or of a "Host" field, in lower case, without its
// port; an IP literal keeps its brackets. A request signed for one host proves nothing to another.
[[nodiscard]] std::string signedHost(std::string_view authority);

// The bytes a household signs: method, signed host, signed path, timestamp, nonce and the
// lower-case hex SHA-256 of the body, joined by line feeds.
[[nodiscard]] std::string signedMessage(std::string_view method, std::string_view host,
                                        std::string_view signedPath, std::string_view timestamp,
                                        std::string_view nonce, std::string_view body);

} // namespace kobble::protocol
