/*
 * Checks the two ways a request body is read: checkJsonBody refuses text that is not JSON or goes
 * past a bound, and readBody turns a body into a record or an error with a status and a message.
 */
#include "service/http/JsonBody.hpp"

#include "protocol/records/WireRecords.hpp"

#include <gtest/gtest.h>
#include <string>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service;

std::string nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonBody, RefusesBodiesPastTheBounds) {
    // One level past the limit is refused, and exactly kMaxBodyDepth passes below, which pins the
    // limit from both sides.
    const std::string deep = nested(http::kMaxBodyDepth + 1);
    // 1e999 and -1e400 are well-formed as JSON but too large for a double, so they are refused by
    // their value.
    const std::string_view refused[] = {"",    "{",          "{\"a\":1}x", "[1e999]", "{\"a\":-1e400}",
                                        "NaN", "[Infinity]", deep};
    for (std::string_view body : refused) {
        const auto checked = http::checkJsonBody(body);
        ASSERT_FALSE(checked.has_value()) << body.substr(0, 40);
        EXPECT_EQ(checked.error().status, 400);
    }
    EXPECT_TRUE(http::checkJsonBody(nested(http::kMaxBodyDepth)).has_value());
    EXPECT_TRUE(http::checkJsonBody("{\"a\":[1.5,-2,\"\\u0000\"]}").has_value());
}

TEST(JsonBody, ReadsARecordOrNamesTheKeyThatDoesNotFit) {
    // The additional key extra does not make the read fail.
    const auto good = http::readBody<kobble::protocol::records::Profile>(
        R"({"displayName":"Oak","summary":{"zida":[],"mood":"calm","beefs":0},"extra":1})");
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(good->displayName, "Oak");

    const auto bad = http::readBody<kobble::protocol::records::Profile>(
        R"({"displayName":"Oak","summary":{"zida":[],"mood":"calm"}})");
    ASSERT_FALSE(bad.has_value());
    EXPECT_EQ(bad.error().status, 400);
    // beefs is missing inside summary, so the message has to name a nested key.
    EXPECT_NE(bad.error().error.find("beefs"), std::string::npos) << bad.error().error;
}

} // namespace KOBBLE_TEST_UNIT
