/*
 * Runs the built program as an operator would and checks it from outside. Commands such as keys
 * and backup run to their end and are judged by exit code, output and files; the service itself is
 * started, asked over HTTP, and then stopped or killed. After that the tests open its store
 * directly, or compare the files byte for byte, to see what was kept. A store is opened this way
 * only once its service no longer runs, or on a finished copy.
 */
#include "core/Ed25519.hpp"
#include "core/fixtures/Patience.hpp"
#include "core/text/Base64.hpp"
#include "service/fixtures/HttpClient.hpp"
#include "service/fixtures/RunningService.hpp"
#include "service/store/SqliteStore.hpp"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <SQLiteCpp/Database.h>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service;
using namespace kobble::service::test;
using nlohmann::json;
namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ServiceProgram, KeysAreTheOperatorsAloneAndNeverMadeTwice) {
    QTemporaryDir temp;
    const fs::path keys = fs::path(temp.path().toStdString()) / "keys";
    const auto made =
        ServiceProcess::run({"keys", QString::fromStdString(keys.string()), "https://friends.test/"});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    // The output is a run of JSON members without braces, ready to paste into an object, so it is
    // wrapped before parsing.
    const json lines = json::parse("{" + made.out + "}");
    EXPECT_EQ(lines.at("KLFriendsAPI"), "https://friends.test/");
    for (const char* name : {"KLDeliveryPassKey", "KLLookAroundPassKey", "KLPacksKey"}) {
        // Each key is base64 text for 32 bytes, the size of an Ed25519 public key.
        const auto key = kobble::core::base64Decode(lines.at(name).get<std::string>());
        ASSERT_TRUE(key.has_value()) << name;
        EXPECT_EQ(key->size(), 32u) << name;
    }
    EXPECT_NE(lines.at("KLDeliveryPassKey"), lines.at("KLLookAroundPassKey"));
    std::map<fs::path, std::string> before;
    for (const auto& entry : fs::directory_iterator(keys)) {
        struct stat info {};
        ASSERT_EQ(::stat(entry.path().c_str(), &info), 0);
        // The mask drops the file type and keeps the permission bits: read and write for the
        // owner, nothing for others.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << entry.path();
        // The contents are kept to compare with after the second run.
        before[entry.path()] = fileBytes(entry.path());
    }
    EXPECT_EQ(before.size(), 3u);

    // Run again, it prints the lines of the keys it has and makes none.
    const auto again = ServiceProcess::run({"keys", QString::fromStdString(keys.string()), "https://friends.test/"});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    // The same text again shows that the public keys are worked out from the files already there.
    EXPECT_EQ(again.out, made.out);
    EXPECT_NE(again.err.find("kept as they are"), std::string::npos) << again.err;
    for (const auto& [file, bytes] : before)
        EXPECT_EQ(fileBytes(file), bytes) << file;
    // A folder holding only some of them is left alone.
    fs::remove(keys / "status.key");
    // Two of the three files are left. Making the missing one would mix old and new keys, so the
    // command fails and the file stays missing.
    const auto partly = ServiceProcess::run({"keys", QString::fromStdString(keys.string())});
    EXPECT_EQ(partly.exitCode, 1);
    EXPECT_NE(partly.err.find("left as they are"), std::string::npos) << partly.err;
    EXPECT_FALSE(fs::exists(keys / "status.key"));
}

// `keys --config` makes the keys in the config's folder and gives households the base URL with the
// port the config serves, as they must call it.
TEST(ServiceProgram, KeysFromTheConfigNameThePortItServes) {
    // The config's text, the base URL given on the command line, and the URL the command must
    // print.
    struct Case {
        std::string config;
        std::string given;
        std::string printed;
    };
    // The config's port is added unless it is the scheme's own: 8443 is added to https, 443 is
    // not, and 8080 is added to http. A port already in the URL wins, so :443 stays although the
    // config says 8443. A config without a port counts as 8443.
    const std::vector<Case> cases{
        {R"({"address":"0.0.0.0","port":8443,"data":"data","keys":"keys"})", "https://friends.example.org/",
         "https://friends.example.org:8443/"},
        {R"({"port":443,"data":"data","keys":"keys"})", "https://friends.example.org/", "https://friends.example.org/"},
        {R"({"port":8080,"data":"data","keys":"keys"})", "http://127.0.0.1/", "http://127.0.0.1:8080/"},
        {R"({"port":8443,"data":"data","keys":"keys"})", "https://friends.example.org:443/",
         "https://friends.example.org:443/"},
        {R"({"data":"data","keys":"keys"})", "https://friends.example.org/", "https://friends.example.org:8443/"},
    };
    for (const Case& each : cases) {
        QTemporaryDir temp;
        const fs::path config = fs::path(temp.path().toStdString()) / "config.json";
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the program reads it.
        std::ofstream(config) << each.config;
        const auto made = ServiceProcess::run(
            {"keys", "--config", QString::fromStdString(config.string()), QString::fromStdString(each.given)});
        ASSERT_EQ(made.exitCode, 0) << each.config << made.err;
        EXPECT_EQ(json::parse("{" + made.out + "}").at("KLFriendsAPI"), each.printed) << each.config;
        // The config's "keys" is a relative path and is taken from the config's folder, not from
        // where the program was started.
        EXPECT_TRUE(fs::exists(config.parent_path() / "keys" / "status.key")) << each.config;
    }
}

