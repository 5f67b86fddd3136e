/*
 * Runs one whole pack sync against an HTTPS server on loopback, from the list through the
 * downloads to the files in a temporary folder. The fixture signs the packs with its own key and
 * gives the public half to both the store and the sync. A test sets the server's answers first,
 * starts the sync, and runs the event loop until a result text appears. It then compares that
 * text, the store's contents and the paths the server was asked for.
 */
#include "platform/network/PacksGet.hpp"

#include "app/fixtures/FakeDoors.hpp"
#include "app/packs/LivePacks.hpp"
#include "content/fixtures/SignedPacks.hpp"
#include "content/text/Translations.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/LocalHttps.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/signals/weather/QtHttpTransport.hpp"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using nlohmann::json;

// The service on loopback under an authority of the test's own, which only the sync's transport
// trusts, and the packs folder the sync keeps in step with it.
struct Service {
    // Members are built in the order they stand: the authority must exist before the server's
    // certificate, and the folder, signer, store and server before `packs`, which uses them all.
    bool application = (test::ensureCoreApplication(), true); // before the server's sockets
    test::TestCa authority;
    test::LocalHttps server{authority.issue(core::Date::now().adding(86400))};
    QTemporaryDir folder;
    content::test::PackSigner signer;
    // Shared with the sync, so `installed` sees what a sync has just stored.
    std::shared_ptr<content::PackStore> store =
        std::make_shared<content::PackStore>(folder.path().toStdString() + "/Packs", signer.keys.publicKey);
    app::test::FakeDoors doors;
    app::LivePacks packs{
        doors.doors().online,
        {.key = signer.keys.publicKey,
         .domain = "kobble.test",
         .serviceBase = server.url("/").toStdString(),
         .store = store,
         .trial = [] {
             // The content is found from this source file's path, so the source tree must be there
             // when the test runs.
             return content::ContentBundle::load(content::ContentBundle::repoContentDirectory(__FILE__),
                                                 content::Translations::english(), nullptr);
         }},
        std::make_unique<HttpPackDownloads>(std::make_shared<QtHttpTransport>(
            QtHttpTransport::Options{.bodyLimit = static_cast<qint64>(app::LivePacks::maximumPackBytes),
                                     .timeoutMs = kobble::test::patienceMs,
                                     .trusted = {authority.certificate()}})),
        {}};

    void serve(const QString& path, int status, const std::string& body) {
        server.answer(path, {.status = status, .headers = {{"Content-Type", "application/json"}}, .body = QByteArray::fromStdString(body)});
    }
    std::vector<std::string> installed() const {
        std::vector<std::string> ids;
        for (const auto& [pack, file] : store->installed()) ids.push_back(pack.id + " v" + std::to_string(pack.version));
        return ids;
    }
};

TEST(PacksGet, ASyncStoresTheListedPacksTheServiceSignsAndSkipsOneItCannotServe) {
    Service s;
    ASSERT_TRUE(s.server.listening());
    // "gone" is listed but gets no answer below, so its download meets a 404.
    s.serve("/v1/packs", 200,
            json{{"packs", {{{"id", "autumn"}, {"version", 3}}, {{"id", "gone"}, {"version", 1}}, {{"id", "winter"}, {"version", 2}}}}}
                .dump());
    s.serve("/v1/packs/autumn", 200, s.signer.signedText("autumn", 3));
    s.serve("/v1/packs/winter", 200, s.signer.signedText("winter", 2));
    s.packs.syncPacks();
    ASSERT_TRUE(test::runUntil([&] { return s.packs.lastSync().has_value(); }));
    // The first number counts the listed packs, the second those newly stored: three listed less
    // the one not served gives 2.
    EXPECT_EQ(s.packs.lastSync(), "Checked: 3 packs, 2 new.");
    EXPECT_EQ(s.installed(), (std::vector<std::string>{"autumn v3", "winter v2"})) << "the 404 skipped one pack";
    // The exact list shows that the failure of "gone" did not stop "winter", and that no pack was
    // asked for twice.
    EXPECT_EQ(s.server.requested(), (std::vector<QString>{"/v1/packs", "/v1/packs/autumn", "/v1/packs/gone", "/v1/packs/winter"}));
    EXPECT_TRUE(s.packs.changedSinceStart());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
