#include "e2e/fixtures/DeskScreen.hpp"
#include "e2e/fixtures/ItemBounds.hpp"
#include "e2e/fixtures/LinkedHouseholds.hpp"
#include "e2e/fixtures/PollUntil.hpp"
#include "render/fixtures/PictureFile.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;
using platform::test::XDesktop;

// What a step waits on: room for a loaded machine, costing nothing when all is well.
constexpr double reportSeconds = 60;

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A household's windows on its desktop as its user reaches them: found by the names the program
// gives its items, clicked and scrolled with the desktop's pointer.
struct OnScreen {
    OnScreen(std::string name, XDesktop& desktop, const Household& household)
        : name(std::move(name)), desktop(desktop), shown(household) {}

    // Where the shown item `path` is on the screen, and whether it has the keyboard.
    std::optional<QRect> where(const std::string& path, bool* focused = nullptr) const {
        const auto [status, said] = shown.say({"debug", "item", path});
        const auto bounds = itemBounds(status, said);
        if (bounds && focused) *focused = said.ends_with(" focused");
        return bounds;
    }
    bool xdotool(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), "xdotool");
        Program run(std::move(arguments), {"DISPLAY=" + desktop.display()}, shown.home().root / "xdotool.log");
        return run.waitForExit(reportSeconds) == 0;
    }
    // The shown item `path` pressed with the desktop's pointer until the program says it was
    // (`pressed`), aimed where the program says it is once its window is at rest.
    ::testing::AssertionResult press(const std::string& path, const std::function<bool()>& pressed) const {
        if (pressItem(desktop, shown, path, pressed)) return ::testing::AssertionSuccess();
        photograph(name + "-pressing-" + path.substr(path.rfind('/') + 1));
        return ::testing::AssertionFailure() << name << "'s " << path << " was never taken: "
                                             << shown.say({"debug", "item", path}).second << "\n"
                                             << shown.log();
    }
    // Pressed, `path` opens what shows `next`.
    ::testing::AssertionResult pressFor(const std::string& path, const std::string& next) const {
        return press(path, [this, next] { return where(next).has_value(); });
    }
    // Pressed, `path` (a menu's item) closes what showed it.
    ::testing::AssertionResult pressAway(const std::string& path) const {
        return press(path, [this, path] { return !where(path); });
    }
    // Each of `paths` but the last pressed until the one after it shows: a way through windows and
    // menus to the last.
    ::testing::AssertionResult pressThrough(std::initializer_list<const char*> paths) const {
        for (auto path = paths.begin(); path + 1 != paths.end(); ++path) {
            if (auto pressed = pressFor(*path, *(path + 1)); !pressed) return pressed;
        }
        return ::testing::AssertionSuccess();
    }
    // The connection chooser's card of `mode` pressed until the household keeps that mode.
    ::testing::AssertionResult chooseMode(const std::string& mode) const {
        return press("connectionChooser/mode-" + mode, [this, mode] {
            return storedValue(shown.home(), "settings").find("\"networkMode\":\"" + mode + "\"") != std::string::npos;
        });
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


    std::string name;
    XDesktop& desktop;
    const Household& shown;
};

// Kobble of a household not started yet, made before the windows that show it.
struct OwnHousehold {
    OwnHousehold(const std::string& name, const std::string& display) : household(name, display, {}) {}
    Household household;
};

// How often the service's log says it answered a status request.
int statusAsks(const std::string& log) {
    const std::string answered = "GET /v1/app/status 200";
    int count = 0;
    for (auto at = log.find(answered); at != std::string::npos; at = log.find(answered, at + 1)) ++count;
    return count;
}

// A new user as the README leaves them: the lines `kobble-service keys` printed in
// ~/.config/Kobble/config.json (none without `service`), and no answer yet to the age question.
struct NewUser : OwnHousehold, OnScreen {
    NewUser(const std::string& name, XDesktop& desktop, const LoopbackFriends* service)
        : OwnHousehold(name, desktop.display()), OnScreen(name, desktop, household) {
        if (service) {
            fs::create_directories(config.parent_path());
            std::ofstream(config) << service->keysConfig();
        }
        household.storeSettings(R"({"connectionChosen": true})");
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

    fs::path config = household.home().config() / "config.json";
};

// Hazel on the shared desktop and Birch on one of his own, new users as the README leaves them,
// with the friends service on loopback.
struct NewNeighbours {
    NewNeighbours() = default;
    explicit NewNeighbours(ServiceStore store) : loopback(store) {}

