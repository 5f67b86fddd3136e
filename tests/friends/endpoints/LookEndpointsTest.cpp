/*
 * Checks the JSON for look passes and look reports: the request for a pass, the report that quotes
 * a shown credential, and the reply that brings a pass. The key travels as base64 text, and the
 * same shared key and its text serve the tests of outgoing bodies.
 */
#include "friends/endpoints/LookEndpoints.hpp"

#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

const core::Bytes key(32, 0xAB);
const std::string keyText = "q6urq6urq6urq6urq6urq6urq6urq6urq6urq6urq6s=";

TEST(LookEndpoints, APassIsAskedForWithTheKeyAlone) {
    EXPECT_EQ(core::encodeText(lookPassRequestOf(key)), R"({"key":")" + keyText + R"("})");
}

TEST(LookEndpoints, AReportCarriesTheCredentialAsShownInOrderUnderTheLookContext) {
    const std::string family = "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"; // woman ZWJ girl: one character
    std::string reason;
    for (int i = 0; i < 250; ++i)
        reason += family;
    const LookReport report = lookReportOf(key, reason, "P.S", -5, "sig");
    // 250 families are cut to 200 whole ones, 2200 bytes at 11 bytes each; a cut by bytes would
    // leave far fewer and might split one.
    EXPECT_EQ(report.reason.size(), 200 * family.size());
    EXPECT_EQ(report.context, "look");
    // Member order carries no meaning in JSON: the members and their values do.
    EXPECT_EQ(core::Json::parse(core::encodeText(lookReportOf(key, "rude", "P.S", 1767226260, "sig")).value_or("")),
              core::Json::parse(R"({"publicKey":")" + keyText +
                                R"(","reason":"rude","context":"look","pass":"P.S","until":1767226260,"cert":"sig"})"));
}

TEST(LookEndpoints, APassReplyReadsItsUntilAsMilliseconds) {
    const auto reply = core::decodeText<LookPass>(R"({"pass":"P.S","until":1767226260500,"extra":1})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->pass, "P.S");
    // The half second survives: 1767226260500 milliseconds are 1767226260.5 seconds, not a whole
    // number cut short.
    EXPECT_DOUBLE_EQ(reply->until.secondsSince1970, 1767226260.5);
    // A time in quotes, a missing member, a number too large and a negative time are each refused,
    // while the unknown "extra" above is ignored.
    for (const char* body : {R"({"pass":"P.S","until":"1767226260500"})", R"({"pass":"P.S"})",
                             R"({"until":1767226260500})", R"({"pass":"P.S","until":1e400})",
                             R"({"pass":"P.S","until":-1})"})
        EXPECT_FALSE(core::decodeText<LookPass>(body)) << body;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
