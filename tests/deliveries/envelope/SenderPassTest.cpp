/*
 * Checks the signed pass that ties a household to its key until a given time. A token is the
 * payload in base64url, a full stop and a signature in base64url. Reading takes the token and the
 * pass key, and checks the signature and the exact form of the payload without a clock. Vouching
 * then compares household, key and time with a pass already read. The helpers sign payloads with
 * the test pass key, so a malformed payload can be tested under a genuine signature.
 */
#include "deliveries/envelope/SenderPass.hpp"

#include "deliveries/fixtures/DeliveryKeys.hpp"

#include <gtest/gtest.h>
#include <string>

namespace kobble::deliveries {
namespace KOBBLE_TEST_UNIT {

const std::string kSenderKey = core::base64Encode(test::sender().publicKey());

// A token over `payload` as the service makes one: its base64url, then the pass key's signature
// over `signedPrefix` and that base64url.
std::string tokenOf(std::string_view payload, std::string_view signedPrefix = SenderPass::context,
                    const core::ed25519::PrivateKey& key = test::passKey().privateKey) {
    const std::string p = core::base64UrlEncode(core::bytesOf(payload));
    // The signature covers the encoded payload behind a prefix, not the decoded bytes. Passing
    // another prefix or key yields a token of the right shape whose signature does not fit.
    const std::string message = std::string(signedPrefix) + p;
    return p + "." + core::base64UrlEncode(core::ed25519::sign(key, core::bytesOf(message)));
}

// The end is given as text and goes in unquoted, so a case can write a negative number or a quoted
// string. The key goes in as base64 text.
std::string payloadWith(std::string_view household, std::string_view key, std::string_view until) {
    return R"({"household":")" + std::string(household) + R"(","key":")" + std::string(key) +
           R"(","until":)" + std::string(until) + R"(,"v":1})";
}

TEST(SenderPass, ReadsThePassTheServiceIssued) {
    const auto pass = SenderPass::read(test::senderPassToken, test::passKey().publicKey);
    ASSERT_TRUE(pass);
    EXPECT_EQ(*pass, (SenderPass{"h-Sender1", kSenderKey, test::passUntil}));
    const auto payload =
        SenderPass::base64URL(test::senderPassToken.substr(0, test::senderPassToken.find('.')));
    ASSERT_TRUE(payload);
    // Writing the pass again gives exactly the bytes that were signed, which is the one form
    // reading accepts.
    EXPECT_EQ(pass->text(), std::string(payload->begin(), payload->end()));
}

struct TokenCase {
    const char* name;
    std::string token;
    bool reads;
};

TEST(SenderPass, ReadsOnlyTokensThePassKeySignedOverTheirOneForm) {
    const std::string good = payloadWith("h-Sender1", kSenderKey, "1800000000");
    // 31 and 32 bytes both take 44 characters in padded base64, so the length of the text alone
    // would not tell this key from a full one.
    const std::string shortKey = core::base64Encode(test::sender().publicKey().first(31));
    // A pass whose end is -5 still reads, because reading has no clock. The altered payloads are
    // signed as they stand, so their form is what refuses them. The case with {} as the prefix
    // signs the base64url alone, without the context in front.
    const TokenCase cases[] = {
        {"as the service signs", tokenOf(good), true},
        {"an end long past", tokenOf(payloadWith("h-Sender1", kSenderKey, "-5")), true},
        {"signed by another key", tokenOf(good, SenderPass::context, test::sender().identity.privateKey),
         false},
        {"signed over the payload bytes", tokenOf(good, {}), false},
        {"signed without the full stop", tokenOf(good, "KOBBLE-PASS-1"), false},
        {"members in another order",
         tokenOf(R"({"key":")" + kSenderKey + R"(","household":"h-Sender1","until":1800000000,"v":1})"),
         false},
        {"a space in the payload", tokenOf(test::replaced(good, R"("v":1)", R"("v": 1)")), false},
        {"version 1.0", tokenOf(test::replaced(good, R"("v":1)", R"("v":1.0)")), false},
        {"version 2", tokenOf(test::replaced(good, R"("v":1)", R"("v":2)")), false},
        {"an added member", tokenOf(test::replaced(good, R"("v":1)", R"("v":1,"x":1)")), false},
        {"until as text", tokenOf(payloadWith("h-Sender1", kSenderKey, R"("1800000000")")), false},
        {"a household with an underscore", tokenOf(payloadWith("h_Sender1", kSenderKey, "1800000000")),
         false},
        {"a key of 31 bytes", tokenOf(payloadWith("h-Sender1", shortKey, "1800000000")), false},
        {"a payload that is not JSON", tokenOf("household"), false},
        {"the payload padded", test::replaced(tokenOf(good), ".", "=."), false},
        {"three pieces", tokenOf(good) + ".e30", false},
    };
    for (const auto& c : cases) {
        const auto pass = SenderPass::read(c.token, test::passKey().publicKey);
        EXPECT_EQ(pass.has_value(), c.reads) << c.name;
    }
    EXPECT_EQ(SenderPass::read(test::senderPassToken, test::sender().publicKey()), std::nullopt);
    // A pass key of the wrong length gives no pass, just as a wrong key does.
    EXPECT_EQ(SenderPass::read(test::senderPassToken, std::span(test::passKey().publicKey).first(31)),
              std::nullopt);
}

struct VouchCase {
    const char* name;
    std::string household;
    // The raw bytes of the key, whereas the pass holds its key as base64 text.
    std::span<const std::uint8_t> key;
    double at;
    bool vouches;
};

// The end itself is already too late, while half a second before it still counts. Households are
// compared with their case, and a key of 31 bytes is simply another key.
TEST(SenderPass, VouchesForItsHouseholdAndKeyStrictlyBeforeItsEnd) {
    const SenderPass pass{"h-Sender1", kSenderKey, test::passUntil};
    const double until = static_cast<double>(test::passUntil);
    const VouchCase cases[] = {
        {"a second before its end", "h-Sender1", test::sender().publicKey(), until - 1, true},
        {"half a second before", "h-Sender1", test::sender().publicKey(), until - 0.5, true},
        {"at its end", "h-Sender1", test::sender().publicKey(), until, false},
        {"another household", "h-Sender2", test::sender().publicKey(), until - 1, false},
        {"the household in capitals", "H-SENDER1", test::sender().publicKey(), until - 1, false},
        {"another key", "h-Sender1", test::recipient().publicKey(), until - 1, false},
        {"a short key", "h-Sender1", test::sender().publicKey().first(31), until - 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pass.vouches(c.household, c.key, core::Date{c.at}), c.vouches) << c.name;

    // It compares texts: the same bytes spelled without padding are another key.
    const SenderPass unpadded{"h-Sender1", kSenderKey.substr(0, 43), test::passUntil};
    // The 32 bytes encode to 44 characters, the last of them a padding sign, so cutting to 43
    // leaves a text that names the same bytes but does not match.
    EXPECT_FALSE(unpadded.vouches("h-Sender1", test::sender().publicKey(), core::Date{until - 1}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::deliveries
