#include "helpers/links/HttpsAddress.hpp"

#include "core/text/Ascii.hpp"
#include "core/text/Url.hpp"

#include <algorithm>

namespace kobble::helpers {
namespace {

// Printable ASCII that may stand in a URL as written: no space, quotes, angle brackets, braces,
// bar, backslash, caret or backtick; "%" only as the start of an escape.
bool writtenAsIs(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c <= ' ' || c > '~' || std::string_view("\"<>{}|\\^`").contains(c)) return false;
        if (c == '%' &&
            (i + 2 >= text.size() || !core::isHexDigit(text[i + 1]) || !core::isHexDigit(text[i + 2])))
            return false;
    }
    return true;
}

constexpr std::string_view schemeAndSlashes = "https://";

// The authority as written: after the scheme's "//", up to the path, query or fragment.
std::string_view writtenAuthority(std::string_view text) {
    const std::string_view rest = text.substr(std::min(text.size(), schemeAndSlashes.size()));
    return rest.substr(0, rest.find_first_of("/?#"));
}

std::optional<core::Url> httpsUrl(std::string_view text) {
    if (text.size() > 2048 || !writtenAsIs(text)) return std::nullopt;
    // Read loosely only for what browsers open as written: a bracket in a path or query.
    auto url = core::Url::read(text, core::Url::Reading::loose);
    // A user name before the host ("https://bank.example@other.example") only serves to mislead.
    if (!url || url->scheme != "https" || !url->authority || url->hasUserInfo || url->host.empty())
        return std::nullopt;
    // A bracket outside an IP literal is escaped on reading, so such a host is not the one typed;
    // browsers refuse it too.
    if (*url->authority != writtenAuthority(text)) return std::nullopt;
    return url;
}

} // namespace

std::optional<std::string> httpsAddress(std::string_view text) {
    const auto url = httpsUrl(text);
    if (!url) return std::nullopt;
    const std::string_view authority = writtenAuthority(text);
    return std::string(schemeAndSlashes) + core::asciiLower(authority) +
           std::string(text.substr(schemeAndSlashes.size() + authority.size()));
}

std::optional<std::string> httpsHost(std::string_view address) {
    const auto url = httpsUrl(address);
    return url ? std::optional(url->host) : std::nullopt;
}

} // namespace kobble::helpers
