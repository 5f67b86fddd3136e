#include "e2e/fixtures/Home.hpp"
#include "e2e/fixtures/PollUntil.hpp"
#include "e2e/fixtures/Program.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"
#include "render/fixtures/PictureFile.hpp"
#include "service/fixtures/ServiceProcess.hpp"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;
using platform::test::XDesktop;

constexpr double startSeconds = 20;
// The service answers on loopback at once; this is room for a loaded machine.
constexpr double answerSeconds = 15;
// A user old enough for Friends, and who chose the connection in the onboarding.
constexpr const char* storedSettings =
    R"({"connectionChosen": true, "ageAnswer": {"birthYear": 1990, "birthMonth": 1, "answeredAt": 1767225600}})";

fs::path artifacts() {
    const fs::path folder = fs::path(KOBBLE_TEST_OUTPUT_DIR) / "e2e";
    fs::create_directories(folder);
    return folder;
}

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// The config of the tests' build (KOBBLE_CONFIG_FILE) naming the service on loopback over http,
// with the keys it was made with.
fs::path writeConfig(const service::test::ServiceProcess& service, const fs::path& file) {
    std::string lines = service.keyLines();
    const std::string made = "http://127.0.0.1/";
    const auto at = lines.find(made);
    if (at == std::string::npos) throw std::runtime_error("the service's keys name no address: " + lines);
    lines.replace(at, made.size(), "http://127.0.0.1:" + std::to_string(service.port()));
    std::ofstream(file) << "{\"KLDomain\": \"kobble.test\",\n" << lines << "}\n";
    return file;
}

// A private session bus whose Secret Service is a fresh, unlocked keyring, made in the steps of
// tests/platform/with-keyring, on a bus whose address the test holds, so that it can speak to the
// Kobble it runs there.
class KeyringBus {
public:
    explicit KeyringBus(const fs::path& folder) : folder_(folder) {
        fs::create_directories(folder_ / "keyrings");
        const std::vector<std::string> environment = this->environment();
        Program unlock({"sh", "-c", "printf kobble | gnome-keyring-daemon --unlock --components=secrets"},
                       environment, folder_ / "keyring.log");
        Program named({"gdbus", "wait", "--session", "--timeout", "30", "org.freedesktop.secrets"}, environment,
                      folder_ / "keyring-wait.log");
        if (unlock.waitForExit(startSeconds) != 0 || named.waitForExit(startSeconds + 30) != 0) return;
        Program owner({"gdbus", "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
                       "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                       "org.freedesktop.secrets"},
                      environment, folder_ / "keyring-owner.log");
        std::smatch pid;
        const std::string said = owner.waitForExit(startSeconds) == 0 ? owner.output() : "";
        if (std::regex_search(said, pid, std::regex("uint32 ([0-9]+)"))) keyring_ = std::stoi(pid[1].str());
    }
    ~KeyringBus() {
        if (keyring_ > 0) kill(keyring_, SIGTERM);
    }
    KeyringBus(const KeyringBus&) = delete;
    KeyringBus& operator=(const KeyringBus&) = delete;

    bool ready() const { return keyring_ > 0; }
    std::string address() const { return bus_.address().toStdString(); }

private:
    // The keyring keeps its files and its control socket in the household's folders of its own.
    std::vector<std::string> environment() const {
        return {"DBUS_SESSION_BUS_ADDRESS=" + address(), "XDG_DATA_HOME=" + (folder_ / "keyrings").string(),
                "XDG_RUNTIME_DIR=" + (folder_ / "runtime").string()};
    }

    fs::path folder_;
    platform::test::PrivateBus bus_;
    pid_t keyring_ = 0;
};

// One household: a user's folders with the settings stored, a session bus with a keyring, a
// desktop, and Kobble running there against the service (killed with this object if it still runs).
class Household {
public:
    Household(std::string name, std::string display, const fs::path& config)
        : name_(std::move(name)), bus_(home_.root), display_(std::move(display)), config_(config) {
        fs::create_directories(home_.data());
        auto db = persistence::AppDatabase::open(home_.data() / "zida.sqlite");
        if (!db || !(*db)->setValue(storedSettings, "settings")) throw std::runtime_error("the settings were not stored");
    }
    // Starts Kobble, ready once its debug verbs answer.
    ::testing::AssertionResult start() {
        if (!bus_.ready()) return ::testing::AssertionFailure() << name_ << "'s keyring did not start";
        kobble_.emplace(std::vector<std::string>{KOBBLE_BINARY}, environment(), home_.root / "kobble.log");
        if (!pollUntil([&] { return friends({"status"}).first == 0; }, startSeconds))
            return ::testing::AssertionFailure() << name_ << "'s Kobble never answered:\n" << kobble_->output();
        return ::testing::AssertionSuccess();
    }
    // SIGTERM, as a session ending sends it; the status Kobble ends with.
    std::optional<int> terminate() {
        kill(kobble_->pid(), SIGTERM);
        return kobble_->waitForExit(startSeconds);
    }

