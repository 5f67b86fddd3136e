/*
 * Checks what the client sends and accepts around deliveries. Outgoing, an id becomes one path
 * segment of an ack and reports become JSON with their free text cut short. Incoming, a delivery
 * pass is read strictly, and a failure carries the path of the member at fault. The last test
 * covers the gate that decides by prefix and size whether some bytes are a delivery message that
 * may be signed.
 */
#include "friends/endpoints/DeliveryEndpoints.hpp"

#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

core::Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(DeliveryEndpoints, AnAckNamesItsDeliveryAsOneSegment) {
    // A slash or question mark in an id is escaped and the id still goes out, but "." and ".."
    // give no path: URL handling may resolve dot segments away, even when their dots are escaped.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"d-1", "/v1/deliveries/d-1/ack"},
        // Unescaped, these would ack another delivery or add a query.
        {"d-1/ack?x", "/v1/deliveries/d-1%2Fack%3Fx/ack"},
        {"a#b c", "/v1/deliveries/a%23b%20c/ack"},
        {"..", std::nullopt},
        {".", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [id, path] : cases)
        EXPECT_EQ(ackPath(id), path) << id;
}

TEST(DeliveryEndpoints, ReportsCutOnlyTheirFreeTextToItsFirst200Characters) {
    // Each of these characters is several scalars and bytes: a cut by either would split them.
    const std::string accented = "e\xCC\x81";                                  // e + combining acute
    const std::string family = "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"; // woman ZWJ girl
    const std::string longReason = repeated("r", 600);
    struct Case {
        std::string text;
        std::string sent;
    };
    // The limit counts characters as a reader sees them. 250 accented letters are cut to 200,
    // which is 600 bytes, while 200 families pass whole at 2200 bytes. In the third case the
    // family is the 200th character and must survive in one piece.
    const Case cases[] = {
        {repeated(accented, 250), repeated(accented, 200)},
        {repeated(family, 200), repeated(family, 200)},
        {repeated("n", 199) + family, repeated("n", 199) + family},
        {"", ""},
    };
    for (const auto& c : cases) {
        const auto report = deliveryReportOf("{\"v\":2}", longReason, c.text);
        EXPECT_EQ(report.note, c.sent) << c.text.size();
        EXPECT_EQ(report.reason, longReason) << "a delivery's reason goes whole";
        EXPECT_EQ(report.envelope, "{\"v\":2}");
        // The two builders take their texts in different places: the cut one comes last in a
        // delivery report, as its note, and second here, as the reason. Swapping them would
        // compile, since both are strings.
        const auto nearby = nearbyReportOf(core::Bytes(32, 0xFB), c.text, longReason);
        EXPECT_EQ(nearby.reason, c.sent) << c.text.size();
        EXPECT_EQ(nearby.context, longReason) << "a nearby report's context goes whole";
    }
}

TEST(DeliveryEndpoints, BodiesHaveTheServicesShape) {
    // This byte makes base64 text full of "+" and "/", so the expected body shows that the key
    // travels in the standard alphabet with padding, not in the URL-safe one.
    const core::Bytes key(32, 0xFB);
    EXPECT_EQ(
        core::encodeText(nearbyReportOf(key, "rude", "room")).value(),
        R"({"context":"room","publicKey":"+/v7+/v7+/v7+/v7+/v7+/v7+/v7+/v7+/v7+/v7+/s=","reason":"rude"})");
    EXPECT_EQ(core::encodeText(deliveryReportOf("{}", "spam", "hi")).value(),
              R"({"envelope":"{}","note":"hi","reason":"spam"})");
    EXPECT_EQ(core::encodeText(DeliverySettings{false}).value(), R"({"accepts":false})");
}

TEST(DeliveryEndpoints, APassReadsOnlyAsAPassWithATimeOfTheServicesYears) {
    const std::string pass = "eyJ2IjoxfQ." + std::string(86, 'A');
    // Puts the end in without quotes, so a case can pass a number, a null or anything else as raw
    // JSON.
    const auto with = [&](std::string_view until) {
        return R"({"pass":")" + pass + R"(","until":)" + std::string(until) + "}";
    };
    const auto read = readDeliveryPass(with("1767225600000"));
    ASSERT_TRUE(read) << read.error().describe();
    EXPECT_EQ(read->pass, pass);
    // The reply counts milliseconds and Date counts seconds: 1767225600000 becomes 1767225600.
    EXPECT_EQ(read->until.secondsSince1970, 1'767'225'600);

    struct Case {
        std::string what;
        std::string body;
        std::string path;
    };
    // A member that is missing or has a bad value is named in the path. The path stays empty where
    // the text as a whole is refused, as with a number out of range or nesting that is too deep.
    const Case refused[] = {
        {"no end", R"({"pass":")" + pass + R"("})", "until"},
        {"an endless one, which is no JSON", with("1e400"), ""},
        {"before 1970", with("-1"), "until"},
        {"a null", with("null"), "until"},
        {"no pass", R"({"until":1767225600000})", "pass"},
        {"a pass of another form", R"({"pass":"p.q","until":1767225600000})", "pass"},
        {"nested past a reply's depth",
         R"({"pass":")" + pass + R"(","until":1,"x":)" + repeated("[", 20) + repeated("]", 20) + "}", ""},
    };
    for (const auto& c : refused) {
        const auto reply = readDeliveryPass(c.body);
        ASSERT_FALSE(reply) << c.what;
        EXPECT_EQ(reply.error().path, c.path) << c.what << ": " << reply.error().describe();
    }
}

TEST(DeliveryEndpoints, OnlyAnEnvelopesMessageWithinItsSizeIsSigned) {
    const std::string label(deliveryContext);
    // The label has to stand at the very start, and nothing needs to follow it. The size limit
    // counts the label too: filled up to 512 bytes a message is accepted, at 513 it is refused.
    const std::pair<std::string, bool> cases[] = {
        {label + "h-1\nh-2", true},
        {label, true},
        {label + std::string(512 - label.size(), 'x'), true},
        {label + std::string(513 - label.size(), 'x'), false},
        {"KOBBLE-DELIVERY-PREKEY-1\nh-1\nk-1", false},
        {"KOBBLE-DELIVERY-1", false},
        {"x" + label, false},
        {"", false},
    };
    for (const auto& [message, signs] : cases)
        EXPECT_EQ(isDeliveryMessage(bytesOf(message)), signs)
            << message.size() << " " << message.substr(0, 30);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
