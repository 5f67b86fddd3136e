/*
 * Sends a delivery through the app's send path against the test service, then reads it back as the
 * friend would. SetUp registers and befriends two households, publishes Elm's prekeys and builds
 * the sender on fakes. It ends by moving Maple's client into that sender, so anything that calls
 * the client directly has to come earlier. The test then follows one delivery through Elm's own
 * client: sync, outer signature, decryption, inner signature, sender pass and script.
 */
#include "app/deliveries/DeliverySending.hpp"
#include "app/fixtures/FakeDoors.hpp"
#include "app/fixtures/FakeDeliverySurroundings.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Translations.hpp"
#include "core/codec/Json.hpp"
#include "core/text/Base64.hpp"
#include "deliveries/envelope/SenderPass.hpp"
#include "deliveries/script/DeliveryValidator.hpp"
#include "platform/friends/ClientFriendsCalls.hpp"
#include "platform/friends/fixtures/FriendsService.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace kobble::platform::friends {
namespace KOBBLE_TEST_UNIT {

using kobble::friends::EndpointError;
template <class T>
using Result = std::expected<T, EndpointError>;
using Rig = test::ClientRig;

// Maple sends Elm a special delivery from the desk's send path, over the real client and service.
class DeliverySendService : public test::FriendsService {
protected:
    void SetUp() override {
        FriendsService::SetUp();
        maple = registered("Maple");
        elm = registered("Elm");
        elmID = *elm->identity->loadHouseholdID();
        mapleKey = identityOf(*maple);
        // A fatal assertion inside befriend only leaves befriend itself, so the wrapper is what
        // stops SetUp when the friendship fails.
        ASSERT_NO_FATAL_FAILURE(befriend(*maple, *elm));
        // Read the list here, because maple->client is empty once SetUp has moved it into the
        // calls.
        const auto listed = maple->wait<Result<std::vector<kobble::friends::Friend>>>(
            [&](auto done) { maple->client->friends(std::move(done)); });
        ASSERT_TRUE(listed && listed->size() == 1);
        friendsOfMaple = *listed;
        using Prepared = std::expected<void, kobble::friends::DeliveryKeysError>;
        // Sealing a delivery claims one of the receiver's prekeys, so Elm's have to be on the
        // service before Maple sends.
        ASSERT_TRUE(elm->wait<Prepared>([&](auto done) {
            elm->client->prepareDeliveryEncryption(core::Date::now(), [] { return true; }, std::move(done));
        })) << service->log();

        // keyLines gives JSON members without the surrounding braces, so they are added to make an
        // object that parses.
        const auto config = core::Json::parse("{" + service->keyLines() + "}");
        const auto key = core::base64Decode(config.at("KLDeliveryPassKey").get<std::string>());
        // The copy below writes into a fixed-size array, so the decoded key must have exactly that
        // size.
        ASSERT_TRUE(key && key->size() == passKey.size());
        std::ranges::copy(*key, passKey.begin());

        doors.f.clock->set(core::Date::now());
        doors.joined = true;
        world.friends = friendsOfMaple;
        // This is the household's one pet, and the errand started by the send is expected to carry
        // its id.
        brain::Pet pet;
        pet.id = pip;
        pet.name = "Pip";
        pet.coat = "cat.orange";
        pet.status = brain::PetStatus::Home{};
        household.zida.push_back(std::move(pet));
        sending = std::make_unique<app::DeliverySending>(doors.doors(), around, content, passKey);
        // The client goes to the calls; its rig still runs the main queue it answers on.
        sending->useCalls(std::make_shared<ClientFriendsCalls>(std::shared_ptr<FriendsClient>(std::move(maple->client))));
    }

    // Blocks until the send has answered. The bundle must hold a template with the id hello-wave,
    // since the lookup is dereferenced at once.
    app::DeliverySendAnswer send() {
        const auto draft = deliveries::DeliveryDraft::fromTemplate(*content->deliveries.templateByID("hello-wave"));
        return maple->wait<app::DeliverySendAnswer>([&](auto done) {
            sending->sendDelivery(draft, elmID, std::nullopt, false, app::MessageRoute::online, std::move(done));
        });
    }

    // Loaded from the repository's content directory, found from this source file's path, and used
    // both for sending and for checking the received script.
    std::shared_ptr<const content::ContentBundle> content = std::make_shared<const content::ContentBundle>(
        *content::ContentBundle::load(content::ContentBundle::repoContentDirectory(__FILE__),
                                      content::Translations::english(), nullptr));
    std::unique_ptr<Rig> maple;
    std::unique_ptr<Rig> elm;
    std::string elmID;
    core::Bytes mapleKey;
    std::vector<kobble::friends::Friend> friendsOfMaple;
    core::ed25519::PublicKey passKey{};
    app::test::FakeDoors doors;
    app::test::DeliveryAround world;
    brain::Household household;
    // Built from world and household, so both must be declared above it.
    app::test::FakeDeliverySurroundings around{world, household};
    core::Uuid pip = core::Uuid::random();
    // Declared last so that it is destroyed first, while the fakes and rigs above still exist.
    std::unique_ptr<app::DeliverySending> sending;
};

TEST_F(DeliverySendService, TheDeliveryWaitsForTheFriendSealedSignedAndVouchedFor) {
    const auto answer = send();
    EXPECT_EQ(answer.title, "Sent to Elm") << answer.detail.value_or("") << service->log();
    EXPECT_EQ(world.errandsStarted, std::vector{pip});
    const auto& sent = doors.settings.sentDeliveries;
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].sure);
    ASSERT_TRUE(sending->deliveryPass()) << "the pass is kept for the next send";

    const auto synced = elm->wait<Result<kobble::friends::FriendsSnapshot>>(
        [&](auto done) { elm->client->sync(std::move(done)); });
    ASSERT_TRUE(synced) << service->log();
    ASSERT_EQ(synced->deliveries.size(), 1u);
    const auto sealed = deliveries::EncryptedDelivery::read(synced->deliveries[0].envelope);
    ASSERT_TRUE(sealed);
    // Maple signs twice: the sealed form checked here, which can be verified without opening it,
    // and the envelope inside, checked after decryption.
    EXPECT_TRUE(sealed->isSigned(mapleKey));
    using Opened = std::expected<deliveries::DeliveryEnvelope, kobble::friends::DeliveryKeysError>;
    const auto opened = elm->wait<Opened>(
        [&](auto done) { elm->client->decryptDelivery(*sealed, mapleKey, core::Date::now(), std::move(done)); });
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->to, elmID);
    EXPECT_TRUE(opened->isSigned(mapleKey));
    const auto pass = deliveries::SenderPass::read(opened->pass, passKey);
    ASSERT_TRUE(pass);
    // The pass must vouch for the sender named in the opened envelope together with the key that
    // verified its signature, which ties the name to the key.
    EXPECT_TRUE(pass->vouches(opened->from, mapleKey, core::Date::now()));
    const std::string script(opened->script.begin(), opened->script.end());
    EXPECT_TRUE(deliveries::DeliveryValidator::decode(script, content->deliveries,
                                                      deliveries::DeliveryValidator::Mode::receive));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform::friends
