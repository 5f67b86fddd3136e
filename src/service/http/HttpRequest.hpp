#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::service::http {

// One request as the reader took it off the wire.
struct HttpRequest {
    std::string method;
    // The path with its percent escapes decoded, as a client signs it.
    std::string path;
    // The path as it came: routes split it into segments before decoding, so an escaped "/"
    // stays inside its segment.
    std::string rawPath;
    // The raw query after "?", escapes kept; none when the target had no "?".
    std::optional<std::string> query;
    // Names in lower case, values without the blanks around them, in the order received.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool keepAlive = true;
    // The address it came from, as the connection knows it.
    std::string peer;

    // The first value of a header, by its lower-case name.
    [[nodiscard]] std::optional<std::string_view> header(std::string_view lowerName) const;
    // The path and, when there was one, "?" and the raw query: the signed form.
    [[nodiscard]] std::string signedPath() const;
    // The value of one query parameter (not decoded), if present.
    [[nodiscard]] std::optional<std::string_view> queryValue(std::string_view name) const;
};

} // namespace kobble::service::http
