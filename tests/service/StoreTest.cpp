/*
 * Runs one set of contract tests against each kind of store that eachStore() lists, so that the
 * databases behind the Store interface have to answer alike. A fixture owns a StorePlace and the
 * store opened in it; the derived fixtures register households in SetUp, and their tests drive
 * friendships, invitations, nonces, prekeys and deliveries through the interface. The upgrade test
 * also goes beneath it: it closes the store, takes the database back to an earlier schema with raw
 * SQL and opens the place again. Times are small numbers passed as arguments, so expiry and limits
 * are reached without waiting.
 */
#include "service/store/Store.hpp"

#include "service/fixtures/StorePlace.hpp"
#include "service/store/SqliteStore.hpp"
#include "service/store/postgres/PgConnection.hpp"

#include <SQLiteCpp/Database.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::store;
using kobble::service::test::eachStore;
using kobble::service::test::storeKindName;
using kobble::service::test::StorePlace;

// The key and the name follow from the id: "a" gets "key-a" and "Name a". Different ids therefore
// have different keys, until a test overwrites publicKey to register one key twice. Fields not
// named here keep the row's defaults.
HouseholdRow household(std::string id) {
    return {.id = id, .publicKey = "key-" + id, .displayName = "Name " + id, .summary = "{}"};
}

// The store's contracts, on each store.
struct EachStore : ::testing::TestWithParam<kobble::service::test::StoreKind> {
    // Declared before the store because members are built in this order and destroyed in reverse:
    // the store is opened from the place and closed before the place goes.
    StorePlace place{GetParam()};
    std::unique_ptr<Store> store = place.open();
};

// The labels of each pair of pets, latest last, whether they were kept as the visits ended or
// found in the visits at the first start of a store made before they were kept apart.
TEST_P(EachStore, TheLatestLabelOfEachPairOfPetsIsKeptAcrossAnUpgrade) {
    ASSERT_TRUE(store->registerHousehold(household("a")));
    ASSERT_TRUE(store->registerHousehold(household("b")));
    // Visit i uses pets[i]. X and P meet in visits 0 and 2, so l2 replaces l0 and three pairs
    // remain, labelled l1, l2 and l3.
    const std::pair<const char*, const char*> pets[] = {{"X", "P"}, {"Y", "P"}, {"X", "P"}, {"X", "Q"}};
    for (int i = 0; i < 4; ++i) {
        const std::string id = "v" + std::to_string(i);
        // Even visits go from a to b and odd ones from b to a, so the labels of a pair of
        // households have to be gathered from visits in both directions.
        const std::string from = i % 2 == 0 ? "a" : "b";
        const std::string to = i % 2 == 0 ? "b" : "a";
        ASSERT_TRUE(
            store->addVisit({.id = id, .from = from, .to = to, .pet = "{}", .start = i, .end = 5000}));
        // Doubled braces are fmt's escape for a single one. Visit 0 gives
        // [{"pet":"X","otherPet":"P","otherHousehold":"A","label":"l0"}].
        const std::string labels =
            fmt::format(R"([{{"pet":"{}","otherPet":"{}","otherHousehold":"A","label":"l{}"}}])",
                        pets[i].first, pets[i].second, i);
        ASSERT_EQ(store->endVisit(id, to, labels, 1000 + i).value(), VisitChange::done);
    }
    const auto labelled = store->visitLabels("a").value();
    ASSERT_EQ(labelled.size(), 3u);
    // Position i must hold label l(i + 1), so the order is l1, l2, l3. X with P is placed by its
    // latest visit, not by its first, which would have put it ahead of Y with P.
    for (std::size_t i = 0; i < labelled.size(); ++i) {
        EXPECT_EQ(labelled[i].first, "b");
        EXPECT_NE(labelled[i].second.find(fmt::format("\"l{}\"", i + 1)), std::string::npos)
            << labelled[i].second;
    }

    // As a store of the schema before: the labels in the visits alone.
    store.reset();
    // Run on both databases: the table of labels goes and two partial indexes over the labelled
    // visits come back. The rows of visits keep their labels, and the next open has nothing else
    // to fill the new table from.
    const char* undo[] = {"DROP TABLE visit_labels",
                          "CREATE INDEX visits_labelled_sender ON visits (sender) WHERE labels <> '[]'",
                          "CREATE INDEX visits_labelled_host ON visits (host) WHERE labels <> '[]'"};
    if (place.kind == kobble::service::test::StoreKind::sqlite) {
        // The handle ends with this branch, so the file is closed again before place.open() below.
        // Without OPEN_CREATE a missing file is an error instead of a new, empty database.
        SQLite::Database db(place.folder.filePath(SqliteStore::fileName).toStdString(),
                            SQLite::OPEN_READWRITE);
        for (const char* statement : undo)
            db.exec(statement);
        db.exec("DROP TABLE nonce_gap");
        db.exec("ALTER TABLE households DROP COLUMN helpers_only");
        // SQLite only stores user_version and leaves its meaning to the application. It has to
        // agree with the tables as they now stand, so it is set back together with the changes
        // above.
        db.exec("PRAGMA user_version = 6");
    } else {
        auto db = pg::PgConnection::open(place.conninfo).value();
        for (const char* statement : undo)
            ASSERT_TRUE(db.exec(statement));
        // And the steps after it.
        for (const char* later :
             {"DROP TABLE link_holds", "DROP TABLE link_processes", "DROP TABLE web_answers", "DROP TABLE web_calls",
              "ALTER TABLE households DROP COLUMN helpers_only"})
            ASSERT_TRUE(db.exec(later));
        // The two databases number their schemas separately: the SQLite file goes back to 6, this
        // one to 2, and here the number is a row in a table.
        ASSERT_TRUE(db.exec("UPDATE kobble_service_schema SET version = 2"));
    }
    store = place.open();
    // The comparison covers order as well as text, so the upgrade must give back the same pairs in
    // the same sequence.
    EXPECT_EQ(store->visitLabels("a").value(), labelled);
    const auto other = store->visitLabels("b").value();
    ASSERT_EQ(other.size(), labelled.size());
    // Seen from b, the label texts and their order are the same, and only the household named
    // beside them changes to "a".
    for (std::size_t i = 0; i < other.size(); ++i)
        EXPECT_EQ(other[i], std::pair(std::string("a"), labelled[i].second));
}

