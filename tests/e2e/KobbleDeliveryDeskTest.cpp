#include "e2e/fixtures/DeskScreen.hpp"
#include "e2e/fixtures/LinkedHouseholds.hpp"
#include "e2e/fixtures/PollUntil.hpp"
#include "render/fixtures/PictureFile.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

using platform::test::XDesktop;

// Ash and Birch, each on a desktop of their own (Ash on `ashs`), friends through the service on
// loopback.
struct AshAndBirch {
    explicit AshAndBirch(XDesktop& ashs)
        : birchsDesktop(XDesktop::own()), ash("Ash", ashs.display(), loopback.config),
          birch("Birch", birchsDesktop ? birchsDesktop->display() : std::string(), loopback.config) {}

    ::testing::AssertionResult start() {
        if (!birchsDesktop) return ::testing::AssertionFailure() << "the second desktop did not start";
        if (auto started = loopback.start(); !started) return started;
        if (auto started = ash.start(); !started) return started;
        if (auto started = birch.start(); !started) return started;
        // Befriending by the panel and by the invite link is the friends tests' road.
        return ash.befriend(birch) << loopback.service.log();
    }

    std::unique_ptr<XDesktop> birchsDesktop;
    LoopbackFriends loopback;
    Household ash;
    Household birch;
};

// Ash and Birch, friends through the service on loopback, each on a desktop of their own. Ash
// opens the delivery desk from a link, as the desktop opens one, and clicks Send on the delivery it
// starts with; the service takes it, Birch's household receives it, and from the Desk app in
// Birch's panel, Report, "Also block Ash" and the sheet's Report send it to the service's review
// and then block Ash.
TEST(KobbleDeliveryDesk, ADeliverySentWithTheDesksButtonArrivesAndIsReportedWithItsSenderBlocked) {
    XDesktop* ashsDesktop = XDesktop::shared();
    if (!ashsDesktop) GTEST_SKIP() << "Xvfb is not installed";
    AshAndBirch friends(*ashsDesktop);
    ASSERT_TRUE(friends.start());
    auto& [birchsDesktop, loopback, ash, birch] = friends;
    const auto& service = loopback.service;

    ASSERT_TRUE(sendFromTheDesk(*ashsDesktop, ash, "delivery-desk-1-composed"));

    // Birch's next sync takes it in: the sender's pet brings the envelope.
    const auto inbox = [&] { return birch.say({"debug", "delivery", "inbox"}).second; };
    const auto offered = [](const std::string& said) { return said == "offered\tAsh"; };
    ASSERT_EQ(birch.debugUntilSynced({"delivery", "inbox"}, offered, deskStepSeconds), "offered\tAsh")
        << ash.log() << birch.log() << service.log();
    std::string seen;
    render::test::savePicture(ashsDesktop->screenshot(), desktopArtifacts() / "delivery-desk-2-sent.png");

    ASSERT_TRUE(reportFromTheDeskApp(*birchsDesktop, birch, true, "delivery-desk-3"));

    // Reported for its reason, "Mean or bullying" as the sheet opens with, and gone from the inbox.
    EXPECT_TRUE(pollUntil([&] { return reportsAbout(service, "mean") == 1; }, deskStepSeconds))
        << birch.log() << service.log();
    EXPECT_TRUE(pollUntil([&] { return (seen = inbox()) == "The inbox is empty."; }, deskStepSeconds)) << seen;
    // And then, as asked, Ash is blocked.
    EXPECT_TRUE(pollUntil([&] { return blockedFriendships(service) == 1; }, deskStepSeconds))
        << birch.log() << service.log();
    render::test::savePicture(birchsDesktop->screenshot(),
                              desktopArtifacts() / "delivery-desk-5-reported.png");

    EXPECT_EQ(ash.terminate(), 0) << ash.log();
    EXPECT_EQ(birch.terminate(), 0) << birch.log();
}

// Ash's settings as Kobble stored them, with `sent` as the sends the limits count: the tally of a
// household that sent these, read again at its next start.
::testing::AssertionResult storeSends(const Household& ash, const nlohmann::json& sent) {
    nlohmann::json settings = nlohmann::json::parse(ash.storedSettings(), nullptr, false);
    if (!settings.is_object()) return ::testing::AssertionFailure() << "Ash's settings do not read";
    settings["sentDeliveries"] = sent;
    ash.storeSettings(settings.dump());
    return ::testing::AssertionSuccess();
}

