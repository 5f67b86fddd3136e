#include "e2e/fixtures/FriendsHouseholds.hpp"
#include "e2e/fixtures/PollUntil.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"
#include "render/fixtures/PictureFile.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;
using platform::test::XDesktop;

// Whether the service still keeps a household of that display name.
int householdsNamed(const service::test::ServiceProcess& service, const std::string& name) {
    SQLite::Database db((service.dataFolder() / "service.sqlite").string(), SQLite::OPEN_READONLY);
    SQLite::Statement count(db, "SELECT COUNT(*) FROM households WHERE display_name = ?");
    count.bind(1, name);
    return count.executeStep() ? count.getColumn(0).getInt() : -1;
}

// Two households on desktops of their own become friends through the real service on loopback:
// Hazel invites, the link she copied reaches Birch as the desktop's link handler hands it over,
// Birch accepts, and Hazel, whose Friends tile counts the request, confirms; her next invitation
// names her on Birch's card. Then Hazel reports Birch, blocks and removes them, and invites again,
// named still, as a past friend; and she leaves Friends, after which the service keeps nothing of
// her household.
TEST(KobbleFriends, TwoHouseholdsBecomeFriendsThroughTheServiceThenPartAndOneLeaves) {
    XDesktop* hazelsDesktop = XDesktop::shared();
    if (!hazelsDesktop) GTEST_SKIP() << "Xvfb is not installed";
    const std::unique_ptr<XDesktop> birchsDesktop = XDesktop::own();
    ASSERT_TRUE(birchsDesktop) << "the second desktop did not start";
    LoopbackFriends loopback;
    ASSERT_TRUE(loopback.start());
    const auto& service = loopback.service;
    const fs::path& config = loopback.config;

    Household hazel("Hazel", hazelsDesktop->display(), config);
    Household birch("Birch", birchsDesktop->display(), config);
    ASSERT_TRUE(hazel.start());
    ASSERT_TRUE(birch.start());
    ASSERT_EQ(hazel.done({"join", "Hazel"}), "Joined as Hazel.") << hazel.log() << service.log();
    ASSERT_EQ(birch.done({"join", "Birch"}), "Joined as Birch.") << birch.log();

    ASSERT_EQ(hazel.done({"invite"}), "Invite link copied") << hazel.log() << service.log();
    std::string copied;
    ASSERT_TRUE(pollUntil([&] { return (copied = clipboardText()).starts_with("plain\nkobble://friend/"); }, patience))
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
    // Hazel's panel counts the request waiting for her answer on the Friends tile.
    ASSERT_EQ(hazel.say({"panel"}).first, 0);
    std::string badge;
    EXPECT_TRUE(pollUntil(
        [&] {
            badge = hazel.say({"debug", "view", "tile-app-friends/count"}).second;
            return badge.find(" is at rest at ") != std::string::npos;
        },
        answerSeconds))
        << badge << "\n" << hazel.log();
    render::test::savePicture(hazelsDesktop->screenshot(), desktopArtifacts() / "friends-0-hazel-asked.png");
    ASSERT_EQ(hazel.done({"confirm", "Birch"}), "You're friends") << hazel.log() << service.log();
    EXPECT_EQ(hazel.listUntil("accepted\tBirch"), "accepted\tBirch");
    EXPECT_EQ(birch.listUntil("accepted\tHazel"), "accepted\tHazel") << birch.log();
    render::test::savePicture(hazelsDesktop->screenshot(), desktopArtifacts() / "friends-1-hazel.png");
    render::test::savePicture(birchsDesktop->screenshot(), desktopArtifacts() / "friends-2-birch.png");

    // A new link of Hazel's reaches Birch: his invitation card, once it names her by the key the
    // link marks (`copied` holds the last link).
    const auto cardOfANewLink = [&]() -> std::string {
        if (hazel.done({"invite"}) != "Invite link copied") return "no link was made\n" + hazel.log() + service.log();
        std::string link;
        if (!pollUntil([&] { return (link = clipboardText()) != copied && link.starts_with("plain\nkobble://friend/"); },
                       patience))
            return "no new link was copied: " + link;
        copied = link;
        if (birch.say({link.substr(std::string("plain\n").size())}).first != 0) return "the link did not open";
        std::string card;
        pollUntil([&] { return (card = birch.say({"debug", "text", "inviteFrom"}).second).starts_with("Hazel "); },
                  answerSeconds);
        return card;
    };
    const std::string namedCard = "Hazel invited you to be friends. You both have to accept.";

    // Birch knows her now.
    EXPECT_EQ(cardOfANewLink(), namedCard) << birch.log();
    render::test::savePicture(birchsDesktop->screenshot(), desktopArtifacts() / "friends-2-birch-known-inviter.png");

    // A report changes no friendship; blocking hides Hazel from Birch and keeps Birch blocked for
    // her, until she removes them.
    EXPECT_EQ(hazel.done({"report", "Birch", "rude", "words"}), "Report sent");
    EXPECT_EQ(hazel.done({"list"}), "accepted\tBirch");
    EXPECT_EQ(hazel.done({"block", "Birch"}), "Blocked Birch") << service.log();
    EXPECT_EQ(hazel.listUntil("blocked\tBirch"), "blocked\tBirch");
    EXPECT_EQ(birch.listUntil(""), "");
    EXPECT_EQ(hazel.done({"remove", "Birch"}), "Removed Birch") << service.log();
    EXPECT_EQ(hazel.listUntil(""), "");

    // No longer friends, Birch still knows Hazel's key: her next invitation is named too.
    EXPECT_EQ(cardOfANewLink(), namedCard) << birch.log();
    render::test::savePicture(birchsDesktop->screenshot(), desktopArtifacts() / "friends-3-birch-past-friend-inviter.png");

    ASSERT_EQ(householdsNamed(service, "Hazel"), 1);
    EXPECT_EQ(hazel.done({"leave"}), "Left Friends.") << hazel.log() << service.log();
    EXPECT_EQ(householdsNamed(service, "Hazel"), 0) << "the service still keeps Hazel's household";
    EXPECT_EQ(householdsNamed(service, "Birch"), 1);

    EXPECT_EQ(hazel.terminate(), 0) << hazel.log();
    EXPECT_EQ(birch.terminate(), 0) << birch.log();
}

