#include "nearby/look/NearbyLookPass.hpp"

#include "nearby/look/fixtures/LookPasses.hpp"

#include <gtest/gtest.h>

#include <cstdio>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

using lookpasses::Service;

// The JSON escape of one character, as "\u0041" for "A".
std::string escaped(char c) {
    char text[8];
    std::snprintf(text, sizeof text, "\\u%04x", static_cast<unsigned>(c));
    return text;
}

const core::ed25519::KeyPair weekly = core::ed25519::generate();
const std::string weeklyText = core::base64Encode(weekly.publicKey);

TEST(NearbyLookPass, AGenuinePassReadsToItsPayloadWhetherOrNotItExpired) {
    const Service service;
    for (const std::int64_t until : {std::int64_t{1'767'225'600}, std::int64_t{0}, std::int64_t{-5}}) {
        const auto payload = NearbyLookPass::read(service.passFor(weekly.publicKey, until), service.key.publicKey);
        ASSERT_TRUE(payload) << until;
        EXPECT_EQ(*payload, (NearbyLookPass::Payload{weeklyText, until}));
        EXPECT_EQ(payload->weekly(), core::Bytes(weekly.publicKey.begin(), weekly.publicKey.end()));
    }
}

TEST(NearbyLookPass, APassOfAnotherServiceOrAlteredIsRefused) {
    const Service service;
    const Service other;
    const std::string pass = service.passFor(weekly.publicKey, 2'000'000'000);
    EXPECT_FALSE(NearbyLookPass::read(pass, other.key.publicKey));
    std::string altered = pass;
    altered[3] = altered[3] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(NearbyLookPass::read(altered, service.key.publicKey));
    EXPECT_FALSE(NearbyLookPass::read(pass, std::span(service.key.publicKey).first(31)));
}

TEST(NearbyLookPass, OnlyTheCanonicalPayloadIsAccepted) {
    const Service service;
    const std::string key = weeklyText;
    // Same key with a non-zero bit before the padding: decodes to 32 bytes, but is not canonical.
    std::string strayBits = key;
    strayBits[42] = strayBits[42] == 'A' ? 'B' : static_cast<char>(strayBits[42] + 1);
    const struct {
        const char* what;
        std::string payload;
        bool accepted;
    } cases[] = {
        {"canonical", R"({"key":")" + key + R"(","until":1767225600,"v":1})", true},
        {"negative", R"({"key":")" + key + R"(","until":-1,"v":1})", true},
        {"another order", R"({"until":1767225600,"key":")" + key + R"(","v":1})", false},
        {"space after a colon", R"({"key": ")" + key + R"(","until":1767225600,"v":1})", false},
        {"version 2", R"({"key":")" + key + R"(","until":1767225600,"v":2})", false},
        {"extra member", R"({"key":")" + key + R"(","until":1767225600,"v":1,"x":0})", false},
        {"43-character key", R"({"key":")" + key.substr(1) + R"(","until":1767225600,"v":1})", false},
        {"45-character key", R"({"key":")" + key + R"(A","until":1767225600,"v":1})", false},
        {"stray bits in the key", R"({"key":")" + strayBits + R"(","until":1767225600,"v":1})", false},
        {"leading zero", R"({"key":")" + key + R"(","until":01767225600,"v":1})", false},
        {"plus sign", R"({"key":")" + key + R"(","until":+1767225600,"v":1})", false},
        {"fraction", R"({"key":")" + key + R"(","until":1767225600.0,"v":1})", false},
        {"beyond 64 bits", R"({"key":")" + key + R"(","until":9223372036854775808,"v":1})", false},
        {"escaped key character",
         R"({"key":")" + escaped(key[0]) + key.substr(1) + R"(","until":1767225600,"v":1})", false},
        {"trailing line break", R"({"key":")" + key + R"(","until":1767225600,"v":1})" "\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NearbyLookPass::read(service.passOf(c.payload), service.key.publicKey).has_value(), c.accepted)
            << c.what;
}

TEST(NearbyLookPass, TheOuterFormIsExact) {
    const Service service;
    const std::string pass = service.passFor(weekly.publicKey, 1'767'225'600);
    const std::string p = pass.substr(0, pass.find('.'));
    const std::string s = pass.substr(pass.find('.') + 1);
    const struct {
        const char* what;
        std::string text;
        bool shaped;
    } cases[] = {
        {"as issued", pass, true},
        {"200-character P", std::string(200, 'A') + "." + s, true},
        {"201-character P", std::string(201, 'A') + "." + s, false},
        {"empty P", "." + s, false},
        {"85-character S", p + "." + s.substr(1), false},
        {"87-character S", p + "." + s + "A", false},
        {"two full stops", p + "." + s + ".", false},
        {"trailing line break", pass + "\n", false},
        {"standard alphabet", p + "+." + s, false},
        {"padding", p + "=." + s, false},
        {"context written in", std::string(NearbyLookPass::passContext) + pass, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NearbyLookPass::isShaped(c.text), c.shaped) << c.what;
        if (!c.shaped) {
            EXPECT_FALSE(NearbyLookPass::read(c.text, service.key.publicKey)) << c.what;
        }
    }
}

TEST(NearbyLookPass, APayloadPieceMustBeCanonicalBase64UrlEvenWhenSignedAsWritten) {
    const Service service;
    const std::string encoded = core::base64UrlEncode(
        core::bytesOf(NearbyLookPass::Payload{weeklyText, 1'767'225'600}.text()));
    ASSERT_TRUE(NearbyLookPass::read(service.signedAs(encoded), service.key.publicKey));
    // The canonical payload here is 79 bytes, so its last character carries 4 unused bits: setting
    // one keeps the bytes but not the text.
    std::string stray = encoded;
    const char last = stray.back();
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    stray.back() = alphabet[alphabet.find(last) + 1];
    ASSERT_EQ(stray.size() % 4, 2u);
    EXPECT_FALSE(NearbyLookPass::read(service.signedAs(stray), service.key.publicKey));
    EXPECT_FALSE(NearbyLookPass::base64URL(stray));
}

TEST(NearbyLookPass, Base64UrlIsReadOnlyInItsCanonicalForm) {
    const core::Bytes bytes{0xfb, 0xff, 0xbf};
    EXPECT_EQ(NearbyLookPass::encodeURL(bytes), "-_-_");
    EXPECT_EQ(NearbyLookPass::base64URL("-_-_"), bytes);
    for (const char* text : {"+/+/", "-_-_=", "-_-_A", "A"})
        EXPECT_FALSE(NearbyLookPass::base64URL(text)) << text;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