nlohmann::json sendsTo(const std::string& friendID, int count, double firstAt) {
    nlohmann::json sent = nlohmann::json::array();
    for (int i = 0; i < count; ++i) sent.push_back({{"friend", friendID}, {"at", firstAt + i}, {"sure", true}});
    return sent;
}

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Ash sends to Birch from the desk once the limits refuse it: a send the two-a-minute rule stops
// (two sends dated ahead, as after the clock was set back) is refused on Ash's side with that rule
// named, before one of Birch's one-time keys is claimed; after five sends to Birch today, Send is
// not offered, and the desk says why.
TEST(KobbleDeliveryDesk, ASendTheLimitsRefuseSaysTheirRuleAndClaimsNoKey) {
    XDesktop* ashsDesktop = XDesktop::shared();
    if (!ashsDesktop) GTEST_SKIP() << "Xvfb is not installed";
    AshAndBirch friends(*ashsDesktop);
    ASSERT_TRUE(friends.start());
    auto& [birchsDesktop, loopback, ash, birch] = friends;
    const auto& service = loopback.service;
    const std::string birchsID = householdNamed(service, "Birch");
    ASSERT_FALSE(birchsID.empty());
    const auto text = [&](const std::string& item) { return ash.say({"debug", "text", item}).second; };

    ASSERT_EQ(ash.terminate(), 0) << ash.log();
    ASSERT_TRUE(storeSends(ash, sendsTo(birchsID, 2, secondsNow() + 3600)));
    ASSERT_TRUE(ash.start());
    ASSERT_EQ(ash.listUntil("accepted\tBirch"), "accepted\tBirch");
    ASSERT_TRUE(sendFromTheDesk(*ashsDesktop, ash, "delivery-desk-limit-minute"));
    std::string said;
    EXPECT_TRUE(pollUntil([&] { return (said = text("outcomeDetail")).starts_with("That's 2 special deliveries in a minute. Try again in "); },
                          deskStepSeconds))
        << said << "\n" << ash.log();
    EXPECT_EQ(text("outcomeTitle"), "Not sent");
    EXPECT_EQ(requestsIn(service.log(), "POST /v1/deliveries/keys/claim "), 0) << service.log();
    EXPECT_EQ(requestsIn(service.log(), "POST /v1/deliveries "), 0) << service.log();

    ASSERT_EQ(ash.terminate(), 0) << ash.log();
    ASSERT_TRUE(storeSends(ash, sendsTo(birchsID, 5, secondsNow() - 3600)));
    ASSERT_TRUE(ash.start());
    ASSERT_EQ(ash.listUntil("accepted\tBirch"), "accepted\tBirch");
    ASSERT_EQ(ash.say({"kobble://open?screen=delivery-desk"}).first, 0);
    EXPECT_TRUE(pollUntil([&] { return (said = text("sendWithheld")).starts_with("That's 5 for Birch today. More "); },
                          deskStepSeconds))
        << said << "\n" << ash.log();
    EXPECT_EQ(text("limitLine"), "Today with Birch: 0 of 5 left");
    // Send, the one pill of the footer's trailing column, is drawn faded: there is none to click.
    const auto sendOffered = [&] {
        const auto desk = windowsTitled(*ashsDesktop, "Special delivery");
        if (desk.empty() || !atRest(ash, "Special delivery")) return true;
        const QRect footer(desk.front().right() - 220, desk.front().bottom() - 140, 220, 140);
        return !pillsIn(ashsDesktop->screenshot(), footer).empty();
    };
    EXPECT_TRUE(pollUntil([&] { return !sendOffered(); }, deskStepSeconds));
    render::test::savePicture(ashsDesktop->screenshot(), desktopArtifacts() / "delivery-desk-limit-day.png");
    EXPECT_EQ(requestsIn(service.log(), "POST /v1/deliveries/keys/claim "), 0) << service.log();

    EXPECT_EQ(ash.terminate(), 0) << ash.log();
    EXPECT_EQ(birch.terminate(), 0) << birch.log();
}

