/*
 * Tests look passes and reports of strangers against the real service. SetUp registers one
 * household and takes the pass key from the service's own configuration, so a test can open a pass
 * and compare its contents. Two key pairs take part: a pass is issued for the weekly key, and a
 * report names the session key. credentialOn ties them together, so a pass comes before a
 * credential and a credential before a report. The cached sync shows whether the client counted a
 * call as a write.
 */
#include "core/codec/Json.hpp"
#include "nearby/look/NearbyLookPass.hpp"
#include "platform/friends/fixtures/FriendsService.hpp"

#include <gtest/gtest.h>

namespace kobble::platform::friends {
namespace KOBBLE_TEST_UNIT {

using kobble::friends::EndpointError;
using kobble::friends::FriendsError;
using kobble::friends::LookPass;
template <class T>
using Result = std::expected<T, EndpointError>;
using Rig = test::ClientRig;

// The real service's look passes, and reports of strangers met with them.
class FriendsClientLook : public test::FriendsService {
protected:
    // The base SetUp comes first because the rest works with the fixture's service.
    void SetUp() override {
        FriendsService::SetUp();
        maple = registered("Maple");
        // keyLines gives the members of a JSON object without its braces, so they are added here
        // before parsing.
        const auto config = core::Json::parse("{" + service->keyLines() + "}");
        const auto key = core::base64Decode(config.at("KLLookAroundPassKey").get<std::string>());
        ASSERT_TRUE(key && key->size() == 32);
        passKey = *key;
    }
    static Result<LookPass> pass(Rig& rig, const core::ed25519::PublicKey& key) {
        return rig.wait<Result<LookPass>>([&](auto done) { rig.client->lookAroundPass(key, std::move(done)); });
    }
    static Result<void> report(Rig& rig, const core::ed25519::PublicKey& session, const std::string& reason,
                               const nearby::NearbyLookCredential& credential) {
        // The credential is passed on in its parts, pass, expiry and signature, next to the
        // session key it was made for.
        return rig.wait<Result<void>>([&](auto done) {
            rig.client->reportLook(core::Bytes(session.begin(), session.end()), reason, credential.pass,
                                   credential.until, credential.signature, std::move(done));
        });
    }
    static bool hasCachedSync(Rig& rig) {
        return rig.onClient<bool>([](FriendsClient& c) { return c.lastSync().has_value(); });
    }
    static void sync(Rig& rig) {
        ASSERT_TRUE(rig.wait<Result<kobble::friends::FriendsSnapshot>>(
            [&](auto done) { rig.client->sync(std::move(done)); }));
        // Makes sure the cache is full, since a later check that it was dropped or kept means
        // nothing otherwise.
        ASSERT_TRUE(hasCachedSync(rig));
    }
    // A stranger's credential for this run, on a pass the service issued for their weekly key.
    nearby::NearbyLookCredential credentialOn(const core::ed25519::KeyPair& weekly, const core::ed25519::KeyPair& session) {
        // The registered household asks for the pass on the stranger's behalf, which saves the
        // tests a second registration.
        const auto issued = pass(*maple, weekly.publicKey);
        EXPECT_TRUE(issued) << service->log();
        // If the pass or the credential cannot be made, the failure ends in an empty credential.
        // The function returns a value and cannot use ASSERT, so a caller can check that the pass
        // is not empty.
        return nearby::NearbyLookPass::credential(issued ? issued->pass : "", weekly.privateKey, session.publicKey,
                                                  core::Date::now())
            .value_or(nearby::NearbyLookCredential{});
    }

    std::unique_ptr<Rig> maple;
    core::Bytes passKey;
};

TEST_F(FriendsClientLook, AnIssuedPassReadsUnderTheServicesKeyAndNamesTheWeeklyKey) {
    sync(*maple);
    const auto weekly = core::ed25519::generate();
    const auto issued = pass(*maple, weekly.publicKey);
    ASSERT_TRUE(issued) << service->log();
    EXPECT_FALSE(hasCachedSync(*maple)) << "a pass issued drops the cached sync";
    const auto payload = nearby::NearbyLookPass::read(issued->pass, passKey);
    ASSERT_TRUE(payload) << issued->pass;
    EXPECT_EQ(payload->key, core::base64Encode(weekly.publicKey));
    // The reply's until is in milliseconds; read as seconds it would lie far beyond the pass's.
    EXPECT_EQ(issued->until.secondsSince1970, static_cast<double>(payload->until));
    // A new pass must run for more than 720 seconds, or twelve minutes, from now.
    EXPECT_GT(issued->until.secondsSince1970, core::Date::now().secondsSince1970 + 720);
}

TEST_F(FriendsClientLook, AStrangerIsReportedWithTheCredentialTheyShowed) {
    const auto weekly = core::ed25519::generate();
    const auto session = core::ed25519::generate();
    const nearby::NearbyLookCredential credential = credentialOn(weekly, session);
    ASSERT_FALSE(credential.pass.empty());
    // The service refuses a reason of more than 200 characters: this one goes cut.
    EXPECT_TRUE(report(*maple, session.publicKey, std::string(250, 'r'), credential)) << service->log();
    // Exactly 200 characters is still allowed, so this reason goes whole, while the 250 above lose
    // their last 50.
    EXPECT_TRUE(report(*maple, session.publicKey, std::string(200, 'r'), credential)) << service->log();
}

TEST_F(FriendsClientLook, AReportTheServiceRefusesFailsAndKeepsTheCachedSync) {
    const auto session = core::ed25519::generate();
    nearby::NearbyLookCredential forged = credentialOn(core::ed25519::generate(), session);
    // Keeps the pass up to and including its first dot and replaces the rest, so "abc.def" would
    // become "abc." and the filler. Without a dot, npos + 1 wraps to 0 and only the filler
    // remains.
    forged.pass = forged.pass.substr(0, forged.pass.find('.') + 1) + std::string(86, 'A');
    // Has to follow credentialOn, because issuing a pass drops the cached sync that the last check
    // wants to find.
    sync(*maple);
    const auto refused = report(*maple, session.publicKey, "rude", forged);
    ASSERT_FALSE(refused);
    const auto* failure = std::get_if<FriendsError>(&refused.error());
    // Stays null both when the error is of another type and when it is a FriendsError that did not
    // come from the service, so one check covers both.
    const auto* server = failure ? failure->as<FriendsError::Server>() : nullptr;
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->status, 404);
    EXPECT_TRUE(hasCachedSync(*maple));

    auto stranger = trustingClient();
    // This rig never registered, so the request has no identity to go out under. The trailing
    // underscore is there because unsigned is a C++ keyword.
    const auto unsigned_ = pass(*stranger, session.publicKey);
    ASSERT_FALSE(unsigned_);
    const auto* error = std::get_if<FriendsError>(&unsigned_.error());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(*error, FriendsError::notRegistered());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform::friends
