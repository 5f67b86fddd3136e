/*
 * Runs the friends client's endpoints against a live service from the fixture, with a rig for each
 * simulated computer. The helpers turn callback calls into blocking ones: rig.wait starts a call
 * with a done callback and returns what that callback delivered. A household registers first;
 * befriend then takes two registered rigs through inviting, accepting, confirming and listing, and
 * it is the listing that pins keys. Besides results, the tests look at the identity store, the
 * delivery key store and the cached sync, which a successful write drops. Stopping the service or
 * failing the key store shows what the client keeps when a call breaks off.
 */
#include "core/Ed25519.hpp"
#include "friends/badges/InviteFingerprint.hpp"
#include "friends/client/RequestSigner.hpp"
#include "platform/friends/fixtures/FriendsService.hpp"

#include <gtest/gtest.h>
#include <tuple>

namespace kobble::platform::friends {
namespace KOBBLE_TEST_UNIT {

using kobble::friends::EndpointError;
using kobble::friends::Friend;
using kobble::friends::FriendsError;
using kobble::friends::FriendsSnapshot;
using kobble::friends::HouseholdSummary;
using kobble::friends::Invite;
using kobble::friends::Profile;
template <class T>
using Result = std::expected<T, EndpointError>;
using Rig = test::ClientRig;

// Registering and updateMe share this value, so an update that leaves it at its default can differ
// from the registered household only in its name.
const HouseholdSummary summary{.zida = {{.name = "Pip", .kind = "cat", .coat = "tabby", .mood = "happy"}},
                               .mood = "calm"};

// EndpointError can hold other error types than FriendsError. Those come back as a network error
// with a telling text, so a comparison with the wanted error fails cleanly where std::get would
// throw.
FriendsError friendsError(const EndpointError& error) {
    const auto* failure = std::get_if<FriendsError>(&error);
    return failure ? *failure : FriendsError::network("not the client's own error");
}

// Derives the public key from the stored private key and encodes it in base64, the form in which a
// listed friend carries it. When the store gives no usable private key the result is an empty
// string, not a failure.
std::string publicKeyOf(const Rig& rig) {
    const auto key = kobble::friends::privateKeyOf(rig.identity->loadKey().value_or(core::Bytes{}));
    const auto publicKey = key ? core::ed25519::publicKeyOf(*key) : std::nullopt;
    return publicKey ? core::base64Encode(*publicKey) : std::string();
}

// Delivery keys in memory whose keyring can be made to fail.
class SwitchedKeys final : public kobble::friends::DeliverySecurityStore {
public:
    kobble::friends::DeliveryDocumentLoad load() const override {
        if (failing) return std::unexpected(kobble::friends::DeliveryKeyStoreError::unavailable);
        return memory.load();
    }
    std::expected<void, kobble::friends::DeliveryKeyStoreError>
    save(const std::optional<std::string>& document) override {
        if (failing) return std::unexpected(kobble::friends::DeliveryKeyStoreError::unavailable);
        return memory.save(document);
    }

