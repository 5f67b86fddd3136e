#include "e2e/fixtures/Home.hpp"
#include "e2e/fixtures/Program.hpp"
#include "e2e/fixtures/SessionBus.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/signals/bus/fixtures/BusMock.hpp"

#include <QDBusVariant>
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

constexpr double runSeconds = patience;

std::string bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void write(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

// Kobble offscreen on a session bus of its own, run until `done` holds, then asked to quit.
// `asUser`: even run by the superuser, it reads only what the files' modes let their owner read.
struct OffscreenKobble {
    Program session;
    pid_t pid;

    OffscreenKobble(const Home& home, const std::string& name, bool asUser = false)
        : session(asUser ? withoutOverride(onPrivateBus({KOBBLE_BINARY})) : onPrivateBus({KOBBLE_BINARY}),
                  withOffscreen(home), home.root / (name + ".log")),
          pid(session.child("kobble", runSeconds)) {}
    // `command` without the superuser's power to read and search past a file's mode (a user's
    // own files are all it reads, as a user's program's are), for it and what it starts.
    static std::vector<std::string> withoutOverride(std::vector<std::string> command) {
        command.insert(command.begin(), {"setpriv", "--bounding-set=-dac_override,-dac_read_search", "--"});
        return command;
    }
    // The platform named offscreen; the first run still skips the onboarding window.
    static std::vector<std::string> withOffscreen(const Home& home) {
        auto environment = home.environment();
        std::ranges::replace(environment, std::string("QT_QPA_PLATFORM=xcb"), std::string("QT_QPA_PLATFORM=offscreen"));
        return environment;
    }
    std::optional<int> quit() {
        if (pid > 0) kill(pid, SIGTERM);
        return session.waitForExit(runSeconds);
    }
};

// A household as a first run stores it, for the cases to damage.
std::string storedHousehold() {
    static const std::string stored = [] {
        Home home;
        OffscreenKobble first(home, "first");
        // The household is written once its pets are adopted.
        const fs::path database = home.data() / "zida.sqlite";
        pollUntil(
            [&] {
                const auto size = [](const fs::path& file) { return fs::exists(file) ? fs::file_size(file) : 0; };
                return size(database) + size(database.string() + "-wal") > 16384;
            },
            runSeconds);
        first.quit();
        // One file holding the whole household, for the cases to damage.
        SQLite::Database(database.string(), SQLite::OPEN_READWRITE).exec("PRAGMA wal_checkpoint(TRUNCATE)");
        return bytes(database);
    }();
    return stored;
}

// The household with the first page of `name` (a table or an index) garbled: a page that neither
// opening the file nor reading the household reads.
std::string withGarbledPage(const std::string& stored, const std::string& name) {
    Home scratch;
    fs::create_directories(scratch.root);
    const fs::path file = scratch.root / "scratch.sqlite";
    write(file, stored);
    int page = 0;
    int size = 0;
    {
        SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
        page = db.execAndGet("SELECT rootpage FROM sqlite_master WHERE name = '" + name + "'").getInt();
        size = db.execAndGet("PRAGMA page_size").getInt();
    }
    std::string damaged = stored;
    damaged.replace(static_cast<std::size_t>(page - 1) * size, static_cast<std::size_t>(size),
                    static_cast<std::size_t>(size), '\x5a');
    return damaged;
}

// Each way a household cannot be opened: Kobble keeps a copy aside under the name the log gives,
// writes nothing over the damaged one and says so in the diagnostics log.
TEST(KobbleStorage, AHouseholdThatCannotBeOpenedIsKeptAsideAndTold) {
    const std::string stored = storedHousehold();
    ASSERT_GT(stored.size(), 8192u);
    std::mt19937 random(44);
    std::string noise(stored.size(), '\0');
    for (char& c : noise) c = static_cast<char>(random());
    struct Case {
        std::string name;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"truncated", [&](const fs::path& file) { write(file, stored.substr(0, stored.size() / 2 + 100)); }},
        {"random bytes", [&](const fs::path& file) { write(file, noise); }},
        {"damaged page", [&](const fs::path& file) { write(file, stored.substr(0, 4096) + noise.substr(4096, 4096) + stored.substr(8192)); }},
        {"folder", [](const fs::path& file) { fs::create_directories(file / "inside"); }},
        {"damaged index page", [&](const fs::path& file) { write(file, withGarbledPage(stored, "memory_on_owner")); }},
        {"empty file", [](const fs::path& file) { write(file, ""); }},
    };
    for (const auto& c : cases) {
        Home home;
        fs::create_directories(home.data());
        const fs::path database = home.data() / "zida.sqlite";
        c.damage(database);
        const std::string before = fs::is_directory(database) ? std::string() : bytes(database);

        OffscreenKobble run(home, "damaged");
        ASSERT_GT(run.pid, 0) << c.name;
        EXPECT_TRUE(pollUntil([&] { return home.diagnosticsLog().find("Copied aside as ") != std::string::npos; },
                              runSeconds))
            << c.name << ": " << run.session.output();
        EXPECT_EQ(run.quit(), 0) << c.name;

        const std::string log = home.diagnosticsLog();
        const auto named = log.find("Copied aside as ");
        ASSERT_NE(named, std::string::npos) << c.name << ": " << log;
        const fs::path copy = log.substr(named + 16, log.find('\n', named) - named - 16);
        EXPECT_EQ(copy.parent_path(), home.data()) << c.name;
        if (fs::is_directory(database)) {
            EXPECT_TRUE(fs::is_directory(copy / "inside")) << c.name;
        } else {
            EXPECT_EQ(bytes(copy), before) << c.name;
            EXPECT_EQ(bytes(database), before) << c.name << ": the damaged household was written over";
        }
    }
}

