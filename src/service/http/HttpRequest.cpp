#include "service/http/HttpRequest.hpp"

#include "core/text/Ascii.hpp"

namespace kobble::service::http {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return core::asciiLower(c) - 'a' + 10;
}

} // namespace

std::optional<std::string> percentDecoded(std::string_view raw) {
    std::string text;
    text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == '%') {
            if (i + 2 >= raw.size() || !core::isHexDigit(raw[i + 1]) || !core::isHexDigit(raw[i + 2])) {
                return std::nullopt;
            }
            c = static_cast<char>(hexValue(raw[i + 1]) * 16 + hexValue(raw[i + 2]));
            i += 2;
        }
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return std::nullopt;
        text += c;
    }
    return text;
}

std::optional<std::string_view> HttpRequest::header(std::string_view lowerName) const {
    for (const auto& [name, value] : headers) {
        if (name == lowerName) return value;
    }
    return std::nullopt;
}

std::string HttpRequest::signedPath() const {
    return query ? path + "?" + *query : path;
}

std::optional<std::string_view> HttpRequest::queryValue(std::string_view name) const {
    if (!query) return std::nullopt;
    std::string_view rest = *query;
    while (!rest.empty()) {
        const std::size_t amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        const std::size_t eq = pair.find('=');
        if (pair.substr(0, eq) == name)
            return eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1);
        if (amp == std::string_view::npos) break;
        rest.remove_prefix(amp + 1);
    }
    return std::nullopt;
}

} // namespace kobble::service::http