    ::testing::AssertionResult start(XDesktop& hazelsDesktop) {
        birchsDesktop = XDesktop::own();
        if (!birchsDesktop) return ::testing::AssertionFailure() << "the second desktop did not start";
        if (!loopback.start()) return ::testing::AssertionFailure() << "the service did not start";
        hazel = std::make_unique<NewUser>("Hazel", hazelsDesktop, &loopback);
        birch = std::make_unique<NewUser>("Birch", *birchsDesktop, &loopback);
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<XDesktop> birchsDesktop;
    LoopbackFriends loopback;
    std::unique_ptr<NewUser> hazel;
    std::unique_ptr<NewUser> birch;
};

// Each joins in its panel's Friends app, answering the age question with the pointer; Hazel's
// Invite copies the link, Birch opens it with `kobble 'kobble://…'` and adds her, Hazel confirms.
::testing::AssertionResult becomeFriends(const NewUser& hazel, const NewUser& birch) {
    for (const NewUser* user : {&hazel, &birch})
        if (auto joined = user->join(); !joined) return joined;
    if (const auto listed = hazel.household.friends({"list"}).second; !listed.empty())
        return ::testing::AssertionFailure() << "Hazel has friends before any: " << listed;

    // Invite copies the link; another program on Hazel's desktop reads it.
    std::string copied;
    if (auto pressed = hazel.press("inviteFriend", [&] { return (copied = clipboardText()).starts_with("plain\nkobble://friend/"); });
        !pressed)
        return pressed << copied;
    const std::string link = copied.substr(std::string("plain\n").size());

    // Opened on Birch's desktop, the link goes to the running Kobble, which shows the invitation.
    if (birch.household.say({link}).first != 0) return ::testing::AssertionFailure() << "kobble " << link << " failed";
    if (auto pressed = birch.press("inviteCard/addFriend", [&] { return birch.household.friends({"list"}).second == "waiting\tHazel"; });
        !pressed)
        return pressed;
    birch.photograph("birch-waiting");

    // The requests' rows are made again as a sync brings the friendship in: the press counts once
    // Hazel's household has it accepted.
    if (auto pressed = hazel.press("group-requests/confirmFriend",
                                   [&] { return hazel.household.friends({"list"}).second == "accepted\tBirch"; });
        !pressed)
        return pressed;
    if (const auto listed = birch.listUntil("accepted\tHazel"); listed != "accepted\tHazel")
        return ::testing::AssertionFailure() << "Birch lists " << listed << "\n" << birch.household.log();
    hazel.photograph("hazel-friends");
    return ::testing::AssertionSuccess();
}

// Two new households on desktops of their own, set up as the README says (config.json in
// ~/.config/Kobble, no variable of the tests'), become friends through the real service on
// loopback by the front door alone: each joins in its panel's Friends app, answering the age
// question with the pointer; Hazel's Invite copies the link, Birch opens it with
// `kobble 'kobble://…'` and adds her, Hazel confirms. Kobble's log names the config file it read,
// and each asks the friends service itself whether its version may run, though the keys name no
// domain. Then Hazel sends a special delivery with the desk's Send, Birch receives it and reports
// it from the Desk app. The service keeps its SQLite file, or runs as two processes on one port
// over one PostgreSQL database, each household's requests and live link going to either.
class KobbleFriendsDayOnStore : public ::testing::TestWithParam<ServiceStore> {};

TEST_P(KobbleFriendsDayOnStore, TwoNewHouseholdsFollowTheReadmeBecomeFriendsAndSendAndReportADelivery) {
    XDesktop* hazelsDesktop = XDesktop::shared();
    if (!hazelsDesktop) GTEST_SKIP() << "Xvfb is not installed";
    NewNeighbours two(GetParam());
    ASSERT_TRUE(two.start(*hazelsDesktop));
    const auto& service = two.loopback.service;
    const auto serviceLog = [&] { return two.loopback.log(); };
    XDesktop& birchsDesktop = *two.birchsDesktop;
    NewUser& hazel = *two.hazel;
    NewUser& birch = *two.birch;
    for (NewUser* user : {&hazel, &birch}) {
        ASSERT_TRUE(user->household.start());
        EXPECT_TRUE(pollUntil([&] { return holds(user->household.log(), "[config] info: Read " + user->config.string()); },
                              reportSeconds))
            << user->household.log();
        EXPECT_FALSE(holds(user->household.log(), "No friends service is configured"));
    }
    EXPECT_TRUE(pollUntil([&] { return statusAsks(serviceLog()) >= 2; }, reportSeconds))
        << "each household asks for the status:\n" << serviceLog();

    ASSERT_TRUE(becomeFriends(hazel, birch)) << serviceLog();

    // Hazel's desk, opened by its link, sends its delivery with its Send; the service's poke brings
    // it to Birch, whose Desk app reports it.
    ASSERT_TRUE(sendFromTheDesk(*hazelsDesktop, hazel.household, "friends-day-hazel-desk"));
    std::string inbox;
    ASSERT_TRUE(pollUntil([&] { return (inbox = birch.household.say({"debug", "delivery", "inbox"}).second) == "offered\tHazel"; },
                          reportSeconds))
        << inbox << hazel.household.log() << birch.household.log() << serviceLog();
    ASSERT_TRUE(reportFromTheDeskApp(birchsDesktop, birch.household, false, "friends-day-birch"));
    EXPECT_TRUE(pollUntil([&] { return reportsAbout(service, "mean") == 1; }, reportSeconds))
        << birch.household.log() << serviceLog();
    EXPECT_TRUE(pollUntil([&] { return (inbox = birch.household.say({"debug", "delivery", "inbox"}).second) == "The inbox is empty."; },
                          reportSeconds))
        << inbox;
    EXPECT_EQ(blockedFriendships(service), 0) << "a report alone blocks nobody";
    birch.photograph("birch-reported");

    for (NewUser* user : {&hazel, &birch}) EXPECT_EQ(user->household.terminate(), 0) << user->household.log();
}

INSTANTIATE_TEST_SUITE_P(Stores, KobbleFriendsDayOnStore, ::testing::Values(ServiceStore::sqlite, ServiceStore::postgres),
                         [](const auto& info) { return info.param == ServiceStore::sqlite ? "SQLite" : "PostgreSQL"; });

// Two new households become friends by the front door, as above. Hazel clicks Send on her desk
// while the service does not answer (stopped, as a machine asleep), and her Kobble is killed
// before an answer could come; meanwhile Birch blocks her. Started again, Hazel's household finds
// Birch gone from its friends and the send it kept fails for good: her Desk app says it was not
// sent and why, with Send again and Delete, and still does after another restart, without
// sending it by itself; its Delete forgets it.
TEST(KobbleFriendsDay, ASendKeptOverARestartThatFailsForGoodWaitsOnTheDeskUntilDeleted) {
    XDesktop* hazelsDesktop = XDesktop::shared();
    if (!hazelsDesktop) GTEST_SKIP() << "Xvfb is not installed";
    NewNeighbours two;
    ASSERT_TRUE(two.start(*hazelsDesktop));
    const auto& service = two.loopback.service;
    NewUser& hazel = *two.hazel;
    NewUser& birch = *two.birch;
    ASSERT_TRUE(hazel.household.start());
    ASSERT_TRUE(birch.household.start());
    ASSERT_TRUE(becomeFriends(hazel, birch)) << service.log();

    const auto pause = [&](int signal) { ::kill(static_cast<pid_t>(service.pid()), signal); };
    pause(SIGSTOP);
    const bool clicked = sendFromTheDesk(*hazelsDesktop, hazel.household, "friends-day-kept-composed");
    const bool kept = clicked && pollUntil([&] { return keptSends(hazel.household) == 1; }, reportSeconds);
    hazel.household.kill();
    pause(SIGCONT);
    ASSERT_TRUE(clicked) << hazel.household.log();
    ASSERT_TRUE(kept) << "the send was not kept before it went\n" << hazel.household.log();
    ASSERT_EQ(birch.household.done({"block", "Hazel"}), "Blocked Hazel") << birch.household.log() << service.log();

    const std::string notice = "Not sent to Birch. Pick a friend to send it to.";
    const auto text = [&](const std::string& item) { return hazel.household.say({"debug", "text", item}).second; };
    for (const char* run : {"restarted", "restarted-again"}) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(hazel.household.start());
        ASSERT_TRUE(pollUntil([&] { return keptSends(hazel.household, KeptSend::notSent) == 1; }, reportSeconds))
            << hazel.household.log();
        ASSERT_EQ(hazel.household.say({"kobble://open?screen=desk"}).first, 0);
        std::string said;
        EXPECT_TRUE(pollUntil([&] { return (said = text("unsentNotice")) == notice; }, reportSeconds))
            << said << "\n" << hazel.household.log();
        EXPECT_EQ(text("unsentNotice/noticeRetry"), "Send again");
        EXPECT_EQ(text("unsentNotice/noticeOther"), "Delete");
        hazel.photograph(std::string("hazel-unsent-") + run);
        EXPECT_EQ(keptSends(hazel.household), 0) << "nothing is on its way";
        if (std::string_view(run) == "restarted") { ASSERT_EQ(hazel.household.terminate(), 0) << hazel.household.log(); }
    }
    EXPECT_EQ(requestsIn(service.log(), "POST /v1/deliveries "), 0) << service.log();