    // While this is set, both load and save stop before they reach memory, so a document saved
    // earlier is there again once it is cleared. Tests flip it only between calls they have waited
    // for, so no such call sees it change halfway.
    bool failing = false;
    kobble::friends::MemoryDeliverySecurityStore memory;
};

// The endpoints against the real friends service.
class FriendsEndpoints : public test::FriendsService {
protected:
    // Returns the result unchecked, because some tests want the registration to fail; household is
    // the variant that expects success.
    static Result<void> registerAs(Rig& rig, const std::string& name) {
        return rig.wait<Result<void>>(
            [&](auto done) { rig.client->registerHousehold(name, summary, std::move(done)); });
    }
    // Uses EXPECT because gtest's ASSERT macros work only in functions that return void. A failed
    // registration is therefore recorded and the rig still comes back, unregistered.
    std::unique_ptr<Rig> household(const std::string& name) const {
        auto rig = trustingClient();
        EXPECT_TRUE(registerAs(*rig, name)) << service->log();
        return rig;
    }
    static Result<FriendsSnapshot> sync(Rig& rig) {
        return rig.wait<Result<FriendsSnapshot>>([&](auto done) { rig.client->sync(std::move(done)); });
    }
    static Result<std::vector<Friend>> friendsOf(Rig& rig) {
        return rig.wait<Result<std::vector<Friend>>>(
            [&](auto done) { rig.client->friends(std::move(done)); });
    }
    static Result<void> updateMe(Rig& rig, const std::string& name, const HouseholdSummary& with = summary) {
        return rig.wait<Result<void>>([&](auto done) { rig.client->updateMe(name, with, std::move(done)); });
    }
    static Result<void> deleteEverything(Rig& rig) {
        return rig.wait<Result<void>>([&](auto done) { rig.client->deleteEverything(std::move(done)); });
    }
    // confirm, block and remove share one signature, so a pointer to the member picks the action.
    // report takes a reason as well and needs its own call.
    static Result<void> onFriend(Rig& rig, const std::string& id,
                                 void (FriendsClient::*action)(std::string,
                                                               FriendsClient::EndpointDone<void>)) {
        return rig.wait<Result<void>>([&](auto done) { ((*rig.client).*action)(id, std::move(done)); });
    }
    // Folds a failed lookup and a friend without a pin into the same nullopt. A test that expects
    // a code covers both cases; one that expects nullopt cannot tell them apart.
    static std::optional<std::string> securityCode(Rig& rig, const std::string& friendID) {
        using Code = std::expected<std::optional<std::string>, kobble::friends::DeliveryStateError>;
        const auto code =
            rig.wait<Code>([&](auto done) { rig.client->deliverySecurityCode(friendID, std::move(done)); });
        return code ? *code : std::nullopt;
    }
    static bool hasCachedSync(Rig& rig) {
        return rig.onClient<bool>([](FriendsClient& c) { return c.lastSync().has_value(); });
    }

