/*
 * Drives the delivery routes through signed calls, from the sender's pass and the receiver's
 * prekeys to the post, the mailbox and the report. The usual path is publish for the receiver,
 * claim by the sender, sealed with the claimed key id, a post of its text, and an ack by the
 * receiver. The tests share the fixture's clock, now, which counts milliseconds while the wire
 * carries seconds; they move it by hand to pass limits and expiries. Refusals are checked by
 * status and often by code, and many cases are arranged so that just one rule can be the cause.
 */
#include "core/text/Base64.hpp"
#include "protocol/delivery/Signatures.hpp"
#include "protocol/passes/Passes.hpp"
#include "service/fixtures/RouterRig.hpp"
#include "service/fixtures/SealedDelivery.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service;
using namespace kobble::service::test;
using nlohmann::json;
namespace core = kobble::core;

// The text with a blank after its first comma: the same JSON, another spelling.
std::string spaced(std::string text) {
    // Without a comma, find gives npos and the sum wraps to 0, so the blank goes in front, which
    // is still the same JSON.
    return text.insert(text.find(',') + 1, " ");
}

// Zero-padded to 32 lower-case digits, so hex32(7) is 31 zeros and a 7. Different small numbers
// give different ids, and tests pick separate number ranges to keep their prekeys apart.
std::string hex32(int n) {
    return fmt::format("{:032x}", n);
}

// Two befriended households on a store chosen by the test parameter. The base is constructed
// before these members, so their initializers can already call join; SetUp runs after both and
// finds the two households there.
struct DeliveryRoutes : RoutesOnEachStore {
    TestSigner oak = join("Oak");
    TestSigner elm = join("Elm");
    int nonces = 0;

    void SetUp() override { befriend(oak, elm); }

    // Asks for a new pass on each call. EXPECT is used because the ASSERT macros need a function
    // returning void; if the member is missing, at() throws and the test fails there.
    std::string passFor(const TestSigner& who) {
        const auto reply = call(who, "POST", "/v1/deliveries/pass", "{}");
        EXPECT_EQ(reply.status, 200) << reply.body;
        return json::parse(reply.body).at("pass");
    }

    // A prekey the owner signed, as a client publishes it.
    json prekey(const TestSigner& owner, int n, std::int64_t until) {
        // The private half is dropped at once, as these tests never open a delivery. A second call
        // with the same n still makes a different key and so a different signature.
        const std::string key = core::base64Encode(core::ed25519::generate().publicKey);
        const std::string message =
            kobble::protocol::prekeySignedMessage(owner.household, hex32(n), key, until);
        // Signed with the household's own key over household, id, key and end together, so a
        // signature moved from one prekey to another does not fit.
        const auto sig = core::ed25519::sign(owner.key.privateKey, core::bytesOf(message));
        return {{"household", owner.household},   {"id", hex32(n)}, {"key", key},
                {"sig", core::base64Encode(sig)}, {"until", until}, {"v", 1}};
    }

    // Gives the whole reply, for tests that expect a refusal or pass it on. The nonce is the same
    // in each claim, and repeated claims still hand out further keys.
    http::HttpResponse claimReply(const TestSigner& from, const TestSigner& to) {
        return call(from, "POST", "/v1/deliveries/keys/claim",
                    json{{"to", to.household}, {"nonce", hex32(99)}, {"pass", passFor(from)}}.dump());
    }

    // Gives the key's id on 200 and otherwise the refusal's code, or an empty string if the body
    // has none. That lets one line check both status and code, as in claim(oak, elm, 409) giving
    // "encryption".
    std::string claim(const TestSigner& from, const TestSigner& to, int expected = 200) {
        const auto reply = claimReply(from, to);
        EXPECT_EQ(reply.status, expected) << reply.body;
        return reply.status == 200 ? json::parse(reply.body).at("key").at("id").get<std::string>()
                                   : json::parse(reply.body).value("code", "");
    }

