#include "app/deliveries/DeliveryLooks.hpp"
#include "brain/pets/Pet.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Translations.hpp"
#include "deliveries/draft/DeliveryDraft.hpp"
#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "deliveries/script/DeliveryValidator.hpp"
#include "e2e/fixtures/FriendsHouseholds.hpp"
#include "e2e/fixtures/PollUntil.hpp"
#include "friends/client/RequestSigner.hpp"
#include "helpers/links/ZidaLink.hpp"
#include "platform/friends/fixtures/ClientRig.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"
#include "render/fixtures/PictureFile.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

using kobble::friends::EndpointError;
using platform::test::XDesktop;
template <class T>
using Result = std::expected<T, EndpointError>;

// Another household's computer as the friends client sees it, its keys in memory: it joins, takes
// up an invitation and sends special deliveries, end-to-end sealed to the friend's own prekey.
struct Sender {
    platform::test::ClientRig rig;
    std::string id;

    explicit Sender(quint16 port) : rig(QUrl("http://127.0.0.1:" + QString::number(port) + "/")) {}

    ::testing::AssertionResult join(const std::string& name) {
        const auto joined = rig.wait<Result<void>>(
            [&](auto done) { rig.client->registerHousehold(name, {.mood = "calm"}, std::move(done)); });
        if (!joined) return ::testing::AssertionFailure() << "could not join as " << name;
        id = rig.identity->loadHouseholdID().value_or("");
        return ::testing::AssertionSuccess();
    }

    // The invitation in a link the friend copied.
    ::testing::AssertionResult accept(const std::string& link) {
        const auto read = helpers::ZidaLink::parse(link);
        const auto* invite = read ? std::get_if<helpers::FriendInvite>(&read->command) : nullptr;
        if (!invite) return ::testing::AssertionFailure() << "no invitation in " << link;
        const auto accepted = rig.wait<Result<kobble::friends::Friend>>(
            [&](auto done) { rig.client->acceptInvite(invite->code, invite->fingerprint, std::move(done)); });
        if (!accepted) return ::testing::AssertionFailure() << "the invitation was not taken up";
        return ::testing::AssertionSuccess();
    }

    // The friend as the service lists them now.
    std::optional<kobble::friends::Friend> friendNamed(const std::string& name) {
        const auto listed = rig.wait<Result<std::vector<kobble::friends::Friend>>>(
            [&](auto done) { rig.client->friends(std::move(done)); });
        if (!listed) return std::nullopt;
        for (const auto& each : *listed)
            if (each.displayName == name) return each;
        return std::nullopt;
    }

    // The sealed text of a delivery of `script` to `to`, sent at `sent`; none when a step fails.
    std::optional<std::string> seal(const kobble::friends::Friend& to, const std::string& script,
                                    core::Date sent) {
        const auto pass = rig.wait<Result<kobble::friends::DeliveryPass>>(
            [&](auto done) { rig.client->deliveryPass(std::move(done)); });
        const auto key = kobble::friends::privateKeyOf(*rig.identity->loadKey());
        const auto nonce = deliveries::DeliveryEnvelope::makeNonce();
        const auto identity = to.publicKey ? core::base64Decode(*to.publicKey) : std::nullopt;
        if (!pass || !key || !nonce || !identity) return std::nullopt;
        const auto envelope = deliveries::DeliveryEnvelope::make(
            id, to.id, core::Bytes(script.begin(), script.end()), pass->pass,
            static_cast<std::int64_t>(sent.secondsSince1970), *nonce,
            [&](std::span<const std::uint8_t> message) -> std::expected<core::Bytes, int> {
                const auto signature = core::ed25519::sign(*key, message);
                return core::Bytes(signature.begin(), signature.end());
            });
        if (!envelope) return std::nullopt;
        using Sealed = std::expected<std::string, kobble::friends::DeliveryKeysError>;
        auto sealed = rig.wait<Sealed>(
            [&](auto done) { rig.client->encryptDelivery(*envelope, *identity, sent, std::move(done)); });
        return sealed ? std::optional(*sealed) : std::nullopt;
    }

    ::testing::AssertionResult post(const std::string& sealed) {
        const auto receipt = rig.wait<Result<kobble::friends::DeliveryReceipt>>([&](auto done) {
            rig.client->sendDelivery(sealed, 3, std::chrono::seconds(1), std::move(done));
        });
        if (!receipt) return ::testing::AssertionFailure() << "the service did not take the delivery";
        return ::testing::AssertionSuccess();
    }
};

