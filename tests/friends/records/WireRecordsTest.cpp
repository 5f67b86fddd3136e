/*
 * Checks how the records of the wire format are read from JSON, written back, compared and hashed.
 * A test usually alters a fixture body, sends it through readReply as text and then looks at the
 * record or at the path of the error. A wrong type or a missing required member spoils the whole
 * reply, while an unknown member is passed over. Absent optional values such as the pulse are left
 * out again when written, and a record that is written and read again compares equal.
 */
#include "core/codec/RecordHash.hpp"
#include "friends/client/Profile.hpp"
#include "friends/fixtures/SyncBody.hpp"
#include "friends/records/FriendsSnapshot.hpp"
#include "friends/records/Invite.hpp"
#include "friends/records/Mailbox.hpp"
#include "friends/records/ReplyReading.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

// Goes through text and not straight from the JSON value, so the parser takes part as well.
std::expected<FriendsSnapshot, core::DecodeError> readSync(const core::Json& body) {
    return readReply<FriendsSnapshot>(body.dump());
}

TEST(WireRecords, ASyncAsTheServiceWritesItReadsAndWritesBackTheSame) {
    const auto snapshot = readSync(test::sync());
    ASSERT_TRUE(snapshot) << snapshot.error().describe();
    ASSERT_EQ(snapshot->friends.size(), 1u);
    const Friend& burrow = snapshot->friends[0];
    EXPECT_EQ(burrow.status, Friend::Status::accepted);
    EXPECT_EQ(burrow.summary->zida.at(0).mood, "happy");
    EXPECT_EQ(burrow.identityChanged, false);
    EXPECT_EQ(burrow.visit->start.secondsSince1970, 1767225600);
    EXPECT_EQ(burrow.visit->pet.traits, (std::vector<std::string>{"curious", "sleepy"}));
    EXPECT_EQ(snapshot->incoming.at(0).labels.at(0).otherPet, "Pip");
    EXPECT_EQ(snapshot->deliveries.at(0).envelope, R"({"v":2})");
    EXPECT_EQ(snapshot->pulse, "p-41");

    const auto written = core::encodeText(*snapshot);
    ASSERT_TRUE(written);
    // Dates go back as the whole milliseconds they came as.
    EXPECT_EQ(*core::parseJson(*written), test::sync());
    // The JSON comparison shows that no member was lost or added, and this one that the written
    // text reads to an equal record.
    EXPECT_EQ(readReply<FriendsSnapshot>(*written), snapshot);
}

TEST(WireRecords, OnlyDeliveriesAndPulseMayBeMissingFromASync) {
    struct Case {
        const char* name;
        std::function<void(core::Json&)> change;
        bool deliveries;
        bool pulse;
    };
    // For these two members null counts the same as absence, and a member the reader does not know
    // is ignored. The two flags say which of the members is expected to be there afterwards.
    const Case cases[] = {
        {"no deliveries", [](core::Json& j) { j.erase("deliveries"); }, false, true},
        {"null deliveries", [](core::Json& j) { j["deliveries"] = nullptr; }, false, true},
        {"no pulse", [](core::Json& j) { j.erase("pulse"); }, true, false},
        {"null pulse", [](core::Json& j) { j["pulse"] = nullptr; }, true, false},
        {"members of its own",
         [](core::Json& j) {
             j["later"] = {{"x", 1}};
         },
         true, true},
    };
    for (const auto& c : cases) {
        auto body = test::sync();
        c.change(body);
        const auto snapshot = readSync(body);
        ASSERT_TRUE(snapshot) << c.name << ": " << snapshot.error().describe();
        EXPECT_EQ(snapshot->deliveries.empty(), !c.deliveries) << c.name;
        EXPECT_EQ(snapshot->pulse.has_value(), c.pulse) << c.name;
    }

    auto bare = test::sync();
    bare.erase("deliveries");
    bare.erase("pulse");
    const auto written = core::encodeText(*readSync(bare));
    ASSERT_TRUE(written);
    // Missing deliveries read as an empty list and go out as [], because the list has no absent
    // state; the pulse does, and is left out.
    EXPECT_EQ(core::parseJson(*written)->at("deliveries"), core::Json::array());
    EXPECT_FALSE(core::parseJson(*written)->contains("pulse"));
}

