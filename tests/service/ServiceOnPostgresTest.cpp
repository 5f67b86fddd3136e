/*
 * Runs the service as separate processes on PostgreSQL and checks what depends on the database:
 * state shared between two processes, a refused start on a changed schema, and a start that waits
 * for a server not yet up. The tests act through HTTP, signals and a direct database connection,
 * and judge by replies, exit codes and the log.
 */
#include "service/fixtures/CoreApplication.hpp"
#include "service/fixtures/HttpClient.hpp"
#include "service/fixtures/Registration.hpp"
#include "service/fixtures/ServiceProcess.hpp"
#include "service/fixtures/TestPostgres.hpp"
#include "service/store/postgres/PgConnection.hpp"

#include <QTemporaryDir>
#include <csignal>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::test;
using kobble::service::test::ensureCoreApplication;
using nlohmann::json;

// Two processes of the service on one database, as behind a load balancer.
TEST(ServiceOnPostgres, TwoProcessesServeOneStoreAndRefuseARequestReplayedFromOneToTheOther) {
    const std::string conninfo = freshPostgresDatabase();
    // Each process has its own folder, so the database is all they share.
    QTemporaryDir one;
    QTemporaryDir other;
    const ServiceOptions options{.more = fmt::format(R"("store":"{}")", conninfo)};
    ServiceProcess first(one.path().toStdString(), options);
    ServiceProcess second(other.path().toStdString(), options);
    ASSERT_TRUE(first.start()) << first.log();
    ASSERT_TRUE(second.start()) << second.log();
    HttpClient toFirst(first.port());
    HttpClient toSecond(second.port());

    TestSigner oak;
    const auto joined = toFirst.sendSigned(oak, "POST", "/v1/households", registrationBody(oak, "Oak"));
    ASSERT_TRUE(joined && joined->status == 200) << (joined ? joined->body : "no reply");
    oak.household = json::parse(joined->body).at("id").get<std::string>();

    // Signed once and sent twice with the same nonce. The second process takes it first; the first
    // process has never seen it and can refuse it only through the shared store.
    const Headers signedOnce = oak.signNow("GET", "/v1/sync");
    const auto synced = toSecond.send("GET", "/v1/sync", signedOnce);
    ASSERT_TRUE(synced.has_value());
    EXPECT_EQ(synced->status, 200) << "the household the first registered: " << synced->body;
    const auto replayed = toFirst.send("GET", "/v1/sync", signedOnce);
    ASSERT_TRUE(replayed.has_value());
    EXPECT_EQ(replayed->status, 401) << replayed->body;
}

// A database whose schema was damaged is refused at start, as a damaged SQLite store is.
TEST(ServiceOnPostgres, AServiceOnADamagedSchemaDoesNotStartAndSaysWhy) {
    const std::string conninfo = freshPostgresDatabase();
    QTemporaryDir folder;
    ServiceProcess service(folder.path().toStdString(), {.store = conninfo});
    // The first run sets up the schema that is then damaged.
    ASSERT_TRUE(service.start()) << service.log();
    service.stop();
    {
        // The block closes this connection before the service starts again.
        auto admin = kobble::service::store::pg::PgConnection::open(conninfo).value();
        ASSERT_TRUE(admin.exec("ALTER TABLE visits DROP COLUMN labels"));
    }
    EXPECT_FALSE(service.start());
    EXPECT_NE(service.waitForExit(), 0);
    EXPECT_NE(service.log().find("the table visits has no column labels"), std::string::npos)
        << service.log();
}

// A service started before its database, at a boot where the database comes up second: it waits.
struct BeforeItsDatabase : ::testing::Test {
    // Declared before the service, whose address is built from this folder's path; members are
    // initialised in the order they are declared. No server runs there yet.
    QTemporaryDir database;
    QTemporaryDir folder;
    ServiceProcess service{folder.path().toStdString(),
                           {.store = PostgresServerIn::conninfo(database.path().toStdString(), "postgres")}};

    void SetUp() override {
        ensureCoreApplication();
        ASSERT_TRUE(service.launch());
        // Waiting for this line makes sure the service has tried the database and is waiting
        // before a test acts.
        ASSERT_TRUE(service.waitForLog("PostgreSQL does not answer yet")) << service.log();
    }
};

TEST_F(BeforeItsDatabase, TheServiceStartsOnceItsDatabaseIsUp) {
    // The server lives until the end of the test body, which covers the request below.
    const PostgresServerIn server(database.path().toStdString());
    ASSERT_TRUE(service.waitUntilListening()) << service.log();
    const auto status = HttpClient(service.port()).send("GET", "/v1/app/status");
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->status, 200);
}

// No server comes up in this test, so the signal has to end the wait, and the exit counts as a
// normal stop.
TEST_F(BeforeItsDatabase, TheServiceStopsWhenAskedWhileItWaits) {
    ::kill(static_cast<pid_t>(service.pid()), SIGTERM);
    EXPECT_EQ(service.waitForExit(), 0) << service.log();
}

} // namespace KOBBLE_TEST_UNIT