    ASSERT_TRUE(hazel.press("unsentNotice/noticeOther", [&] { return !hazel.where("unsentNotice"); }));
    EXPECT_TRUE(pollUntil([&] { return keptSends(hazel.household, KeptSend::notSent) == 0; }, reportSeconds))
        << hazel.household.log();
    hazel.photograph("hazel-unsent-deleted");

    for (NewUser* user : {&hazel, &birch}) EXPECT_EQ(user->household.terminate(), 0) << user->household.log();
}

// A household on a network of its own, with no route to the world and no NetworkManager, as in a
// network namespace: switched to Offline in Settings › Privacy and back to Online, each time with
// the pointer, it asks the friends service for the status once more, as the README says it does.
TEST(KobbleFriendsDay, GoingOnlineInSettingsAsksTheServiceForTheStatus) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    // The namespace's daemons are waited for on this process's event loop.
    desktop->startQt();
    auto linked = LinkedHouseholds::start(*desktop, {"Hazel"});
    if (!linked && linked.error().skip) GTEST_SKIP() << linked.error().reason;
    ASSERT_TRUE(linked) << linked.error().reason;
    const OnScreen hazel("Hazel", *desktop, (**linked)[0]);
    int asked = 0;
    EXPECT_TRUE(pollUntil([&] { return (asked = statusAsks((*linked)->serviceLog())) >= 1; }, reportSeconds))
        << "the status is asked at start:\n" << hazel.shown.log() << (*linked)->serviceLog();

