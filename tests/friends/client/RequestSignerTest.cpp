/*
 * Checks how a client request becomes a six-line text and a signature over it. The signing calls
 * take the private key from an identity store, so a store has to be filled before a call that is
 * meant to succeed; signRequest needs the household's id there as well, while signRegistration
 * does without it. Each signing test then acts as the service: it rebuilds the message from the
 * timestamp and nonce that came back and verifies it with the public half of the stored key. The
 * smaller tests pin the parts of that message one at a time.
 */
#include "friends/client/RequestSigner.hpp"

#include "core/Ed25519.hpp"
#include "friends/client/MemoryIdentityStore.hpp"

#include <gtest/gtest.h>
#include <ranges>
#include <set>
#include <string>
#include <vector>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

// Keeps empty pieces between line breaks, so a blank field still counts as a line: "a\n\nb" gives
// three. Text with nothing in it gives no lines at all, so front() and back() need a message that
// has content.
std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    for (const auto line : std::views::split(text, '\n'))
        lines.emplace_back(line.begin(), line.end());
    return lines;
}

// A URL that doesn't parse is recorded as a failure but doesn't stop the test: the default Url
// stands in, so the caller never reads a value that isn't there.
core::Url urlOf(std::string_view text) {
    auto url = core::Url::read(text);
    EXPECT_TRUE(url) << text;
    return url.value_or(core::Url{});
}