// Ash clicks Send on the desk while the service does not answer (stopped, as a machine asleep), and
// Ash's Kobble is killed before an answer could come. Started again, Ash's household finishes the
// send it kept: Birch receives the delivery, once.
TEST(KobbleDeliveryDesk, ASendCutShortByAKillIsFinishedAfterTheRestart) {
    XDesktop* ashsDesktop = XDesktop::shared();
    if (!ashsDesktop) GTEST_SKIP() << "Xvfb is not installed";
    AshAndBirch friends(*ashsDesktop);
    ASSERT_TRUE(friends.start());
    auto& [birchsDesktop, loopback, ash, birch] = friends;
    const auto& service = loopback.service;

    ::kill(static_cast<pid_t>(service.pid()), SIGSTOP);
    const auto resumeService = [&] { ::kill(static_cast<pid_t>(service.pid()), SIGCONT); };
    const bool clicked = sendFromTheDesk(*ashsDesktop, ash, "delivery-desk-kill-composed");
    const bool kept = clicked && pollUntil([&] { return keptSends(ash) == 1; }, deskStepSeconds);
    ash.kill();
    resumeService();
    ASSERT_TRUE(clicked) << ash.log();
    ASSERT_TRUE(kept) << "the send was not kept before it went\n" << ash.log();
    EXPECT_EQ(requestsIn(service.log(), "POST /v1/deliveries 200"), 0) << service.log();

    ASSERT_TRUE(ash.start());
    const auto offered = [](const std::string& said) { return said == "offered\tAsh"; };
    EXPECT_EQ(birch.debugUntilSynced({"delivery", "inbox"}, offered, deskStepSeconds), "offered\tAsh")
        << ash.log() << birch.log() << service.log();
    EXPECT_TRUE(pollUntil([&] { return keptSends(ash) == 0; }, deskStepSeconds)) << ash.log();
    EXPECT_EQ(requestsIn(service.log(), "POST /v1/deliveries 200"), 1) << service.log();

    EXPECT_EQ(ash.terminate(), 0) << ash.log();
    EXPECT_EQ(birch.terminate(), 0) << birch.log();
}

// As above, Ash's Kobble is killed just after Send, and while it is down Birch blocks Ash. Started
// again, Ash's household finds Birch gone from its friends and the send it kept fails for good and
// stays kept, not sent: the Desk app says it was not sent and why, and its Send again opens the
// delivery desk on that delivery, shown not sent with the reason as a send refused before a
// restart is.
TEST(KobbleDeliveryDesk, AKeptSendRefusedAfterTheRestartIsShownNotSentOnTheDesk) {
    XDesktop* ashsDesktop = XDesktop::shared();
    if (!ashsDesktop) GTEST_SKIP() << "Xvfb is not installed";
    AshAndBirch friends(*ashsDesktop);
    ASSERT_TRUE(friends.start());
    auto& [birchsDesktop, loopback, ash, birch] = friends;
    const auto& service = loopback.service;
    const auto text = [&](const std::string& item) { return ash.say({"debug", "text", item}).second; };

    ::kill(static_cast<pid_t>(service.pid()), SIGSTOP);
    const bool clicked = sendFromTheDesk(*ashsDesktop, ash, "delivery-desk-refused-composed");
    const bool kept = clicked && pollUntil([&] { return keptSends(ash) == 1; }, deskStepSeconds);
    ash.kill();
    ::kill(static_cast<pid_t>(service.pid()), SIGCONT);
    ASSERT_TRUE(clicked) << ash.log();
    ASSERT_TRUE(kept) << "the send was not kept before it went\n" << ash.log();
    ASSERT_EQ(birch.done({"block", "Ash"}), "Blocked Ash") << birch.log() << service.log();

    ASSERT_TRUE(ash.start());
    ASSERT_TRUE(pollUntil([&] { return keptSends(ash, KeptSend::notSent) == 1; }, deskStepSeconds)) << ash.log();
    EXPECT_EQ(keptSends(ash), 0) << "nothing is on its way";
    const std::string why = "Pick a friend to send it to.";
    ASSERT_EQ(ash.say({"kobble://open?screen=desk"}).first, 0);
    std::string said;
    EXPECT_TRUE(pollUntil([&] { return (said = text("unsentNotice")) == "Not sent to Birch. " + why; }, deskStepSeconds))
        << said << "\n" << ash.log();
    render::test::savePicture(ashsDesktop->screenshot(), desktopArtifacts() / "delivery-desk-refused-desk-app.png");
    EXPECT_TRUE(pressItem(*ashsDesktop, ash, "unsentNotice/noticeRetry", [&] { return text("outcomeTitle") == "Not sent"; }))
        << ash.log();
    EXPECT_EQ(text("outcomeDetail"), why);
    render::test::savePicture(ashsDesktop->screenshot(), desktopArtifacts() / "delivery-desk-refused-restarted.png");
    EXPECT_EQ(requestsIn(service.log(), "POST /v1/deliveries "), 0) << service.log();

    EXPECT_EQ(ash.terminate(), 0) << ash.log();
    EXPECT_EQ(birch.terminate(), 0) << birch.log();
}

