/*
 * Runs the service as a ServiceProcess on a temporary folder and checks over HTTP what it
 * publishes from the files there: signed status documents and packs. Each test writes its files
 * first, then constructs the service with a configuration line naming the subfolder, then calls
 * start(). That order matters because documents are judged during start(), so a bad one shows up
 * as a failed start and a line in the log, not as an HTTP error.
 */
#include "core/Ed25519.hpp"
#include "core/text/Base64.hpp"
#include "service/fixtures/HttpClient.hpp"
#include "service/fixtures/ServiceProcess.hpp"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::test;
using nlohmann::json;
namespace fs = std::filesystem;
namespace core = kobble::core;

// `temp` has to stay declared before `folder`, whose initializer reads its path. QTemporaryDir
// removes the directory when the test ends.
struct PublishedRoutes : ::testing::Test {
    QTemporaryDir temp;
    fs::path folder = temp.path().toStdString();

    // std::ofstream doesn't create directories, so the parents are made first. The stream is a
    // temporary that closes at the end of its statement, so the text has left its buffer before
    // the service starts.
    void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
};

TEST_F(PublishedRoutes, TheStatusDocumentsAreSignedWithThePacksKey) {
    write(folder / "status" / "policy.json",
          R"({"issued": 1800000000, "retired": ["0.1"], "message": "Update"})");
    write(folder / "status" / "switches.json", R"({"issued": 1800000001, "services": {}})");
    ServiceProcess service(folder, {.more = R"("status":"status")"});
    ASSERT_TRUE(service.start()) << service.log();
    const json status = json::parse(HttpClient(service.port()).send("GET", "/v1/app/status")->body);
    // keyLines() gives JSON members without their enclosing braces, so they are added here before
    // parsing.
    const auto key =
        core::base64Decode(json::parse("{" + service.keyLines() + "}").at("KLPacksKey").get<std::string>())
            .value();
    // Naming std::tuple on the first entry fixes the element type for the second. The signature
    // covers the label followed by the document text, and the labels differ, so a policy signature
    // can't pass for one over the switches.
    for (const auto& [payload, signature, label] :
         {std::tuple{"policy", "signature", "KOBBLE-VERSION-1\n"},
          {"switches", "switchesSignature", "KOBBLE-SWITCHES-1\n"}}) {
        // The document travels as a JSON string, not as a nested object, so the bytes checked are
        // the bytes signed. Parsing and dumping it again could change spacing or member order and
        // break the signature.
        const std::string text = status.at(payload);
        EXPECT_TRUE(json::parse(text).contains("issued"));
        const auto sig = core::base64Decode(status.at(signature).get<std::string>()).value();
        EXPECT_TRUE(core::ed25519::verify(key, core::bytesOf(std::string(label) + text), sig)) << payload;
    }
    // No lookRevoked.json was written, so its member is left out of the reply, not sent empty.
    EXPECT_FALSE(status.contains("lookRevoked"));
}

TEST_F(PublishedRoutes, ADocumentWithoutItsIssueTimeStopsTheStart) {
    write(folder / "status" / "lookRevoked.json", R"({"keys": []})");
    ServiceProcess service(folder, {.more = R"("status":"status")"});
    EXPECT_FALSE(service.start());
    EXPECT_NE(service.log().find("issued"), std::string::npos) << service.log();
}

// What every household would refuse is never signed: the start stops with the file, the field and
// what is wrong.
TEST_F(PublishedRoutes, ADocumentHouseholdsWouldRefuseStopsTheStart) {
    struct Case {
        const char* file;
        std::string text;
        const char* named;
    };
    // Several texts sit just past a limit or are the wrong type: 65 characters against 64 bytes, a
    // minimumVersion that is a number, and "AAAA", which decodes to three bytes, not 32.
    const Case cases[] = {
        {"policy.json", R"({"issued": 1, "minimumVersion": 9.9})", "minimumVersion: "},
        {"policy.json", R"({"issued": "yesterday"})", "issued: "},
        {"policy.json", R"({"issued": 1, "minimumVersion": "v2.0"})", "minimumVersion: not dotted numbers"},
        {"policy.json", R"({"issued": 1, "minimumVersion": "2..0"})", "minimumVersion: not dotted numbers"},
        {"policy.json", R"({"issued": 1, "blockedBuilds": [")" + std::string(65, 'b') + R"("]})",
         "blockedBuilds[0]: longer than 64 bytes"},
        {"policy.json", R"({"issued": 1, "deep": [[[[[[[[[]]]]]]]]]})", "nested at most 8 levels deep"},
        {"switches.json",
         R"({"issued": 1, "services": {"scores": {"enabled": false, "message": ")" + std::string(5000, 'm') +
             R"("}}})",
         "services.scores.message: longer than 1000 characters"},
        {"switches.json", R"({"issued": 1, "services": {"news": {"message": "Back soon"}}})",
         "services.news"},
        {"lookRevoked.json", R"({"issued": 1, "keys": ["AAAA"]})",
         "keys[0]: not the base64 of a 32-byte key"},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder, so a bad document from an earlier case can't be what
        // stops this start.
        QTemporaryDir place;
        const fs::path root = place.path().toStdString();
        write(root / "status" / c.file, c.text);
        ServiceProcess service(root, {.more = R"("status":"status")"});
        EXPECT_FALSE(service.start()) << c.file << " " << c.named;
        const std::string log = service.log();
        EXPECT_NE(log.find(c.file), std::string::npos) << log;
        EXPECT_NE(log.find(c.named), std::string::npos) << log;
    }
}

TEST_F(PublishedRoutes, PacksComeFromTheirFolderAndNowhereElse) {
    write(folder / "packs" / "index.json", R"({"packs":[{"id":"winter","version":2}]})");
    write(folder / "packs" / "winter.json", R"({"pack":"…","signature":"…"})");
    // This lies one level above the packs folder, where "..%2Fsecret" would lead if the escaped
    // slash were followed.
    write(folder / "secret.json", R"({"no":"way"})");
    ServiceProcess service(folder, {.more = R"("packs":"packs")"});
    ASSERT_TRUE(service.start()) << service.log();
    HttpClient client(service.port());
    EXPECT_EQ(json::parse(client.send("GET", "/v1/packs")->body).at("packs").at(0).at("id"), "winter");
    EXPECT_EQ(client.send("GET", "/v1/packs/winter")->body, R"({"pack":"…","signature":"…"})");
    // The paths are a pack without a file, a climb out of the folder, the index, which exists but
    // is no pack, and a name starting with a dot.
    for (const char* path :
         {"/v1/packs/summer", "/v1/packs/..%2Fsecret", "/v1/packs/index", "/v1/packs/.hidden"}) {
        EXPECT_EQ(client.send("GET", path)->status, 404) << path;
    }
}

} // namespace KOBBLE_TEST_UNIT
