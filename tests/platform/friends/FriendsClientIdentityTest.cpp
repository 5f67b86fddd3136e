/*
 * Checks how the client answers questions about its own identity from what its store holds; no
 * service is started. The tests write an id and a key straight into the rig's identity store and
 * then ask the client through its callbacks. Being registered, having a usable identity and having
 * delivery keys are separate answers with separate conditions.
 */
#include "core/Ed25519.hpp"
#include "platform/friends/fixtures/ClientRig.hpp"

#include <gtest/gtest.h>

namespace kobble::platform::friends {
namespace KOBBLE_TEST_UNIT {

using PrivateKey = core::ed25519::PrivateKey;

TEST(FriendsClientIdentity, RegisteredMeansBothItemsStoredAndTheKeyMustBeValidToUse) {
    const auto pair = core::ed25519::generate();
    const core::Bytes valid(pair.privateKey.begin(), pair.privateKey.end());
    // The first two fields go into the store, and the last two are the answers expected from
    // isRegistered and nearbyIdentity.
    struct Case {
        std::optional<std::string> id;
        std::optional<core::Bytes> key;
        bool registered;
        bool identity;
    };
    // A key without an id, the third row, is what a stopped registration leaves: an identity that
    // is not registered. The 31-byte key is one short of the 32 that Ed25519 needs, so it counts
    // as stored but cannot be used.
    const Case cases[] = {
        {std::nullopt, std::nullopt, false, false},
        {"household-1", std::nullopt, false, false},
        {std::nullopt, valid, false, true},
        // Presence is what counts as registered; only a valid key is an identity.
        {"household-1", core::Bytes(31, 1), true, false},
        {"household-1", valid, true, true},
    };
    for (const auto& c : cases) {
        // A new rig for each row keeps one row's items out of the next.
        test::ClientRig rig(QUrl("https://friends.example"));
        rig.identity->saveHouseholdID(c.id);
        rig.identity->saveKey(c.key);
        EXPECT_EQ(rig.wait<bool>([&](auto done) { rig.client->isRegistered(std::move(done)); }),
                  c.registered);
        EXPECT_EQ(rig.wait<std::optional<std::string>>(
                      [&](auto done) { rig.client->householdID(std::move(done)); }),
                  c.id);
        const auto identity = rig.wait<std::optional<PrivateKey>>(
            [&](auto done) { rig.client->nearbyIdentity(std::move(done)); });
        EXPECT_EQ(identity.has_value(), c.identity);
        // EXPECT does not stop the test, and reading an empty optional is undefined, hence the
        // guard.
        if (identity) {
            EXPECT_EQ(*identity, pair.privateKey);
        }
    }
}

TEST(FriendsClientIdentity, TheDeliveryKeysBelongToTheStoredIdentity) {
    using kobble::friends::DeliveryStateError;
    using kobble::friends::FriendsError;
    test::ClientRig rig(QUrl("https://friends.example"));
    using State = std::expected<kobble::friends::DeliverySecurityState, DeliveryStateError>;
    const auto unregistered =
        rig.wait<State>([&](auto done) { rig.client->deliverySecurityState(std::move(done)); });
    ASSERT_FALSE(unregistered);
    EXPECT_EQ(std::get<FriendsError>(unregistered.error()), FriendsError::notRegistered());

    const auto pair = core::ed25519::generate();
    // Saved on the same rig that was just refused, so the earlier refusal must not stick.
    rig.identity->saveHouseholdID("household-1");
    rig.identity->saveKey(core::Bytes(pair.privateKey.begin(), pair.privateKey.end()));
    EXPECT_TRUE(rig.wait<State>([&](auto done) { rig.client->deliverySecurityState(std::move(done)); }));
    using Code = std::expected<std::optional<std::string>, DeliveryStateError>;
    // A household without a pin is a successful answer holding nullopt, unlike a missing identity,
    // which is an error.
    const auto code =
        rig.wait<Code>([&](auto done) { rig.client->deliverySecurityCode("household-2", std::move(done)); });
    ASSERT_TRUE(code);
    EXPECT_EQ(*code, std::nullopt) << "no pin, no code";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform::friends
