/*
 * Checks how replies about prekeys are read: one claimed from another household and the count left
 * after publishing. Both go through readAnswer with the same size limit. A claimed prekey has to
 * have exactly the expected members and sizes, so the tests start from the largest valid one and
 * change it a little at a time.
 */
#include "friends/endpoints/PrekeyEndpoints.hpp"

#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "friends/client/AnswerCheck.hpp"

#include <gtest/gtest.h>
#include <string>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

// The largest prekey its strict reading takes: the longest household id and the latest end.
deliveries::DeliveryPrekey largestPrekey() {
    return {{.household = std::string(64, 'h'),
             .id = std::string(32, 'a'),
             .key = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=",
             .sig = std::string(86, 'A') + "==",
             .until = deliveries::DeliveryEnvelope::latestTime}};
}

// The key goes in without quotes, because a prekey's text is itself a JSON object.
std::string claimReply(const std::string& key) {
    return R"({"key":)" + key + "}";
}

std::expected<ClaimedPrekey, core::DecodeError> readClaim(std::string body) {
    return readAnswer<ClaimedPrekey>({.status = 200, .body = std::move(body)}, prekeyReplyBytes);
}

TEST(PrekeyEndpoints, AClaimedPrekeyReadsOnlyInItsOneStrictForm) {
    const auto prekey = largestPrekey();
    ASSERT_TRUE(prekey.isWellFormed());
    // The strict form alone keeps a claimed prekey within what a prekey may take.
    EXPECT_LE(prekey.text().size(), deliveries::DeliveryPrekey::maxBytes);
    const auto read = readClaim(claimReply(prekey.text()));
    ASSERT_TRUE(read) << read.error().describe();
    EXPECT_EQ(read->key, prekey);

    std::string withExtra = prekey.text();
    // Position 1 is just after the opening brace, so the text stays valid JSON and differs by one
    // unknown member.
    withExtra.insert(1, R"("note":"x",)");
    std::string longHousehold = prekey.text();
    longHousehold.insert(longHousehold.find('h'), "h");
    // The third body has a valid prekey under the wrong member name. The last is a valid reply
    // followed by spaces, which JSON allows, so it is its length beyond prekeyReplyBytes that
    // refuses it.
    const std::string refused[] = {
        claimReply(withExtra),
        claimReply(longHousehold),
        R"({"prekey":)" + prekey.text() + "}",
        claimReply(prekey.text()) + std::string(prekeyReplyBytes, ' '),
    };
    for (const auto& body : refused)
        EXPECT_FALSE(readClaim(body)) << body.substr(0, 200);
}

TEST(PrekeyEndpoints, ThePublicationReplyMustSayHowManyAreAvailable) {
    const auto read = [](std::string body) {
        return readAnswer<PrekeysAvailable>({.status = 200, .body = std::move(body)}, prekeyReplyBytes);
    };
    // The count is taken as sent, even below zero; the reader asks for a whole number and sets no
    // lower bound.
    EXPECT_EQ(read(R"({"available":-2})"), PrekeysAvailable{-2});
    // A missing count isn't read as zero, and a fraction isn't rounded: 1.5 is refused, as are a
    // null, a number in quotes and one too large.
    for (const char* body : {"{}", R"({"available":null})", R"({"available":1.5})", R"({"available":"3"})",
                             R"({"available":1e400})"})
        EXPECT_FALSE(read(body)) << body;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