// The key decides which household is meant, not the id offered. The second registration brings
// key-a under the id "b" with a new name and summary; it is answered "a", the whole row stays
// equal, and no household "b" appears.
TEST_P(EachStore, AKeyRegisteredAgainKeepsItsHouseholdAsItWas) {
    EXPECT_EQ(store->registerHousehold(household("a")).value(), "a");
    // The first value() takes the call's result, the second the household in it, which is absent
    // for an unknown id.
    const HouseholdRow before = store->household("a").value().value();
    HouseholdRow again = household("b");
    again.publicKey = "key-a";
    again.displayName = "Renamed";
    again.summary = R"({"mood":"changed"})";
    EXPECT_EQ(store->registerHousehold(again).value(), "a");
    EXPECT_EQ(store->household("a").value(), before);
    EXPECT_FALSE(store->household("b").value().has_value());
}

// One key passes through both kinds of registration. A helpersOnly household becomes a full one
// when its key is registered without that flag: it takes the new name, accepts deliveries and gets
// a higher version, but keeps the id "a". The way back is closed, as the last registration shows.
TEST_P(EachStore, AHouseholdOfTheHelpersAloneJoinsFriendsWithItsKeyAndIdKept) {
    const HouseholdRow helpers{.id = "a", .publicKey = "key-a", .summary = "{}", .acceptsDeliveries = false,
                               .helpersOnly = true};
    EXPECT_EQ(store->registerHousehold(helpers).value(), "a");
    const std::int64_t before = store->household("a").value()->version;
    // The helpers registering again change nothing.
    HouseholdRow helpersAgain = helpers;
    // Only the id differs from the first registration, so the answer "a" shows that the household
    // was found by its key.
    helpersAgain.id = "b";
    EXPECT_EQ(store->registerHousehold(helpersAgain).value(), "a");
    EXPECT_TRUE(store->household("a").value()->helpersOnly);
    HouseholdRow joining = household("c");
    joining.publicKey = "key-a";
    EXPECT_EQ(store->registerHousehold(joining).value(), "a");
    const HouseholdRow joined = store->household("a").value().value();
    EXPECT_FALSE(joined.helpersOnly);
    EXPECT_TRUE(joined.acceptsDeliveries);
    EXPECT_EQ(joined.displayName, "Name c");
    EXPECT_GT(joined.version, before);
    // A Friends household registered again for the helpers stays as it is.
    EXPECT_EQ(store->registerHousehold(helpersAgain).value(), "a");
    EXPECT_EQ(store->household("a").value(), joined);
    for (const char* id : {"b", "c"})
        EXPECT_FALSE(store->household(id).value().has_value()) << id;
}

