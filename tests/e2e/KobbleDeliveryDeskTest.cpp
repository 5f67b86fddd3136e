#include "e2e/fixtures/DeskScreen.hpp"
#include "e2e/fixtures/LinkedHouseholds.hpp"
#include "e2e/fixtures/PollUntil.hpp"
#include "render/fixtures/PictureFile.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

using platform::test::XDesktop;

// Ash and Birch, friends through the service on loopback, each on a desktop of their own. Ash
// opens the delivery desk from a link, as the desktop opens one, and clicks Send on the delivery it
// starts with; the service takes it, Birch's household receives it, and from the Desk app in
// Birch's panel, Report, "Also block Ash" and the sheet's Report send it to the service's review
// and then block Ash.
TEST(KobbleDeliveryDesk, ADeliverySentWithTheDesksButtonArrivesAndIsReportedWithItsSenderBlocked) {
    XDesktop* ashsDesktop = XDesktop::shared();
    if (!ashsDesktop) GTEST_SKIP() << "Xvfb is not installed";
    const std::unique_ptr<XDesktop> birchsDesktop = XDesktop::own();
    ASSERT_TRUE(birchsDesktop) << "the second desktop did not start";
    LoopbackFriends loopback;
    ASSERT_TRUE(loopback.start());
    const auto& service = loopback.service;
    Household ash("Ash", ashsDesktop->display(), loopback.config);
    Household birch("Birch", birchsDesktop->display(), loopback.config);
    ASSERT_TRUE(ash.start());
    ASSERT_TRUE(birch.start());
    // Befriending by the panel and by the invite link is the friends tests' road.
    ASSERT_TRUE(ash.befriend(birch)) << service.log();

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
    // Befriending and switching LAN Mode on are the friends' and LAN Mode's tests' roads.
    ASSERT_TRUE(hazel.befriend(birch));
    for (const auto& household : (**linked).households())
        ASSERT_EQ(debugSaid(*household, {"nearby", "on"}), "LAN Mode is on.") << household->log();
    std::string said;
    ASSERT_TRUE(pollUntil(
        [&] {
            return hasLine(said = debugSaid(hazel, {"nearby", "peers"}), "friend\tBirch");
        },
        deskStepSeconds))
        << said << hazel.log();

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

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