// The operator learns what runs from its first line, asks the program what it is without an
// error, and reads each request's route, answer, time and id in lines of the service's own name; a
// load balancer asks whether it serves without a signature, and hears no secret.
TEST(ServiceProgram, TheOperatorLearnsWhatRunsAndHowEachRequestWent) {
    // Both must exit with 0 and write to standard output, since asking is not an error.
    for (const char* asked : {"--version", "--help"}) {
        const auto run = ServiceProcess::run({asked});
        EXPECT_EQ(run.exitCode, 0) << asked << ": " << run.err;
        EXPECT_TRUE(run.out.starts_with(std::string_view(asked) == "--version" ? "kobble-service " : "Usage: "))
            << asked << ": " << run.out;
    }
    QTemporaryDir temp;
    ServiceProcess service(temp.path().toStdString());
    ASSERT_TRUE(service.start()) << service.log();
    // The port is filled in from the running service, so the line must name the port really in
    // use. The version, the bracketed text and the schema step are matched by shape alone, and a
    // new release does not break the test.
    const std::regex summary(
        fmt::format("kobble-service \\[service\\] info: kobble-service [0-9.]+ \\([^)]*\\) on 127\\.0\\.0\\.1:{}, "
                    "TLS off, store SQLite in [^\\n]*data at schema step [0-9]+, web sources off\\n",
                    service.port()));
    EXPECT_TRUE(std::regex_search(service.log(), summary)) << service.log();

    // Sent without a signature, unlike the household requests elsewhere in these tests.
    const auto health = HttpClient(service.port()).send("GET", "/v1/health");
    ASSERT_TRUE(health.has_value());
    EXPECT_EQ(health->status, 200);
    // Compared as a whole, so a field added to the answer fails the test.
    EXPECT_EQ(json::parse(health->body), json({{"status", "ok"}}));
    // Matches a line ending such as "GET /v1/health 200 - 0.4ms 0123abcd-7": a time with one
    // decimal, then an id of eight hex digits, a dash and a number.
    const std::regex logged("kobble-service \\[http\\] info: GET /v1/health 200 - [0-9]+\\.[0-9]ms [0-9a-f]{8}-[0-9]+\\n");
    EXPECT_TRUE(std::regex_search(service.log(), logged)) << service.log();
}