// Starts with three households that are not friends yet and an invitation "code1" from a that runs
// until 1000. Most calls below pass a time of 10 or 20 to stay within it.
struct StoreFriends : EachStore {
    void SetUp() override {
        for (const char* id : {"a", "b", "c"})
            ASSERT_TRUE(store->registerHousehold(household(id)).has_value());
        ASSERT_TRUE(store->addInvite({"code1", "a", 1000}).has_value());
    }

    // The tests ask only whether the version grew, never by how much.
    std::int64_t version(const char* id) { return store->household(id).value()->version; }
    std::vector<FriendView> friendsOf(const char* id) { return store->friends(id).value(); }
};

// The two failed attempts come first because they must not use up code1: the inviter's own try and
// an unknown code leave it open for b.
TEST_P(StoreFriends, AnInvitationMakesOnePendingFriendshipTheInviterConfirms) {
    EXPECT_EQ(store->acceptInvite("code1", "a", 10).value().answer, InviteAnswer::own);
    EXPECT_EQ(store->acceptInvite("nope", "b", 10).value().answer, InviteAnswer::unknown);
    // b makes the call, yet a's version has to rise, since a has a new request to confirm.
    const std::int64_t before = version("a");
    const auto accepted = store->acceptInvite("code1", "b", 10).value();
    EXPECT_EQ(accepted.answer, InviteAnswer::accepted);
    EXPECT_EQ(accepted.inviter, "a");
    EXPECT_GT(version("a"), before);
    // Used up.
    EXPECT_EQ(store->acceptInvite("code1", "c", 10).value().answer, InviteAnswer::unknown);

    // An ASSERT, because indexing [0] in an empty vector below would be undefined.
    ASSERT_EQ(friendsOf("a").size(), 1u);
    // The last field differs by side: true in a's view, false in b's, in line with which of them
    // may confirm.
    EXPECT_EQ(friendsOf("a")[0].friendship, (FriendshipRow{"b", FriendStatus::pending, true}));
    EXPECT_EQ(friendsOf("a")[0].displayName, "Name b");
    EXPECT_EQ(friendsOf("b")[0].friendship, (FriendshipRow{"a", FriendStatus::pending, false}));

    // Only the inviter confirms.
    EXPECT_FALSE(store->confirmFriend("b", "a").value());
    EXPECT_TRUE(store->confirmFriend("a", "b").value());
    EXPECT_EQ(friendsOf("b")[0].friendship.status, FriendStatus::accepted);

    // A profile change is news to the friend.
    const std::int64_t friendBefore = version("b");
    EXPECT_TRUE(store->updateProfile("a", "Oak", "{}").value());
    EXPECT_GT(version("b"), friendBefore);
    EXPECT_EQ(friendsOf("b")[0].displayName, "Oak");
}

TEST_P(StoreFriends, AnExpiredInvitationIsUnknown) {
    // The limit is exclusive: an invitation added with 1000 no longer counts at exactly 1000, and
    // the answer is the same as for a code that never existed.
    EXPECT_EQ(store->acceptInvite("code1", "b", 1000).value().answer, InviteAnswer::unknown);
}

