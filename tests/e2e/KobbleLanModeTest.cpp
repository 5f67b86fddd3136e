#include "e2e/fixtures/FriendsHouseholds.hpp"
#include "e2e/fixtures/PollUntil.hpp"
#include "e2e/fixtures/WindowSearch.hpp"
#include "platform/nearby/fixtures/LanNamespaces.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"
#include "render/fixtures/PictureFile.hpp"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;
using platform::test::LanNamespaces;
using platform::test::XDesktop;

std::vector<std::string> wordsOf(const QStringList& list) {
    std::vector<std::string> words;
    for (const QString& word : list) words.push_back(word.toStdString());
    return words;
}

// The friends service answers on the test's own loopback only; a household in a namespace of its
// own reaches it at its own 127.0.0.1 through a bridge: a listener there carries each connection
// over a Unix socket in the test's folder to the one bridge here, which goes on to the service.
class ServiceBridges {
public:
    ServiceBridges(const fs::path& folder, int port) : folder_(folder), port_(std::to_string(port)) {}

    // The bridge here, listening once it says so.
    ::testing::AssertionResult start() {
        return started(here_.emplace(std::vector<std::string>{KOBBLE_LOOPBACK_BRIDGE, "unix", socket(), port_},
                                     std::vector<std::string>{}, folder_ / "bridge.log"));
    }
    // A listener in the namespace `enter` runs programs in.
    ::testing::AssertionResult reach(const QStringList& enter) {
        std::vector<std::string> command = wordsOf(enter);
        command.insert(command.end(), {KOBBLE_LOOPBACK_BRIDGE, "tcp", port_, socket()});
        const fs::path log = folder_ / ("bridge-" + std::to_string(there_.size()) + ".log");
        return started(*there_.emplace_back(std::make_unique<Program>(std::move(command),
                                                                      std::vector<std::string>{}, log)));
    }

private:
    std::string socket() const { return (folder_ / "service.socket").string(); }
    static ::testing::AssertionResult started(Program& bridge) {
        if (pollUntil([&] { return bridge.output().starts_with("listening"); }, householdStartSeconds))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "a bridge to the service did not listen: " << bridge.output();
    }

    fs::path folder_;
    std::string port_;
    std::optional<Program> here_;
    std::vector<std::unique_ptr<Program>> there_;
};

// `kobble debug nearby WORDS...`, its answer or why it was refused.
std::string nearby(const Household& household, std::vector<std::string> words) {
    words.insert(words.begin(), {"debug", "nearby"});
    const auto [status, said] = household.say(std::move(words));
    return status == 0 ? said : "refused: " + said;
}

bool hasLine(const std::string& said, const std::string& line) {
    return ('\n' + said + '\n').find('\n' + line + '\n') != std::string::npos;
}

// Asks until the answer of `words` holds `line` among its lines (or, with `present` false, no
// longer does); the answer last read.
std::string nearbyUntil(const Household& household, const std::vector<std::string>& words, const std::string& line,
                        bool present = true) {
    std::string said;
    pollUntil([&] { return hasLine(said = nearby(household, words), line) == present; }, answerSeconds);
    return said;
}

