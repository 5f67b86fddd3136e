/*
 * Takes friendships through their whole life against a running service: invitation, acceptance,
 * confirmation, report, block and removal. Each step is a signed request from one household, and
 * the tests then read the friend list or the sync from both sides, because the two see the same
 * friendship differently. An invitation must be accepted by the other side and confirmed by the
 * inviter, in that order, before it counts as accepted; tests about later steps start from
 * befriend instead.
 */
#include "service/fixtures/RunningService.hpp"

#include <nlohmann/json.hpp>
#include <regex>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::test;
using nlohmann::json;

using FriendRoutes = RunningService;

TEST_F(FriendRoutes, AnInvitationBecomesAFriendshipTheInviterConfirms) {
    const TestSigner oak = join("Oak");
    const TestSigner elm = join("Elm");
    const auto invite = client->sendSigned(oak, "POST", "/v1/invites", "{}");
    ASSERT_EQ(invite->status, 200);
    const json made = json::parse(invite->body);
    const std::string code = made.at("code");
    // Also sent to a stranger on the local link, whose reader takes upper case and digits alone.
    EXPECT_TRUE(std::regex_match(code, std::regex("[A-Z0-9]{6,16}"))) << code;
    EXPECT_EQ(made.at("url"), "kobble://friend/" + code);
    // The answer is in milliseconds and nowSeconds in seconds, hence the factor.
    EXPECT_GT(made.at("expiresAt").get<std::int64_t>(), TestSigner::nowSeconds() * 1000);

    // Taking one's own invitation is refused without using it up: elm takes the same code on the
    // next line.
    EXPECT_EQ(client->sendSigned(oak, "POST", "/v1/invites/" + code + "/accept", "{}")->status, 409);
    const auto accepted = client->sendSigned(elm, "POST", "/v1/invites/" + code + "/accept", "{}");
    ASSERT_EQ(accepted->status, 200);
    const json asElmSees = json::parse(accepted->body);
    EXPECT_EQ(asElmSees.at("id"), oak.household);
    EXPECT_EQ(asElmSees.at("displayName"), "Oak");
    EXPECT_EQ(asElmSees.at("status"), "pending");
    // Elm has already agreed by accepting, so the pending friendship waits on oak alone; oak's own
    // list shows the same flag as true.
    EXPECT_EQ(asElmSees.at("needsMyConfirmation"), false);
    EXPECT_EQ(asElmSees.at("publicKey"), oak.publicKey());
    EXPECT_EQ(asElmSees.at("summary").at("zida").at(0).at("name"), "Pip");
    EXPECT_EQ(asElmSees.at("labels"), json::array());

    // Used up.
    const TestSigner ash = join("Ash");
    EXPECT_EQ(client->sendSigned(ash, "POST", "/v1/invites/" + code + "/accept", "{}")->status, 404);

    const json asOakSees = json::parse(client->sendSigned(oak, "GET", "/v1/friends")->body);
    ASSERT_EQ(asOakSees.size(), 1u);
    EXPECT_EQ(asOakSees.at(0).at("needsMyConfirmation"), true);
    // The side that accepted cannot confirm for the inviter. It gets 404, and the friendship stays
    // pending until oak's call below.
    EXPECT_EQ(client->sendSigned(elm, "POST", "/v1/friends/" + oak.household + "/confirm", "{}")->status,
              404);
    EXPECT_EQ(client->sendSigned(oak, "POST", "/v1/friends/" + elm.household + "/confirm", "{}")->status,
              204);
    const json synced = json::parse(client->sendSigned(elm, "GET", "/v1/sync")->body);
    EXPECT_EQ(synced.at("friends").at(0).at("status"), "accepted");
}

