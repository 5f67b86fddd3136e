#include "e2e/fixtures/DeskScreen.hpp"
#include "e2e/fixtures/PollUntil.hpp"
#include "render/fixtures/PictureFile.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;
using platform::test::XDesktop;

// What a step waits on: room for a loaded machine, costing nothing when all is well.
constexpr double reportSeconds = 60;

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A new user as the README leaves them: the lines `kobble-service keys` printed in
// ~/.config/Kobble/config.json (none without `service`), and no answer yet to the age question.
struct NewUser {
    NewUser(const std::string& name, XDesktop& desktop, const LoopbackFriends* service)
        : name(name), desktop(desktop), household(name, desktop.display(), {}) {
        if (service) {
            fs::create_directories(config.parent_path());
            std::ofstream(config) << service->keysConfig();
        }
        household.storeSettings(R"({"connectionChosen": true})");
    }

    // Where the shown item `path` is on the screen, and whether it has the keyboard.
    std::optional<QRect> where(const std::string& path, bool* focused = nullptr) const {
        const auto [status, said] = household.say({"debug", "item", path});
        std::istringstream words(said);
        int x = 0, y = 0, width = 0, height = 0;
        if (status != 0 || !(words >> x >> y >> width >> height)) return std::nullopt;
        if (focused) *focused = said.ends_with(" focused");
        return QRect(x, y, width, height);
    }
    bool xdotool(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), "xdotool");
        Program run(std::move(arguments), {"DISPLAY=" + desktop.display()}, household.home().root / "xdotool.log");
        return run.waitForExit(reportSeconds) == 0;
    }
    // The shown item `path` pressed with the desktop's pointer until the program says it was
    // (`pressed`), aimed where the program says it is once its window is at rest.
    ::testing::AssertionResult press(const std::string& path, const std::function<bool()>& pressed) const {
        if (pressItem(desktop, household, path, pressed)) return ::testing::AssertionSuccess();
        photograph(name + "-pressing-" + path.substr(path.rfind('/') + 1));
        return ::testing::AssertionFailure() << name << "'s " << path << " was never taken: "
                                             << household.say({"debug", "item", path}).second << "\n"
                                             << household.log();
    }
    // Pressed, `path` opens what shows `next`.
    ::testing::AssertionResult pressFor(const std::string& path, const std::string& next) const {
        return press(path, [this, next] { return where(next).has_value(); });
    }
    // Pressed, `path` (a menu's item) closes what showed it.
    ::testing::AssertionResult pressAway(const std::string& path) const {
        return press(path, [this, path] { return !where(path); });
    }
    // The wheel turned over `list` until `path` comes into sight in it.
    ::testing::AssertionResult scrollTo(const std::string& list, const std::string& path) const {
        const auto box = where(list);
        if (!box || !xdotool({"mousemove", "--sync", std::to_string(box->center().x()), std::to_string(box->center().y())}))
            return ::testing::AssertionFailure() << name << "'s " << list << " is not shown";
        if (!pollUntil([&] { return where(path) || !xdotool({"click", "5"}); }, reportSeconds) || !where(path))
            return photograph(name + "-unscrolled"), ::testing::AssertionFailure() << name << "'s " << path << " never came into sight";
        return ::testing::AssertionSuccess();
    }
    void photograph(const std::string& step) const {
        render::test::savePicture(desktop.screenshot(), desktopArtifacts() / ("friends-day-" + step + ".png"));
    }

    // The panel opened from the command line, its Friends app, the name typed, Join Friends, and
    // the age question answered with the pointer: May 1990.
    ::testing::AssertionResult join() const {
        if (household.say({"panel"}).first != 0) return ::testing::AssertionFailure() << "kobble panel failed";
        if (auto pressed = pressFor("tile-app-friends", "displayName"); !pressed) return pressed;
        bool focused = false;
        if (auto pressed = press("displayName", [&] { return where("displayName", &focused) && focused; }); !pressed)
            return pressed;
        if (!xdotool({"type", "--delay", "20", name})) return ::testing::AssertionFailure() << "xdotool failed";
        for (const auto& [path, next] : {std::pair{"joinFriends", "birthMonth/menuButton"}, std::pair{"birthMonth/menuButton", "menuItem-5"}})
            if (auto pressed = pressFor(path, next); !pressed) return pressed;
        if (auto pressed = pressAway("menuItem-5"); !pressed) return pressed;
        if (auto pressed = pressFor("birthYear/menuButton", "menuList"); !pressed) return pressed;
        photograph(name + "-years");
        if (auto scrolled = scrollTo("menuList", "menuItem-1990"); !scrolled) return scrolled;
        if (auto pressed = pressAway("menuItem-1990"); !pressed) return pressed;
        // Joined: the page lists the friends, none yet.
        if (auto pressed = pressFor("ageContinue", "friendsList"); !pressed) return pressed;
        return ::testing::AssertionSuccess();
    }
    // The friends list as the program holds it, looked at until it reads `expected`, without
    // asking for a sync: the program's own live link brings the change.
    std::string listUntil(const std::string& expected) const {
        std::string seen;
        pollUntil([&] { return (seen = household.friends({"list"}).second) == expected; }, reportSeconds);
        return seen;
    }

    std::string name;
    XDesktop& desktop;
    Household household;
    fs::path config = household.home().config() / "config.json";
};