    // `kobble WORDS...` typed in this household's session: the exit status and what it printed.
    std::pair<std::optional<int>, std::string> say(std::vector<std::string> words) const {
        words.insert(words.begin(), KOBBLE_BINARY);
        Program run(std::move(words), environment(), home_.root / "verb.log");
        const auto status = run.waitForExit(startSeconds);
        return {status, trimmed(run.output())};
    }
    std::pair<std::optional<int>, std::string> friends(std::vector<std::string> words) const {
        words.insert(words.begin(), {"debug", "friends"});
        return say(std::move(words));
    }
    // The answer of a verb that should go through, or why it did not.
    std::string done(std::vector<std::string> words) const {
        const auto [status, said] = friends(std::move(words));
        return status == 0 ? said : "refused (" + std::to_string(status.value_or(-1)) + "): " + said;
    }
    // Asks for syncs until the friends list reads `expected`; the list last read.
    std::string listUntil(const std::string& expected) const {
        std::string seen;
        pollUntil(
            [&] {
                seen = friends({"list"}).second;
                if (seen == expected) return true;
                (void)friends({"sync"}); // the next look tells whether it brought the change
                return false;
            },
            answerSeconds);
        return seen;
    }

    std::string log() const { return kobble_ ? kobble_->output() + "\n" + home_.diagnosticsLog() : ""; }

private:
    std::vector<std::string> environment() const {
        std::vector<std::string> environment = home_.environment();
        environment.insert(environment.end(), {"DBUS_SESSION_BUS_ADDRESS=" + bus_.address(), "DISPLAY=" + display_,
                                               "KOBBLE_CONFIG_FILE=" + config_.string()});
        return environment;
    }