// The notifications a desktop's notification server was asked to show, as summary and body.
std::vector<std::string> notified(const platform::test::BusMock& server) {
    std::vector<std::string> bodies;
    for (const auto& arguments : server.calls(QStringLiteral("/org/freedesktop/Notifications"), QStringLiteral("Notify"))) {
        if (arguments.size() <= 4) continue;
        const QVariant& body = arguments[4];
        bodies.push_back((body.canConvert<QDBusVariant>() ? qvariant_cast<QDBusVariant>(body).variant() : body)
                             .toString()
                             .toStdString());
    }
    return bodies;
}

// A session bus of the test's own with a notification server on it, for Kobble run offscreen.
struct NotifiedSession {
    platform::test::PrivateBus bus;
    platform::test::BusMock server{bus.address(), false, QStringLiteral("org.freedesktop.Notifications"),
                                   {QStringLiteral("--template"), QStringLiteral("notification_daemon")}};
    std::vector<std::string> environment(const Home& home) const {
        auto environment = OffscreenKobble::withOffscreen(home);
        environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus.address().toStdString());
        return environment;
    }
};

// What the user reads of a household that does not open says what is true of the file: damaged,
// empty, or a newer Kobble's, never that a new household simply starts; and the file is as it was.
TEST(KobbleStorage, TheNotificationSaysWhatIsWrongWithTheHousehold) {
    platform::test::ensureCoreApplication();
    const std::string stored = storedHousehold();
    const std::string newer = [&] {
        Home scratch;
        fs::create_directories(scratch.root);
        const fs::path file = scratch.root / "newer.sqlite";
        write(file, stored);
        {
            SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
            db.exec("INSERT INTO applied_migration VALUES ('v99-a-later-kobble')");
            db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        return bytes(file);
    }();
    struct Case {
        std::string name;
        std::string file;
        std::string told;
    };
    const Case cases[] = {
        {"damaged index page", withGarbledPage(stored, "memory_on_owner"), "Your saved household file is damaged."},
        {"empty file", "", "Your saved household file is empty"},
        {"newer Kobble", newer, "saved by a newer version of Kobble"},
    };
    for (const auto& c : cases) {
        Home home;
        fs::create_directories(home.data());
        const fs::path database = home.data() / "zida.sqlite";
        write(database, c.file);
        NotifiedSession session;
        ASSERT_TRUE(session.server.started()) << "dbusmock's notification_daemon template did not start";
        Program run({KOBBLE_BINARY}, session.environment(home), home.root / "told.log");
        const auto told = [&] {
            return std::ranges::any_of(notified(session.server), [&](const std::string& body) {
                return body.find(c.told) != std::string::npos && body.find("A copy of it is kept as") != std::string::npos;
            });
        };
        EXPECT_TRUE(pollUntil(told, runSeconds)) << c.name << ": " << run.output();
        for (const auto& body : notified(session.server)) EXPECT_EQ(body.find("is safe"), std::string::npos) << c.name << ": " << body;
        kill(run.pid(), SIGTERM);
        EXPECT_EQ(run.waitForExit(runSeconds), 0) << c.name;
        EXPECT_TRUE(bytes(database) == c.file) << c.name << ": the household file was written";
    }
}

// Kobble on a disk of a few megabytes of its own (a tmpfs in a mount namespace of its own, so the
// host's mounts are untouched) that the test fills while it runs: the save it makes as it quits is
// refused, and the user is told the changes are lost rather than nothing at all.
TEST(KobbleStorage, AQuitOnAFullDiskSaysTheChangesAreLost) {
    platform::test::ensureCoreApplication();
    Home home;
    fs::create_directories(home.data());
    const fs::path stored = home.root / "stored.sqlite";
    write(stored, storedHousehold());
    NotifiedSession session;
    ASSERT_TRUE(session.server.started()) << "dbusmock's notification_daemon template did not start";
    const auto environment = session.environment(home);
    const std::string data = home.data().string();
    Program run({"unshare", "--mount", "--propagation", "private", "sh", "-c",
                 "mount -t tmpfs -o size=4m tmpfs '" + data + "' && cp '" + stored.string() + "' '" + data +
                     "/zida.sqlite' && exec " KOBBLE_BINARY},
                environment, home.root / "full.log");
    const auto verb = [&](std::vector<std::string> words) {
        words.insert(words.begin(), KOBBLE_BINARY);
        Program said(std::move(words), environment, home.root / "verb.log");
        return said.waitForExit(runSeconds);
    };
    ASSERT_TRUE(pollUntil([&] { return verb({"pets"}) == 0; }, runSeconds)) << run.output();
    Program fill({"nsenter", "--target", std::to_string(run.pid()), "--mount", "dd", "if=/dev/zero",
                  "of=" + data + "/filler", "bs=4096"},
                 {}, home.root / "fill.log");
    (void)fill.waitForExit(runSeconds); // dd ends when the disk is full
    ASSERT_NE(fill.output().find("No space left on device"), std::string::npos) << fill.output();
    // The household lives on: each second of its time changes it.
    ASSERT_EQ(verb({"debug", "household-on", "5"}), 0) << run.output();
    kill(run.pid(), SIGTERM);
    EXPECT_EQ(run.waitForExit(runSeconds), 0) << run.output();
    EXPECT_NE(run.output().find("could not be saved as Kobble quit; the changes since the last save are lost"),
              std::string::npos)
        << run.output();
    EXPECT_TRUE(pollUntil(
        [&] {
            return std::ranges::any_of(notified(session.server), [](const std::string& body) {
                return body.find("as it quit, so they are lost") != std::string::npos;
            });
        },
        runSeconds))
        << run.output();
}

// A start with a household makes the day's backup of it, in the backups folder, off the main thread
// while the program runs on; the backup is a household that opens.
TEST(KobbleStorage, AStartWithAHouseholdMakesTodaysBackup) {
    Home home;
    {
        // A first run starts with no pets, so it makes no backup: it stores the household's pets.
        OffscreenKobble first(home, "adopting");
        const auto pets = [&] {
            try {
                SQLite::Database stored((home.data() / "zida.sqlite").string(), SQLite::OPEN_READONLY);
                return stored.execAndGet("SELECT count(*) FROM pet").getInt();
            } catch (const SQLite::Exception&) {
                return 0;
            }
        };
        ASSERT_TRUE(pollUntil([&] { return pets() > 0; }, runSeconds)) << first.session.output();
        EXPECT_EQ(first.quit(), 0);
    }
    OffscreenKobble run(home, "daily");
    EXPECT_TRUE(pollUntil([&] { return home.daysBackup().has_value(); }, runSeconds)) << run.session.output();
    EXPECT_EQ(run.quit(), 0);
    const auto made = home.daysBackup();
    ASSERT_TRUE(made);
    SQLite::Database copy(made->string(), SQLite::OPEN_READONLY);
    EXPECT_GT(copy.execAndGet("SELECT count(*) FROM pet").getInt(), 0) << "the backup holds the household's pets";
}

// A household the user cannot read is told the same way; it cannot be copied, so it stays put.
// Run by the superuser, who reads every file, Kobble runs without that power.
TEST(KobbleStorage, AnUnreadableHouseholdIsLeftWhereItIsAndTold) {
    Home home;
    fs::create_directories(home.data());
    const fs::path database = home.data() / "zida.sqlite";
    write(database, storedHousehold());
    fs::permissions(database, fs::perms::none);
    OffscreenKobble run(home, "unreadable", geteuid() == 0);
    EXPECT_TRUE(pollUntil([&] { return home.diagnosticsLog().find("could not be copied aside") != std::string::npos; },
                          runSeconds))
        << run.session.output();
    EXPECT_EQ(run.quit(), 0);
    fs::permissions(database, fs::perms::owner_all);
    EXPECT_EQ(bytes(database), storedHousehold());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