TEST(WireRecords, OneBadMemberAnywhereMakesTheWholeSyncUnreadable) {
    struct Case {
        std::function<void(core::Json&)> change;
        std::string path;
    };
    // Status texts are matched exactly, so the capital in Accepted is enough to refuse it. null
    // does not stand for an empty outgoing list, and 1.5 treats are not rounded.
    const Case cases[] = {
        {[](core::Json& j) { j.erase("friends"); }, "friends"},
        {[](core::Json& j) { j.erase("incoming"); }, "incoming"},
        {[](core::Json& j) { j.erase("outgoing"); }, "outgoing"},
        {[](core::Json& j) { j["outgoing"] = nullptr; }, "outgoing"},
        {[](core::Json& j) { j["friends"][0]["status"] = "Accepted"; }, "friends[0].status"},
        {[](core::Json& j) { j["friends"][0]["status"] = "removed"; }, "friends[0].status"},
        {[](core::Json& j) { j["friends"][0]["status"] = 1; }, "friends[0].status"},
        {[](core::Json& j) { j["friends"][0].erase("labels"); }, "friends[0].labels"},
        {[](core::Json& j) { j["friends"][0].erase("needsMyConfirmation"); },
         "friends[0].needsMyConfirmation"},
        {[](core::Json& j) { j["friends"][0]["publicKey"] = 7; }, "friends[0].publicKey"},
        {[](core::Json& j) { j["friends"][0]["visit"]["pet"].erase("traits"); },
         "friends[0].visit.pet.traits"},
        {[](core::Json& j) { j["incoming"][0]["start"] = "2026-01-01T00:00:00Z"; }, "incoming[0].start"},
        {[](core::Json& j) { j["incoming"][0]["treats"] = 1.5; }, "incoming[0].treats"},
        {[](core::Json& j) { j["deliveries"][0].erase("envelope"); }, "deliveries[0].envelope"},
        {[](core::Json& j) { j["pulse"] = 41; }, "pulse"},
    };
    for (const auto& c : cases) {
        auto body = test::sync();
        c.change(body);
        const auto snapshot = readSync(body);
        ASSERT_FALSE(snapshot) << c.path;
        EXPECT_EQ(snapshot.error().path, c.path);
    }
    EXPECT_FALSE(readReply<FriendsSnapshot>(R"([])"));
    // The first 200 characters of a sync are broken JSON, like a reply cut short on its way.
    EXPECT_FALSE(readReply<FriendsSnapshot>(test::text(test::sync()).substr(0, 200)));
}

TEST(WireRecords, AFriendWithoutItsOptionalMembersReadsThemEmptyAndWritesThemOut) {
    auto body = test::friendship();
    for (const char* member : {"summary", "publicKey", "visit", "identityChanged"})
        body.erase(member);
    // Puts summary back as null after the loop removed it, so one member is null and the other
    // three are absent.
    body["summary"] = nullptr;
    const auto read = readReply<Friend>(body.dump());
    ASSERT_TRUE(read) << read.error().describe();
    EXPECT_FALSE(read->summary);
    EXPECT_FALSE(read->publicKey);
    EXPECT_FALSE(read->visit);
    EXPECT_FALSE(read->identityChanged);

    const auto written = core::encodeText(*read);
    ASSERT_TRUE(written);
    const auto members = core::parseJson(*written);
    // The null summary is not written as null either; both ways of having no value end up as a
    // missing member.
    for (const char* member : {"summary", "publicKey", "visit", "identityChanged"})
        EXPECT_FALSE(members->contains(member)) << member;
    EXPECT_EQ(readReply<Friend>(*written), read);
}