    // Each call takes the next nonce, the sender's pass and the current clock, so two calls with
    // one key id are two different deliveries. To post the same delivery again, keep the text and
    // send that.
    SealedDelivery sealed(const TestSigner& from, const TestSigner& to, const std::string& keyId) {
        const std::int64_t sent = now / 1000;
        return {.to = to.household,
                .key = keyId,
                .nonce = hex32(++nonces),
                .pass = passFor(from),
                .sent = sent,
                .expires = sent + 3600};
    }

    // Uses the ids firstId to firstId + count - 1; a second publication for the same owner needs
    // another firstId to stay clear of them. Thirteen days keeps the end inside the two weeks
    // allowed. A failed ASSERT leaves only this function, and the test calling it goes on.
    void publish(const TestSigner& owner, int count, int firstId = 1000) {
        json keys = json::array();
        for (int i = 0; i < count; ++i)
            keys.push_back(prekey(owner, firstId + i, now / 1000 + 13 * 24 * 3600));
        ASSERT_EQ(call(owner, "POST", "/v1/deliveries/keys", json{{"keys", keys}}.dump()).status, 200);
    }
};

TEST_P(DeliveryRoutes, APassVouchesForItsHouseholdAndKeyInTheClientsForm) {
    const std::string token = passFor(oak);
    const auto pass = kobble::protocol::readSenderPass(token, passKey.publicKey);
    ASSERT_TRUE(pass.has_value());
    EXPECT_EQ(pass->household, oak.household);
    EXPECT_EQ(pass->key, oak.publicKey());
    // Seven days to the second: the comparison can be exact because the clock stands still unless
    // a test moves it.
    EXPECT_EQ(pass->until, now / 1000 + 7 * 24 * 3600);
    // P is the canonical payload in base64url, signed after the label.
    const std::string p = token.substr(0, token.find('.'));
    const auto payload = core::base64UrlDecode(p).value();
    // Compared as text and not as parsed JSON, so the order of the members and the absence of
    // blanks are fixed too.
    EXPECT_EQ(std::string(payload.begin(), payload.end()),
              fmt::format(R"({{"household":"{}","key":"{}","until":{},"v":1}})", oak.household,
                          oak.publicKey(), now / 1000 + 7 * 24 * 3600));
    const auto sig = core::base64UrlDecode(token.substr(token.find('.') + 1)).value();
    // The signature covers the label and the encoded text before the dot, not the decoded payload.
    // Checked against another key, the same token gives no pass.
    EXPECT_TRUE(core::ed25519::verify(passKey.publicKey, core::bytesOf("KOBBLE-PASS-1." + p), sig));
    EXPECT_FALSE(kobble::protocol::readSenderPass(token, lookKey.publicKey).has_value());
}

TEST_P(DeliveryRoutes, PrekeysAreCheckedAndHandedOutOnceEach) {
    const std::int64_t soon = now / 1000 + 3600;
    json wrong = prekey(elm, 1, soon);
    // This signature was made over the id and key of prekey 2, so it is genuine and elm's own, yet
    // does not belong to prekey 1.
    wrong["sig"] = prekey(elm, 2, soon)["sig"];
    struct Case {
        std::string what;
        json prekey;
    };
    // The bounds are tight on one side: an end equal to the current second already counts as past,
    // while fifteen days lies a full day beyond the two weeks.
    const Case refusedCases[] = {
        {"another's signature", wrong},
        {"another household", prekey(oak, 3, soon)},
        {"past", prekey(elm, 4, now / 1000)},
        {"too far ahead", prekey(elm, 5, now / 1000 + 15 * 24 * 3600)},
    };
    for (const Case& c : refusedCases) {
        const auto reply = call(elm, "POST", "/v1/deliveries/keys", json{{"keys", {c.prekey}}}.dump());
        EXPECT_EQ(reply.status, 400) << c.what;
    }
    const json good = prekey(elm, 6, soon);
    const auto published =
        call(elm, "POST", "/v1/deliveries/keys", json{{"keys", {good, prekey(elm, 7, soon)}}}.dump());
    ASSERT_EQ(published.status, 200);
    EXPECT_EQ(json::parse(published.body).at("available"), 2);

    const auto first = call(oak, "POST", "/v1/deliveries/keys/claim",
                            json{{"to", elm.household}, {"nonce", hex32(1)}, {"pass", passFor(oak)}}.dump());
    ASSERT_EQ(first.status, 200);
    const json handed = json::parse(first.body).at("key");
    // Either of the two may come first, so no order is required. The first was kept and is
    // compared whole; the other was built in place and is known only by its id.
    EXPECT_TRUE(handed == good || handed.at("id") == hex32(7)) << handed;
    EXPECT_NE(claim(oak, elm), handed.at("id").get<std::string>());
    // Two were published and two are claimed, so the supply is empty and the third claim gets 409.
    EXPECT_EQ(claim(oak, elm, 409), "encryption");
    // Only friends both sides accepted claim.
    const TestSigner ash = join("Ash");
    // Elm has no keys left here, yet the answer is "friends" and not "encryption": friendship is
    // checked before the supply.
    EXPECT_EQ(claim(ash, elm, 403), "friends");
}

