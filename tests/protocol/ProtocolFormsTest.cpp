/*
 * Checks two exact text forms: the percent-decoding of request paths and the signed sender pass.
 * Both are tables of inputs that must be read or refused whole. Passes are signed with a freshly
 * generated key, and the refused ones mostly carry a signature by that key, so that their text or
 * purpose is what is tested.
 */
#include "core/text/Base64.hpp"
#include "protocol/passes/Passes.hpp"
#include "protocol/signing/RequestSignature.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace KOBBLE_TEST_UNIT {

using namespace kobble;
using namespace kobble::protocol;

TEST(ProtocolForms, APathDecodesToItsRawBytesOrNotAtAll) {
    struct Case {
        std::string raw;
        std::optional<std::string> decoded;
    };
    // Each escape needs two hex digits of either case, and %2F turns into a plain slash. Control
    // characters are refused both escaped, as %0A and %7F, and raw, as the tab.
    const Case cases[] = {
        {"/v1/sync", "/v1/sync"},
        {"/v1/friends/h%C3%A9%2Fx", "/v1/friends/h\xC3\xA9/x"},
        // No UTF-8, yet the bytes the client sent.
        {"/v1/friends/%FF%c3", "/v1/friends/\xFF\xC3"},
        {"/v1/friends/%G1", std::nullopt},
        {"/v1/friends/%4", std::nullopt},
        {"/v1/friends/%", std::nullopt},
        {"/v1/friends/%0A", std::nullopt},
        {"/v1/friends/%7F", std::nullopt},
        {"/v1/friends/a\tb", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodedPath(c.raw), c.decoded) << c.raw;
}

TEST(ProtocolForms, APassReadsOnlyWhenSignedAndInItsOneText) {
    const core::ed25519::KeyPair key = core::ed25519::generate();
    const SenderPassPayload payload{"h-1", std::string(43, 'A') + "=", 1'800'000'000};
    // Signs any text under the sender context with the right key, so these rows differ from a good
    // pass only in their text.
    auto tokenOver = [&](std::string_view text) {
        return signedPass(kSenderPassContext, text, key.privateKey);
    };
    struct Case {
        std::string what;
        std::string token;
        bool reads;
    };
    // Also the source of the unsigned row, which keeps everything up to and including the first
    // dot.
    const std::string good = senderPass(payload, key.privateKey);
    const Case cases[] = {
        {"as written", good, true},
        {"a control character, escaped as written", senderPass({"h-\n1", payload.key, 1}, key.privateKey),
         true},
        {"the same JSON spelt with a blank", tokenOver(R"({"household":"h-1", "key":"k","until":1,"v":1})"),
         false},
        {"a short escape for a control character",
         tokenOver(R"({"household":"h-\n","key":"k","until":1,"v":1})"), false},
        {"another version", tokenOver(R"({"household":"h-1","key":"k","until":1,"v":2})"), false},
        {"a member more", tokenOver(R"({"household":"h-1","key":"k","until":1,"v":1,"x":1})"), false},
        {"a look pass", lookPass({payload.key, 1}, key.privateKey), false},
        {"another signer", senderPass(payload, core::ed25519::generate().privateKey), false},
        {"no signature", good.substr(0, good.find('.') + 1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readSenderPass(c.token, key.publicKey).has_value(), c.reads) << c.what;
    // The table asks only whether a pass reads; this checks that household, key and end time come
    // back unchanged.
    EXPECT_EQ(readSenderPass(good, key.publicKey), payload);
}

} // namespace KOBBLE_TEST_UNIT
