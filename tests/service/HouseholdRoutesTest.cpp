/*
 * Runs requests over HTTP against a live service and checks status, body and, in one test, the
 * log. The tests share the fixture's service and client: join registers a household and gives back
 * the signer for its later requests, and befriend links two households. What a refused or accepted
 * request did to a household is mostly read through a friend's list or a sync, since a status
 * alone does not show that stored data stayed as it was. The order of requests matters, because
 * signed headers work once and later steps build on rows made by earlier ones.
 */
#include "service/fixtures/RunningService.hpp"

#include <nlohmann/json.hpp>
#include <regex>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::test;
using nlohmann::json;

using HouseholdRoutes = RunningService;

TEST_F(HouseholdRoutes, RegistrationGivesAnIdTheClientCanUse) {
    const TestSigner oak = join("Oak");
    // regex_match has to fit the whole string, so an empty id, one of 65 characters or one with a
    // slash fails.
    EXPECT_TRUE(std::regex_match(oak.household, std::regex("[A-Za-z0-9-]{1,64}"))) << oak.household;
    const auto sync = client->sendSigned(oak, "GET", "/v1/sync");
    ASSERT_TRUE(sync.has_value());
    EXPECT_EQ(sync->status, 200);
    const json snapshot = json::parse(sync->body);
    // A new household has all three lists, present as empty arrays. A missing key would make at
    // throw, which fails the test as well.
    EXPECT_EQ(snapshot.at("friends"), json::array());
    EXPECT_EQ(snapshot.at("incoming"), json::array());
    EXPECT_EQ(snapshot.at("outgoing"), json::array());
    EXPECT_TRUE(snapshot.at("pulse").is_string());
}

TEST_F(HouseholdRoutes, BadRegistrationsAreRefusedWithAProblemBody) {
    // This signer never went through join, so its key belongs to no household.
    TestSigner signer;
    json good = json::parse(registrationBody(signer, "Oak"));
    // Works on a copy of the good body and replaces one key, so each case differs from a valid
    // registration in a single field and no case carries over into the next.
    auto with = [&](const char* key, json value) {
        json body = good;
        body[key] = std::move(value);
        return body.dump();
    };
    struct Case {
        std::string what;
        std::string body;
        int status;
    };
    // The sizes decide which refusal is met: 20 nested arrays are only 40 bytes and get 400 for
    // their depth, while a name of 17 * 1024 = 17408 letters makes the whole body too large and
    // gets 413.
    const Case cases[] = {
        {"short key", with("publicKey", "AAAA"), 400},
        {"empty name", with("displayName", ""), 400},
        {"long name", with("displayName", std::string(25, 'a')), 400},
        {"name with a line break", with("displayName", "Oak\nTree"), 400},
        {"summary missing",
         [&] {
             // A copy again, made by hand because with can set a key but not take one away.
             json b = good;
             b.erase("summary");
             return b.dump();
         }(),
         400},
        {"not JSON", "{", 400},
        {"too deep", std::string(20, '[') + std::string(20, ']'), 400},
        {"too large", with("displayName", std::string(17 * 1024, 'a')), 413},
    };
    for (const Case& c : cases) {
        // Signed with the signer's own key, so that the body is what gets refused and not the
        // signature.
        const auto reply = client->sendSigned(signer, "POST", "/v1/households", c.body);
        ASSERT_TRUE(reply.has_value()) << c.what;
        EXPECT_EQ(reply->status, c.status) << c.what;
        // A refused body may end the connection; a new one serves the next case.
        if (reply->status == 413) client = std::make_unique<HttpClient>(service.port());
        // For a 413 the status is all that is checked; the other refusals must carry a JSON body
        // with an error text.
        if (c.status != 413) {
            const json problem = json::parse(reply->body);
            EXPECT_TRUE(problem.at("error").is_string()) << c.what;
        }
    }
}