    std::string name_;
    Home home_;
    KeyringBus bus_;
    std::string display_;
    fs::path config_;
    std::optional<Program> kobble_;
};

// What the other household copied, as another application on its display reads it: the
// clipboard peer prints "plain" or "concealed", then the text.
std::string clipboardText() {
    QProcess reader;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    reader.setProcessEnvironment(environment);
    reader.start(KOBBLE_CLIPBOARD_PEER, {"read"});
    reader.waitForFinished(10'000);
    return reader.readAllStandardOutput().toStdString();
}

// Whether the service still keeps a household of that display name.
int householdsNamed(const service::test::ServiceProcess& service, const std::string& name) {
    SQLite::Database db((service.dataFolder() / "service.sqlite").string(), SQLite::OPEN_READONLY);
    SQLite::Statement count(db, "SELECT COUNT(*) FROM households WHERE display_name = ?");
    count.bind(1, name);
    return count.executeStep() ? count.getColumn(0).getInt() : -1;
}

// Two households on desktops of their own become friends through the real service on loopback:
// Hazel invites, the link she copied reaches Birch as the desktop's link handler hands it over,
// Birch accepts, Hazel confirms. Then Hazel reports Birch, blocks and removes them, and leaves
// Friends, after which the service keeps nothing of her household.
TEST(KobbleFriends, TwoHouseholdsBecomeFriendsThroughTheServiceThenPartAndOneLeaves) {
    XDesktop* hazelsDesktop = XDesktop::shared();
    if (!hazelsDesktop) GTEST_SKIP() << "Xvfb is not installed";
    const std::unique_ptr<XDesktop> birchsDesktop = XDesktop::own();
    ASSERT_TRUE(birchsDesktop) << "the second desktop did not start";
    const QTemporaryDir serviceFolder;
    ASSERT_TRUE(serviceFolder.isValid());
    const fs::path folder = serviceFolder.path().toStdString();
    service::test::ServiceProcess service(folder);
    ASSERT_TRUE(service.start()) << service.log();
    const fs::path config = writeConfig(service, folder / "kobble-config.json");

    Household hazel("Hazel", hazelsDesktop->display(), config);
    Household birch("Birch", birchsDesktop->display(), config);
    ASSERT_TRUE(hazel.start());
    ASSERT_TRUE(birch.start());
    ASSERT_EQ(hazel.done({"join", "Hazel"}), "Joined as Hazel.") << hazel.log() << service.log();
    ASSERT_EQ(birch.done({"join", "Birch"}), "Joined as Birch.") << birch.log();

    ASSERT_EQ(hazel.done({"invite"}), "Invite link copied") << hazel.log() << service.log();
    std::string copied;
    ASSERT_TRUE(pollUntil([&] { return (copied = clipboardText()).starts_with("plain\nkobble://friend/"); }, 5))
        << copied;
    const std::string link = copied.substr(std::string("plain\n").size());

    // The link opened on Birch's desktop starts Kobble again, which hands it to the running one.
    EXPECT_EQ(birch.say({link}).first, 0);
    std::string pending;
    ASSERT_TRUE(pollUntil([&] { return (pending = birch.done({"pending"})).ends_with("with the inviter's fingerprint"); },
                          answerSeconds))
        << pending << "\n" << link << "\n" << birch.log();
    EXPECT_TRUE(link.find(pending.substr(0, pending.find(' '))) != std::string::npos) << pending << " from " << link;
    ASSERT_EQ(birch.done({"accept"}), "Request sent") << birch.log() << service.log();
    EXPECT_EQ(birch.done({"pending"}), "No invitation waits.");
    EXPECT_EQ(birch.listUntil("waiting\tHazel"), "waiting\tHazel");

    ASSERT_EQ(hazel.listUntil("asks\tBirch"), "asks\tBirch") << hazel.log();
    ASSERT_EQ(hazel.done({"confirm", "Birch"}), "You're friends") << hazel.log() << service.log();
    EXPECT_EQ(hazel.listUntil("accepted\tBirch"), "accepted\tBirch");
    EXPECT_EQ(birch.listUntil("accepted\tHazel"), "accepted\tHazel") << birch.log();
    render::test::savePicture(hazelsDesktop->screenshot(), artifacts() / "friends-1-hazel.png");
    render::test::savePicture(birchsDesktop->screenshot(), artifacts() / "friends-2-birch.png");

    // A report changes no friendship; blocking hides Hazel from Birch and keeps Birch blocked for
    // her, until she removes them.
    EXPECT_EQ(hazel.done({"report", "Birch", "rude", "words"}), "Report sent");
    EXPECT_EQ(hazel.done({"list"}), "accepted\tBirch");
    EXPECT_EQ(hazel.done({"block", "Birch"}), "Blocked Birch") << service.log();
    EXPECT_EQ(hazel.listUntil("blocked\tBirch"), "blocked\tBirch");
    EXPECT_EQ(birch.listUntil(""), "");
    EXPECT_EQ(hazel.done({"remove", "Birch"}), "Removed Birch") << service.log();
    EXPECT_EQ(hazel.listUntil(""), "");

    ASSERT_EQ(householdsNamed(service, "Hazel"), 1);
    EXPECT_EQ(hazel.done({"leave"}), "Left Friends.") << hazel.log() << service.log();
    EXPECT_EQ(householdsNamed(service, "Hazel"), 0) << "the service still keeps Hazel's household";
    EXPECT_EQ(householdsNamed(service, "Birch"), 1);

    EXPECT_EQ(hazel.terminate(), 0) << hazel.log();
    EXPECT_EQ(birch.terminate(), 0) << birch.log();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
