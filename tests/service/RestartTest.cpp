#include "service/fixtures/HttpClient.hpp"
#include "service/fixtures/Registration.hpp"
#include "service/fixtures/ServiceProcess.hpp"
#include "service/fixtures/StorePlace.hpp"
#include "service/fixtures/TestPostgres.hpp"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::test;

// A client whose clock runs behind the service's, inside the window the service takes.
constexpr std::int64_t kBehindSeconds = 100;

Headers syncBehind(const TestSigner& signer, std::int64_t seconds, const std::string& nonce) {
    return signer.sign("GET", "/v1/sync", {}, TestSigner::nowSeconds() - seconds, nonce);
}

std::optional<Reply> syncSignedBehind(quint16 port, const TestSigner& signer, const std::string& nonce) {
    return HttpClient(port).send("GET", "/v1/sync", syncBehind(signer, kBehindSeconds, nonce));
}

// A service with a household, Oak, registered.
struct Restart : ::testing::TestWithParam<StoreKind> {
    static ServiceOptions options() {
        if (GetParam() == StoreKind::sqlite) return {};
        return {.store = freshPostgresDatabase()};
    }

    void SetUp() override {
        ASSERT_TRUE(service.start()) << service.log();
        HttpClient client(service.port());
        const auto joined = client.sendSigned(oak, "POST", "/v1/households", registrationBody(oak, "Oak"));
        ASSERT_TRUE(joined && joined->status == 200);
        oak.household = nlohmann::json::parse(joined->body).at("id");
    }

    QTemporaryDir temp;
    ServiceProcess service{temp.path().toStdString(), options()};
    TestSigner oak;
};

// A restart refuses only the requests the last run took: a client whose clock is a little behind
// is served as before it.
TEST_P(Restart, ARestartedServiceRefusesOnlyTheRequestsItTookBefore) {
    const std::string taken = TestSigner::freshNonce();
    EXPECT_EQ(syncSignedBehind(service.port(), oak, taken)->status, 200);

    for (int restart = 0; restart < 2; ++restart) {
        service.stop();
        ASSERT_TRUE(service.start()) << service.log();
        EXPECT_EQ(syncSignedBehind(service.port(), oak, TestSigner::freshNonce())->status, 200)
            << "restart " << restart;
        EXPECT_EQ(syncSignedBehind(service.port(), oak, taken)->status, 401) << "restart " << restart;
    }
}

// Killed, a run leaves no time to save what it took last: the run after refuses the requests it
// may have taken, those of its last seconds and any it took before, and takes the others of the
// window it has not seen.
TEST_P(Restart, AKilledServiceIsFollowedByOneThatRefusesOnlyWhatItMayHaveTaken) {
    const Headers behind = syncBehind(oak, kBehindSeconds, TestSigner::freshNonce());
    const Headers lately = syncBehind(oak, 0, TestSigner::freshNonce());
    HttpClient before(service.port());
    ASSERT_EQ(before.send("GET", "/v1/sync", behind)->status, 200);
    ASSERT_EQ(before.send("GET", "/v1/sync", lately)->status, 200);

    service.kill();
    ASSERT_TRUE(service.start()) << service.log();
    HttpClient after(service.port());
    EXPECT_EQ(after.send("GET", "/v1/sync", behind)->status, 401);
    EXPECT_EQ(after.send("GET", "/v1/sync", lately)->status, 401);
    EXPECT_EQ(syncSignedBehind(service.port(), oak, TestSigner::freshNonce())->status, 200);
}

INSTANTIATE_TEST_SUITE_P(Stores, Restart, eachStore(), storeKindName);

} // namespace KOBBLE_TEST_UNIT