// Every friend lists a household's key: registering it proves holding it, and never changes the
// household that holds it already.
TEST_F(HouseholdRoutes, RegistrationProvesItsKeyAndNeverChangesAHousehold) {
    const TestSigner oak = join("Oak");
    const TestSigner elm = join("Elm");
    befriend(oak, elm);
    // Elm has one friend, so at(0) is Oak. The row is kept whole and compared again at the end of
    // the test.
    const json listed = json::parse(client->sendSigned(elm, "GET", "/v1/friends")->body).at(0);
    ASSERT_EQ(listed.at("publicKey"), oak.publicKey());

    TestSigner thief;
    // The copy keeps the thief's key and changes only the household it names.
    TestSigner posingAsOak = thief;
    posingAsOak.household = oak.household;
    json claim = json::parse(registrationBody(thief, "Mallory"));
    // The body is built for the thief's key and then given Oak's, so it claims a key that its
    // signer does not hold.
    claim["publicKey"] = oak.publicKey();
    const std::string body = claim.dump();
    struct Case {
        std::string what;
        std::optional<Reply> reply;
    };
    // The requests are sent while this array is built, in the order listed, as braced initializers
    // run left to right. The loop below only reads the replies.
    const Case forged[] = {
        {"unsigned", client->send("POST", "/v1/households", {}, body)},
        {"signed with another key", client->sendSigned(thief, "POST", "/v1/households", body)},
        {"naming the household", client->sendSigned(posingAsOak, "POST", "/v1/households", body)},
    };
    for (const Case& c : forged) {
        ASSERT_TRUE(c.reply.has_value()) << c.what;
        EXPECT_EQ(c.reply->status, 401) << c.what << ": " << c.reply->body;
    }

    // The holder registering again (its first answer lost) gets its household back as it was.
    TestSigner again = oak;
    // With the id cleared, only the key in the body and the signature tie this request to Oak.
    again.household.clear();
    const std::string renamed = registrationBody(oak, "Renamed");
    // Signed once and kept, so that the very same headers can be sent a second time below: 200
    // first, then 401.
    const Headers proof = again.signNow("POST", "/v1/households", renamed);
    const auto registered = client->send("POST", "/v1/households", proof, renamed);
    ASSERT_EQ(registered->status, 200) << registered->body;
    EXPECT_EQ(json::parse(registered->body).at("id"), oak.household);
    EXPECT_EQ(client->send("POST", "/v1/households", proof, renamed)->status, 401) << "a replay";

    // The whole row equals the earlier copy, so the household is still called Oak although the
    // accepted request carried the name Renamed.
    EXPECT_EQ(json::parse(client->sendSigned(elm, "GET", "/v1/friends")->body).at(0), listed);
}

TEST_F(HouseholdRoutes, UnknownAddressesAndMethodsAreTold) {
    const TestSigner oak = join("Oak");
    struct Case {
        const char* method;
        const char* path;
        int status;
    };
    // 405 is the answer for a path that is served under another method, such as GET for /v1/sync
    // or POST for /v1/households; a path with no route at all gets 404.
    const Case cases[] = {
        {"GET", "/v1/nothing", 404},         {"GET", "/", 404},
        {"POST", "/v1/sync", 405},           {"GET", "/v1/households", 405},
        {"PATCH", "/v1/households/me", 405},
    };
    for (const Case& c : cases) {
        const auto reply = client->sendSigned(oak, c.method, c.path, "");
        ASSERT_TRUE(reply.has_value()) << c.path;
        EXPECT_EQ(reply->status, c.status) << c.method << " " << c.path;
    }
}

TEST_F(HouseholdRoutes, SignedRoutesRefuseWhatDoesNotCheckAndStoreNothing) {
    const TestSigner oak = join("Oak");
    TestSigner stranger;
    // The household named here exists, which leaves the key as the only thing wrong with the
    // request.
    stranger.household = oak.household;
    const std::string profile = R"({"displayName":"Changed","summary":{"zida":[],"mood":"calm","beefs":0}})";
    const auto forged = client->sendSigned(stranger, "PUT", "/v1/households/me", profile);
    ASSERT_TRUE(forged.has_value());
    EXPECT_EQ(forged->status, 401);
    EXPECT_TRUE(json::parse(forged->body).at("error").is_string());
    const auto old =
        client->send("PUT", "/v1/households/me",
                     oak.sign("PUT", "/v1/households/me", profile, TestSigner::nowSeconds() - 1000), profile);
    EXPECT_EQ(old->status, 401);
    // The status is the same 401 as for a wrong key. Only the code in the body says that the
    // signature, made 1000 seconds back, was refused for its time.
    EXPECT_EQ(json::parse(old->body).at("code"), "clock");
    const auto unsignedPut = client->send("PUT", "/v1/households/me", {}, profile);
    EXPECT_EQ(unsignedPut->status, 401);

    // The name did not change: a friend would see it.
    const TestSigner elm = join("Elm");
    // Befriended only now, after the three refusals, so Elm's list shows what they left behind.
    befriend(oak, elm);
    const json friends = json::parse(client->sendSigned(elm, "GET", "/v1/friends")->body);
    EXPECT_EQ(friends.at(0).at("displayName"), "Oak");

    // The same headers and body go out twice. The 204 shows that the profile refused above was
    // valid in itself, so the 401 after it comes from the repeat alone.
    const auto replay = oak.signNow("PUT", "/v1/households/me", profile);
    EXPECT_EQ(client->send("PUT", "/v1/households/me", replay, profile)->status, 204);
    EXPECT_EQ(client->send("PUT", "/v1/households/me", replay, profile)->status, 401);
}