TEST(WireRecords, DatesAreNumbersOfMillisecondsWithinTheYears1970To9999) {
    struct Case {
        core::Json start;
        std::optional<double> seconds;
    };
    // Seconds are the milliseconds divided by 1000, fractions kept: 1500.25 gives 1.50025.
    // 253402300799999 is the last millisecond of the year 9999, so one more is refused, and -1
    // lies before 1970. Digits in quotes are not taken as a number.
    const Case cases[] = {
        {1500, 1.5},
        {1500.25, 1.50025},
        {0, 0.0},
        {253402300799999, 253402300799.999},
        {253402300800000, std::nullopt},
        {-1, std::nullopt},
        {"2026-01-01T00:00:00Z", std::nullopt},
        {"1500", std::nullopt},
        {true, std::nullopt},
    };
    for (const auto& c : cases) {
        auto body = test::visit();
        // Ending as it starts, so the visit keeps to its length whatever the date.
        body["start"] = c.start;
        body["end"] = c.start;
        const auto visit = readReply<Visit>(body.dump());
        // A mismatch must end the test here, as the comparison below dereferences c.seconds.
        ASSERT_EQ(visit.has_value(), c.seconds.has_value()) << c.start;
        if (visit) {
            EXPECT_DOUBLE_EQ(visit->start.secondsSince1970, *c.seconds) << c.start;
        } else {
            EXPECT_EQ(visit.error().path, "start");
        }
    }

    // Whole milliseconds are written as integers, the only form the service reads.
    Invite invite{
        .code = "K3", .url = "kobble://invite/K3", .expiresAt = core::Date::fromSeconds(1767830400.123)};
    // 1767830400.123 has no exact double, so the product with 1000 need not be whole by itself;
    // the text must still carry 1767830400123.
    EXPECT_EQ(core::parseJson(*core::encodeText(invite))->at("expiresAt"), core::Json(1767830400123));
    // 1/4096 of a second is 0.244140625 ms, exact in binary and not a whole number, so the
    // fraction has to be written out.
    invite.expiresAt = core::Date::fromSeconds(1.0 / 4096);
    EXPECT_EQ(core::parseJson(*core::encodeText(invite))->at("expiresAt"), core::Json(1000.0 / 4096));
}

