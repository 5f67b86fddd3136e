/*
 * Looks up headers and raw query parameters by a scan in which the first match wins; the views
 * returned point into the request's own strings and last no longer than those do.
 */
#include "service/http/HttpRequest.hpp"

#include "protocol/signing/RequestSignature.hpp"

namespace kobble::service::http {
std::optional<std::string_view> HttpRequest::header(std::string_view lowerName) const {
    for (const auto& [name, value] : headers) {
        if (name == lowerName) return value;
    }
    return std::nullopt;
}

std::string HttpRequest::signedPath() const {
    return protocol::signedPath(path, query);
}

std::optional<std::string_view> HttpRequest::queryValue(std::string_view name) const {
    if (!query) return std::nullopt;
    std::string_view rest = *query;
    while (!rest.empty()) {
        const std::size_t amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        const std::size_t eq = pair.find('=');
        // For "a=1&b", "a" gives "1" and "b" an empty view, which differs from the none of an
        // absent name.
        if (pair.substr(0, eq) == name)
            return eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1);
        if (amp == std::string_view::npos) break;
        rest.remove_prefix(amp + 1);
    }
    return std::nullopt;
}

} // namespace kobble::service::http
