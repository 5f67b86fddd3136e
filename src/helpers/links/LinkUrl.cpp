/*
 * Cuts a URL into its parts and, apart from that, decides whether a text is an https address that
 * can be opened as written. LinkUrl::split does no checking and keeps authority, path and query
 * undecoded, so queryItems and pathSegments can cut at the separators first and decode each piece
 * afterwards. httpsAddress runs its own character, host and port checks around split and builds
 * its answer from the original text, not from the decoded parts. httpsHost relies on httpsAddress
 * as its gate.
 */
#include "helpers/links/LinkUrl.hpp"

#include "content/text/UnicodeText.hpp"

#include <algorithm>
#include <charconv>

namespace kobble::helpers {

namespace {

// Changes only A to Z, whatever the locale, so the bytes of a multi-byte UTF-8 character pass
// through untouched.
std::string asciiLowered(std::string_view text) {
    std::string out(text);
    std::ranges::transform(out, out.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return out;
}

// Gives -1 for anything but a hex digit; callers test for that before they use the value.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isSchemeStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isSchemeChar(char c) {
    return isSchemeStart(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// The host of an authority "[userinfo@]host[:port]"; an IP literal keeps its brackets.
std::string_view hostOf(std::string_view authority, std::string_view* port = nullptr) {
    // The last "@" ends the user info, so "a@b@host" gives "host".
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::size_t end = authority.size();
    if (authority.starts_with('[')) {
        // Colons inside the brackets belong to the address: "[::1]:8080" has its "]" at index 4,
        // so the host is the first 5 characters and the port "8080".
        end = std::min(authority.find(']'), authority.size() - 1) + 1;
    } else if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
        end = colon;
    }
    if (port != nullptr) {
        // Text after "]" that does not start with a colon is handed over whole as the port, so
        // that isPort refuses it.
        const std::string_view rest = authority.substr(end);
        *port = rest.starts_with(':') ? rest.substr(1) : rest;
    }
    return authority.substr(0, end);
}

} // namespace

std::string percentDecoded(std::string_view text) {
    // Bytes are gathered first and read as UTF-8 only at the end, because one character may span
    // several escapes: "%C3%A9" becomes the bytes C3 and A9, which together are a single letter.
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
            hexDigit(text[i + 2]) >= 0) {
            bytes.push_back(static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2])));
            i += 2;
        } else {
            bytes.push_back(text[i]);
        }
    }
    std::string wellFormed;
    content::unicode(bytes).toUTF8String(wellFormed);
    return wellFormed;
}

LinkUrl LinkUrl::split(std::string_view text) {
    LinkUrl url;
    // The text has a scheme only if a colon comes before any slash, question mark or hash: "a/b:c"
    // is all path. The length test must come before text[0] is read.
    if (const auto colon = text.find_first_of(":/?#");
        colon != std::string_view::npos && text[colon] == ':' && colon > 0 && isSchemeStart(text[0]) &&
        std::ranges::all_of(text.substr(0, colon), isSchemeChar)) {
        url.scheme = asciiLowered(text.substr(0, colon));
        text.remove_prefix(colon + 1);
    }
    // The fragment goes before the other cuts, so a "/" or "?" inside it cannot be taken for the
    // start of a path or query.
    if (const auto hash = text.find('#'); hash != std::string_view::npos) text = text.substr(0, hash);
    if (text.starts_with("//")) {
        text.remove_prefix(2);
        const auto end = std::min(text.find_first_of("/?"), text.size());
        url.authority = std::string(text.substr(0, end));
        // Decoding comes before lowering, since an escape may hold a capital: "%41" becomes "A"
        // and then "a".
        url.host = asciiLowered(percentDecoded(hostOf(*url.authority)));
        text.remove_prefix(end);
    }
    const auto question = text.find('?');
    url.path = std::string(text.substr(0, question));
    // A bare "?" at the end gives an empty query, which differs from having none.
    if (question != std::string_view::npos) url.query = std::string(text.substr(question + 1));
    return url;
}

std::map<std::string, std::string> LinkUrl::queryItems() const {
    std::map<std::string, std::string> items;
    if (!query) return items;
    std::string_view rest = *query;
    while (true) {
        const auto amp = rest.find('&');
        // Items are cut before decoding, so an escaped "&" or "=" stays part of its name or value.
        // "a=1&a=2&b" gives a as "2" and b as the empty text.
        const std::string_view item = rest.substr(0, amp);
        if (!item.empty()) {
            const auto equals = item.find('=');
            const std::string_view value = equals == std::string_view::npos ? "" : item.substr(equals + 1);
            items[percentDecoded(item.substr(0, equals))] = percentDecoded(value);
        }
        if (amp == std::string_view::npos) break;
        rest.remove_prefix(amp + 1);
    }
    return items;
}

std::vector<std::string> LinkUrl::pathSegments() const {
    std::vector<std::string> segments;
    std::string_view rest = path;
    while (!rest.empty()) {
        const auto slash = std::min(rest.find('/'), rest.size());
        if (slash > 0) segments.push_back(percentDecoded(rest.substr(0, slash)));
        // The last segment has no slash after it; the bound keeps the removal within the view.
        // "/a//b%2Fc" gives "a" and "b/c".
        rest.remove_prefix(std::min(slash + 1, rest.size()));
    }
    return segments;
}

namespace {

// Printable ASCII that may stand in a URL as written: no space, quotes, angle brackets, braces,
// bar, backslash, caret or backtick; "%" only as the start of an escape.
bool writtenAsIs(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Bytes above ASCII fail here whether char is signed (they are negative, so below the
        // space) or unsigned (they are above "~").
        if (c <= ' ' || c > '~' || std::string_view("\"<>{}|\\^`").contains(c)) return false;
        if (c == '%' && (i + 2 >= text.size() || hexDigit(text[i + 1]) < 0 || hexDigit(text[i + 2]) < 0))
            return false;
    }
    return true;
}

// Leaves out ":", "@" and the brackets, which have their own meaning in an authority.
bool isHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~!$&'()*+,;=%").contains(c);
}

bool isPort(std::string_view port) {
    // "host:" with nothing after the colon counts as having no port given.
    if (port.empty()) return true;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    // The whole text must be digits: "80a" stops early, and a number too large for the type sets
    // the error.
    return error == std::errc{} && end == port.data() + port.size() && value <= 65535;
}

} // namespace

std::optional<std::string> httpsAddress(std::string_view text) {
    if (text.size() > 2048 || !writtenAsIs(text)) return std::nullopt;
    const LinkUrl url = LinkUrl::split(text);
    // A user name before the host ("https://bank.example@other.example") only serves to mislead.
    if (url.scheme != "https" || !url.authority || url.authority->contains('@')) return std::nullopt;
    std::string_view port;
    const std::string_view host = hostOf(*url.authority, &port);
    if (host.empty() || !isPort(port)) return std::nullopt;
    if (!host.starts_with('[') && !std::ranges::all_of(host, isHostChar)) return std::nullopt;
    const std::size_t rest = text.find("//") + 2 + url.authority->size();
    return "https://" + asciiLowered(*url.authority) + std::string(text.substr(rest));
}

std::optional<std::string> httpsHost(std::string_view address) {
    if (!httpsAddress(address)) return std::nullopt;
    // This host is percent-decoded, so it can differ from the one written in the address.
    return LinkUrl::split(address).host;
}

} // namespace kobble::helpers
