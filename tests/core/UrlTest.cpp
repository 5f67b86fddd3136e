/*
 * Checks how Url::read cuts text into scheme, authority, host, port, path, query and fragment, and
 * how percent escapes are decoded afterwards. The first test runs a table through partsOf, which
 * flattens a Url into a comparable value, under a strict and a loose reading. The later tests look
 * at the decoded views of a URL: path segments, query items and fragment items. The path and query
 * text keep their escapes, and decoding comes after the cut, so an escaped separator cannot split
 * a part. The last test covers the free decoding functions.
 */
#include "core/text/Url.hpp"

#include <gtest/gtest.h>

namespace kobble::core {
namespace KOBBLE_TEST_UNIT {

using Reading = Url::Reading;

struct Parts {
    std::string scheme;
    std::optional<std::string> authority;
    std::string host;
    std::string port;
    std::string path;
    std::optional<std::string> query;
    bool operator==(const Parts&) const = default;
};

// Turns a refused text into nullopt, so one comparison covers both outcomes: nullopt equals only
// nullopt, and a text that was read has to match in every field.
std::optional<Parts> partsOf(std::string_view text, Reading reading) {
    const auto url = Url::read(text, reading);
    if (!url) return std::nullopt;
    return Parts{url->scheme, url->authority, url->host, url->port, url->path, url->query};
}

TEST(Url, CutsTextIntoItsParts) {
    struct Case {
        const char* text;
        Reading reading;
        std::optional<Parts> parts;
    };
    const auto strict = Reading::strict;
    const auto loose = Reading::loose;
    // In the first row scheme and host come out in lower case and the host is decoded
    // (Ex%41mple.ORG gives example.org), while the authority keeps its spelling. Port 65536 is one
    // past the largest 16-bit number and is refused by both readings, as is "://" with no scheme
    // before it.
    const Case cases[] = {
        {"HTTPS://User@Ex%41mple.ORG:8443/a/b?x=1&y#top", strict,
         Parts{"https", "User@Ex%41mple.ORG:8443", "example.org", "8443", "/a/b", "x=1&y"}},
        {"https://[::1]:80/", strict, Parts{"https", "[::1]:80", "[::1]", "80", "/", {}}},
        {"https://", strict, Parts{"https", "", "", "", "", {}}},
        {"https://x.org?", strict, Parts{"https", "x.org", "x.org", "", "", ""}},
        {"mailto:ops@example.com", strict, Parts{"mailto", {}, "", "", "ops@example.com", {}}},
        {"relative/path?q", strict, Parts{"", {}, "", "", "relative/path", "q"}},
        {"file:///home/me/a%20b.pdf", strict, Parts{"file", "", "", "", "/home/me/a%20b.pdf", {}}},
        // Letters beyond ASCII read as their escapes, as an internationalized address.
        {"https://x.org/caf\xC3\xA9", strict, Parts{"https", "x.org", "x.org", "", "/caf%C3%A9", {}}},
        {"https://x.org/a b", strict, std::nullopt},
        {"https://x.org/100%", strict, std::nullopt},
        {"https://x.org/a[1]", strict, std::nullopt},
        {"https://x.org:65536/", strict, std::nullopt},
        {"https://x.org:8a/", strict, std::nullopt},
        {"://x.org", strict, std::nullopt},
        // Loosely, what cannot stand where it stands is read as its escape; the rest as written.
        {"kobble://say?text=100%&a=%4 b", loose, Parts{"kobble", "say", "say", "", "", "text=100%25&a=%254%20b"}},
        {"https://[::1]/a[1]?b[]#c#d", loose, Parts{"https", "[::1]", "[::1]", "", "/a%5B1%5D", "b%5B%5D"}},
        {"https://x.org/a%20b", loose, Parts{"https", "x.org", "x.org", "", "/a%20b", {}}},
        {"https://x.org:65536/", loose, std::nullopt},
        {"://x.org", loose, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(partsOf(c.text, c.reading), c.parts) << c.text;
}

TEST(Url, DecodesQueryItemsAndPathSegments) {
    // Splitting comes before decoding, so A%2FB stays one segment, and the empty segment between
    // the two slashes is dropped. Among the items, the empty one in && is skipped, b without =
    // gets an empty value, + stays a plus, the later a=2 replaces a=1, and an empty name is kept.
    const auto url = Url::read("kobble://friend//A%2FB/%C3%B6?a=1&&b&c=x+y&a=2&=v&t=%00z", Reading::loose);
    ASSERT_TRUE(url);
    EXPECT_EQ(url->segments, (std::vector<std::string>{"A/B", "\xC3\xB6"}));
    EXPECT_EQ(url->queryItems(), (std::map<std::string, std::string>{
                                     {"", "v"}, {"a", "2"}, {"b", ""}, {"c", "x+y"}, {"t", std::string("\0z", 2)}}));
    EXPECT_TRUE(url->fragmentItems().empty());
}

TEST(Url, KeepsTheFragmentApartFromTheQuery) {
    const auto url = Url::read("kobble://friend/AB?k=1#k=2&x=%41");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->path, "/AB");
    EXPECT_EQ(url->query, "k=1");
    EXPECT_EQ(url->fragment, "k=2&x=%41");
    EXPECT_EQ(url->fragmentItems(), (std::map<std::string, std::string>{{"k", "2"}, {"x", "A"}}));
    const auto bare = Url::read("https://example.org/a#");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->fragment, "");
}

TEST(Url, DecodesEscapesToWellFormedText) {
    // An escape that is cut short or not hexadecimal stays as written. Bytes that decode to
    // ill-formed UTF-8 each become U+FFFD, so %FF%FE gives two of them. The last row passes
    // explicit lengths because a plain literal would end at its NUL.
    const std::pair<std::string, std::string> cases[] = {
        {"a%20b%41", "a bA"},
        {"100%", "100%"},
        {"%4", "%4"},
        {"%zz", "%zz"},
        {"%FF%FEhi", "\xEF\xBF\xBD\xEF\xBF\xBDhi"},
        {std::string("a\0%41", 5), std::string("a\0A", 3)},
    };
    for (const auto& [escaped, text] : cases)
        EXPECT_EQ(percentDecoded(escaped), text) << escaped;
    EXPECT_EQ(decodedPathOf("file:///home/me/a%20b%C3%A9.pdf"), "/home/me/a b\xC3\xA9.pdf");
    // A raw space does not make the path unreadable here, whereas text that cannot be read as a
    // URL gives an empty path.
    EXPECT_EQ(decodedPathOf("file:///home/me/a b.pdf"), "/home/me/a b.pdf");
    EXPECT_EQ(decodedPathOf("://"), "");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core