// A client tops its supply up to 64 in one publication; the most taken at once fits the body.
TEST_P(DeliveryRoutes, TheMostPrekeysAtOnceArePublishedInOneBody) {
    // One hundred is the most taken in one publication. The ids start at 2000 * count, 200000 and
    // 202000, so the second list shares none with the first and its size alone is refused.
    for (const auto& [count, status] : {std::pair{100, 200}, std::pair{101, 400}}) {
        json keys = json::array();
        for (int i = 0; i < count; ++i)
            keys.push_back(prekey(elm, 2000 * count + i, now / 1000 + 13 * 24 * 3600));
        const auto reply = call(elm, "POST", "/v1/deliveries/keys", json{{"keys", keys}}.dump());
        EXPECT_EQ(reply.status, status) << count << " prekeys: " << reply.body;
    }
}

// Made for two weeks by a clock a little ahead of the service's.
TEST_P(DeliveryRoutes, APrekeyMayEndTwoWeeksAndFiveMinutesAhead) {
    const std::int64_t twoWeeks = now / 1000 + 14 * 24 * 3600;
    for (const auto& [until, status] : {std::pair{twoWeeks + 300, 200}, std::pair{twoWeeks + 301, 400}}) {
        // The ids come out as 3200 and 3400, so the second prekey is no duplicate of the first.
        // The one second between their ends is what decides.
        const json keys = json::array({prekey(elm, 3000 + status, until)});
        const auto reply = call(elm, "POST", "/v1/deliveries/keys", json{{"keys", keys}}.dump());
        EXPECT_EQ(reply.status, status) << until - twoWeeks << " s past two weeks: " << reply.body;
    }
}

TEST_P(DeliveryRoutes, ADeliveryWaitsUntilItsReceiverTakesIt) {
    publish(elm, 3);
    const std::string keyId = claim(oak, elm);
    const std::string delivery = sealed(oak, elm, keyId).text(oak);
    const auto posted = call(oak, "POST", "/v1/deliveries", delivery);
    ASSERT_EQ(posted.status, 200) << posted.body;
    const std::string id = json::parse(posted.body).at("id");
    EXPECT_EQ(pokes.back(), (std::pair<std::string, std::string>{elm.household, "delivery"}));
    // Posted again after a dropped answer: the same delivery, counted once.
    EXPECT_EQ(json::parse(call(oak, "POST", "/v1/deliveries", delivery).body).at("id"), id);

    const json mailbox = json::parse(call(elm, "GET", "/v1/deliveries/waiting").body);
    EXPECT_EQ(mailbox.at("waiting"), 1);
    const json snapshot = json::parse(call(elm, "GET", "/v1/sync").body);
    ASSERT_EQ(snapshot.at("deliveries").size(), 1u);
    // The envelope comes back character for character as it was posted, not written anew from its
    // parsed members.
    EXPECT_EQ(snapshot.at("deliveries").at(0).at("envelope"), delivery);
    EXPECT_EQ(snapshot.at("deliveries").at(0).at("from"), oak.household);
    EXPECT_NE(json::parse(call(elm, "GET", "/v1/deliveries/waiting").body).at("pulse"), json(nullptr));

    // The sender may not take its own delivery out of the mailbox, and is told 404, as if there
    // were none by that id.
    EXPECT_EQ(call(oak, "POST", "/v1/deliveries/" + id + "/ack", "{}").status, 404);
    EXPECT_EQ(call(elm, "POST", "/v1/deliveries/" + id + "/ack", "{}").status, 204);
    EXPECT_EQ(json::parse(call(elm, "GET", "/v1/deliveries/waiting").body).at("waiting"), 0);

    // An expired one no longer waits.
    const std::string second = claim(oak, elm);
    now += 61'000;
    ASSERT_EQ(call(oak, "POST", "/v1/deliveries", sealed(oak, elm, second).text(oak)).status, 200);
    // The delivery ends 3600 s after it was sent, and the clock now lands exactly on that second:
    // at its end it no longer waits, not only after it.
    now += 3600'000;
    EXPECT_EQ(json::parse(call(elm, "GET", "/v1/deliveries/waiting").body).at("waiting"), 0);
}