TEST(RequestSigner, TheMessageIsSixLinesEndingInTheBodysDigest) {
    const auto lines = linesOf(
        RequestSigner::message("post", "friends.example", "/v1/invites", "1700000000", "n", R"({"a":1})"));
    // Asserted rather than expected, because the indexes up to 5 below would run past the end of a
    // shorter list.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "POST");
    EXPECT_EQ(lines[1], "friends.example");
    EXPECT_EQ(lines[2], "/v1/invites");
    EXPECT_EQ(lines[3], "1700000000");
    EXPECT_EQ(lines[4], "n");
    EXPECT_EQ(lines[5], "015abd7f5cc57a2dd94b7590f04ad8084273905ee33ec5cebeae62276a97f862");

    // A request without a body still ends in a digest, that of no bytes, rather than in a blank or
    // missing line.
    const auto bodiless = linesOf(RequestSigner::message("GET", "f.example", "/v1/sync", "1", "n", ""));
    EXPECT_EQ(bodiless.back(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(RequestSigner, TheMethodIsSignedInUpperCaseAndGetWhenNoneIsSet) {
    EXPECT_EQ(requestMethod("post"), "POST");
    EXPECT_EQ(requestMethod("Delete"), "DELETE");
    EXPECT_EQ(requestMethod(""), "GET");
    // message() applies the same default as requestMethod(), so callers may hand it the method as
    // it was set, even empty.
    EXPECT_EQ(linesOf(RequestSigner::message("", "f.example", "/v1/sync", "1", "n", "")).front(), "GET");
}

TEST(RequestSigner, SignsThePathAndTheQueryAsWritten) {
    struct Case {
        std::string_view url;
        std::string_view signedPath;
    };
    // Scheme, host, port and fragment stay out of the signed path. The query stays in with its
    // escapes as written, so "in%20out" keeps its %20, and a bare "?" with nothing after it is
    // kept too.
    const Case cases[] = {
        {"https://friends.example/v1/sync", "/v1/sync"},
        {"https://friends.example:8443/base/v1/sync#part", "/base/v1/sync"},
        {"https://friends.example/v1/visits?direction=in%20out", "/v1/visits?direction=in%20out"},
        {"https://friends.example/v1/sync?", "/v1/sync?"},
        // A path segment travels percent-encoded and is signed decoded.
        {"https://friends.example/v1/friends/h%C3%A9%2Fx/confirm", "/v1/friends/hé/x/confirm"},
        // Bytes that make no UTF-8 are signed as they are, as the service reads them.
        {"https://friends.example/v1/friends/%FF%C3/confirm", "/v1/friends/\xFF\xC3/confirm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RequestSigner::signedPath(urlOf(c.url)), c.signedPath) << c.url;
}

TEST(RequestSigner, NoncesAreFreshLowerCaseHex) {
    // A set drops duplicates, so its size falls below the number of rounds as soon as one nonce
    // repeats.
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string nonce = RequestSigner::makeNonce();
        // 32 hex digits spell 16 bytes; a byte below 0x10 needs its leading zero to keep this
        // length.
        EXPECT_EQ(nonce.size(), 32u);
        EXPECT_EQ(nonce.find_first_not_of("0123456789abcdef"), std::string::npos) << nonce;
        seen.insert(nonce);
    }
    EXPECT_EQ(seen.size(), 50u);
}

TEST(RequestSigner, TheTimestampIsWholeSecondsTruncated) {
    // Rounding to the nearest second would give 1700000001 here, a time that hasn't come yet.
    EXPECT_EQ(RequestSigner::timestamp(core::Date::fromSeconds(1'700'000'000.999)), "1700000000");
    EXPECT_EQ(RequestSigner::timestamp(core::Date::fromSeconds(0.5)), "0");
}

// Either half may be absent, which lets a case describe a store that is empty or half filled.
struct Identity {
    std::optional<std::string> id;
    std::optional<core::Bytes> key;
};

// The store holds a key as bytes of any length, not as the fixed-size PrivateKey, which is why a
// stored key can have the wrong size at all.
core::Bytes bytesOf(const core::ed25519::PrivateKey& key) {
    return {key.begin(), key.end()};
}

TEST(RequestSigner, RefusesToSignWithoutAWholeIdentity) {
    const auto pair = core::ed25519::generate();
    // In order: nothing stored, an id without a key, a key without an id, then an id with keys one
    // byte short, one byte long and empty. A key has to be exactly 32 bytes to sign.
    const Identity cases[] = {
        {},
        {.id = "h1"},
        {.key = bytesOf(pair.privateKey)},
        {.id = "h1", .key = core::Bytes(31, 7)},
        {.id = "h1", .key = core::Bytes(33, 7)},
        {.id = "h1", .key = core::Bytes{}},
    };
    for (const auto& c : cases) {
        // A new store for each case, so no id or key carries over from the one before.
        MemoryIdentityStore store;
        store.saveHouseholdID(c.id);
        store.saveKey(c.key);
        const auto signed_ =
            signRequest(store, "GET", urlOf("https://f.example/v1/sync"), "", core::Date::now());
        ASSERT_FALSE(signed_);
        // A malformed key gives the same error as a missing one: to the caller both mean that the
        // household isn't registered.
        EXPECT_EQ(signed_.error(), FriendsError::notRegistered());
    }
}

TEST(RequestSigner, ASignedRequestChecksWithTheHouseholdsPublicKey) {
    const auto pair = core::ed25519::generate();
    MemoryIdentityStore store;
    store.saveHouseholdID("household-1");
    store.saveKey(bytesOf(pair.privateKey));
    const auto now = core::Date::fromSeconds(1'700'000'000.25);
    const std::string body = R"({"to":"household-2"})";

    // Two calls with the same input, down to the time, so that whatever differs between the
    // results comes from the signer itself. The method is given in lower case and must be signed
    // as "POST" for the rebuilt message to verify.
    const auto first = signRequest(store, "post", urlOf("https://f.example/v1/visits?x=1"), body, now);
    const auto second = signRequest(store, "post", urlOf("https://f.example/v1/visits?x=1"), body, now);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->household, "household-1");
    EXPECT_EQ(first->timestamp, "1700000000");
    EXPECT_EQ(first->timestamp, second->timestamp);
    // The nonce alone tells apart two equal requests made within one second, since their
    // timestamps are the same.
    EXPECT_NE(first->nonce, second->nonce);

    const auto signature = core::base64Decode(first->signature);
    ASSERT_TRUE(signature);
    // Built from the returned timestamp and nonce, as a receiver would have to: the nonce is
    // random and can't be worked out from the request.
    const std::string message =
        RequestSigner::message("POST", "f.example", "/v1/visits?x=1", first->timestamp, first->nonce, body);
    EXPECT_TRUE(core::ed25519::verify(pair.publicKey, core::bytesOf(message), *signature));
    // Differs from the signed message in the body alone. The body enters through its digest, so
    // this shows that the signature covers the content and not just the address.
    const std::string otherBody =
        RequestSigner::message("POST", "f.example", "/v1/visits?x=1", first->timestamp, first->nonce, "{}");
    EXPECT_FALSE(core::ed25519::verify(pair.publicKey, core::bytesOf(otherBody), *signature));
    const std::string otherHost =
        RequestSigner::message("POST", "g.example", "/v1/visits?x=1", first->timestamp, first->nonce, body);
    EXPECT_FALSE(core::ed25519::verify(pair.publicKey, core::bytesOf(otherHost), *signature));
}

// The client signs the URL's host and the service the "Host" field it was sent: both come to the
// same text, whatever port or case either names.
TEST(RequestSigner, SignsTheHostAsTheServiceReadsIt) {
    const auto pair = core::ed25519::generate();
    MemoryIdentityStore store;
    store.saveHouseholdID("household-1");
    store.saveKey(bytesOf(pair.privateKey));
    struct Case {
        std::string_view url;
        std::string_view hostField; // as the request carries it
    };
    // The first URL has capitals and its field has none; the second pair is the other way round,
    // with a port. The IPv6 row has colons inside the brackets, so a port can't be cut off at the
    // first colon.
    const Case cases[] = {
        {"https://Friends.Example/v1/sync", "friends.example"},
        {"https://friends.example:8443/v1/sync", "FRIENDS.example:8443"},
        {"http://127.0.0.1:5000/v1/sync", "127.0.0.1:5000"},
        {"http://[::1]:5000/v1/sync", "[::1]:5000"},
    };
    for (const auto& c : cases) {
        const auto signed_ = signRequest(store, "GET", urlOf(c.url), "", core::Date::now());
        ASSERT_TRUE(signed_) << c.url;
        // The host goes in as the raw field, so message() itself has to lower its case and drop
        // the port: "FRIENDS.example:8443" must come to the same line as the URL's
        // "friends.example".
        const std::string message = RequestSigner::message("GET", c.hostField, "/v1/sync", signed_->timestamp,
                                                           signed_->nonce, "");
        EXPECT_TRUE(core::ed25519::verify(pair.publicKey, core::bytesOf(message),
                                          *core::base64Decode(signed_->signature)))
            << c.url;
    }
}

// Registration asks for the household's id: it is signed by the key alone.
TEST(RequestSigner, ARegistrationIsSignedByTheKeyAloneBeforeThereIsAnId) {
    const auto pair = core::ed25519::generate();
    MemoryIdentityStore store;
    // The store is still empty here. Even a registration is refused without a key, with the same
    // error as an ordinary request.
    EXPECT_EQ(
        signRegistration(store, "POST", urlOf("https://f.example/v1/households"), "{}", core::Date::now())
            .error(),
        FriendsError::notRegistered());
    store.saveKey(bytesOf(pair.privateKey));
    const std::string body = R"({"displayName":"Oak"})";
    const auto signed_ =
        signRegistration(store, "POST", urlOf("https://f.example/v1/households"), body, core::Date::now());
    ASSERT_TRUE(signed_);
    // No id was saved, and the signer reports that as an empty household instead of refusing as
    // signRequest does.
    EXPECT_TRUE(signed_->household.empty());
    const std::string message =
        RequestSigner::message("POST", "f.example", "/v1/households", signed_->timestamp, signed_->nonce, body);
    EXPECT_TRUE(core::ed25519::verify(pair.publicKey, core::bytesOf(message),
                                      *core::base64Decode(signed_->signature)));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