// Two new households on desktops of their own, set up as the README says (config.json in
// ~/.config/Kobble, no variable of the tests'), become friends through the real service on
// loopback by the front door alone: each joins in its panel's Friends app, answering the age
// question with the pointer; Hazel's Invite copies the link, Birch opens it with
// `kobble 'kobble://…'` and adds her, Hazel confirms. Kobble's log names the config file it read,
// and each asks the friends service itself whether its version may run, though the keys name no
// domain. Then Hazel sends a special delivery with the desk's Send, Birch receives it and reports
// it from the Desk app.
TEST(KobbleFriendsDay, TwoNewHouseholdsFollowTheReadmeBecomeFriendsAndSendAndReportADelivery) {
    XDesktop* hazelsDesktop = XDesktop::shared();
    if (!hazelsDesktop) GTEST_SKIP() << "Xvfb is not installed";
    const std::unique_ptr<XDesktop> birchsDesktop = XDesktop::own();
    ASSERT_TRUE(birchsDesktop) << "the second desktop did not start";
    LoopbackFriends loopback;
    ASSERT_TRUE(loopback.start());
    const auto& service = loopback.service;

    NewUser hazel("Hazel", *hazelsDesktop, &loopback);
    NewUser birch("Birch", *birchsDesktop, &loopback);
    for (NewUser* user : {&hazel, &birch}) {
        ASSERT_TRUE(user->household.start());
        EXPECT_TRUE(pollUntil([&] { return holds(user->household.log(), "[config] info: Read " + user->config.string()); },
                              reportSeconds))
            << user->household.log();
        EXPECT_FALSE(holds(user->household.log(), "No friends service is configured"));
    }
    const auto statusAsks = [&] {
        const std::string log = service.log();
        int count = 0;
        for (auto at = log.find("GET /v1/app/status 200"); at != std::string::npos; at = log.find("GET /v1/app/status 200", at + 1))
            ++count;
        return count;
    };
    EXPECT_TRUE(pollUntil([&] { return statusAsks() >= 2; }, reportSeconds))
        << "each household asks for the status:\n" << service.log();

    ASSERT_TRUE(hazel.join());
    ASSERT_TRUE(birch.join());
    EXPECT_EQ(hazel.household.friends({"list"}).second, "");

    // Invite copies the link; another program on Hazel's desktop reads it.
    std::string copied;
    ASSERT_TRUE(hazel.press("inviteFriend", [&] { return (copied = clipboardText()).starts_with("plain\nkobble://friend/"); }))
        << copied;
    const std::string link = copied.substr(std::string("plain\n").size());

    // Opened on Birch's desktop, the link goes to the running Kobble, which shows the invitation.
    EXPECT_EQ(birch.household.say({link}).first, 0);
    ASSERT_TRUE(birch.press("inviteCard/addFriend", [&] { return birch.household.friends({"list"}).second == "waiting\tHazel"; }))
        << service.log();
    birch.photograph("birch-waiting");

    // The requests' rows are made again as a sync brings the friendship in: the press counts once
    // Hazel's household has it accepted.
    ASSERT_TRUE(hazel.press("group-requests/confirmFriend",
                            [&] { return hazel.household.friends({"list"}).second == "accepted\tBirch"; }))
        << service.log();
    EXPECT_EQ(birch.listUntil("accepted\tHazel"), "accepted\tHazel") << birch.household.log();
    hazel.photograph("hazel-friends");

    // Hazel's desk, opened by its link, sends its delivery with its Send; the service's poke brings
    // it to Birch, whose Desk app reports it.
    ASSERT_TRUE(sendFromTheDesk(*hazelsDesktop, hazel.household, "friends-day-hazel-desk"));
    std::string inbox;
    ASSERT_TRUE(pollUntil([&] { return (inbox = birch.household.say({"debug", "delivery", "inbox"}).second) == "offered\tHazel"; },
                          reportSeconds))
        << inbox << hazel.household.log() << birch.household.log() << service.log();
    ASSERT_TRUE(reportFromTheDeskApp(*birchsDesktop, birch.household, false, "friends-day-birch"));
    EXPECT_TRUE(pollUntil([&] { return reportsAbout(service, "mean") == 1; }, reportSeconds))
        << birch.household.log() << service.log();
    EXPECT_TRUE(pollUntil([&] { return (inbox = birch.household.say({"debug", "delivery", "inbox"}).second) == "The inbox is empty."; },
                          reportSeconds))
        << inbox;
    EXPECT_EQ(blockedFriendships(service), 0) << "a report alone blocks nobody";
    birch.photograph("birch-reported");

    for (NewUser* user : {&hazel, &birch}) EXPECT_EQ(user->household.terminate(), 0) << user->household.log();
}

// A new user whose config names no friends service: the Nearby app, opened from the panel with the
// pointer, offers the way to Friends instead of the switches of LAN Mode and look around, and both,
// asked to start, say that Friends comes first.
TEST(KobbleFriendsDay, WithoutAServiceTheNearbyAppSendsTheUserToFriendsFirst) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    NewUser hazel("Hazel", *desktop, nullptr);
    ASSERT_TRUE(hazel.household.start());
    EXPECT_TRUE(pollUntil([&] { return holds(hazel.household.log(), "No friends service is configured"); },
                          reportSeconds))
        << hazel.household.log();

    ASSERT_EQ(hazel.household.say({"panel"}).first, 0);
    ASSERT_TRUE(hazel.pressFor("tile-app-nearby", "nearbySetup/openFriends"));
    hazel.photograph("Hazel-nearby-without-service");
    EXPECT_FALSE(hazel.where("lanSwitch"));
    EXPECT_FALSE(hazel.where("lookSwitch"));
    using Words = std::vector<std::string>;
    for (const Words& start : {Words{"debug", "nearby", "on"}, Words{"debug", "look", "on", "Hazel"}}) {
        const auto [status, said] = hazel.household.say(start);
        EXPECT_NE(status, 0) << start[1];
        EXPECT_EQ(said, "Join Friends first.") << start[1];
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