// A lost answer is asked again with the same delivery: it was kept, though its sender is at the
// limit now.
TEST_P(DeliveryRoutes, ADeliveryPostedAgainIsAnsweredWhatBecameOfIt) {
    publish(elm, 3);
    // Claimed while the sender was under the limit.
    const std::string thirdKey = claim(oak, elm);
    // After the loop these hold the latter of the two deliveries, the one posted again below. The
    // clock does not move, so both fall in one minute and bring the sender to its limit.
    std::string second;
    std::string secondId;
    for (int i = 0; i < 2; ++i) {
        second = sealed(oak, elm, claim(oak, elm)).text(oak);
        const auto posted = call(oak, "POST", "/v1/deliveries", second);
        ASSERT_EQ(posted.status, 200) << posted.body;
        secondId = json::parse(posted.body).at("id");
    }
    // The key was claimed earlier because at the limit the claim itself would be refused, and the
    // post's own check would never be reached.
    ASSERT_EQ(call(oak, "POST", "/v1/deliveries", sealed(oak, elm, thirdKey).text(oak)).status, 429);
    const auto again = call(oak, "POST", "/v1/deliveries", second);
    ASSERT_EQ(again.status, 200) << again.body;
    EXPECT_EQ(json::parse(again.body).at("id"), secondId);
    // Neither the refused third delivery nor the repeated one added to the two. The repeat must be
    // recognised before the limit is applied, or it would get 429 as well.
    EXPECT_EQ(json::parse(call(elm, "GET", "/v1/deliveries/waiting").body).at("waiting"), 2);

    // Once its recipient took it, it is still answered with its receipt, and nothing waits again.
    ASSERT_EQ(call(elm, "POST", "/v1/deliveries/" + secondId + "/ack", "{}").status, 204);
    const auto afterTaken = call(oak, "POST", "/v1/deliveries", second);
    ASSERT_EQ(afterTaken.status, 200) << afterTaken.body;
    EXPECT_EQ(json::parse(afterTaken.body).at("id"), secondId);
    // The one still waiting is the first delivery, which nobody took.
    EXPECT_EQ(json::parse(call(elm, "GET", "/v1/deliveries/waiting").body).at("waiting"), 1);
}

TEST_P(DeliveryRoutes, AClaimedPrekeySealsOneDelivery) {
    publish(elm, 2);
    const std::string keyId = claim(oak, elm);
    ASSERT_EQ(call(oak, "POST", "/v1/deliveries", sealed(oak, elm, keyId).text(oak)).status, 200);
    // A new nonce makes this a different delivery and not a repeat. It is only the second in its
    // minute, and elm still has an unclaimed prekey, so the used key is the one cause left for the
    // 409.
    const auto second = call(oak, "POST", "/v1/deliveries", sealed(oak, elm, keyId).text(oak));
    EXPECT_EQ(second.status, 409) << second.body;
    EXPECT_EQ(json::parse(second.body).value("code", ""), "encryption");
    EXPECT_EQ(json::parse(call(elm, "GET", "/v1/deliveries/waiting").body).at("waiting"), 1);
}