// How many deliveries the service still keeps for the household: acknowledged ones are gone.
int waitingFor(const service::test::ServiceProcess& service, const std::string& household) {
    SQLite::Database db((service.dataFolder() / "service.sqlite").string(), SQLite::OPEN_READONLY);
    SQLite::Statement count(db, "SELECT COUNT(*) FROM deliveries WHERE recipient = ?");
    count.bind(1, household);
    return count.executeStep() ? count.getColumn(0).getInt() : -1;
}

// The desk's own greeting, as Ash's Pip would send it.
std::string greeting() {
    const auto content = content::ContentBundle::load(content::ContentBundle::repoContentDirectory(__FILE__),
                                                      content::Translations::english(), nullptr);
    EXPECT_TRUE(content);
    brain::Pet pip;
    pip.name = "Pip";
    pip.coat = "cat.orange";
    const auto& catalog = content->deliveries;
    const auto script = deliveries::DeliveryDraft::fromTemplate(*catalog.templateByID("hello-wave"))
                            .script(app::deliveryLook(pip, false, catalog));
    return deliveries::DeliveryValidator::canonicalBytes(script);
}

// Ash, a household on another computer, befriends Birch through the service on loopback and sends
// a special delivery; Birch's sync finds it waiting, a pet arrives on Birch's desktop with the
// envelope, and a click plays it. The same delivery posted again is taken as the duplicate it is.
TEST(KobbleDeliveries, AFriendsDeliveryArrivesWithItsEnvelopeAndPlaysOnAClick) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    LoopbackFriends loopback;
    ASSERT_TRUE(loopback.start());
    const auto& service = loopback.service;

    Household birch("Birch", desktop->display(), loopback.config);
    ASSERT_TRUE(birch.start());
    ASSERT_EQ(birch.done({"join", "Birch"}), "Joined as Birch.") << birch.log() << service.log();
    Sender ash(service.port());
    ASSERT_TRUE(ash.join("Ash")) << service.log();

    ASSERT_EQ(birch.done({"invite"}), "Invite link copied") << birch.log();
    std::string copied;
    ASSERT_TRUE(
        pollUntil([&] { return (copied = clipboardText()).starts_with("plain\nkobble://friend/"); }, patience))
        << copied;
    ASSERT_TRUE(ash.accept(copied.substr(std::string("plain\n").size()))) << service.log();
    ASSERT_EQ(birch.listUntil("asks\tAsh"), "asks\tAsh") << birch.log();
    ASSERT_EQ(birch.done({"confirm", "Ash"}), "You're friends") << birch.log() << service.log();
    // A sync with a friend publishes Birch's prekeys before it ends.
    ASSERT_EQ(birch.listUntil("accepted\tAsh"), "accepted\tAsh") << birch.log();
    const auto toBirch = ash.friendNamed("Birch");
    ASSERT_TRUE(toBirch) << service.log();

    const auto sealed = ash.seal(*toBirch, greeting(), core::Date::now());
    ASSERT_TRUE(sealed) << service.log();
    ASSERT_TRUE(ash.post(*sealed)) << service.log();

    // Birch's next sync takes it in and a pet brings the envelope.
    const auto inbox = [&] { return birch.say({"debug", "delivery", "inbox"}).second; };
    const auto offered = [](const std::string& said) { return said == "offered\tAsh"; };
    ASSERT_EQ(birch.debugUntilSynced({"delivery", "inbox"}, offered), "offered\tAsh")
        << birch.log() << service.log();
    EXPECT_EQ(birch.say({"debug", "delivery"}).second, "A delivery plays.");
    EXPECT_TRUE(pollUntil([&] { return waitingFor(service, toBirch->id) == 0; }, answerSeconds))
        << "the delivery was not acknowledged";
    // The courier speaks and puts its envelope on a moment after it arrived.
    std::string mark;
    const auto envelopeShows = [&] {
        mark = birch.say({"debug", "courier-mark"}).second;
        return mark.ends_with(" shows an envelope.");
    };
    EXPECT_TRUE(pollUntil(envelopeShows, answerSeconds)) << mark << birch.log();
    render::test::savePicture(desktop->screenshot(), desktopArtifacts() / "deliveries-1-courier.png");

    EXPECT_EQ(birch.say({"debug", "delivery", "open"}).second, "A delivery plays.") << birch.log();
    EXPECT_EQ(inbox(), "played\tAsh");
    render::test::savePicture(desktop->screenshot(), desktopArtifacts() / "deliveries-2-played.png");

    // Posted again, as a resend would: answered as taken, and no second item.
    ASSERT_TRUE(ash.post(*sealed)) << service.log();
    EXPECT_EQ(waitingFor(service, toBirch->id), 0);
    (void)birch.friends({"sync"});
    EXPECT_EQ(inbox(), "played\tAsh");

    EXPECT_EQ(birch.terminate(), 0) << birch.log();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