    // `inviter` invites, `invited` accepts with `fingerprint` (the link's own when none),
    // `inviter` confirms and both list their friends.
    void befriend(Rig& inviter, Rig& invited, std::optional<std::string> fingerprint = std::nullopt) {
        // An ASSERT that fails in this helper ends only the helper. The calling test runs on with
        // the failure recorded, unless it checks for that itself.
        const auto invite =
            inviter.wait<Result<Invite>>([&](auto done) { inviter.client->createInvite(std::move(done)); });
        ASSERT_TRUE(invite) << service->log();
        const auto mark = invite->url.find("#k=");
        ASSERT_NE(mark, std::string::npos) << invite->url;
        // A fingerprint passed in takes the place of the link's own, which lets a test accept an
        // invitation with one that does not match the inviter's key.
        if (!fingerprint) fingerprint = invite->url.substr(mark + 3);
        const auto accepted = invited.wait<Result<Friend>>(
            [&](auto done) { invited.client->acceptInvite(invite->code, fingerprint, std::move(done)); });
        ASSERT_TRUE(accepted) << service->log();
        // The accepting side gets the inviter back, still pending, because the inviter has yet to
        // confirm.
        EXPECT_EQ(accepted->id, *inviter.identity->loadHouseholdID());
        EXPECT_EQ(accepted->status, Friend::Status::pending);
        ASSERT_TRUE(onFriend(inviter, *invited.identity->loadHouseholdID(), &FriendsClient::confirm));
        // Each side pins the other's key on first sight.
        ASSERT_TRUE(friendsOf(inviter));
        // Tests that ask for a security code or read the key document right after befriend depend
        // on both listings. Without them a side may have confirmed a friend but pinned no key.
        ASSERT_TRUE(friendsOf(invited));
    }
};

TEST_F(FriendsEndpoints, RegistersWithTheCleanedNameAndTheKeyAStoppedTryLeft) {
    auto rig = trustingClient();
    // Only whitespace, so nothing is left after cleaning. The empty key store afterwards shows
    // that the name is checked before a key is made.
    const auto refused = registerAs(*rig, " \t ");
    ASSERT_FALSE(refused);
    EXPECT_EQ(friendsError(refused.error()), FriendsError::badName());
    EXPECT_EQ(rig->identity->loadKey(), std::nullopt) << "a bad name touches nothing";

    // A try that never reached the service leaves its key, which the next registration uses.
    Rig stranger(base());
    // A rig built directly lacks the certificate trust that trustingClient sets up, so the
    // registration fails before it is sent. By then the key has been stored, but there is no
    // household id, since that comes with the service's reply.
    ASSERT_FALSE(registerAs(stranger, "Maple Street"));
    const auto key = stranger.identity->loadKey();
    ASSERT_TRUE(key);
    EXPECT_EQ(stranger.identity->loadHouseholdID(), std::nullopt);
    // Carrying the key over gives the trusting rig the state of the stopped try: a key and no id.
    // An unchanged key after registering proves that it was used and not replaced by a new one.
    rig->identity->saveKey(key);
    ASSERT_TRUE(registerAs(*rig, "  Maple Street\n")) << service->log();
    EXPECT_EQ(rig->identity->loadKey(), key);
    ASSERT_TRUE(rig->identity->loadHouseholdID());

    // The name and key are checked through another household's list, which shows what the service
    // holds and not merely what this client believes it sent.
    auto other = household("Elm Row");
    befriend(*rig, *other);
    const auto listed = friendsOf(*other);
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 1u);
    EXPECT_EQ(listed->front().displayName, "Maple Street");
    EXPECT_EQ(listed->front().publicKey, publicKeyOf(*rig));
}

TEST_F(FriendsEndpoints, TheProfileIsSentOnlyWhenItDiffersFromTheOneAccepted) {
    auto rig = household("Maple Street");
    const auto sentProfile = [&] {
        return rig->onClient<std::optional<Profile>>([](FriendsClient& c) { return c.sentProfile(); });
    };
    // Whether a profile update went out shows in the cached sync, which every write drops.
    const auto updateSends = [&](const std::string& name, const HouseholdSummary& with) {
        // The cache must be full before the update, or an empty one afterwards would prove
        // nothing. An update that is skipped leaves it full and the lambda returns false; one that
        // goes out drops it and the lambda returns true.
        EXPECT_TRUE(sync(*rig));
        EXPECT_TRUE(hasCachedSync(*rig));
        EXPECT_TRUE(updateMe(*rig, name, with)) << service->log();
        return !hasCachedSync(*rig);
    };
    EXPECT_TRUE(updateSends("Maple Street", summary)) << "registering sets no profile";
    // The name is cleaned before it is compared: "  Maple Street " becomes the "Maple Street"
    // already accepted, so nothing is sent.
    EXPECT_FALSE(updateSends("  Maple Street ", summary));
    HouseholdSummary tense = summary;
    tense.mood = "tense";
    EXPECT_TRUE(updateSends("Maple Street", tense));
    // Holds the cleaned name together with the newest summary, the pair that the next update is
    // compared with.
    EXPECT_EQ(sentProfile(), (Profile{.displayName = "Maple Street", .summary = tense}));

    // Twenty-five letters get the same bad name error as a blank name does when registering.
    const auto bad = updateMe(*rig, std::string(25, 'a'));
    ASSERT_FALSE(bad);
    EXPECT_EQ(friendsError(bad.error()), FriendsError::badName());
    // With the service down the update to "Elm Row" fails and sentProfile stays at the last
    // accepted one. Had it moved on, a retry with the same name would look unchanged and never go
    // out.
    service->stop();
    EXPECT_FALSE(updateMe(*rig, "Elm Row"));
    EXPECT_EQ(sentProfile(), (Profile{.displayName = "Maple Street", .summary = tense}))
        << "a failed update is sent again next time";
}

TEST_F(FriendsEndpoints, AnUnchangedSyncIsAnsweredFromTheCacheUntilSomethingIsWritten) {
    auto rig = household("Maple Street");
    const auto first = sync(*rig);
    ASSERT_TRUE(first) << service->log();
    ASSERT_TRUE(hasCachedSync(*rig));
    // Marked, the cached snapshot shows whether a sync came from it or from the service.
    rig->onClient<bool>([](FriendsClient& c) {
        c.lastSync()->snapshot.pulse = "cached";
        return true;
    });
    const auto again = sync(*rig);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pulse, "cached") << "a 304 answers with the cached snapshot";