// Friends taking a fresh invitation from each other stay friends, and may send at once.
TEST_P(DeliveryRoutes, FriendsTakingAnInvitationAgainStayFriends) {
    publish(elm, 2);
    // Runs both ways, so that neither the side that invites nor the one that accepts falls back to
    // pending.
    for (const auto& [inviter, invited] : {std::pair{&oak, &elm}, std::pair{&elm, &oak}}) {
        const auto invite = call(*inviter, "POST", "/v1/invites", "{}");
        const std::string code = json::parse(invite.body).at("code");
        const auto accepted = call(*invited, "POST", "/v1/invites/" + code + "/accept", "{}");
        ASSERT_EQ(accepted.status, 200) << accepted.body;
        EXPECT_EQ(json::parse(accepted.body).at("status"), "accepted");
        EXPECT_EQ(call(*invited, "POST", "/v1/invites/" + code + "/accept", "{}").status, 404) << "used up";
        for (const TestSigner* side : {&oak, &elm}) {
            const json friends = json::parse(call(*side, "GET", "/v1/friends").body);
            // One entry on each side: accepting again must not add a second friendship beside the
            // old one.
            ASSERT_EQ(friends.size(), 1u);
            EXPECT_EQ(friends.at(0).at("status"), "accepted");
            EXPECT_EQ(friends.at(0).at("needsMyConfirmation"), false);
        }
    }
    EXPECT_FALSE(claim(oak, elm).empty());
}

TEST_P(DeliveryRoutes, RefusalsCarryTheCodesTheClientActsOn) {
    publish(elm, 2);
    const std::string keyId = claim(oak, elm);
    const TestSigner ash = join("Ash");
    // The outer form changed after it was sealed and signed.
    auto edited = [&](const char* key, json value) {
        json d = json::parse(sealed(oak, elm, keyId).text(oak));
        d[key] = std::move(value);
        return d.dump();
    };
    // Sealed and signed as it stands.
    auto signedWith = [&](auto change) {
        SealedDelivery d = sealed(oak, elm, keyId);
        change(d);
        return d.text(oak);
    };
    struct Case {
        std::string what;
        std::string body;
        int status;
        std::string code;
    };
    // The expected codes also fix the order of the checks. An unsigned change of version is
    // "unreadable" and not "identity", so the form is read before the signature. Readdressing to
    // ash without signing again gives "identity", while the same address properly signed gives
    // "friends", so the signature is checked before the friendship.
    const Case cases[] = {
        {"not JSON", "{", 400, "unreadable"},
        {"another version", edited("v", 1), 400, "unreadable"},
        // Signed, but spelt otherwise than the receiver reads: kept, it would be dropped unread.
        {"not in its one form", spaced(sealed(oak, elm, keyId).text(oak)), 400, "form"},
        {"missing member",
         [&] {
             json d = json::parse(sealed(oak, elm, keyId).text(oak));
             d.erase("enc");
             return d.dump();
         }(),
         400, "unreadable"},
        {"too big", signedWith([](SealedDelivery& d) { d.ciphertextBytes = 5000; }), 413, "big"},
        {"changed after signing", edited("to", ash.household), 403, "identity"},
        {"another sender", sealed(ash, elm, keyId).text(ash), 403, "identity"},
        {"no pass of ours", signedWith([](SealedDelivery& d) { d.pass = "a.b"; }), 403, "pass"},
        {"another's pass", signedWith([&](SealedDelivery& d) { d.pass = passFor(elm); }), 403, "pass"},
        {"sent ahead", signedWith([&](SealedDelivery& d) { d.sent = now / 1000 + 400; }), 400, "clock"},
        {"to a stranger", signedWith([&](SealedDelivery& d) { d.to = ash.household; }), 403, "friends"},
        {"sealed to an unknown key", signedWith([](SealedDelivery& d) { d.key = hex32(5); }), 409,
         "encryption"},
    };
    for (const Case& c : cases) {
        // Oak makes each call, also the one whose envelope ash signed: the caller and the
        // envelope's signer must be the same household.
        const auto reply = call(oak, "POST", "/v1/deliveries", c.body);
        EXPECT_EQ(reply.status, c.status) << c.what << ": " << reply.body;
        EXPECT_EQ(json::parse(reply.body).value("code", ""), c.code) << c.what;
    }
    EXPECT_EQ(json::parse(call(elm, "GET", "/v1/deliveries/waiting").body).at("waiting"), 0);
}