// `sender` quits and starts again while the service is slow to answer (stopped for a moment), and
// opens the desk from the Desk app in its panel, by the pointer, before its friends are known.
::testing::AssertionResult restartAndOpenTheDeskAtOnce(XDesktop& desktop, Household& sender,
                                                      const service::test::ServiceProcess& service) {
    if (const auto ended = sender.terminate(); ended != 0)
        return ::testing::AssertionFailure() << "it ended with " << ended.value_or(-1) << "\n" << sender.log();
    const auto pause = [&](int signal) { ::kill(static_cast<pid_t>(service.pid()), signal); };
    pause(SIGSTOP);
    auto opened = sender.start();
    if (opened && sender.say({"panel"}).first != 0) opened = ::testing::AssertionFailure() << "kobble panel failed";
    for (const auto& [item, next] : {std::pair{"tile-app-desk", "openDesk"}, std::pair{"openDesk", "recipientPill"}}) {
        if (opened && !pressItem(desktop, sender, item, [&] { return isShown(sender, next); }))
            opened = ::testing::AssertionFailure() << item << " never showed " << next << "\n" << sender.log();
    }
    pause(SIGCONT);
    return opened;
}

// The desk's line under its route once it says that the delivery goes online.
::testing::AssertionResult goesOnline(const Household& sender) {
    const std::string online = "It goes through Friends and plays soon after their computer picks it up.";
    std::string hint;
    if (pollUntil([&] { return (hint = sender.say({"debug", "text", "routeHint"}).second) == online; }, deskStepSeconds))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the route's line says: " << hint;
}

// What the desk's banner says once the send it shows is answered.
std::string sendAnswered(const Household& sender) {
    std::string title;
    pollUntil([&] { return !(title = sender.say({"debug", "text", "outcomeTitle"}).second).starts_with("Sending"); },
              deskStepSeconds);
    return title;
}

// Ash sends to Birch from the desk, online, and quits. Started again while the service is slow to
// answer (stopped for a moment), Ash opens the desk from the Desk app in his panel before his
// friends are known. Once they are, the desk goes to Birch, his one friend, online, the way that
// can send now, and its Send reaches Birch.
TEST(KobbleDeliveryDesk, AfterARestartTheDeskOpenedBeforeTheFriendsAreKnownSendsOnline) {
    XDesktop* ashsDesktop = XDesktop::shared();
    if (!ashsDesktop) GTEST_SKIP() << "Xvfb is not installed";
    AshAndBirch friends(*ashsDesktop);
    ASSERT_TRUE(friends.start());
    auto& [birchsDesktop, loopback, ash, birch] = friends;
    const auto& service = loopback.service;
    const auto text = [&](const std::string& item) { return ash.say({"debug", "text", item}).second; };

    ASSERT_TRUE(sendFromTheDesk(*ashsDesktop, ash, "delivery-desk-restart-1-composed"));
    ASSERT_EQ(sendAnswered(ash), "Sent to Birch") << ash.log() << service.log();
    ASSERT_TRUE(restartAndOpenTheDeskAtOnce(*ashsDesktop, ash, service));
    EXPECT_TRUE(goesOnline(ash));
    ASSERT_TRUE(pressTheDesksSend(*ashsDesktop, ash, "delivery-desk-restart-2-composed"));
    EXPECT_EQ(sendAnswered(ash), "Sent to Birch") << text("outcomeDetail") << "\n" << ash.log();
    EXPECT_TRUE(pollUntil([&] { return requestsIn(service.log(), "POST /v1/deliveries 200") == 2; }, deskStepSeconds))
        << service.log();

    EXPECT_EQ(ash.terminate(), 0) << ash.log();
    EXPECT_EQ(birch.terminate(), 0) << birch.log();
}

// The first two households of the link become friends and switch LAN Mode on, until the first
// sees the second there. Befriending and switching LAN Mode on are the friends' and LAN Mode's
// tests' roads.
::testing::AssertionResult friendsOnTheLink(LinkedHouseholds& linked) {
    Household& hazel = linked[0];
    if (auto befriended = hazel.befriend(linked[1]); !befriended) return befriended;
    for (const auto& household : linked.households()) {
        if (const std::string on = debugSaid(*household, {"nearby", "on"}); on != "LAN Mode is on.")
            return ::testing::AssertionFailure() << on << "\n" << household->log();
    }
    std::string said;
    if (pollUntil([&] { return hasLine(said = debugSaid(hazel, {"nearby", "peers"}), "friend\tBirch"); }, deskStepSeconds))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << said << "\n" << hazel.log();
}