// The friendship is still pending when b blocks a, so a block needs no confirmed friend. The new
// invitations run in both directions, so each side once tries to accept against the block.
TEST_P(StoreFriends, BlockingHidesTheFriendshipFromTheBlockedAndRefusesNewInvitations) {
    ASSERT_EQ(store->acceptInvite("code1", "b", 10).value().answer, InviteAnswer::accepted);
    EXPECT_TRUE(store->blockFriend("b", "a", 20).value());
    EXPECT_EQ(friendsOf("b")[0].friendship.status, FriendStatus::blocked);
    EXPECT_TRUE(friendsOf("a").empty());
    // The one who blocked is told so; the one blocked is only refused.
    ASSERT_TRUE(store->addInvite({"code2", "a", 1000}).has_value());
    EXPECT_EQ(store->acceptInvite("code2", "b", 10).value().answer, InviteAnswer::youBlocked);
    ASSERT_TRUE(store->addInvite({"code3", "b", 1000}).has_value());
    EXPECT_EQ(store->acceptInvite("code3", "a", 10).value().answer, InviteAnswer::refused);
}

TEST_P(StoreFriends, RemovingOrDeletingEndsTheFriendshipOnBothSides) {
    ASSERT_EQ(store->acceptInvite("code1", "b", 10).value().answer, InviteAnswer::accepted);
    EXPECT_TRUE(store->removeFriend("b", "a").value());
    // A second removal answers false, as nothing is left to remove; deleting a household twice
    // behaves likewise below.
    EXPECT_FALSE(store->removeFriend("b", "a").value());
    EXPECT_TRUE(friendsOf("a").empty());

    // A new code is needed because b's acceptance used up code1.
    ASSERT_TRUE(store->addInvite({"code2", "a", 1000}).has_value());
    ASSERT_EQ(store->acceptInvite("code2", "c", 10).value().answer, InviteAnswer::accepted);
    const std::int64_t before = version("c");
    EXPECT_TRUE(store->deleteHousehold("a").value());
    EXPECT_FALSE(store->deleteHousehold("a").value());
    EXPECT_TRUE(friendsOf("c").empty());
    EXPECT_GT(version("c"), before);
    EXPECT_FALSE(store->household("a").value().has_value());
}

// Nonces are kept for each household apart, so "n1" is spent for a but still fresh for b. The last
// call passes 900, beyond the 400 given at the first use, and by then a may use "n1" again.
TEST_P(StoreFriends, ANonceIsFreshOnceAndForgottenAfterTheWindow) {
    EXPECT_TRUE(store->useNonce("a", "n1", 100, 400, 100).value());
    EXPECT_FALSE(store->useNonce("a", "n1", 100, 400, 200).value());
    EXPECT_TRUE(store->useNonce("b", "n1", 100, 400, 200).value());
    EXPECT_TRUE(store->useNonce("a", "n1", 900, 1200, 900).value());
}

// Holds a recipient "a" and a sender "b" that was handed a's prekeys "k1" and "k2".
struct StorePosts : EachStore {
    // A test here keeps at most two deliveries, so none of these limits is ever the reason for an
    // answer.
    static constexpr DeliveryLimits kRoomy{.perMinute = 10, .perFriendADay = 10, .aDay = 10, .mailbox = 10};

    void SetUp() override {
        for (const char* id : {"a", "b"})
            ASSERT_TRUE(store->registerHousehold(household(id)).has_value());
        ASSERT_EQ(store->publishPrekeys("a", {{"a", "k1", "{}", 100}, {"a", "k2", "{}", 100}}, 1).value(), 2);
        // A claim does not name the key it wants, so it takes two for b to hold both. "k3" is
        // never published, which a case below relies on.
        ASSERT_TRUE(store->claimPrekey("a", "b", 1).value().has_value());
        ASSERT_TRUE(store->claimPrekey("a", "b", 1).value().has_value());
    }

    // The id follows from the nonce: "n0" gives "d-n0". The tests post and count at 10 and 11,
    // before the expiry at 50.
    static DeliveryRow delivery(const std::string& nonce) {
        return {.id = "d-" + nonce, .from = "b", .to = "a", .nonce = nonce, .envelope = "{}", .expires = 50};
    }
};