// The clock is stepped so that one limit at a time is reached. Each friend has six prekeys for at
// most five sends, so no refusal here comes from an empty supply.
TEST_P(DeliveryRoutes, SendsKeepToTwoAMinuteFiveAFriendAndFifteenADay) {
    std::vector<TestSigner> friends;
    for (int i = 0; i < 4; ++i) {
        friends.push_back(join("F" + std::to_string(i)));
        befriend(oak, friends.back());
        publish(friends.back(), 6);
    }
    // A send the limits refuse is refused at its claim already.
    auto send = [&](const TestSigner& to) {
        const auto claimed = claimReply(oak, to);
        if (claimed.status != 200) return claimed;
        const std::string keyId = json::parse(claimed.body).at("key").at("id");
        return call(oak, "POST", "/v1/deliveries", sealed(oak, to, keyId).text(oak));
    };
    ASSERT_EQ(send(friends[0]).status, 200);
    ASSERT_EQ(send(friends[0]).status, 200);
    // Goes to another friend than the first two, so the limit by the minute counts a sender's
    // deliveries to all friends together.
    const auto third = send(friends[1]);
    EXPECT_EQ(third.status, 429);
    EXPECT_EQ(json::parse(third.body).at("code"), "limit");
    now += 60'000;
    // Sends at 60, 90 and 120 s, after the two at 0. A send exactly 60 s old no longer counts, so
    // the minute is never full and these bring the first friend to five.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(send(friends[0]).status, 200) << i;
        now += 30'000;
    }
    EXPECT_EQ(json::parse(send(friends[0]).body).at("code"), "limit") << "a sixth to one friend";
    int sent = 5;
    // Friends 1 and 2 take five each, which makes 5 + 5 + 5 = 15. Friend 3 has had none, so the
    // refusal that follows can only be the day's limit.
    for (int f = 1; sent < 15; ++f) {
        for (int i = 0; i < 5 && sent < 15; ++i, ++sent) {
            ASSERT_EQ(send(friends[static_cast<std::size_t>(f)]).status, 200) << sent;
            now += 30'000;
        }
    }
    EXPECT_EQ(json::parse(send(friends[3]).body).at("code"), "limit") << "a sixteenth in a day";
    now += 24 * 3600'000;
    EXPECT_EQ(send(friends[3]).status, 200) << "a day later";
}

// A claim the send after it could not use is refused by the send's own limits, and spends none of
// the friend's keys: refused sends leave the keys for the sends to come.
TEST_P(DeliveryRoutes, AClaimForASendTheLimitsRefuseSpendsNoKey) {
    publish(elm, 8);
    // Publishing an empty list adds nothing and still answers with the number left, which makes it
    // a way to read the supply.
    const auto available = [&] {
        return json::parse(call(elm, "POST", "/v1/deliveries/keys", R"({"keys":[]})").body).at("available");
    };
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(call(oak, "POST", "/v1/deliveries", sealed(oak, elm, claim(oak, elm)).text(oak)).status, 200);
    ASSERT_EQ(available(), 6);
    for (int i = 0; i < 3; ++i) {
        const auto refused = claimReply(oak, elm);
        EXPECT_EQ(refused.status, 429) << refused.body;
        EXPECT_EQ(json::parse(refused.body).value("code", ""), "limit");
    }
    // Eight published less two used is six, before and after the three refused claims. The limit
    // must be checked before a key is handed out.
    EXPECT_EQ(available(), 6);
    now += 60'000;
    EXPECT_EQ(call(oak, "POST", "/v1/deliveries", sealed(oak, elm, claim(oak, elm)).text(oak)).status, 200);
    EXPECT_EQ(available(), 5);
}