TEST(ServiceProgram, RefusesToStartOnWhatItCannotTrust) {
    // A name for the failure message, the config, and a piece of text the log must hold.
    struct Case {
        std::string what;
        std::string config;
        std::string said;
    };
    const Case cases[] = {
        {"plain http on an open address", R"({"address":"0.0.0.0","port":0,"data":"data","keys":"keys"})",
         "loopback"},
        {"a certificate without a key", R"({"port":0,"certificate":"c.pem","data":"data","keys":"keys"})",
         "without a key"},
        {"no keys", R"({"port":0,"data":"data","keys":"nokeys"})", "missing"},
        {"not JSON", "{", "not readable"},
        {"a handshake time of none", R"({"port":0,"data":"data","keys":"keys","handshakeSeconds":0})",
         "handshakeSeconds must be from 1 to 60"},
        {"a proxy that is not an address",
         R"({"port":0,"data":"data","keys":"keys","trustedProxies":["proxy.example.org"]})",
         "proxy.example.org, which is not an IP address"},
        {"a store of another kind",
         R"({"port":0,"data":"data","keys":"keys","store":"mysql://u:hunter2@h/d"})",
         "must be a postgresql://"},
        {"a misspelt key", R"({"port":0,"data":"data","keys":"keys","storeMegabyte":5})",
         "holds storeMegabyte, which is no setting"},
        {"a misspelt key of the web section",
         R"({"port":0,"data":"data","keys":"keys","web":{"userAgent":"k/1 a@b.c","cacheEntrys":5}})",
         "holds web.cacheEntrys, which is no setting"},
        {"a source that is none",
         R"({"port":0,"data":"data","keys":"keys","web":{"userAgent":"k/1 a@b.c","sources":{"metnoo":{}}}})",
         "holds web.sources.metnoo, which is no setting"},
        {"a source over plain http",
         R"({"port":0,"data":"data","keys":"keys","web":{"userAgent":"k/1 a@b.c","sources":{"metno":{"base":"HTTP://mirror.example.org/"}}}})",
         "web.sources.metno.base is an http:// address"},
        {"a status feed over plain http",
         R"({"port":0,"data":"data","keys":"keys","web":{"userAgent":"k/1 a@b.c","status":{"feeds":{"x":{"url":"http://s.example.org/"}}}}})",
         "web.status.feeds.x.url is an http:// address"},
        {"a database address libpq cannot read",
         R"({"port":0,"data":"data","keys":"keys","store":"postgresql://u:hunter2@/d?host=/nonexistent&what=1"})",
         "cannot be read"},
    };
    for (const Case& c : cases) {
        QTemporaryDir temp;
        ServiceProcess service(temp.path().toStdString());
        // Written after the object is made and before start(), so the service reads this text.
        std::ofstream(service.configFile()) << c.config;
        EXPECT_FALSE(service.start()) << c.what;
        // A failed start alone would not do: the log must say what was wrong.
        EXPECT_NE(service.log().find(c.said), std::string::npos) << c.what << ": " << service.log();
        // Checked for all the cases, though only the store addresses hold the password.
        EXPECT_EQ(service.log().find("hunter2"), std::string::npos) << c.what << ": " << service.log();
    }
}

TEST(ServiceProgram, ADamagedStoreStopsTheStartAndIsLeftAsItIs) {
    QTemporaryDir temp;
    ServiceProcess service(temp.path().toStdString());
    // The service has not run yet, so its folder is made here.
    fs::create_directories(service.dataFolder());
    const fs::path file = service.dataFolder() / store::SqliteStore::fileName;
    // Begins like a SQLite file, but the 16th byte is 0x7f where SQLite's header has a zero, and
    // the rest is no database either.
    const std::string garbage = "SQLite format 3" + std::string(5000, '\x7f');
    std::ofstream(file, std::ios::binary) << garbage;
    EXPECT_FALSE(service.start());
    EXPECT_NE(service.log().find("cannot be used"), std::string::npos) << service.log();
    // The refused start must not repair, replace or empty the file, which may be all the operator
    // has left to recover from.
    EXPECT_EQ(fileBytes(file), garbage);
}

