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

std::optional<Reply> syncSignedBehind(quint16 port, const TestSigner& signer, const std::string& nonce) {
    HttpClient client(port);
    return client.send("GET", "/v1/sync",
                       signer.sign("GET", "/v1/sync", {}, TestSigner::nowSeconds() - kBehindSeconds, nonce));
}

struct Restart : ::testing::TestWithParam<StoreKind> {
    ServiceOptions options() const {
        if (GetParam() == StoreKind::sqlite) return {};
        return {.store = freshPostgresDatabase()};
    }
};

// A restart refuses only the requests the last run took: a client whose clock is a little behind
// is served as before it.
TEST_P(Restart, ARestartedServiceRefusesOnlyTheRequestsItTookBefore) {
    QTemporaryDir temp;
    ServiceProcess service(temp.path().toStdString(), options());
    ASSERT_TRUE(service.start()) << service.log();
    TestSigner oak;
    {
        HttpClient client(service.port());
        const auto joined = client.sendSigned(oak, "POST", "/v1/households", registrationBody(oak, "Oak"));
        ASSERT_TRUE(joined && joined->status == 200);
        oak.household = nlohmann::json::parse(joined->body).at("id");
    }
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

INSTANTIATE_TEST_SUITE_P(Stores, Restart, eachStore(), storeKindName);

} // namespace KOBBLE_TEST_UNIT