// The client reads a mailbox of at most 100 waiting deliveries.
TEST_P(DeliveryRoutes, AFullMailboxTakesNoMoreUntilItsReceiverOpensSome) {
    publish(elm, 100);
    // A publication holds at most 100, so the 101st prekey goes alone, with an id outside 1000 to
    // 1099. One is for oak and 100 are for the 25 senders' four deliveries each.
    publish(elm, 1, 2000);
    std::vector<TestSigner> senders;
    for (int i = 0; i < 25; ++i) {
        senders.push_back(join("S" + std::to_string(i)));
        befriend(senders.back(), elm);
    }
    // Claimed before the mailbox fills: the post meets the full mailbox itself.
    const std::string oaksKey = claim(oak, elm);
    std::string firstId;
    std::string last;
    std::string lastId;
    // Four from each friend, two a minute at most.
    for (int round = 0; round < 4; ++round) {
        // With a minute between rounds each sender is well under its own limits, and the few
        // minutes in all leave the first deliveries far from their hour's end.
        now += 60'000;
        for (const TestSigner& from : senders) {
            last = sealed(from, elm, claim(from, elm)).text(from);
            const auto posted = call(from, "POST", "/v1/deliveries", last);
            ASSERT_EQ(posted.status, 200) << posted.body;
            lastId = json::parse(posted.body).at("id");
            if (firstId.empty()) firstId = lastId;
        }
    }
    const std::string delivery = sealed(oak, elm, oaksKey).text(oak);
    const auto full = call(oak, "POST", "/v1/deliveries", delivery);
    EXPECT_EQ(full.status, 429);
    EXPECT_EQ(json::parse(full.body).value("code", ""), "limit");
    // The supply is used up too, since all 101 keys are claimed, yet the code is "limit" and not
    // "encryption": the full mailbox is noticed before a key is looked for.
    EXPECT_EQ(claim(oak, elm, 429), "limit");
    EXPECT_EQ(json::parse(call(elm, "GET", "/v1/sync").body).at("deliveries").size(), 100u);
    // One posted again after a dropped answer is among the hundred.
    const auto again = call(senders.back(), "POST", "/v1/deliveries", last);
    ASSERT_EQ(again.status, 200) << again.body;
    EXPECT_EQ(json::parse(again.body).at("id"), lastId);

    ASSERT_EQ(call(elm, "POST", "/v1/deliveries/" + firstId + "/ack", "{}").status, 204);
    // The very text refused above is now taken, so a post refused for a full mailbox does not use
    // up the key it was sealed to.
    EXPECT_EQ(call(oak, "POST", "/v1/deliveries", delivery).status, 200);
}

TEST_P(DeliveryRoutes, AReceiverThatTakesNoneIsNotSentAny) {
    publish(elm, 1);
    // Claimed while elm still accepts, so that the post meets the setting. The same key works once
    // elm accepts again: the refusal did not spend it.
    const std::string keyId = claim(oak, elm);
    ASSERT_EQ(call(elm, "PUT", "/v1/deliveries/settings", R"({"accepts":false})").status, 204);
    const auto refused = call(oak, "POST", "/v1/deliveries", sealed(oak, elm, keyId).text(oak));
    EXPECT_EQ(refused.status, 403);
    ASSERT_EQ(call(elm, "PUT", "/v1/deliveries/settings", R"({"accepts":true})").status, 204);
    EXPECT_EQ(call(oak, "POST", "/v1/deliveries", sealed(oak, elm, keyId).text(oak)).status, 200);
}

