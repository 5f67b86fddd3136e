#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "friends/records/FriendsSnapshot.hpp"
#include "friends/records/Invite.hpp"
#include "friends/records/Mailbox.hpp"
#include "friends/records/ReplyReading.hpp"
#include "service/fixtures/RouterRig.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace KOBBLE_TEST_UNIT {

using namespace kobble;
using namespace kobble::service::test;
using nlohmann::json;

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

json copies(const json& item, int count) {
    json list = json::array();
    for (int i = 0; i < count; ++i)
        list.push_back(item);
    return list;
}

// 24 characters once the joiners are cleaned out, 8 as sent.
const std::string longestName = repeated("\U0001F468\u200D\U0001F469\u200D\U0001F467", 8);
// The same once cleaned: how a household sends its own name, and how every name is read back.
const std::string longestCleanName = repeated("\U0001F468\U0001F469\U0001F467", 8);
// 256 bytes.
const std::string longestText = repeated("\u00E9", 128);

json idsAtTheirBound() {
    json ids = copies("hat", 15);
    ids.push_back(longestText);
    return ids;
}

// A summary with each of its values at its bound.
json summaryAtItsBounds() {
    const json smallPet = {
        {"name", "Pip"}, {"kind", "cat"}, {"coat", "tabby"}, {"mood", "happy"}, {"outfit", json::array()}};
    json zida = copies(smallPet, 63);
    zida.push_back({{"name", longestName},
                    {"kind", longestText},
                    {"coat", longestText},
                    {"mood", longestText},
                    {"outfit", idsAtTheirBound()}});
    return {{"zida", zida}, {"mood", longestText}, {"beefs", 0}};
}

json visitAtItsBounds(const std::string& to, const std::string& pet) {
    return {{"to", to},
            {"pet",
             {{"name", pet},
              {"kind", longestText},
              {"coat", longestText},
              {"traits", idsAtTheirBound()},
              {"outfit", idsAtTheirBound()}}}};
}

json labelsAtTheirBounds() {
    const json small = {{"pet", "Rex"}, {"otherPet", "Pip"}, {"otherHousehold", "Oak"}, {"label", "pals"}};
    json labels = json::array();
    for (int i = 0; i < 63; ++i) {
        json label = small;
        label["pet"] = "Rex" + std::to_string(i);
        labels.push_back(label);
    }
    labels.push_back({{"pet", longestName},
                      {"otherPet", longestName},
                      {"otherHousehold", longestName},
                      {"label", longestText}});
    return labels;
}

template <class T>
T readByTheClient(const service::http::HttpResponse& reply) {
    EXPECT_EQ(reply.status, 200) << reply.body;
    auto read = friends::readReply<T>(reply.body);
    EXPECT_TRUE(read.has_value()) << (read ? "" : read.error().describe()) << "\n"
                                  << reply.body.substr(0, 400);
    return read.value_or(T{});
}

// Two friends who send the service every value at its bound: each reply it writes for them, the
// sync above all, is one the friends client reads.
TEST(ServiceReplies, ValuesTakenAtTheirBoundsComeBackInRepliesTheClientReads) {
    RouterRig rig;
    const TestSigner oak = rig.join("Oak");
    const TestSigner elm = rig.join("Elm");
    rig.befriend(oak, elm);
    const json profile = {{"displayName", longestCleanName}, {"summary", summaryAtItsBounds()}};
    const auto updated = rig.call(oak, "PUT", "/v1/households/me", profile.dump());
    ASSERT_EQ(updated.status, 204) << updated.body;

    // One visit ended with labels at their bounds, one still on, one the other way.
    const auto ended = readByTheClient<friends::Visit>(
        rig.call(oak, "POST", "/v1/visits", visitAtItsBounds(elm.household, longestName).dump()));
    rig.now += 60'000;
    ASSERT_EQ(rig.call(elm, "POST", "/v1/visits/" + ended.id + "/end",
                       json{{"labels", labelsAtTheirBounds()}}.dump())
                  .status,
              204);
    readByTheClient<friends::Visit>(
        rig.call(oak, "POST", "/v1/visits", visitAtItsBounds(elm.household, "Bo").dump()));
    readByTheClient<friends::Visit>(
        rig.call(elm, "POST", "/v1/visits", visitAtItsBounds(oak.household, longestName).dump()));

    const auto snapshot = readByTheClient<friends::FriendsSnapshot>(rig.call(elm, "GET", "/v1/sync"));
    ASSERT_EQ(snapshot.friends.size(), 1u);
    const friends::Friend& seen = snapshot.friends[0];
    EXPECT_EQ(seen.displayName, longestCleanName);
    ASSERT_TRUE(seen.summary.has_value());
    EXPECT_EQ(seen.summary->zida.size(), 64u);
    EXPECT_EQ(seen.summary->zida.back().outfit.back(), longestText);
    EXPECT_EQ(seen.summary->zida.back().name, longestCleanName) << "a pet's name as sent comes back cleaned";
    EXPECT_EQ(seen.labels.size(), 64u);
    ASSERT_TRUE(seen.visit.has_value());
    EXPECT_EQ(snapshot.incoming.size(), 2u);
    EXPECT_EQ(snapshot.outgoing.size(), 1u);
    EXPECT_EQ(snapshot.incoming.front().fromName, longestCleanName);
    EXPECT_EQ(snapshot.incoming.front().labels.size(), 64u);

    readByTheClient<friends::FriendsSnapshot>(rig.call(oak, "GET", "/v1/sync"));
    EXPECT_EQ(readByTheClient<std::vector<friends::Friend>>(rig.call(oak, "GET", "/v1/friends")).size(), 1u);
    readByTheClient<friends::Mailbox>(rig.call(elm, "GET", "/v1/deliveries/waiting"));
    const auto invite = readByTheClient<friends::Invite>(rig.call(oak, "POST", "/v1/invites", "{}"));
    const TestSigner ash = rig.join("Ash");
    const auto inviter = readByTheClient<friends::Friend>(
        rig.call(ash, "POST", "/v1/invites/" + invite.code + "/accept", "{}"));
    EXPECT_EQ(inviter.displayName, longestCleanName);
}

// The envelope a receiver reports is the one its sender's client signed: the service files it
// against that sender.
TEST(ServiceReplies, AReportOfAnEnvelopeTheClientSignedIsTaken) {
    RouterRig rig;
    const TestSigner oak = rig.join("Oak");
    const TestSigner elm = rig.join("Elm");
    rig.befriend(oak, elm);
    const auto envelope = deliveries::DeliveryEnvelope::make(
        oak.household, elm.household, core::Bytes{1, 2, 3}, "p.q", rig.now / 1000, std::string(32, 'a'),
        [&](std::span<const std::uint8_t> message) {
            return std::expected<core::ed25519::Signature, int>(
                core::ed25519::sign(oak.key.privateKey, message));
        });
    ASSERT_TRUE(envelope);
    const json report = {{"envelope", envelope->text()}, {"reason", "rude"}, {"note", ""}};
    const auto reported = rig.call(elm, "POST", "/v1/deliveries/report", report.dump());
    EXPECT_EQ(reported.status, 204) << reported.body;
    EXPECT_EQ(rig.call(oak, "POST", "/v1/deliveries/report", report.dump()).status, 403)
        << "addressed to Elm, not Oak";
}

} // namespace KOBBLE_TEST_UNIT
