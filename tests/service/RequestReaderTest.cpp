/*
 * Hands raw bytes to readRequest and checks its three outcomes: an error with an HTTP status, an
 * empty success while bytes are still missing, or a request with the number of bytes it used. The
 * tests share no state, only the helper read(), which applies the body limits of limitOf().
 */
#include "service/http/RequestReader.hpp"

#include <gtest/gtest.h>
#include <string>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::http;

// The limits are tiny so that short literals can cross them: no body at all for GET, 16 bytes for
// other methods.
std::size_t limitOf(std::string_view method, std::string_view) {
    return method == "GET" ? 0 : 16;
}

// The result is nested: the outer value is missing on an error, the inner one while the request is
// incomplete. Tests check both before they dereference twice.
auto read(std::string_view bytes) {
    return readRequest(bytes, limitOf);
}

TEST(RequestReader, ReadsARequestWithItsBodyAndLeavesTheNext) {
    // The body is four bytes of unfinished JSON: the reader counts bytes by Content-Length and
    // doesn't parse them.
    const std::string first =
        "POST /v1/friends/a%20b/report?x=1&y=%41 HTTP/1.1\r\nHost: h\r\nX-Nonce:  abc \r\n"
        "Content-Length: 4\r\n\r\n{\"a\"";
    const std::string bytes = first + "GET /v1/sync HTTP/1.1\r\n\r\n";
    const auto got = read(bytes);
    ASSERT_TRUE(got.has_value() && got->has_value());
    const HttpRequest& r = (*got)->request;
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/v1/friends/a b/report");
    EXPECT_EQ(r.query, "x=1&y=%41");
    // The signed path joins the decoded path with the query as it was sent, so %20 becomes a space
    // while %41 stays.
    EXPECT_EQ(r.signedPath(), "/v1/friends/a b/report?x=1&y=%41");
    EXPECT_EQ(r.header("x-nonce"), "abc");
    EXPECT_EQ(r.queryValue("y"), "%41");
    EXPECT_EQ(r.body, "{\"a\"");
    EXPECT_TRUE(r.keepAlive);
    // Covers the head and the body but nothing of the next request, so the caller can go on
    // reading from there.
    EXPECT_EQ((*got)->consumed, first.size());

    const auto next = read(std::string_view(bytes).substr((*got)->consumed));
    ASSERT_TRUE(next.has_value() && next->has_value());
    EXPECT_EQ((*next)->request.path, "/v1/sync");
    EXPECT_FALSE((*next)->request.query.has_value());
}

TEST(RequestReader, AnEmptyQueryIsKeptApartFromNone) {
    // The bare question mark stays in the signed path, so this request and one for "/v1/visits"
    // are signed differently.
    const auto got = read("GET /v1/visits? HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(got.has_value() && got->has_value());
    EXPECT_EQ((*got)->request.signedPath(), "/v1/visits?");
}

TEST(RequestReader, AnEscapedSlashIsDecodedForTheSignatureAndKeptForTheRoute) {
    const auto got = read("POST /v1/deliveries/a%2Fb/ack HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}");
    ASSERT_TRUE(got.has_value() && got->has_value());
    // Decoded, "a%2Fb" looks like two path segments. Only rawPath still shows that it is one.
    EXPECT_EQ((*got)->request.path, "/v1/deliveries/a/b/ack");
    EXPECT_EQ((*got)->request.rawPath, "/v1/deliveries/a%2Fb/ack");
}

TEST(RequestReader, WaitsForEveryPartOfARequest) {
    const std::string whole = "POST /v1/invites HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}";
    // The cuts run from empty input to one byte short of the whole, including those where the head
    // is complete and the body isn't. None of them may count as an error.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        const auto got = read(std::string_view(whole).substr(0, cut));
        ASSERT_TRUE(got.has_value()) << cut;
        EXPECT_FALSE(got->has_value()) << cut;
    }
    EXPECT_TRUE(read(whole).value().has_value());
}