// The envelope as its receiver opened it, signed by `signer` in the name of `from`.
json openedEnvelope(const TestSigner& signer, const std::string& from, const std::string& to,
                    std::int64_t sent) {
    const std::string script = "say hello";
    const std::string nonce = hex32(7);
    // Signs the script's own bytes, while the envelope carries them in base64. Signer and named
    // sender are separate arguments so that a test can put one household's signature under
    // another's name.
    const std::string message =
        kobble::protocol::envelopeSignedMessage(from, to, nonce, sent, core::bytesOf(script));
    const auto sig = core::ed25519::sign(signer.key.privateKey, core::bytesOf(message));
    return {{"from", from},  {"nonce", nonce},
            {"pass", "p.q"}, {"script", core::base64Encode(core::bytesOf(script))},
            {"sent", sent},  {"sig", core::base64Encode(sig)},
            {"to", to},      {"v", 1}};
}

// A report files against the sender the envelope names only when that sender signed it to the
// reporter: no one blames a household with an envelope they wrote themselves.
TEST_P(DeliveryRoutes, AReportNamesTheSenderOnlyOfAnEnvelopeItSignedToTheReporter) {
    const TestSigner ash = join("Ash");
    const std::int64_t sent = now / 1000;
    const json good = openedEnvelope(oak, oak.household, elm.household, sent);
    json edited = good;
    // Only the time moves by a second, and the signature stays as it was made for the old one.
    edited["sent"] = sent + 1;
    // Elm is the reporter in each call. The envelope travels as a string inside the report, so its
    // exact text is kept apart from the JSON around it.
    const auto report = [&](const json& envelope, const std::string& note = "rude") {
        return call(elm, "POST", "/v1/deliveries/report",
                    json{{"envelope", envelope.dump()}, {"reason", "rude"}, {"note", note}}.dump());
    };
    struct Case {
        std::string what;
        json envelope;
    };
    // The second case is truly signed by oak, but to ash: a genuine signature is not enough unless
    // the envelope is addressed to the one who reports it.
    const Case forged[] = {
        {"written by the reporter", openedEnvelope(elm, oak.household, elm.household, sent)},
        {"addressed to another", openedEnvelope(oak, oak.household, ash.household, sent)},
        {"changed after signing", edited},
        {"from no one known", openedEnvelope(oak, "nobody", elm.household, sent)},
        {"not an envelope", json{{"from", oak.household}}},
    };
    for (const Case& c : forged) {
        const auto refused = report(c.envelope);
        EXPECT_EQ(refused.status, 403) << c.what << ": " << refused.body;
    }
    // The envelope is good in both calls, so the length of the note decides: 200 characters pass
    // and 201 do not.
    EXPECT_EQ(report(good, std::string(201, 'n')).status, 400);
    EXPECT_EQ(report(good, std::string(200, 'n')).status, 204);

    // Only the report that checked is kept.
    const std::vector<std::vector<std::string>> kept{{elm.household, oak.household}};
    // A single row: neither the forged reports nor the one with the long note left anything in the
    // table.
    EXPECT_EQ(place.query("SELECT reporter, about FROM reports"), kept);
}

TEST_P(DeliveryRoutes, AHouseholdKeepsNoMorePrekeysThanTheClientDoes) {
    const std::int64_t until = now / 1000 + 3600;
    const auto publish = [&](int from, int count) {
        json keys = json::array();
        for (int n = from; n < from + count; ++n)
            keys.push_back(prekey(oak, n, until));
        return call(oak, "POST", "/v1/deliveries/keys", json{{"keys", keys}}.dump());
    };
    for (int batch = 0; batch < 5; ++batch)
        ASSERT_EQ(publish(batch * 100, 100).status, 200);
    // Five batches of 100 make 500, and another 100 would make 600, over the 512 kept. Twelve more
    // land exactly on that bound and are taken.
    const auto refused = publish(500, 100);
    EXPECT_EQ(refused.status, 409);
    EXPECT_EQ(json::parse(refused.body).at("code"), "limit");
    const auto filled = publish(500, 12);
    ASSERT_EQ(filled.status, 200);
    EXPECT_EQ(json::parse(filled.body).at("available"), 512);
}

// The TEST_P bodies run only through this line, once for each store eachStore() yields, with
// storeKindName naming the runs.
INSTANTIATE_TEST_SUITE_P(Stores, DeliveryRoutes, eachStore(), storeKindName);

} // namespace KOBBLE_TEST_UNIT