    // Creating an invitation changes no friend, yet it is a write and so drops the cached sync.
    ASSERT_TRUE(rig->wait<Result<Invite>>([&](auto done) { rig->client->createInvite(std::move(done)); }));
    EXPECT_FALSE(hasCachedSync(*rig));
    const auto fresh = sync(*rig);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh->pulse, "cached");
    // An absent pulse would also differ from "cached", so this makes sure that the service really
    // sent one.
    EXPECT_TRUE(fresh->pulse);
}

TEST_F(FriendsEndpoints, TwoHouseholdsBefriendedByAnInvitationAgreeOnEachOther) {
    auto maple = household("Maple Street");
    auto elm = household("Elm Row");
    const std::string mapleID = *maple->identity->loadHouseholdID();
    const std::string elmID = *elm->identity->loadHouseholdID();

    const auto invite =
        maple->wait<Result<Invite>>([&](auto done) { maple->client->createInvite(std::move(done)); });
    ASSERT_TRUE(invite);
    const auto mapleKey = core::base64Decode(publicKeyOf(*maple));
    ASSERT_TRUE(mapleKey);
    // The fingerprint is taken over the decoded key bytes, not over their base64 text, which is
    // why the key is decoded first.
    EXPECT_EQ(invite->url,
              "kobble://friend/" + invite->code + "#k=" + kobble::friends::InviteFingerprint::of(*mapleKey));
    const auto fingerprint = invite->url.substr(invite->url.find("#k=") + 3);
    ASSERT_TRUE(elm->wait<Result<Friend>>(
        [&](auto done) { elm->client->acceptInvite(invite->code, fingerprint, std::move(done)); }));
    // The inviter already sees the other household before confirming, marked as waiting for that
    // confirmation.
    const auto waiting = friendsOf(*maple);
    ASSERT_TRUE(waiting);
    ASSERT_EQ(waiting->size(), 1u);
    EXPECT_TRUE(waiting->front().needsMyConfirmation);
    ASSERT_TRUE(onFriend(*maple, elmID, &FriendsClient::confirm));

    // Runs the same checks from both sides: the rig that asks, the household it should see, and
    // the key it should list for it.
    for (auto [rig, other, otherKey] : {std::tuple{maple.get(), elm.get(), publicKeyOf(*elm)},
                                        std::tuple{elm.get(), maple.get(), publicKeyOf(*maple)}}) {
        const auto listed = friendsOf(*rig);
        ASSERT_TRUE(listed);
        ASSERT_EQ(listed->size(), 1u);
        EXPECT_EQ(listed->front().id, *other->identity->loadHouseholdID());
        EXPECT_EQ(listed->front().status, Friend::Status::accepted);
        EXPECT_EQ(listed->front().publicKey, otherKey);
        EXPECT_EQ(listed->front().identityChanged, false);
        const auto synced = sync(*rig);
        ASSERT_TRUE(synced);
        // The friends in a sync must equal the separate listing record for record, so the two ways
        // of reading them cannot drift apart.
        EXPECT_EQ(synced->friends, *listed);
    }
    const auto code = securityCode(*maple, elmID);
    // Asserted before the comparison because securityCode turns a failure into nullopt, and two
    // failures would compare equal.
    ASSERT_TRUE(code) << "each pinned the other's key";
    EXPECT_EQ(securityCode(*elm, mapleID), code);
}

TEST_F(FriendsEndpoints, AFriendWhoseKeyIsNotTheInvitationsIsNeverPinned) {
    auto maple = household("Maple Street");
    auto elm = household("Elm Row");
    // The fingerprint belongs to a newly generated key that no household here uses. Accepting and
    // confirming still succeed, as befriend asserts; the mismatch shows only when the friend is
    // listed.
    befriend(*maple, *elm, kobble::friends::InviteFingerprint::of(core::ed25519::generate().publicKey));
    const auto listed = friendsOf(*elm);
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 1u);
    EXPECT_EQ(listed->front().identityChanged, true);
    // The key that does not match is withheld from the listing, and with nothing pinned there is
    // no security code either.
    EXPECT_EQ(listed->front().publicKey, std::nullopt);
    EXPECT_EQ(securityCode(*elm, *maple->identity->loadHouseholdID()), std::nullopt);
}

