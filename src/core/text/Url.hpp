#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::core {

// A URL (or a relative reference) cut into the parts RFC 3986 names. The grammar is uriparser's;
// what a caller accepts (a scheme, a host, a port) is the caller's to decide.
struct Url {
    std::string scheme;                   // lower case; empty when the text has none
    std::optional<std::string> authority; // after "//", as written
    bool hasUserInfo = false;             // a "name@" before the host
    std::string host;                     // percent-decoded, lower case; an IP literal in its brackets
    std::string port;                     // the digits after the host's colon, as written
    std::string path;                     // as written
    std::vector<std::string> segments;    // the path's segments, percent-decoded, empty ones dropped
    std::optional<std::string> query;     // after "?", as written
    std::optional<std::string> fragment;  // after "#", as written

    // How strictly the text is held to the grammar. In either reading the parts come back as read:
    // with letters beyond ASCII (and, read loosely, what else was escaped) as their escapes.
    enum class Reading {
        // As written: none for a space, a stray character or a broken escape. Letters beyond
        // ASCII are taken as their escapes, as in an internationalized address.
        strict,
        // As programs and people write links by hand: what the grammar does not allow where it
        // stands (a space, a "%" that starts no escape, a bracket in a query, a second "#") is read
        // as its escape, and only a text with no reading at all (a bad scheme or port) fails.
        loose,
    };
    // A port past 65535 has no reading either way.
    static std::optional<Url> read(std::string_view text, Reading reading = Reading::strict);

    // Every "name=value" item of the query, both percent-decoded (a plus sign stays a plus sign);
    // an item without "=" has the empty value, and the last of a repeated name wins.
    std::map<std::string, std::string> queryItems() const;
    // The fragment's "name=value" items, read the same way (an invitation carries its key there).
    std::map<std::string, std::string> fragmentItems() const;
};

// The path of a link read loosely, percent-decoded (a file's path from its "file:" URL); empty when
// the text has no reading.
std::string decodedPathOf(std::string_view link);

// "%XX" sequences become their bytes (a broken sequence stays as written); bytes that are not
// UTF-8 become U+FFFD, so what comes out is always well-formed text.
std::string percentDecoded(std::string_view text);

} // namespace kobble::core