TEST(RequestReader, KeepAliveFollowsTheVersionAndConnectionHeader) {
    struct Case {
        std::string_view bytes;
        bool keepAlive;
    };
    // HTTP/1.1 keeps the connection unless told to close it, and HTTP/1.0 closes it unless asked
    // to keep it.
    const Case cases[] = {
        {"GET / HTTP/1.1\r\n\r\n", true},
        {"GET / HTTP/1.1\r\nConnection: close\r\n\r\n", false},
        {"GET / HTTP/1.0\r\n\r\n", false},
        {"GET / HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n", true},
    };
    for (const Case& c : cases) {
        const auto got = read(c.bytes);
        ASSERT_TRUE(got.has_value() && got->has_value()) << c.bytes;
        EXPECT_EQ((*got)->request.keepAlive, c.keepAlive) << c.bytes;
    }
}

TEST(RequestReader, RefusesWhatCannotBecomeARequestWithItsStatus) {
    const std::string longLine = "GET /" + std::string(8 * 1024, 'a') + " HTTP/1.1\r\n\r\n";
    // There is no line end yet, but the reader must refuse instead of waiting, or a client could
    // make it buffer without end.
    const std::string unfinishedLongLine = "GET /" + std::string(9 * 1024, 'a');
    std::string manyHeaders = "GET / HTTP/1.1\r\n";
    // One header more than the 64 that TakesHeadersUpToTheirLimits accepts.
    for (int i = 0; i < 65; ++i)
        manyHeaders += "X-" + std::to_string(i) + ": v\r\n";
    manyHeaders += "\r\n";
    const std::string largeHeaders = "GET / HTTP/1.1\r\nX-Big: " + std::string(16 * 1024, 'b');
    struct Case {
        // A view into the strings above, which must outlive the cases.
        std::string_view bytes;
        int status;
    };
    // Content-Length 17 is refused from the head alone, before any body arrives. Two lengths that
    // disagree are refused because the end of the body would be unclear, and %0a because it
    // decodes to a line break inside the path.
    const Case cases[] = {
        {longLine, 414},
        {unfinishedLongLine, 414},
        {manyHeaders, 431},
        {largeHeaders, 431},
        {"POST / HTTP/1.1\r\nContent-Length: 17\r\n\r\n", 413},
        {"GET / HTTP/1.1\r\nContent-Length: 1\r\n\r\nx", 413},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 411},
        {"POST / HTTP/1.1\r\nContent-Length: 1x\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n", 400},
        {"GET / HTTP/2.0\r\n\r\n", 505},
        {"GET /\r\n\r\n", 400},
        {"GET x HTTP/1.1\r\n\r\n", 400},
        {"G(T / HTTP/1.1\r\n\r\n", 400},
        {"GET /%zz HTTP/1.1\r\n\r\n", 400},
        {"GET /%0a HTTP/1.1\r\n\r\n", 400},
        {"GET /a% HTTP/1.1\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nNo colon\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nA: b\r\n folded\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nBad Name: b\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nA: b\x01\r\n\r\n", 400},
    };
    for (const Case& c : cases) {
        const auto got = read(c.bytes);
        // Only the first 80 bytes are printed, as some inputs run to many kilobytes.
        ASSERT_FALSE(got.has_value()) << c.bytes.substr(0, 80);
        EXPECT_EQ(got.error().status, c.status) << c.bytes.substr(0, 80);
        EXPECT_FALSE(got.error().error.empty());
    }
}

TEST(RequestReader, TakesHeadersUpToTheirLimits) {
    std::string bytes = "GET / HTTP/1.1\r\n";
    for (int i = 0; i < 64; ++i)
        bytes += "X-" + std::to_string(i) + ": v\r\n";
    bytes += "\r\n";
    const auto got = read(bytes);
    ASSERT_TRUE(got.has_value() && got->has_value());
    EXPECT_EQ((*got)->request.headers.size(), 64u);
    // Found by its lower-case name, though it was sent as "X-63".
    EXPECT_EQ((*got)->request.header("x-63"), "v");
}

} // namespace KOBBLE_TEST_UNIT