// What a request says of itself is not the log's to repeat: a 401 blames no one it names.
TEST_F(HouseholdRoutes, TheLogNamesOnlyAHouseholdWhoseSignatureChecked) {
    const TestSigner oak = join("Oak");
    // A text that occurs nowhere else in the test: finding it in the log would mean that the
    // header was copied there.
    const std::string written = "operator-look-here-0123456789";
    EXPECT_EQ(client->send("GET", "/v1/sync", {{"X-Household", written}})->status, 401);
    // A signer with its own key under Oak's id, so the request names a household that did not sign
    // it.
    TestSigner posingAsOak;
    posingAsOak.household = oak.household;
    EXPECT_EQ(client->sendSigned(posingAsOak, "GET", "/v1/sync")->status, 401);
    Headers upgrade = posingAsOak.signNow("GET", "/v1/live");
    upgrade.insert(upgrade.end(), {{"Upgrade", "websocket"},
                                   {"Connection", "Upgrade"},
                                   {"Sec-WebSocket-Version", "13"},
                                   {"Sec-WebSocket-Key", "dGhlIHNhbXBsZSBub25jZQ=="}});
    // Goes out on a connection of its own, leaving the shared client free for the request after
    // it.
    EXPECT_EQ(HttpClient(service.port()).send("GET", "/v1/live", upgrade)->status, 401);
    // This request checks and gives the log a line with Oak's id, so the absences tested below
    // cannot come from an empty log.
    EXPECT_EQ(client->sendSigned(oak, "GET", "/v1/sync")->status, 200);

    const std::string log = service.log();
    EXPECT_EQ(log.find(written), std::string::npos) << log;
    // Status and id are searched for together, because the id alone is expected in the line of the
    // 200.
    EXPECT_EQ(log.find("401 " + oak.household), std::string::npos) << log;
    EXPECT_NE(log.find("GET /v1/sync 200 " + oak.household), std::string::npos) << log;
}

TEST_F(HouseholdRoutes, TheSyncTagStaysUntilSomethingTheHouseholdSeesChanges) {
    const TestSigner oak = join("Oak");
    const TestSigner elm = join("Elm");
    const TestSigner ash = join("Ash");
    befriend(oak, elm);
    const auto first = client->sendSigned(oak, "GET", "/v1/sync");
    const std::string tag = first->header("etag");
    ASSERT_FALSE(tag.empty());
    const std::string pulse = json::parse(first->body).at("pulse");

    // The tag goes back in If-None-Match; as long as it still fits, the answer is 304 without a
    // body.
    const auto same = client->sendSigned(oak, "GET", "/v1/sync", "", {{"If-None-Match", tag}});
    EXPECT_EQ(same->status, 304);
    EXPECT_TRUE(same->body.empty());

    // A household that is no friend changes: nothing Oak sees.
    const std::string profile = R"({"displayName":"Ash 2","summary":{"zida":[],"mood":"tense","beefs":1}})";
    // Ash and Elm send the same profile, so the two steps differ only in whether Oak is a friend
    // of the sender.
    ASSERT_EQ(client->sendSigned(ash, "PUT", "/v1/households/me", profile)->status, 204);
    EXPECT_EQ(client->sendSigned(oak, "GET", "/v1/sync", "", {{"If-None-Match", tag}})->status, 304);

    // The friend changes.
    ASSERT_EQ(client->sendSigned(elm, "PUT", "/v1/households/me", profile)->status, 204);
    const auto changed = client->sendSigned(oak, "GET", "/v1/sync", "", {{"If-None-Match", tag}});
    EXPECT_EQ(changed->status, 200);
    // Both marks have to move, the etag in the header and the pulse inside the body.
    EXPECT_NE(changed->header("etag"), tag);
    const json snapshot = json::parse(changed->body);
    EXPECT_NE(snapshot.at("pulse"), pulse);
    // This is Elm: the name Ash 2 comes from the shared profile text.
    EXPECT_EQ(snapshot.at("friends").at(0).at("displayName"), "Ash 2");
    EXPECT_EQ(snapshot.at("friends").at(0).at("summary").at("mood"), "tense");
}

TEST_F(HouseholdRoutes, ADeletedHouseholdIsGoneForItselfAndItsFriends) {
    const TestSigner oak = join("Oak");
    const TestSigner elm = join("Elm");
    befriend(oak, elm);
    EXPECT_EQ(client->sendSigned(oak, "DELETE", "/v1/households/me")->status, 204);
    // Once the household is gone its signature no longer checks, so its own requests get 401, a
    // second DELETE included.
    EXPECT_EQ(client->sendSigned(oak, "GET", "/v1/sync")->status, 401);
    EXPECT_EQ(client->sendSigned(oak, "DELETE", "/v1/households/me")->status, 401);
    // Elm did nothing itself, yet its list is empty: the deletion took the friendship along.
    EXPECT_EQ(json::parse(client->sendSigned(elm, "GET", "/v1/friends")->body), json::array());
}

} // namespace KOBBLE_TEST_UNIT
