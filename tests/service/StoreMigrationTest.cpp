/*
 * Runs the service's program as child processes to move a SQLite store to PostgreSQL, and checks
 * the rows, the messages and the untouched source. A service on SQLite is filled over HTTP and
 * stopped, rows of the remaining kinds are written into its file by SQL, and the migrate command
 * copies it to a fresh database that a second service then serves. The order matters: migrate
 * refuses a store still in use, and the file is edited only after the stop. The other tests check
 * that backup turns a PostgreSQL store away and that a password in an address stays out of all
 * output.
 */
#include "service/fixtures/HttpClient.hpp"
#include "service/fixtures/RunningService.hpp"
#include "service/fixtures/ServiceProcess.hpp"
#include "service/fixtures/SharedServices.hpp"
#include "service/fixtures/TestPostgres.hpp"
#include "service/store/SqliteStore.hpp"

#include <QTemporaryDir>
#include <SQLiteCpp/Database.h>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service;
using namespace kobble::service::test;
using nlohmann::json;
namespace fs = std::filesystem;

// Read in binary so that equal results mean equal files; one that cannot be opened gives an empty
// string.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

QString text(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// A store made by a service run on SQLite: households, friends both ways and one waiting to be
// confirmed, an invitation left over.
struct SqliteGroup {
    // Declared before the service, so it is destroyed after it: the process is gone before its
    // folder is removed.
    QTemporaryDir folder;
    ServiceProcess service{folder.path().toStdString()};
    std::vector<TestSigner> households;
    // The code that is still unused when the constructor ends, for a household to accept after the
    // move.
    std::string invitation;

    SqliteGroup() {
        // An EXPECT, since GoogleTest's ASSERT macros return from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(service.start()) << service.log();
        HttpClient client(service.port());
        for (const char* name : {"Oak", "Elm", "Ash", "Yew"})
            households.push_back(joinThrough(client, name));
        // Oak is friends with Elm and with Ash. Each friendship is stored once for either side,
        // which makes four rows.
        befriendThrough(client, households[0], households[1]);
        befriendThrough(client, households[0], households[2]);
        const auto invite = client.sendSigned(households[3], "POST", "/v1/invites", "{}");
        invitation = json::parse(invite->body).at("code").get<std::string>();
        // Ash accepts Yew's invitation, but Yew does not confirm here. This pair adds two more
        // rows and makes six in all.
        const auto pending =
            client.sendSigned(households[2], "POST", "/v1/invites/" + invitation + "/accept", "{}");
        EXPECT_EQ(pending->status, 200);
        // The first code has been used, so a second invitation replaces it and stays open.
        invitation = json::parse(client.sendSigned(households[3], "POST", "/v1/invites", "{}")->body)
                         .at("code")
                         .get<std::string>();
    }

    fs::path file() const { return service.dataFolder() / store::SqliteStore::fileName; }

    // The rows the run above left no room for, written in the stopped service's file: a nonce kept
    // for later runs, a report, a delivery waiting and many sends, a prekey free and one sealed to
    // it, a visit ended with labels, and a household registered for its helpers alone.
    void addTheRest() const {
        // Opened without the create flag, so a wrong path throws instead of making an empty
        // database.
        SQLite::Database db(file().string(), SQLite::OPEN_READWRITE);
        const std::string& oak = households[0].household;
        const std::string& elm = households[1].household;
        // An hour ahead in milliseconds, so the nonce, the delivery and the prekeys have not run
        // out when the second service starts.
        const std::string later = std::to_string((TestSigner::nowSeconds() + 3600) * 1000);
        // Doubled braces become single ones in the formatted statements; the last is a plain
        // string and keeps its '{}' as written. The report's reason holds quotes, a backslash,
        // braces, a comma and the word NULL, which a careless copy could misread as syntax or as a
        // missing value.
        for (const std::string& statement : {
                 fmt::format("INSERT INTO nonces VALUES ('{}', 'n1', {})", oak, later),
                 fmt::format("INSERT INTO reports (reporter, about, context, reason, at) "
                             "VALUES ('{}', '{}', 'friend', 'said \"no\" \\ {{twice}}, NULL', 5)",
                             oak, elm),
                 fmt::format(R"(INSERT INTO deliveries VALUES ('d1', '{}', '{}', 'n2', '{{"v":1}}', {}))",
                             oak, elm, later),
                 // More than one statement's worth, so the order has to hold across them.
                 fmt::format(
                     "WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1201) "
                     "INSERT INTO sends SELECT '{}', '{}', i FROM n",
                     oak, elm),
                 fmt::format("INSERT INTO prekeys VALUES ('{}', 'k1', '{{}}', {}, NULL, NULL, NULL)", elm,
                             later),
                 fmt::format("INSERT INTO prekeys VALUES ('{}', 'k2', '{{}}', {}, '{}', 'n2', 'd1')", elm,
                             later, oak),
                 fmt::format(
                     R"(INSERT INTO visits VALUES ('v1', '{}', '{}', 'Pip', 1, 2, 0, 3, 1, '["calm"]'))", oak,
                     elm),
                 std::string("INSERT INTO households (id, public_key, display_name, summary, accepts, version, "
                             "created, helpers_only) VALUES ('h-helpers', 'key-helpers', '', '{}', 0, 1, 5, 1)"),
             }) {
            db.exec(statement);
        }
    }

    // Opened read-only, as counting must not alter the file that is compared later. The table's
    // name is put into the text because SQL cannot bind a name as a parameter.
    std::int64_t count(const char* table) const {
        SQLite::Database db(file().string(), SQLite::OPEN_READONLY);
        return db.execAndGet(fmt::format("SELECT COUNT(*) FROM {}", table)).getInt64();
    }
};

TEST(StoreMigration, MovesEveryRowAndAServiceOnPostgresqlAnswersForTheSameHouseholds) {
    SqliteGroup group;
    // A store a service holds open has writes in its log yet: it is not taken.
    const std::string database = freshPostgresDatabase();
    // The same database is used again for the real move, so this refused run must leave it empty.
    const auto whileRunning = ServiceProcess::run(
        {"migrate", "--from", text(group.file()), "--to", QString::fromStdString(database)});
    EXPECT_EQ(whileRunning.exitCode, 1);
    EXPECT_NE(whileRunning.err.find("stop the service"), std::string::npos) << whileRunning.err;
    group.service.stop();
    group.addTheRest();

    // The nonces the run kept for the next one by digest are said, not taken for none.
    ASSERT_GT(group.count("run_nonces"), 0);
    // Built from the source's own counts; the literal line checked further down guards against a
    // row missing from the source itself.
    const std::string expected =
        fmt::format("moved {} households, {} friendships, {} invitations, {} nonces, {} reports, {} "
                    "deliveries, {} sends, "
                    "{} prekeys, {} visits, ",
                    group.count("households"), group.count("friendships"), group.count("invites"),
                    group.count("nonces"), group.count("reports"), group.count("deliveries"),
                    group.count("sends"), group.count("prekeys"), group.count("visits"));
    // The file and what lies beside it, byte for byte.
    const auto snapshot = [&] {
        // Keyed by file name, so a log or other file left beside the store shows up as well as a
        // changed byte.
        std::map<std::string, std::size_t> files;
        for (const auto& entry : fs::directory_iterator(group.service.dataFolder()))
            files[entry.path().filename().string()] = std::hash<std::string>{}(bytesOf(entry.path()));
        return files;
    };
    // Taken after the rows are added, so what follows is compared with the finished source.
    const auto before = snapshot();
    const auto moved = ServiceProcess::run(
        {"migrate", "--from", text(group.file()), "--to", QString::fromStdString(database)});
    ASSERT_EQ(moved.exitCode, 0) << moved.err;
    EXPECT_TRUE(moved.out.starts_with(expected)) << moved.out;
    // Five households are the four that joined and the one for helpers; the one invitation is the
    // unused code. The 1201 sends come from the recursive query, whose last step goes from 1200 to
    // 1201.
    EXPECT_TRUE(moved.out.starts_with("moved 5 households, 6 friendships, 1 invitations, 1 nonces, 1 reports, "
                                      "1 deliveries, 1201 sends, 2 prekeys, 1 visits, 1 visit_labels; "))
        << moved.out;
    EXPECT_NE(moved.out.find(fmt::format("; {} nonces of the last run stay behind", group.count("run_nonces"))),
              std::string::npos)
        << moved.out;
    EXPECT_NE(moved.out.find(" UTC, when their requests are too old to be taken\n"), std::string::npos) << moved.out;
    // The move only reads its source, so the old store remains usable as it was.
    EXPECT_EQ(snapshot(), before);
    // Values as they were: none made up for a missing one, flags as flags, text as it was.
    using Rows = std::vector<std::vector<std::string>>;
    // PostgreSQL prints flags as t and f. The dash stands for NULL, so a missing delivery cannot
    // be mistaken for an empty text: k1 was free and k2 was sealed for d1.
    EXPECT_EQ(queryDatabase(database, "SELECT id, claimed_by IS NULL, sealed_nonce IS NULL, "
                                      "COALESCE(sealed_delivery, '-') FROM prekeys ORDER BY id"),
              (Rows{{"k1", "t", "t", "-"}, {"k2", "f", "f", "d1"}}));
    // SQLite held 0 and 1 for extended and ended, which become f and t, while the 3 for treats has
    // to stay a number.
    EXPECT_EQ(
        queryDatabase(database, "SELECT pet, start, end_at, extended, treats, ended, labels FROM visits"),
        (Rows{{"Pip", "1", "2", "f", "3", "t", R"(["calm"])"}}));
    EXPECT_EQ(queryDatabase(database, "SELECT envelope FROM deliveries"), (Rows{{R"({"v":1})"}}));
    // The sends were written with times rising by one, so rows with neighbouring ids must differ
    // by one in time. A batch inserted out of order would leave a pair that does not.
    EXPECT_EQ(queryDatabase(database, "SELECT COUNT(*) FROM sends s JOIN sends t ON t.id = s.id + 1 "
                                      "WHERE t.at <> s.at + 1"),
              (Rows{{"0"}}));
    EXPECT_EQ(queryDatabase(database, "SELECT reason FROM reports"),
              (Rows{{R"(said "no" \ {twice}, NULL)"}}));
    // PostgreSQL takes only a boolean as a condition, so this also fails if the flag arrived as a
    // number.
    EXPECT_EQ(queryDatabase(database, "SELECT id FROM households WHERE helpers_only"), (Rows{{"h-helpers"}}));

    // A database that holds a store already is refused, and left as it was.
    const auto again = ServiceProcess::run(
        {"migrate", "--from", text(group.file()), "--to", QString::fromStdString(database)});
    EXPECT_EQ(again.exitCode, 1);
    // The message is checked too, since other failures also exit with 1.
    EXPECT_NE(again.err.find("is not empty"), std::string::npos) << again.err;

    QTemporaryDir other;
    // A data folder of its own, with the keys folder of the service it replaces and the moved
    // database as its store.
    ServiceProcess onPostgres(other.path().toStdString(),
                              {.store = database, .keys = group.service.keysFolder()});
    ASSERT_TRUE(onPostgres.start()) << onPostgres.log();
    HttpClient client(onPostgres.port());
    // Oak never joined this service, so a 200 for its signed request rests on the household row
    // that was moved.
    const auto friends = client.sendSigned(group.households[0], "GET", "/v1/friends");
    ASSERT_EQ(friends->status, 200) << friends->body;
    EXPECT_NE(friends->body.find(group.households[1].household), std::string::npos) << friends->body;
    EXPECT_NE(friends->body.find(group.households[2].household), std::string::npos) << friends->body;
    // The pending friend confirms, and the invitation left over is still good.
    const auto confirmed = client.sendSigned(
        group.households[3], "POST", "/v1/friends/" + group.households[2].household + "/confirm", "{}");
    // Yew's confirmation needs the pending state to have come across, not just the pair.
    EXPECT_EQ(confirmed->status, 204) << confirmed->body;
    const auto accepted =
        client.sendSigned(group.households[1], "POST", "/v1/invites/" + group.invitation + "/accept", "{}");
    EXPECT_EQ(accepted->status, 200) << accepted->body;
}

TEST(StoreMigration, AStoreOnPostgresqlIsBackedUpByItsOwnTools) {
    QTemporaryDir folder;
    // The process is not started here: backup is given its configuration file, which names the
    // PostgreSQL store.
    const ServiceProcess service(folder.path().toStdString(), {.store = freshPostgresDatabase()});
    const auto backedUp = ServiceProcess::run(
        {"backup", "--config", text(service.configFile()), folder.filePath("copy.sqlite")});
    EXPECT_EQ(backedUp.exitCode, 1);
    EXPECT_NE(backedUp.err.find("pg_dump"), std::string::npos) << backedUp.err;
    // A refusal must not leave a file behind that could be taken for a backup.
    EXPECT_FALSE(fs::exists(folder.filePath("copy.sqlite").toStdString()));
}

// The database's password is never repeated, whatever went wrong.
TEST(StoreMigration, APasswordInTheAddressIsNeverShown) {
    SqliteGroup group;
    group.service.stop();
    const std::string database = freshPostgresDatabase();
    // The part from the question mark on says how to reach the test server. With it the first
    // address names a real server but a database that does not exist.
    const std::string host = database.substr(database.find('?'));
    const std::string password = "pw-7f3a9c";
    const std::string missing = fmt::format("postgresql://someone:{}@/no_such_database{}", password, host);
    // This one fails earlier, as the PostgreSQL client library rejects an option it does not know
    // while reading the address. The two cover errors from connecting and from parsing, either of
    // which could quote the address.
    const std::string unreadable = fmt::format("postgresql://someone:{}@/db?no_such_option=1", password);
    for (const std::string& address : {missing, unreadable}) {
        SCOPED_TRACE(address);
        const auto migrated = ServiceProcess::run(
            {"migrate", "--from", text(group.file()), "--to", QString::fromStdString(address)});
        EXPECT_EQ(migrated.exitCode, 1);
        // There has to be a message, or the absence of the password from it would mean nothing.
        EXPECT_FALSE(migrated.err.empty());
        EXPECT_EQ((migrated.out + migrated.err).find(password), std::string::npos) << migrated.err;

        QTemporaryDir other;
        // The serving path reports its errors in the log, apart from the command's output, so it
        // is checked for both addresses as well.
        ServiceProcess serving(other.path().toStdString(),
                               {.store = address, .keys = group.service.keysFolder()});
        EXPECT_FALSE(serving.start());
        // Shows that the start failed at the database and not for some other reason before the
        // address was used.
        EXPECT_NE(serving.log().find("PostgreSQL"), std::string::npos) << serving.log();
        EXPECT_EQ(serving.log().find(password), std::string::npos) << serving.log();
    }
}

} // namespace KOBBLE_TEST_UNIT
