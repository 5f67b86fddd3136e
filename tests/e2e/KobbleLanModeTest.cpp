#include "e2e/fixtures/DeskScreen.hpp"
#include "e2e/fixtures/FriendsHouseholds.hpp"
#include "e2e/fixtures/LinkedHouseholds.hpp"
#include "e2e/fixtures/PollUntil.hpp"
#include "e2e/fixtures/WindowSearch.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"
#include "render/fixtures/PictureFile.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

using platform::test::XDesktop;

// `kobble debug nearby WORDS...`, its answer or why it was refused.
std::string nearby(const Household& household, std::vector<std::string> words) {
    words.insert(words.begin(), "nearby");
    return debugSaid(household, std::move(words));
}

// Asks until the answer of `words` holds `line` among its lines (or, with `present` false, no
// longer does); the answer last read.
std::string nearbyUntil(const Household& household, const std::vector<std::string>& words, const std::string& line,
                        bool present = true) {
    std::vector<std::string> asked{"nearby"};
    asked.insert(asked.end(), words.begin(), words.end());
    return debugUntil(household, asked, line, present);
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
    auto linked = LinkedHouseholds::start(*hazelsDesktop, {"Hazel", "Birch", "Cedar"});
    if (!linked && linked.error().skip) GTEST_SKIP() << linked.error().reason;
    ASSERT_TRUE(linked) << linked.error().reason;
    const std::vector<std::unique_ptr<Household>>& households = (**linked).households();
    XDesktop* birchsDesktop = &(**linked).desktop(1);
    Household& hazel = (**linked)[0];
    Household& birch = (**linked)[1];
    Household& cedar = (**linked)[2];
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

// Hazel and Birch, friends, both with LAN Mode on: Hazel makes a room and Birch joins it by its
// code. Each one's Nearby app then lists the other in the room, and not "Nobody else in the room
// yet.".
TEST(KobbleLanMode, AFriendWhoJoinsTheRoomByItsCodeIsInItOnBothSides) {
    XDesktop* hazelsDesktop = XDesktop::shared();
    if (!hazelsDesktop) GTEST_SKIP() << "Xvfb is not installed";
    hazelsDesktop->startQt();
    auto linked = LinkedHouseholds::start(*hazelsDesktop, {"Hazel", "Birch"});
    if (!linked && linked.error().skip) GTEST_SKIP() << linked.error().reason;
    ASSERT_TRUE(linked) << linked.error().reason;
    Household& hazel = (**linked)[0];
    Household& birch = (**linked)[1];
    ASSERT_TRUE(hazel.befriend(birch));
    for (const auto& household : (**linked).households())
        ASSERT_EQ(nearby(*household, {"on"}), "LAN Mode is on.") << household->log();
    ASSERT_TRUE(hasLine(nearbyUntil(hazel, {"peers"}, "friend\tBirch"), "friend\tBirch")) << hazel.log();

    const std::string code = nearby(hazel, {"open"});
    ASSERT_EQ(code.size(), 11u) << code;
    ASSERT_EQ(nearby(birch, {"join", code}), "A room is asked for.");
    ASSERT_EQ(nearbyUntil(birch, {"room"}, code), code);

    for (const auto& [household, other] : {std::pair{&hazel, "Birch"}, {&birch, "Hazel"}}) {
        ASSERT_EQ(household->say({"kobble://open?screen=nearby"}).first, 0) << household->log();
        const std::string row = std::string("roomBlock/roomPeers/peerRow-") + other;
        EXPECT_TRUE(pollUntil([&] { return isShown(*household, row); }, answerSeconds))
            << household->say({"debug", "view", row}).second << household->log();
        EXPECT_FALSE(isShown(*household, "roomBlock/roomEmpty")) << household->log();
    }
    render::test::savePicture(hazelsDesktop->screenshot(), desktopArtifacts() / "lan-room-friend.png");

    for (const auto& household : (**linked).households())
        EXPECT_EQ(household->terminate(), 0) << household->log();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