// The first delivery brings every count to one. Each of the next rows then raises the limit that
// stopped the row before it from 1 to 2, so the following check becomes the first to refuse. This
// fixes the order mailbox, minute, friend, day.
TEST_P(StorePosts, APostMeetsTheFirstLimitItReachesAndWritesNothing) {
    ASSERT_EQ(store->addDelivery(delivery("n0"), "k1", kRoomy, 10).value(),
              (PostedDelivery{DeliveryAnswer::kept, "d-n0"}));
    const std::int64_t version = store->household("a").value()->version;
    struct Case {
        const char* what;
        DeliveryLimits limits;
        const char* prekey;
        DeliveryAnswer answer;
    };
    // One delivery waits and one was sent, a second ago: each limit of one is met.
    const Case cases[] = {
        {"mailbox first",
         {.perMinute = 1, .perFriendADay = 1, .aDay = 1, .mailbox = 1},
         "k2",
         DeliveryAnswer::mailboxFull},
        {"then the minute",
         {.perMinute = 1, .perFriendADay = 1, .aDay = 1, .mailbox = 2},
         "k2",
         DeliveryAnswer::minuteLimit},
        {"then the friend",
         {.perMinute = 2, .perFriendADay = 1, .aDay = 1, .mailbox = 2},
         "k2",
         DeliveryAnswer::friendLimit},
        {"then the day",
         {.perMinute = 2, .perFriendADay = 2, .aDay = 1, .mailbox = 2},
         "k2",
         DeliveryAnswer::dayLimit},
        {"a prekey sealed to already", kRoomy, "k1", DeliveryAnswer::prekeySpent},
        {"a prekey never handed out", kRoomy, "k3", DeliveryAnswer::prekeySpent},
    };
    // All cases post the same nonce "n1". Had one of them been kept, the next would be answered as
    // a repeat with its id instead of meeting its own limit.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(store->addDelivery(delivery("n1"), c.prekey, c.limits, 11).value(),
                  (PostedDelivery{c.answer, {}}));
    }
    EXPECT_EQ(store->waitingDeliveries("a", 11).value().size(), 1u);
    EXPECT_EQ(store->household("a").value()->version, version);
    EXPECT_TRUE(store->prekeyClaimed("a", "k2", "b").value());
    // The nonce and prekey of the refused posts still work, so a refusal spent neither.
    EXPECT_EQ(store->addDelivery(delivery("n1"), "k2", kRoomy, 11).value(),
              (PostedDelivery{DeliveryAnswer::kept, "d-n1"}));
    EXPECT_GT(store->household("a").value()->version, version);
}

// The nonce marks the repeat. The second post has another id, the spent prekey "k1" and no room
// asked for in its limits, yet it is answered "d-n0". The repeat must therefore be recognised
// before prekey and limits are checked, which lets a sender post again when an answer was lost.
TEST_P(StorePosts, APostMadeBeforeIsAnsweredItsIdWhateverTheLimitsSay) {
    ASSERT_EQ(store->addDelivery(delivery("n0"), "k1", kRoomy, 10).value().answer, DeliveryAnswer::kept);
    const DeliveryRow again{
        .id = "other", .from = "b", .to = "a", .nonce = "n0", .envelope = "{}", .expires = 50};
    EXPECT_EQ(store->addDelivery(again, "k1", {}, 10).value(),
              (PostedDelivery{DeliveryAnswer::kept, "d-n0"}));
    EXPECT_EQ(store->waitingDeliveries("a", 10).value().size(), 1u);
}

// GoogleTest instantiates by fixture name, so the line for EachStore does not cover the fixtures
// derived from it. A new fixture needs its own line.
INSTANTIATE_TEST_SUITE_P(Stores, EachStore, eachStore(), storeKindName);
INSTANTIATE_TEST_SUITE_P(Stores, StoreFriends, eachStore(), storeKindName);
INSTANTIATE_TEST_SUITE_P(Stores, StorePosts, eachStore(), storeKindName);

} // namespace KOBBLE_TEST_UNIT