// Hazel and Birch, friends, on one local link with LAN Mode on: the desk proposes On this
// network for Birch, whom it sees there, and its Send hands the delivery straight to Birch's
// computer, where it arrives without a sync.
TEST(KobbleDeliveryDesk, OnOneNetworkTheDesksSendGoesStraightToTheFriendsComputer) {
    XDesktop* hazelsDesktop = XDesktop::shared();
    if (!hazelsDesktop) GTEST_SKIP() << "Xvfb is not installed";
    // The namespaces' daemons are waited for on this process's event loop.
    hazelsDesktop->startQt();
    auto linked = LinkedHouseholds::start(*hazelsDesktop, {"Hazel", "Birch"});
    if (!linked && linked.error().skip) GTEST_SKIP() << linked.error().reason;
    ASSERT_TRUE(linked) << linked.error().reason;
    Household& hazel = (**linked)[0];
    Household& birch = (**linked)[1];
    ASSERT_TRUE(friendsOnTheLink(**linked));
    std::string said;

    ASSERT_TRUE(sendFromTheDesk(*hazelsDesktop, hazel, "delivery-desk-lan-1-composed"));
    EXPECT_TRUE(pollUntil(
        [&] {
            return (said = debugSaid(birch, {"delivery", "inbox"})) == "offered\tHazel";
        },
        deskStepSeconds))
        << said << hazel.log() << birch.log();
    render::test::savePicture(hazelsDesktop->screenshot(),
                              desktopArtifacts() / "delivery-desk-lan-2-sent.png");

    for (const auto& household : (**linked).households())
        EXPECT_EQ(household->terminate(), 0) << household->log();
}

// Hazel and Birch, friends, on one local link with LAN Mode on. Hazel picks On this network by
// hand on the desk and sends; then she turns LAN Mode off and quits. Started again, she opens the
// desk from her panel before her friends are known, as above: once they are, the desk goes to
// Birch, and since the route it remembers for him cannot send now it proposes Online, and its Send
// goes through Friends.
TEST(KobbleDeliveryDesk, AfterARestartWithLanModeOffTheRememberedNetworkRouteGivesWayToOnline) {
    XDesktop* hazelsDesktop = XDesktop::shared();
    if (!hazelsDesktop) GTEST_SKIP() << "Xvfb is not installed";
    hazelsDesktop->startQt();
    auto linked = LinkedHouseholds::start(*hazelsDesktop, {"Hazel", "Birch"});
    if (!linked && linked.error().skip) GTEST_SKIP() << linked.error().reason;
    ASSERT_TRUE(linked) << linked.error().reason;
    Household& hazel = (**linked)[0];
    ASSERT_TRUE(friendsOnTheLink(**linked));
    const auto text = [&](const std::string& item) { return hazel.say({"debug", "text", item}).second; };

    ASSERT_EQ(hazel.say({"kobble://open?screen=delivery-desk"}).first, 0);
    ASSERT_TRUE(pressItem(*hazelsDesktop, hazel, "route/segment-0",
                          [&] { return hazel.storedSettings().find(R"(":"lan"})") != std::string::npos; }))
        << hazel.storedSettings() << "\n" << hazel.log();
    ASSERT_TRUE(pressTheDesksSend(*hazelsDesktop, hazel, "delivery-desk-lan-restart-1-composed"));
    ASSERT_EQ(sendAnswered(hazel), "Sent to Birch on this network") << hazel.log();
    ASSERT_EQ(debugSaid(hazel, {"nearby", "off"}), "LAN Mode is off.");

    ASSERT_TRUE(restartAndOpenTheDeskAtOnce(*hazelsDesktop, hazel, (**linked).service()));
    EXPECT_TRUE(goesOnline(hazel));
    ASSERT_TRUE(pressTheDesksSend(*hazelsDesktop, hazel, "delivery-desk-lan-restart-2-composed"));
    EXPECT_EQ(sendAnswered(hazel), "Sent to Birch") << text("outcomeDetail") << "\n" << hazel.log();
    EXPECT_TRUE(pollUntil([&] { return requestsIn((**linked).serviceLog(), "POST /v1/deliveries 200") == 1; }, deskStepSeconds))
        << (**linked).serviceLog();
    render::test::savePicture(hazelsDesktop->screenshot(), desktopArtifacts() / "delivery-desk-lan-restart-3-sent.png");

    for (const auto& household : (**linked).households())
        EXPECT_EQ(household->terminate(), 0) << household->log();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