TEST_F(FriendsEndpoints, ReportingBlockingAndRemovingAFriend) {
    auto maple = household("Maple Street");
    auto elm = household("Elm Row");
    befriend(*maple, *elm);
    const std::string mapleID = *maple->identity->loadHouseholdID();
    const std::string elmID = *elm->identity->loadHouseholdID();

    // The 300 letters passed below are over the service's limit, so the report succeeds only if
    // the client shortens the reason first.
    const auto report = [&](const std::string& id, const std::string& reason) {
        return maple->wait<Result<void>>(
            [&](auto done) { maple->client->report(id, reason, std::move(done)); });
    };
    // The service takes no reason past 200 characters.
    EXPECT_TRUE(report(elmID, std::string(300, 'x'))) << service->log();
    // An id travels as one segment, whatever it holds.
    const auto stranger = report(elmID + "/../" + mapleID + "?x", "spam");
    ASSERT_FALSE(stranger);
    // This answer means that the whole text arrived as one unknown id. Taken as path syntax, its
    // slashes, dots and question mark would have changed which address was asked.
    EXPECT_EQ(friendsError(stranger.error()), FriendsError::server(404, "There is no such friend."));

    ASSERT_TRUE(onFriend(*maple, elmID, &FriendsClient::block));
    const auto blocked = friendsOf(*maple);
    ASSERT_TRUE(blocked);
    // A blocked friend stays in the list with a new status, whereas a removed one disappears.
    ASSERT_EQ(blocked->size(), 1u);
    EXPECT_EQ(blocked->front().status, Friend::Status::blocked);
    EXPECT_TRUE(securityCode(*maple, elmID)) << "a block keeps the pin";

    auto oak = household("Oak Lane");
    // Removal is tried on a friendship of its own, so the block between the first two households
    // has no part in it.
    befriend(*oak, *elm);
    const std::string oakID = *oak->identity->loadHouseholdID();
    // Checked before removing, so that the missing code afterwards means the pin went and not that
    // there never was one.
    ASSERT_TRUE(securityCode(*elm, oakID));
    ASSERT_TRUE(onFriend(*elm, oakID, &FriendsClient::remove));
    EXPECT_EQ(securityCode(*elm, oakID), std::nullopt) << "a removed friend's pin goes with it";
    // One side's removal ends the friendship for both: the other household's list is empty too.
    const auto left = friendsOf(*oak);
    ASSERT_TRUE(left);
    EXPECT_TRUE(left->empty());
}

TEST_F(FriendsEndpoints, LeavingDeletesTheHouseholdThereAndTheIdentityHere) {
    auto maple = household("Maple Street");
    auto elm = household("Elm Row");
    befriend(*maple, *elm);
    ASSERT_TRUE(sync(*maple));
    // Gives the client a sent profile. Registering sets none, so without this the check that
    // leaving clears it would hold from the start.
    ASSERT_TRUE(updateMe(*maple, "Maple Lane"));
    ASSERT_TRUE(*maple->deliveryKeys->load());

    ASSERT_TRUE(deleteEverything(*maple)) << service->log();
    EXPECT_EQ(maple->identity->loadKey(), std::nullopt);
    EXPECT_EQ(maple->identity->loadHouseholdID(), std::nullopt);
    // The star unwraps the load result, and the optional inside is the document itself; nullopt
    // means that none is stored.
    EXPECT_EQ(*maple->deliveryKeys->load(), std::nullopt);
    EXPECT_FALSE(hasCachedSync(*maple));
    EXPECT_EQ(maple->onClient<std::optional<Profile>>([](FriendsClient& c) { return c.sentProfile(); }),
              std::nullopt);
    const auto left = friendsOf(*elm);
    ASSERT_TRUE(left);
    EXPECT_TRUE(left->empty());
    EXPECT_TRUE(deleteEverything(*maple)) << "with nothing registered there is nothing to send";

    // A second computer with the same identity finds the household gone (401) and still leaves.
    auto copy = trustingClient();
    // Key and id together are the identity, so this rig can act as the same household from another
    // store.
    copy->identity->saveKey(elm->identity->loadKey());
    copy->identity->saveHouseholdID(elm->identity->loadHouseholdID());
    // This deletes the household on the service, while the copy still holds a key and an id that
    // no longer lead anywhere.
    ASSERT_TRUE(deleteEverything(*elm));
    EXPECT_TRUE(deleteEverything(*copy));
    EXPECT_EQ(copy->identity->loadKey(), std::nullopt);
}

