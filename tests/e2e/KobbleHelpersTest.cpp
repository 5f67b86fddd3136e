#include "e2e/fixtures/Home.hpp"
#include "e2e/fixtures/Program.hpp"
#include "e2e/fixtures/SessionBus.hpp"
#include "e2e/fixtures/WindowSearch.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "platform/signals/bus/fixtures/BusMock.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"
#include "render/fixtures/PictureFile.hpp"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QUrl>
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

constexpr double waitSeconds = 15;

// Kobble on the test's desktop and a session bus the test shares with it, so that a second
// `kobble` reaches the running one; the user's folders stay for the next start.
struct Desktop {
    Home home;
    Program bus{privateBusDaemon(), {}, home.root / "bus.log"};
    std::vector<std::string> environment;
    std::unique_ptr<Program> kobble;

    std::string address() {
        if (!pollUntil([&] { return bus.output().find('\n') != std::string::npos; }, waitSeconds)) return {};
        return bus.output().substr(0, bus.output().find('\n'));
    }
    bool start(const std::string& log) {
        if (environment.empty()) {
            environment = home.environment();
            environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + address());
        }
        kobble = std::make_unique<Program>(std::vector<std::string>{KOBBLE_BINARY}, environment, home.root / (log + ".log"));
        return pollUntil([&] { return run({"pets"}) == 0; }, waitSeconds);
    }
    std::optional<int> stop() {
        kill(kobble->pid(), SIGTERM);
        return kobble->waitForExit(waitSeconds);
    }
    std::optional<int> run(std::vector<std::string> words) {
        words.insert(words.begin(), KOBBLE_BINARY);
        Program verb(std::move(words), environment, home.root / "verb.log");
        return verb.waitForExit(waitSeconds);
    }
    // The path kept for the export helper's folder; none while there is none.
    std::optional<std::string> exportFolder() const {
        try {
            SQLite::Database db((home.data() / "zida.sqlite").string(), SQLite::OPEN_READONLY);
            SQLite::Statement row(db, "SELECT data FROM bookmark WHERE purpose = 'export'");
            if (!row.executeStep()) return std::nullopt;
            return row.getColumn(0).getString();
        } catch (const SQLite::Exception&) {
            return std::nullopt;
        }
    }
    // The stored helper preferences; none before they are stored.
    std::optional<helpers::HelperPreferences> stored() const {
        try {
            SQLite::Database db((home.data() / "zida.sqlite").string(), SQLite::OPEN_READONLY);
            SQLite::Statement row(db, "SELECT value FROM kv WHERE key = 'helperPrefs'");
            if (!row.executeStep()) return std::nullopt;
            const auto prefs = helpers::HelperPreferences::decode(row.getColumn(0).getString());
            return prefs ? std::optional(*prefs) : std::nullopt;
        } catch (const SQLite::Exception&) {
            return std::nullopt;
        }
    }
};

// The one window titled `title`, once it shows; 0 when none does in time.
xcb_window_t windowTitled(platform::test::XDesktop& desktop, const std::string& title) {
    xcb_window_t found = 0;
    pollUntil(
        [&] {
            const auto windows = viewableWindowsTitled(desktop.connection(), title);
            if (windows.size() == 1) found = windows.front();
            return found != 0;
        },
        waitSeconds);
    return found;
}