TEST_F(FriendRoutes, BadCodesAndStrangersAreNotFound) {
    const TestSigner oak = join("Oak");
    const TestSigner elm = join("Elm");
    struct Case {
        const char* method;
        std::string path;
        std::string body;
        int status;
    };
    // Elm exists but is no friend of oak, and the answer is 404 just as for an id that belongs to
    // no one. Only the body that does not parse gets 400.
    const Case cases[] = {
        {"POST", "/v1/invites/" + std::string(33, 'a') + "/accept", "{}", 404},
        {"POST", "/v1/invites/no_such/accept", "{}", 404},
        {"POST", "/v1/friends/" + elm.household + "/confirm", "{}", 404},
        {"POST", "/v1/friends/" + elm.household + "/block", "{}", 404},
        {"DELETE", "/v1/friends/" + elm.household, "", 404},
        {"POST", "/v1/friends/" + elm.household + "/report", R"({"reason":"rude"})", 404},
        {"POST", "/v1/invites", "{", 400},
        // One segment, its slash escaped: a friend id the route looks up, not another address.
        {"POST", "/v1/friends/a%2Fb/block", "{}", 404},
    };
    for (const Case& c : cases) {
        const auto reply = client->sendSigned(oak, c.method, c.path, c.body);
        ASSERT_TRUE(reply.has_value()) << c.path;
        EXPECT_EQ(reply->status, c.status) << c.method << " " << c.path;
        EXPECT_TRUE(json::parse(reply->body).at("error").is_string()) << c.path;
    }
    // An address without a route could answer 404 as well, so the message is compared to show that
    // the friend lookup itself was reached.
    EXPECT_EQ(json::parse(client->sendSigned(oak, "POST", "/v1/friends/a%2Fb/block", "{}")->body).at("error"),
              "There is no such friend.");
}

TEST_F(FriendRoutes, ReportsAreKeptWithinTheirBounds) {
    const TestSigner oak = join("Oak");
    const TestSigner elm = join("Elm");
    befriend(oak, elm);
    const std::string path = "/v1/friends/" + elm.household + "/report";
    // Two bounds apply. A reason of 200 characters is kept and one of 201 is refused as invalid
    // with 400, while one of 5000 makes the body itself too large and gets 413.
    EXPECT_EQ(client->sendSigned(oak, "POST", path, json{{"reason", std::string(200, 'r')}}.dump())->status,
              204);
    EXPECT_EQ(client->sendSigned(oak, "POST", path, json{{"reason", std::string(201, 'r')}}.dump())->status,
              400);
    EXPECT_EQ(client->sendSigned(oak, "POST", path, json{{"reason", std::string(5000, 'r')}}.dump())->status,
              413);
}

TEST_F(FriendRoutes, BlockingAndRemovingEndWhatTheFriendSees) {
    const TestSigner oak = join("Oak");
    const TestSigner elm = join("Elm");
    const TestSigner ash = join("Ash");
    befriend(oak, elm);
    befriend(oak, ash);
    EXPECT_EQ(client->sendSigned(oak, "POST", "/v1/friends/" + elm.household + "/block", "{}")->status, 204);
    // The blocked side no longer sees the friendship at all, while the blocker keeps it, marked as
    // blocked.
    EXPECT_EQ(json::parse(client->sendSigned(elm, "GET", "/v1/friends")->body), json::array());
    EXPECT_EQ(client->sendSigned(ash, "DELETE", "/v1/friends/" + oak.household)->status, 204);
    const json oakSees = json::parse(client->sendSigned(oak, "GET", "/v1/friends")->body);
    // Ash did the removing, yet ash is gone from oak's list too: a removal ends the friendship for
    // both, and only the blocked elm is left.
    ASSERT_EQ(oakSees.size(), 1u);
    EXPECT_EQ(oakSees.at(0).at("id"), elm.household);
    EXPECT_EQ(oakSees.at(0).at("status"), "blocked");
}

// After a block an invitation either way is refused, with a code the household's client words:
// the blocker is told it blocked, the blocked only that the invitation is not taken.
TEST_F(FriendRoutes, AnInvitationAcrossABlockIsRefusedSayingWhichSideBlocked) {
    const TestSigner oak = join("Oak");
    const TestSigner elm = join("Elm");
    befriend(oak, elm);
    ASSERT_EQ(client->sendSigned(oak, "POST", "/v1/friends/" + elm.household + "/block", "{}")->status, 204);
    struct Case {
        const TestSigner* inviter;
        const TestSigner* taker;
        const char* code;
    };
    // Oak is the blocker in both cases. When oak takes elm's invitation the code is "blocked";
    // when elm takes oak's, it is "closed".
    for (const Case& c : {Case{&elm, &oak, "blocked"}, Case{&oak, &elm, "closed"}}) {
        SCOPED_TRACE(c.code);
        // An invitation can still be made after a block, since it names no taker yet; the refusal
        // comes when it is accepted.
        const std::string code = json::parse(client->sendSigned(*c.inviter, "POST", "/v1/invites", "{}")->body).at("code");
        const auto taken = client->sendSigned(*c.taker, "POST", "/v1/invites/" + code + "/accept", "{}");
        EXPECT_EQ(taken->status, 409);
        EXPECT_EQ(json::parse(taken->body).value("code", ""), c.code) << taken->body;
    }
}

} // namespace KOBBLE_TEST_UNIT