// A store killed with commits in its log, then damaged where the log does not reach: checking it
// must not copy the log into it.
TEST(ServiceProgram, ADamagedStoreAndItsLogAreLeftByteForByte) {
    QTemporaryDir temp;
    ServiceProcess service(temp.path().toStdString());
    const fs::path file = service.dataFolder() / store::SqliteStore::fileName;
    const fs::path log = file.string() + "-wal";
    // Opening the store once makes its schema. The result is dropped at the end of the statement,
    // so the raw connection below has the file to itself.
    ASSERT_TRUE(store::SqliteStore::open(service.dataFolder()).has_value());
    {
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
        db.exec("CREATE TABLE filler (x)");
        // 100 rows of 1,000 random bytes, about 100 KB, so that the end of the file belongs to
        // this table.
        db.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                "INSERT INTO filler SELECT randomblob(1000) FROM n");
        // Moves the filler into the main file and empties the log, so the log afterwards holds
        // only the commits that follow.
        db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        // Closed as a killed process leaves it: the commits below stay in the log alone.
        ASSERT_EQ(sqlite3_db_config(db.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
        // Each insert is a commit of its own. The doubled braces are fmt's way to write {}, an
        // empty JSON object.
        for (int i = 0; i < 20; ++i) {
            const std::string id = "h" + std::to_string(i);
            db.exec(fmt::format("INSERT INTO households (id, public_key, display_name, summary, created) "
                                "VALUES ('{0}', '{0}', '{0}', '{{}}', 0)",
                                id));
        }
    }
    {
        // The last page is the filler's, and the log holds none of it.
        std::fstream damage(file, std::ios::in | std::ios::out | std::ios::binary);
        // Overwrites the last 4,096 bytes in place; opening for both reading and writing keeps the
        // rest of the file.
        damage.seekp(-4096, std::ios::end);
        damage << std::string(4096, '\xa5');
    }
    // Taken after the damage and before the start, so any difference later is the service's doing.
    const std::string fileBefore = fileBytes(file);
    const std::string logBefore = fileBytes(log);
    // An empty or missing log would make the comparison below prove nothing.
    ASSERT_FALSE(logBefore.empty());

    EXPECT_FALSE(service.start());
    EXPECT_NE(service.log().find("cannot be used"), std::string::npos) << service.log();
    // Compared inside EXPECT_TRUE so that a failure prints the message and not the binary
    // contents.
    EXPECT_TRUE(fileBytes(file) == fileBefore) << "the store was written";
    EXPECT_TRUE(fileBytes(log) == logBefore) << "the log was written or taken away";
}

// systemd stops the service with SIGTERM: the request that began is answered, and the store is
// closed with its log copied in.
TEST(ServiceProgram, AStopAnswersTheRequestUnderWayAndClosesTheStore) {
    QTemporaryDir temp;
    ServiceProcess service(temp.path().toStdString());
    ASSERT_TRUE(service.start()) << service.log();
    TestSigner oak;
    {
        // The block closes this client's connection, so the raw socket below is the only one open
        // at the stop.
        HttpClient client(service.port());
        const auto joined = client.sendSigned(oak, "POST", "/v1/households", registrationBody(oak, "Oak"));
        ASSERT_EQ(joined->status, 200);
        oak.household = json::parse(joined->body).at("id");
    }
    const std::string profile = R"({"displayName":"Oak Lane","summary":{"zida":[],"mood":"calm","beefs":0}})";
    // Content-Length counts the whole body, so the service knows that more is to come when only
    // half has arrived.
    std::string request = fmt::format("PUT /v1/households/me HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                      "Content-Type: application/json\r\nContent-Length: {}\r\n",
                                      profile.size());
    for (const auto& [name, value] : oak.signNow("PUT", "/v1/households/me", profile))
        request += name + ": " + value + "\r\n";
    request += "\r\n";
    // At this point the request holds the headers alone, so the cut falls in the middle of the
    // body. It has to be worked out before the profile is appended.
    const std::size_t half = request.size() + profile.size() / 2;
    request += profile;

    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, service.port());
    ASSERT_TRUE(socket.waitForConnected(60'000));
    socket.write(request.substr(0, half).c_str(), static_cast<qint64>(half));
    // Hands the first half to the system before the signal is sent, so the request has begun when
    // the stop is asked for.
    ASSERT_TRUE(socket.waitForBytesWritten(60'000));
    ASSERT_EQ(::kill(static_cast<pid_t>(service.pid()), SIGTERM), 0);
    // The rest goes out after the signal; a service that dropped its connections at once would
    // never answer it.
    socket.write(request.substr(half).c_str(), static_cast<qint64>(request.size() - half));
    std::string answer;
    // Reads until the service closes the connection, which it does as part of stopping.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(60'000))
        answer += socket.readAll().toStdString();
    answer += socket.readAll().toStdString();
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 204 ")) << answer;

    EXPECT_EQ(service.waitForExit(), 0) << service.log();
    EXPECT_NE(service.log().find("stopped"), std::string::npos) << service.log();
    const fs::path file = service.dataFolder() / store::SqliteStore::fileName;
    // SQLite removes the log when the last connection closes cleanly after copying it in, so a log
    // still there would mean the store was not closed properly.
    EXPECT_FALSE(fs::exists(file.string() + "-wal")) << "the log was left beside the store";
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    // The new name shows that the change answered with 204 reached the main file. Only one
    // household is registered, so the query has one row.
    EXPECT_EQ(db.execAndGet("SELECT display_name FROM households").getString(), "Oak Lane");
}

TEST(ServiceProgram, AFullStoreAnswers503AndLosesNothingWrittenBefore) {
    QTemporaryDir temp;
    // At about 12 KB a household, 1 MB is full long before the 400 tries below run out.
    ServiceProcess service(temp.path().toStdString(), {.storeMegabytes = 1});
    ASSERT_TRUE(service.start()) << service.log();
    HttpClient client(service.port());
    std::vector<std::string> kept;
    std::optional<Reply> refusal;
    for (int i = 0; i < 400 && !refusal; ++i) {
        TestSigner signer;
        json body = json::parse(registrationBody(signer, "H" + std::to_string(i)));
        // About 12 KB a household, every value within its bounds.
        json pet = body["summary"]["zida"][0];
        // Three texts of 250 characters in each of 16 copies make 12,000 characters.
        for (const char* text : {"kind", "coat", "mood"})
            pet[text] = std::string(250, 'n');
        body["summary"]["zida"] = json::array();
        for (int copy = 0; copy < 16; ++copy)
            body["summary"]["zida"].push_back(pet);
        const auto reply = client.sendSigned(signer, "POST", "/v1/households", body.dump());
        ASSERT_TRUE(reply.has_value());
        if (reply->status == 200) {
            // Only households answered with 200 are listed; these are the ones the store must
            // still hold.
            kept.push_back(json::parse(reply->body).at("id"));
        } else {
            refusal = reply;
        }
    }
    // Without a refusal the loop ended with the store never full, and the checks below would have
    // nothing to judge.
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->status, 503);
    EXPECT_EQ(json::parse(refusal->body).at("code"), "unavailable");
    // The service is stopped first, so the store is opened here by one owner.
    service.stop();
    auto store = store::SqliteStore::open(service.dataFolder()).value();
    // Keeps the loop below from passing without having checked a household.
    ASSERT_FALSE(kept.empty());
    for (const std::string& id : kept)
        EXPECT_TRUE(store->household(id).value().has_value()) << id;
}

TEST(ServiceProgram, AServiceShortOfDescriptorsAnswersEveryConnection503OrServesIt) {
    QTemporaryDir temp;
    // Fewer descriptors than the 160 connections made below, so the service cannot hold them all
    // at once.
    ServiceProcess service(temp.path().toStdString(), {.descriptors = 128});
    ASSERT_TRUE(service.start()) << service.log();
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < 160; ++i) {
        // All sockets stay open in the vector, so none gives its descriptor back to the service by
        // leaving early.
        auto& socket = sockets.emplace_back(std::make_unique<QTcpSocket>());
        socket->connectToHost(QHostAddress::LocalHost, service.port());
        ASSERT_TRUE(socket->waitForConnected(kobble::test::patienceMs));
        socket->write("GET /v1/app/status HTTP/1.1\r\n\r\n");
        // No event loop runs in this test, so the request is pushed out by hand.
        socket->flush();
    }
    std::map<std::string, int> statuses;
    for (auto& socket : sockets) {
        std::string received;
        // Ends when the status line is whole, or when the connection closes or stays silent. In
        // the latter case the text counted is not one of the two expected, and the sum below falls
        // short of 160.
        while (received.find("\r\n") == std::string::npos && socket->waitForReadyRead(60'000))
            received += socket->readAll().toStdString();
        ++statuses[received.substr(0, received.find("\r\n"))];
    }
    EXPECT_GT(statuses["HTTP/1.1 200 OK"], 0);
    EXPECT_GT(statuses["HTTP/1.1 503 Service Unavailable"], 0);
    // The two counts must add up to all the connections: one dropped without an answer would show
    // here.
    EXPECT_EQ(statuses["HTTP/1.1 200 OK"] + statuses["HTTP/1.1 503 Service Unavailable"], 160);
}

TEST(ServiceProgram, ABackupOfAStoreTakingWritesIsWholeAndChecked) {
    QTemporaryDir temp;
    ServiceProcess service(temp.path().toStdString());
    ASSERT_TRUE(service.start()) << service.log();
    HttpClient client(service.port());
    // Households answered before the backup starts, which the copy must therefore contain.
    std::vector<std::string> before;
    for (int i = 0; i < 30; ++i) {
        const TestSigner oak;
        const auto joined = client.sendSigned(oak, "POST", "/v1/households", registrationBody(oak, "Oak"));
        ASSERT_TRUE(joined && joined->status == 200);
        before.push_back(json::parse(joined->body).at("id"));
    }
    std::atomic<bool> stopped = false;
    // Has its own client on its own connection, and takes the port by value before the thread
    // starts. It keeps the store changing during the backup and ends on the flag, on a failed
    // request, or after 20,000 households.
    std::thread writer([&, port = service.port()] {
        HttpClient writing(port);
        for (int i = 0; i < 20'000 && !stopped; ++i) {
            const TestSigner elm;
            const auto joined =
                writing.sendSigned(elm, "POST", "/v1/households", registrationBody(elm, "Elm"));
            if (!joined || joined->status != 200) return;
        }
    });
    const fs::path backups = fs::path(temp.path().toStdString()) / "backups";
    fs::create_directories(backups);
    // Named as the service names its store, so that SqliteStore::open on the folder finds the
    // copy.
    const fs::path target = backups / store::SqliteStore::fileName;
    const auto made =
        ServiceProcess::run({"backup", "--config", QString::fromStdString(service.configFile().string()),
                             QString::fromStdString(target.string())});
    // The writer is joined before any check that could leave the test, because destroying a thread
    // that is still joinable ends the whole program.
    stopped = true;
    writer.join();
    EXPECT_EQ(made.exitCode, 0) << made.err;
    EXPECT_NE(made.out.find("checked"), std::string::npos) << made.out;
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // The copy holds the same data as the store, so it too is for its owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    auto copy = store::SqliteStore::open(backups).value();
    // Only the first 30 are demanded. Those the writer added may fall before or after the moment
    // of the copy.
    for (const std::string& id : before)
        EXPECT_TRUE(copy->household(id).value().has_value()) << id;

    // A target that cannot be written leaves nothing behind and says so.
    const fs::path nowhere = fs::path(temp.path().toStdString()) / "missing" / "copy.sqlite";
    const auto failed =
        ServiceProcess::run({"backup", "--config", QString::fromStdString(service.configFile().string()),
                             QString::fromStdString(nowhere.string())});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.err.find("could not be copied"), std::string::npos) << failed.err;
    EXPECT_FALSE(fs::exists(nowhere.parent_path()));
}

// Households registered by a stream of writes, with the request that proved each one.
struct Acknowledged {
    // Guards the list, which the writer thread fills while the test waits for it to grow.
    std::mutex lock;
    std::condition_variable grew;
    // Each signer carries its household id, and the headers are those of a sync the service has
    // already answered with 200.
    std::vector<std::pair<TestSigner, Headers>> households;
};

TEST(ServiceProgram, AKilledServiceKeepsEveryAnsweredWriteAndItsNonces) {
    QTemporaryDir temp;
    ServiceProcess service(temp.path().toStdString());
    ASSERT_TRUE(service.start()) << service.log();
    Acknowledged acknowledged;
    std::atomic<bool> stopped = false;
    std::thread writer([&, port = service.port()] {
        HttpClient client(port);
        while (!stopped) {
            TestSigner signer;
            const auto joined =
                client.sendSigned(signer, "POST", "/v1/households", registrationBody(signer, "Oak"));
            // The kill cuts a request off, which also ends the writer; an unfinished household is
            // not recorded.
            if (!joined || joined->status != 200) return;
            signer.household = json::parse(joined->body).at("id");
            // Kept as signed, nonce included, so that the very same request can be sent again
            // after the restart.
            const Headers proof = signer.signNow("GET", "/v1/sync");
            const auto synced = client.send("GET", "/v1/sync", proof);
            if (!synced || synced->status != 200) return;
            // Recorded only after both answers have come, so each entry stands for a registration
            // and a nonce the service has acknowledged.
            std::lock_guard hold(acknowledged.lock);
            acknowledged.households.emplace_back(signer, proof);
            acknowledged.grew.notify_all();
        }
    });
    {
        std::unique_lock hold(acknowledged.lock);
        // The wait gives up the lock while it sleeps, so the writer can add to the list; the
        // condition is checked again on each wake-up.
        acknowledged.grew.wait(hold, [&] { return acknowledged.households.size() >= 60; });
    }
    // The writer is still sending, so the kill falls in the middle of a stream of writes and not
    // in a quiet moment.
    service.kill();
    stopped = true;
    writer.join();

    ASSERT_TRUE(service.start()) << service.log();
    HttpClient client(service.port());
    // The writer has been joined, so the list is read without the lock.
    for (const auto& [signer, proof] : acknowledged.households) {
        // The household is there, and the nonce it used is remembered.
        EXPECT_EQ(client.sendSigned(signer, "GET", "/v1/sync")->status, 200) << signer.household;
        // The fresh request just above was served, so the household and its key are known; the 401
        // here comes from the used nonce.
        EXPECT_EQ(client.send("GET", "/v1/sync", proof)->status, 401) << signer.household;
    }
}

} // namespace KOBBLE_TEST_UNIT