// A click at `x`, `y` of the window, as the user's pointer makes it.
bool clickIn(xcb_window_t window, int x, int y) {
    Program move({"xdotool", "mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y), "click", "1"},
                 {}, fs::path(KOBBLE_TEST_OUTPUT_DIR) / "e2e" / "xdotool-helpers.log");
    return move.waitForExit(waitSeconds) == 0;
}

void keep(platform::test::XDesktop& desktop, const std::string& name) {
    const fs::path folder = fs::path(KOBBLE_TEST_OUTPUT_DIR) / "e2e";
    fs::create_directories(folder);
    render::test::savePicture(desktop.screenshot(), folder / (name + ".png"));
}

// The catalogue opens from a kobble: link, a card opens its helper's options, and the switch
// clicked there is what the next start reads.
TEST(KobbleHelpers, TheCatalogueLinkACardsOptionsAndASwitchSurviveARestart) {
    auto* desktop = platform::test::XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    Desktop d;
    ASSERT_TRUE(d.start("first")) << d.kobble->output();

    ASSERT_EQ(d.run({"kobble://open?screen=catalog"}), 0);
    const xcb_window_t catalogue = windowTitled(*desktop, "All helpers");
    ASSERT_NE(catalogue, 0u) << d.kobble->output();
    keep(*desktop, "helper-catalogue");
    // The first card of the helpers for everyone: the battery helper.
    const xcb_window_t options = [&] {
        xcb_window_t shown = 0;
        pollUntil([&] { return clickIn(catalogue, 120, 280) && (shown = windowTitled(*desktop, "Battery low")) != 0; }, waitSeconds);
        return shown;
    }();
    ASSERT_NE(options, 0u) << d.kobble->output();
    keep(*desktop, "helper-options-batt");

    // The header's switch, at the trailing end of the first row: the battery helper is on by default.
    ASSERT_TRUE(clickIn(options, 471, 55));
    ASSERT_TRUE(pollUntil([&] { return d.stored() && d.stored()->setting("batt").on == false; }, waitSeconds))
        << d.kobble->output();
    EXPECT_EQ(d.stop(), 0) << d.kobble->output();

    ASSERT_TRUE(d.start("second")) << d.kobble->output();
    EXPECT_EQ(d.stored()->setting("batt").on, false);
    ASSERT_EQ(d.run({"kobble://open?screen=catalog"}), 0);
    ASSERT_NE(windowTitled(*desktop, "All helpers"), 0u);
    EXPECT_EQ(d.stop(), 0) << d.kobble->output();
    EXPECT_EQ(d.stored()->setting("batt").on, false) << "the next start kept the switch as it found it";
}

// The desktop's file chooser portal, answering what the test says once Kobble has asked.
struct ChooserPortal {
    static inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString chooser = QStringLiteral("org.freedesktop.portal.FileChooser");
    QString address;
    platform::test::BusMock mock;
    QString requests; // the request objects' folder for Kobble's connection

    explicit ChooserPortal(const std::string& busAddress)
        : address(QString::fromStdString(busAddress)),
          mock(address, false, QStringLiteral("org.freedesktop.portal.Desktop"),
               {QStringLiteral("org.freedesktop.portal.Desktop"), path, chooser}) {}

    // Kobble's connection, found by its process: requests are made under its unique name.
    bool serve(pid_t kobble) {
        QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("kobble-e2e-portal"));
        for (const QString& name : bus.interface()->registeredServiceNames().value()) {
            if (!name.startsWith(':') || bus.interface()->servicePid(name).value() != uint(kobble)) continue;
            requests = QStringLiteral("/org/freedesktop/portal/desktop/request/") + name.mid(1).replace('.', '_') + '/';
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("kobble-e2e-portal"));
        if (requests.isEmpty()) return false;
        mock.teach(path, chooser, QStringLiteral("OpenFile"), QStringLiteral("ssa{sv}"), QStringLiteral("o"),
                   QStringLiteral("p = '%1' + args[2]['handle_token']\n"
                                  "self.AddObject(p, 'org.freedesktop.portal.Request', {}, [])\n"
                                  "ret = dbus.ObjectPath(p)")
                       .arg(requests));
        return true;
    }
    bool asked() const { return !mock.calls(path, QStringLiteral("OpenFile")).empty(); }
    // The user picks `folder` in the chooser Kobble opened.
    bool answer(const fs::path& folder) const {
        const auto calls = mock.calls(path, QStringLiteral("OpenFile"));
        if (calls.empty() || calls.back().size() != 3) return false;
        const QString token = qdbus_cast<QVariantMap>(calls.back()[2]).value(QStringLiteral("handle_token")).toString();
        QVariantMap results{{QStringLiteral("uris"), QStringList{QUrl::fromLocalFile(QString::fromStdString(folder.string())).toString()}}};
        const QVariantList response{QVariant::fromValue(QDBusVariant(0u)), QVariant::fromValue(QDBusVariant(results))};
        const QDBusMessage sent = mock.control(requests + token, QStringLiteral("EmitSignal"),
                                               {QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"),
                                                QStringLiteral("ua{sv}"), QVariant::fromValue(response)});
        return sent.type() == QDBusMessage::ReplyMessage;
    }
};

// The export helper's folder is picked in its options through the desktop's chooser, and the
// next start still watches it.
TEST(KobbleHelpers, TheExportHelpersFolderIsPickedAndKeptAcrossARestart) {
    auto* desktop = platform::test::XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    Desktop d;
    ChooserPortal portal(d.address());
    ASSERT_TRUE(portal.mock.started()) << "dbusmock did not start";
    const fs::path folder = d.home.root / "Renders";
    fs::create_directories(folder);
    ASSERT_TRUE(d.start("first")) << d.kobble->output();
    ASSERT_TRUE(portal.serve(d.kobble->pid()));

    ASSERT_EQ(d.run({"kobble://open?screen=catalog"}), 0);
    const xcb_window_t catalogue = windowTitled(*desktop, "All helpers");
    ASSERT_NE(catalogue, 0u) << d.kobble->output();
    // The group "Creating", last of the chips, then its first card: the export helper.
    xcb_window_t options = 0;
    pollUntil([&] { return clickIn(catalogue, 740, 146) && clickIn(catalogue, 120, 280) && (options = windowTitled(*desktop, "Export done")) != 0; },
              waitSeconds);
    ASSERT_NE(options, 0u) << d.kobble->output();
    // "Choose folder…" at the trailing end of the folder option's row.
    ASSERT_TRUE(pollUntil([&] { return clickIn(options, 435, 250) && pollUntil([&] { return portal.asked(); }, 1); }, waitSeconds));
    keep(*desktop, "helper-export-chooser-asked");
    ASSERT_TRUE(portal.answer(folder));
    ASSERT_TRUE(pollUntil([&] { return d.exportFolder() == folder.string(); }, waitSeconds)) << d.kobble->output();
    ASSERT_TRUE(pollUntil([&] {
        const auto prefs = d.stored();
        return prefs && prefs->setting("export").options.contains("folder");
    }, waitSeconds));
    EXPECT_EQ(d.stored()->setting("export").options.at("folder"), "Renders");
    keep(*desktop, "helper-export-folder-picked");
    EXPECT_EQ(d.stop(), 0) << d.kobble->output();

    ASSERT_TRUE(d.start("second")) << d.kobble->output();
    EXPECT_EQ(d.stop(), 0) << d.kobble->output();
    EXPECT_EQ(d.exportFolder(), folder.string());
    EXPECT_EQ(d.stored()->setting("export").options.at("folder"), "Renders");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