// Hazel blocks Birch while her pet stays with him. Birch, at his computer with the live link open,
// learns of it from the poke alone: Hazel leaves his list and her pet leaves his desktop, while
// Hazel's pet comes home to her. Birch's next invitation is refused to Hazel in words that say why.
TEST(KobbleFriends, ABlockReachesTheOtherSideAndSendsTheVisitingPetHome) {
    // Birch invites later, so his desktop is the one whose clipboard the test reads.
    XDesktop* birchsDesktop = XDesktop::shared();
    if (!birchsDesktop) GTEST_SKIP() << "Xvfb is not installed";
    const std::unique_ptr<XDesktop> hazelsDesktop = XDesktop::own();
    ASSERT_TRUE(hazelsDesktop) << "the second desktop did not start";
    LoopbackFriends loopback;
    ASSERT_TRUE(loopback.start());
    const auto& service = loopback.service;

    Household birch("Birch", birchsDesktop->display(), loopback.config);
    Household hazel("Hazel", hazelsDesktop->display(), loopback.config);
    ASSERT_TRUE(birch.start());
    ASSERT_TRUE(hazel.start());
    ASSERT_TRUE(birch.befriend(hazel)) << service.log();

    const std::string pet = freePet(hazel);
    ASSERT_FALSE(pet.empty()) << hazel.visits({"pet"});
    ASSERT_EQ(hazel.sendPet(pet, birch), pet + " is on the way") << hazel.log() << service.log();
    const std::string guest = pet + "\tHazel";
    ASSERT_EQ(birch.visitsUntil({"guests"}, [&](const std::string& s) { return s == guest; }), guest) << birch.log();

    // Birch is at his computer, so his household keeps the live link open.
    ASSERT_TRUE(birch.atTheComputer(fs::path(loopback.folder.path().toStdString())));

    EXPECT_EQ(hazel.done({"block", "Birch"}), "Blocked Birch") << hazel.log() << service.log();
    // No sync is asked of Birch: the poke brings the block.
    std::string listed;
    EXPECT_TRUE(pollUntil([&] { return (listed = birch.friends({"list"}).second).empty(); }, answerSeconds))
        << listed << "\n" << birch.log();
    std::string guests;
    EXPECT_TRUE(pollUntil([&] { return (guests = birch.visits({"guests"})).empty(); }, answerSeconds))
        << guests << "\n" << birch.log();
    const std::string ended = "out\t" + pet + "\tBirch\tended";
    EXPECT_EQ(hazel.visitsUntil({"list"}, [&](const std::string& s) { return s == ended; }), ended) << hazel.log();
    std::string back;
    EXPECT_TRUE(pollUntil([&] { return !(back = hazel.visits({"pet", pet})).starts_with(pet + " is visiting."); },
                          answerSeconds))
        << back << "\n" << hazel.log();
    render::test::savePicture(birchsDesktop->screenshot(), desktopArtifacts() / "friends-4-birch-after-block.png");

    ASSERT_EQ(birch.done({"invite"}), "Invite link copied") << birch.log();
    std::string copied;
    ASSERT_TRUE(pollUntil([&] { return (copied = clipboardText()).starts_with("plain\nkobble://friend/"); }, patience))
        << copied;
    const std::string code = copied.substr(std::string("plain\nkobble://friend/").size(),
                                           copied.find('#') - std::string("plain\nkobble://friend/").size());
    const std::string refused = hazel.done({"accept", code});
    EXPECT_TRUE(refused.ends_with("Not added: You blocked them, so you can't be friends again.")) << refused;
    EXPECT_EQ(hazel.done({"list"}), "blocked\tBirch");

    EXPECT_EQ(hazel.terminate(), 0) << hazel.log();
    EXPECT_EQ(birch.terminate(), 0) << birch.log();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