TEST(WireRecords, AnInviteLinkIsAnHttpOrKobbleUrl) {
    struct Case {
        std::string url;
        bool reads;
    };
    // The scheme decides, and its case does not matter. The ftp and javascript links have a scheme
    // that is not allowed, a path alone has none, and a space in the host spoils an otherwise good
    // link.
    const Case cases[] = {
        {"https://friends.example/i/K3pX9qLm", true},
        {"http://127.0.0.1:8443/i/K3", true},
        {"kobble://invite/K3pX9qLm", true},
        {"HTTPS://friends.example/i/K3", true},
        {"https://friends example/i/K3", false},
        {"not a link", false},
        {"/i/K3pX9qLm", false},
        {"ftp://friends.example/i/K3", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto& c : cases) {
        auto body = test::invite();
        body["url"] = c.url;
        const auto invite = readReply<Invite>(body.dump());
        EXPECT_EQ(invite.has_value(), c.reads) << c.url;
        if (!invite) {
            EXPECT_EQ(invite.error().path, "url");
        }
    }
}

TEST(WireRecords, EqualityAndHashingSeeEveryFieldAndTheOrderOfLists) {
    const auto read = readReply<Friend>(test::friendship().dump());
    ASSERT_TRUE(read);
    HouseholdSummary summary = *read->summary;
    // The second pet makes the order of the list testable: swapping the two changes nothing but
    // their positions.
    summary.zida.push_back({.name = "Mochi", .kind = "dog", .coat = "black", .mood = "calm", .outfit = {}});
    HouseholdSummary swapped = summary;
    std::swap(swapped.zida[0], swapped.zida[1]);
    EXPECT_NE(summary, swapped);
    HouseholdSummary moreBeefs = summary;
    moreBeefs.beefs = 1;
    EXPECT_NE(summary, moreBeefs);

    Friend same = *read;
    // Equal records must hash alike. Unequal ones may collide in general; the check below relies
    // on this one flag changing the hash.
    EXPECT_EQ(core::hashValue(same), core::hashValue(*read));
    same.identityChanged = true;
    EXPECT_NE(same, *read);
    EXPECT_NE(core::hashValue(same), core::hashValue(*read));
}

// Names spelled in another normal form are the same names, wherever a record carries them; other
// letters are not, and a sealed envelope compares byte for byte.
TEST(WireRecords, NamesInAnotherNormalFormAreTheSameNames) {
    const std::string composed = "Zo\u00E9";    // "Zoé", the accent precomposed
    const std::string decomposed = "Zoe\u0301"; // "Zoé", e and a combining accent
    // As plain strings the two differ, 4 bytes against 5, so the equalities below come from how
    // the records compare their names.
    ASSERT_NE(composed, decomposed);
    const auto read = readReply<Friend>(test::friendship().dump());
    ASSERT_TRUE(read);
    // Each entry writes the name into a different place of a copied Friend; the label case
    // replaces the whole list with one label.
    const std::vector<std::pair<const char*, std::function<void(Friend&, const std::string&)>>> places{
        {"display name", [](Friend& f, const std::string& name) { f.displayName = name; }},
        {"a pet's name", [](Friend& f, const std::string& name) { f.summary->zida.at(0).name = name; }},
        {"a label's household", [](Friend& f, const std::string& name) { f.labels = {{"Pip", "Rex", name, "crush"}}; }},
        {"the visiting pet", [](Friend& f, const std::string& name) { f.visit->pet.name = name; }},
    };
    for (const auto& [where, put] : places) {
        SCOPED_TRACE(where);
        Friend one = *read;
        Friend other = *read;
        put(one, composed);
        put(other, decomposed);
        EXPECT_EQ(one, other);
        // Dropping the accent gives another name, so the comparison folds normal forms and not
        // letters.
        put(other, "Zoe");
        EXPECT_NE(one, other);
    }
    const Profile sent{.displayName = composed, .summary = *read->summary};
    EXPECT_EQ(sent, (Profile{.displayName = decomposed, .summary = *read->summary})) << "the profile is not sent again";

    WaitingDelivery sealed{.id = "d1", .from = "h2", .envelope = composed};
    EXPECT_NE(sealed, (WaitingDelivery{.id = "d1", .from = "h2", .envelope = decomposed}));
}

TEST(WireRecords, StatusesReadOnlyTheirOwnLowerCaseTexts) {
    EXPECT_EQ(core::enumFromId<Friend::Status>("pending"), Friend::Status::pending);
    EXPECT_EQ(core::enumFromId<Friend::Status>("blocked"), Friend::Status::blocked);
    // A text that matches no status gives an empty result and not a default status.
    EXPECT_EQ(core::enumFromId<Friend::Status>("Blocked"), std::nullopt);
    EXPECT_EQ(core::enumId(Friend::Status::accepted), "accepted");
}

TEST(WireRecords, AMailboxNeedsItsCount) {
    EXPECT_EQ(readReply<Mailbox>(R"({"waiting":0})"), (Mailbox{.waiting = 0, .pulse = std::nullopt}));
    EXPECT_EQ(readReply<Mailbox>(R"({"waiting":3,"pulse":"p-42"})"),
              (Mailbox{.waiting = 3, .pulse = "p-42"}));
    EXPECT_FALSE(readReply<Mailbox>(R"({"pulse":"p-42"})"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