TEST_F(FriendsEndpoints, ADeleteThatFailsKeepsTheIdentityAndThePinsOfItsFriends) {
    auto maple = household("Maple Street");
    auto elm = household("Elm Row");
    befriend(*maple, *elm);
    const auto pins = maple->deliveryKeys->load();
    const auto key = maple->identity->loadKey();
    // Requires both a load that worked and a document that exists. Otherwise the comparison after
    // the failed delete could match two empty stores.
    ASSERT_TRUE(pins && *pins);

    service->stop();
    const auto failed = deleteEverything(*maple);
    ASSERT_FALSE(failed);
    EXPECT_TRUE(friendsError(failed.error()).as<FriendsError::Unreachable>());
    // Pins, key and id all survive, so the household can still sign a second delete once the
    // service is reachable.
    EXPECT_EQ(maple->deliveryKeys->load(), pins);
    EXPECT_EQ(maple->identity->loadKey(), key);
    EXPECT_TRUE(maple->identity->loadHouseholdID());
}

TEST_F(FriendsEndpoints, AnInvitationTheKeysCannotRecordIsTakenBack) {
    auto maple = household("Maple Street");
    const auto keys = std::make_shared<SwitchedKeys>();
    auto elm = trustingClient(keys);
    ASSERT_TRUE(registerAs(*elm, "Elm Row"));
    const auto invite =
        maple->wait<Result<Invite>>([&](auto done) { maple->client->createInvite(std::move(done)); });
    ASSERT_TRUE(invite);
    const auto fingerprint = invite->url.substr(invite->url.find("#k=") + 3);

    // Switched only now, so that registering and inviting are already done and the acceptance is
    // the one step that meets the failure.
    keys->failing = true;
    const auto accepted = elm->wait<Result<Friend>>(
        [&](auto done) { elm->client->acceptInvite(invite->code, fingerprint, std::move(done)); });
    ASSERT_FALSE(accepted);
    // The caller gets the key store's error, although the service had a part in the call as well.
    EXPECT_EQ(accepted.error(), EndpointError(kobble::friends::DeliveryKeyStoreError::unavailable));
    // An acceptance left standing would show up here as a friend waiting for confirmation.
    const auto listed = friendsOf(*maple);
    ASSERT_TRUE(listed);
    EXPECT_TRUE(listed->empty()) << "a friend who could only be pinned on trust is not kept";
}

TEST_F(FriendsEndpoints, KeysThatWouldNotGoAreClearedOnTheNextTryOnceTheHouseholdIsGone) {
    const auto keys = std::make_shared<SwitchedKeys>();
    auto maple = trustingClient(keys);
    ASSERT_TRUE(registerAs(*maple, "Maple Street"));
    auto elm = household("Elm Row");
    befriend(*maple, *elm);

    // The befriending has already saved pins, so there is a document that the delete cannot clear.
    keys->failing = true;
    const auto failed = deleteEverything(*maple);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), EndpointError(kobble::friends::DeliveryKeyStoreError::unavailable));
    EXPECT_TRUE(maple->identity->loadHouseholdID()) << "the identity stays for the next try";
    // The empty list shows that the household was deleted on the service even though the call
    // failed. Only the local half is left to do.
    const auto left = friendsOf(*elm);
    ASSERT_TRUE(left);
    EXPECT_TRUE(left->empty());

    // The second try meets a household that is already gone, takes that as done and goes on to
    // clear the keys and the identity. Treating it as a failure would leave this computer unable
    // to leave.
    keys->failing = false;
    ASSERT_TRUE(deleteEverything(*maple)) << "the service no longer knows the household";
    EXPECT_EQ(*keys->load(), std::nullopt);
    EXPECT_EQ(maple->identity->loadKey(), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform::friends