    ASSERT_EQ(hazel.shown.say({"kobble://open?screen=settings"}).first, 0);
    ASSERT_TRUE(hazel.pressThrough({"settingsTabs/segment-2", "connectionChooser/mode-offline"}));
    ASSERT_TRUE(hazel.chooseMode("offline"));
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(hazel.chooseMode("online"));
        EXPECT_TRUE(pollUntil([&] { return statusAsks((*linked)->serviceLog()) >= asked + 1; }, reportSeconds))
            << "going online, round " << round << ", asks for the status:\n" << hazel.shown.log() << (*linked)->serviceLog();
        asked = statusAsks((*linked)->serviceLog());
        hazel.photograph("Hazel-online-" + std::to_string(round));
        ASSERT_TRUE(hazel.chooseMode("offline"));
    }
}

// Hazel and Birch are friends, and one of Birch's pets is staying with Hazel. In Hazel's Friends
// app, the row's ··· → Block asks first, naming Birch, and Cancel blocks nobody; asked again, the
// sheet's Block blocks Birch at the service, the page says so, and Birch's pet says goodbye and goes
// home: Hazel's desktop has no guest left and the pet is back at Birch's.
TEST(KobbleFriendsDay, BlockAsksFirstSaysWhatItDidAndSendsTheVisitingPetHome) {
    XDesktop* hazelsDesktop = XDesktop::shared();
    if (!hazelsDesktop) GTEST_SKIP() << "Xvfb is not installed";
    const std::unique_ptr<XDesktop> birchsDesktop = XDesktop::own();
    ASSERT_TRUE(birchsDesktop) << "the second desktop did not start";
    LoopbackFriends loopback;
    ASSERT_TRUE(loopback.start());
    const auto& service = loopback.service;
    Household hazels("Hazel", hazelsDesktop->display(), loopback.config);
    Household birch("Birch", birchsDesktop->display(), loopback.config);
    ASSERT_TRUE(hazels.start());
    ASSERT_TRUE(birch.start());
    ASSERT_TRUE(hazels.befriend(birch)) << service.log();
    const OnScreen hazel("Hazel", *hazelsDesktop, hazels);

    const std::string pet = freePet(birch);
    ASSERT_FALSE(pet.empty()) << birch.visits({"pet"});
    ASSERT_EQ(birch.sendPet(pet, hazels, reportSeconds), pet + " is on the way") << birch.log() << service.log();
    const std::string guest = pet + "\tBirch";
    ASSERT_EQ(hazels.visitsUntil({"guests"}, [&](const std::string& s) { return s == guest; }), guest) << hazels.log();

    ASSERT_EQ(hazels.say({"panel"}).first, 0);
    ASSERT_TRUE(hazel.pressThrough({"tile-app-friends", "group-friends/friendMore", "menu-block", "blockConfirm/blockCancel"}));
    const auto text = [&](const std::string& item) { return hazels.say({"debug", "text", item}).second; };
    std::string said;
    EXPECT_TRUE(pollUntil([&] { return (said = text("blockConfirm/blockQuestion")) == "Block Birch?"; }, reportSeconds))
        << said;
    hazel.photograph("hazel-block-asks");
    EXPECT_EQ(blockedFriendships(service), 0) << "the menu alone blocks nobody";
    ASSERT_TRUE(hazel.pressAway("blockConfirm/blockCancel"));
    EXPECT_TRUE(pollUntil([&] { return !hazel.where("blockConfirm"); }, reportSeconds));
    EXPECT_EQ(blockedFriendships(service), 0) << "Cancel blocks nobody";
    EXPECT_EQ(hazels.friends({"list"}).second, "accepted\tBirch");

    ASSERT_TRUE(hazel.pressThrough({"group-friends/friendMore", "menu-block", "blockConfirm/blockFriend"}));
    ASSERT_TRUE(hazel.pressAway("blockConfirm/blockFriend"));
    EXPECT_TRUE(pollUntil([&] { return blockedFriendships(service) == 1; }, reportSeconds)) << hazels.log() << service.log();
    EXPECT_TRUE(pollUntil([&] { return (said = text("blockOutcome/outcomeTitle")) == "Blocked Birch"; }, reportSeconds))
        << said << "\n" << hazels.log();
    EXPECT_EQ(text("blockOutcome/outcomeDetail"), "Their pets visiting you are going home.");
    hazel.photograph("hazel-blocked");
    EXPECT_EQ(hazels.visitsUntil({"guests"}, [](const std::string& s) { return s.empty(); }), "") << hazels.log();
    const auto home = [&](const std::string& s) { return !s.starts_with(pet + " is visiting."); };
    EXPECT_TRUE(home(birch.visitsUntil({"pet", pet}, home))) << birch.log() << service.log();

    EXPECT_EQ(hazels.terminate(), 0) << hazels.log();
    EXPECT_EQ(birch.terminate(), 0) << birch.log();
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