// Three households, each in a network namespace of its own on one local link, with its own
// avahi-daemon, system and session bus and desktop. Hazel and Birch are friends through the
// service; with LAN Mode on each sees the other among the friends here. Hazel's note reaches Birch
// as a courier, whose click opens the note, and Birch's reply lands in Hazel's thread. Cedar, no
// friend of Hazel's, joins her room by its code and is seen there, until Hazel blocks them.
TEST(KobbleLanMode, FriendsMeetOnTheLinkTradeNotesAndAStrangerJoinsARoomUntilBlocked) {
    XDesktop* hazelsDesktop = XDesktop::shared();
    if (!hazelsDesktop) GTEST_SKIP() << "Xvfb is not installed";
    // The namespaces' daemons are waited for on this process's event loop.
    hazelsDesktop->startQt();
    auto lan = LanNamespaces::make(3, QDeadlineTimer(30'000));
    if (!lan && lan.error().skip) GTEST_SKIP() << lan.error().reason;
    ASSERT_TRUE(lan) << lan.error().reason;
    // The desktops run here, reached from the namespaces through their socket files: an X server
    // inside a namespace finds the display numbers of this one's free and takes their sockets over.
    const std::unique_ptr<XDesktop> birchsDesktop = XDesktop::own();
    const std::unique_ptr<XDesktop> cedarsDesktop = XDesktop::own();
    ASSERT_TRUE(birchsDesktop && cedarsDesktop) << "a desktop did not start";

    LoopbackFriends loopback;
    ASSERT_TRUE(loopback.start());
    ServiceBridges bridges(loopback.folder.path().toStdString(), loopback.service.port());
    ASSERT_TRUE(bridges.start());
    const std::array<std::string, 3> displays{hazelsDesktop->display(), birchsDesktop->display(),
                                              cedarsDesktop->display()};
    const std::array<std::string, 3> names{"Hazel", "Birch", "Cedar"};
    std::vector<std::unique_ptr<Household>> households;
    for (int index = 0; index < 3; ++index) {
        ASSERT_TRUE(bridges.reach((*lan)->enter(index)));
        const std::string systemBus = "DBUS_SYSTEM_BUS_ADDRESS=" + (*lan)->systemBus(index).toStdString();
        auto& household = households.emplace_back(std::make_unique<Household>(
            names[std::size_t(index)], displays[std::size_t(index)], loopback.config, std::vector{systemBus}));
        household->launchThrough(wordsOf((*lan)->enter(index)));
        ASSERT_TRUE(household->start());
    }
    Household& hazel = *households[0];
    Household& birch = *households[1];
    Household& cedar = *households[2];
    ASSERT_TRUE(hazel.befriend(birch));
    ASSERT_EQ(cedar.done({"join", "Cedar"}), "Joined as Cedar.") << cedar.log();

    for (const auto& household : households)
        ASSERT_EQ(nearby(*household, {"on"}), "LAN Mode is on.") << household->log();
    EXPECT_TRUE(hasLine(nearbyUntil(hazel, {"peers"}, "friend\tBirch"), "friend\tBirch")) << hazel.log();
    EXPECT_TRUE(hasLine(nearbyUntil(birch, {"peers"}, "friend\tHazel"), "friend\tHazel")) << birch.log();

    // The note comes to Birch's desktop with a courier pet; clicked, it opens in a window.
    const std::string note = "The plums are ripe";
    ASSERT_EQ(nearby(hazel, {"note", "Birch", note}), "Sent to Birch") << hazel.log();
    const std::string brought = "Hazel brings\t" + note;
    ASSERT_EQ(nearbyUntil(birch, {"courier"}, brought), brought) << birch.log();
    render::test::savePicture(birchsDesktop->screenshot(), desktopArtifacts() / "lan-1-courier.png");
    ASSERT_EQ(nearby(birch, {"click"}), "The courier was clicked.");
    EXPECT_TRUE(pollUntil([&] { return !viewableWindowsTitled(birchsDesktop->connection(), "A note").empty(); },
                          answerSeconds))
        << birch.log();
    render::test::savePicture(birchsDesktop->screenshot(), desktopArtifacts() / "lan-2-note.png");
    EXPECT_TRUE(hasLine(nearby(birch, {"thread", "Hazel"}), "theirs\treceived\t" + note));

    const std::string reply = "Save me a basket";
    ASSERT_EQ(nearby(birch, {"note", "Hazel", reply}), "Sent to Hazel") << birch.log();
    EXPECT_TRUE(hasLine(nearbyUntil(hazel, {"thread", "Birch"}, "theirs\treceived\t" + reply),
                        "theirs\treceived\t" + reply))
        << hazel.log();
    EXPECT_TRUE(hasLine(nearby(hazel, {"thread", "Birch"}), "mine\tsent\t" + note));

    // A stranger with the room's code is among its others, until blocked.
    const std::string code = nearby(hazel, {"open"});
    ASSERT_EQ(code.size(), 11u) << code;
    ASSERT_EQ(nearby(cedar, {"join", code}), "A room is asked for.");
    EXPECT_EQ(nearby(cedar, {"room"}), code);
    EXPECT_TRUE(hasLine(nearbyUntil(hazel, {"peers"}, "other\tCedar"), "other\tCedar")) << hazel.log() << cedar.log();
    EXPECT_TRUE(hasLine(nearbyUntil(cedar, {"peers"}, "other\tHazel"), "other\tHazel")) << cedar.log();
    EXPECT_EQ(nearby(hazel, {"block", "Cedar"}), "Blocked Cedar");
    EXPECT_FALSE(hasLine(nearbyUntil(hazel, {"peers"}, "other\tCedar", false), "other\tCedar"));
    EXPECT_FALSE(hasLine(nearbyUntil(cedar, {"peers"}, "other\tHazel", false), "other\tHazel")) << cedar.log();
    EXPECT_TRUE(hasLine(nearby(hazel, {"peers"}), "friend\tBirch"));

    for (const auto& household : households)
        EXPECT_EQ(household->terminate(), 0) << household->log();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
