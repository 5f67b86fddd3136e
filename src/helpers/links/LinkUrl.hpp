#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::helpers {

// One URL cut into its parts as RFC 3986 describes (its appendix B), without any check of the
// parts: the reader of `kobble:` links decides what it accepts.
struct LinkUrl {
    std::string scheme;                   // lower case; empty when the text has none
    std::optional<std::string> authority; // after "//", as written
    std::string host;                     // from the authority: percent-decoded, lower case
    std::string path;                     // as written
    std::optional<std::string> query;     // after "?", as written

    static LinkUrl split(std::string_view text);

    // Every "name=value" item of the query, both percent-decoded (a plus sign stays a plus sign);
    // an item without "=" has the empty value, and the last of a repeated name wins.
    std::map<std::string, std::string> queryItems() const;
    // The path's segments, percent-decoded, empty segments dropped.
    std::vector<std::string> pathSegments() const;
};

// "%XX" sequences become their bytes (a broken sequence stays as written); bytes that are not
// UTF-8 become U+FFFD, so what comes out is always well-formed text.
std::string percentDecoded(std::string_view text);

// The text when it is an https address with a host that can be opened as written: printable ASCII
// only, well-formed escapes, a numeric port. Scheme and host come back in lower case.
std::optional<std::string> httpsAddress(std::string_view text);

// The host of an address `httpsAddress` accepted, else none.
std::optional<std::string> httpsHost(std::string_view address);

} // namespace kobble::helpers
