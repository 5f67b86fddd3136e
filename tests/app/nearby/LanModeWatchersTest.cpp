/*
 * Checks that watchers are told when LAN Mode's state changes, and when a typed room counts as
 * joined. A fixture brings LAN Mode to a lively state, a table then applies one change per fresh
 * fixture and compares the tell count before and after. Changes come from two sides: calls a view
 * would make on the nearby object, and events pushed through the LAN listener.
 */
#include "NearbyRig.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// LAN Mode on with a friend and a stranger met, the friend's note in, its courier out.
struct Watched {
    NearbyRig rig;
    NearbyPeer ana = peer("Ana", true);
    NearbyPeer bo = peer("Bo");
    int told = 0;
    // The lambda holds this, so a Watched must stay where it was built; the test makes it in place
    // and passes it by reference.
    core::Watch watcher = std::make_shared<const std::function<void()>>([this] { ++told; });

    Watched() {
        rig.doors.friendsList.push_back(friendOf(ana, "ana"));
        // Watching starts before switching on, so the tells of the set-up are counted as well.
        rig.nearby->watch(watcher);
        rig.switchOn({ana, bo});
        rig.lan->listener.received(ana, noteMessage("hello there"));
    }
};

TEST(LanModeWatchers, AreToldAfterEveryChangeTheViewsShow) {
    {
        Watched watched;
        EXPECT_GE(watched.told, 3) << "switching on, the peers met and the note each tell";
        EXPECT_TRUE(watched.rig.nearby->nearbyCourier());
    }
    struct Case {
        const char* name;
        std::function<void(Watched&)> change;
    };
    // No room is joined in the fixture, so the room cases must tell without a join before them.
    // The courier, note and thread cases lean on Ana's unread note from the constructor.
    const std::vector<Case> cases = {
        {"peers", [](Watched& w) { w.rig.lan->listener.peersChanged({w.bo}); }},
        {"a LAN note", [](Watched& w) { w.rig.lan->listener.received(w.bo, wave()); }},
        {"a room typed", [](Watched& w) { w.rig.nearby->joinNearbyRoom("k7m2q x9p3h"); }},
        {"a wrong code", [](Watched& w) { w.rig.nearby->joinNearbyRoom("k7m2q"); }},
        {"the room's key made", [](Watched& w) { w.rig.lan->listener.roomJoined("K7M2QX9P3H"); }},
        {"the room's key not made", [](Watched& w) { w.rig.lan->listener.roomJoined(std::nullopt); }},
        {"the room's hour over", [](Watched& w) { w.rig.lan->listener.roomEnded(); }},
        {"the room left", [](Watched& w) { w.rig.nearby->leaveNearbyRoom(); }},
        {"the status", [](Watched& w) { w.rig.nearby->setNearbyStatus("Checking"); }},
        {"the courier leaving", [](Watched& w) { w.rig.nearby->dismissCourier(); }},
        {"the courier's time up", [](Watched& w) { w.rig.advance(LiveNearby::courierLeaves); }},
        {"the note opened", [](Watched& w) { w.rig.nearby->nearbyCourierClicked(); }},
        {"the thread read", [](Watched& w) { w.rig.nearby->markThreadRead("ana"); }},
        {"a note sent", [](Watched& w) { w.rig.nearby->sendNote("hi", "ana", [](FriendsOutcome) {}); }},
        {"the notes removed", [](Watched& w) { w.rig.nearby->removeNotes(std::nullopt); }},
        {"a peer blocked", [](Watched& w) { w.rig.nearby->blockNearby(w.bo); }},
        {"switched off", [](Watched& w) { w.rig.nearby->stopNearby(); }},
        {"switched off after two hours", [](Watched& w) { w.rig.advance(LiveNearby::lanModeSpan); }},
    };
    for (const auto& test : cases) {
        Watched watched;
        // Taken after the set-up, whose tells would otherwise satisfy the check. The comparison is
        // greater-than, since one change may tell more than once.
        const int before = watched.told;
        test.change(watched);
        EXPECT_GT(watched.told, before) << test.name;
    }
}

TEST(LanModeWatchers, AreToldOfASwitchOnRefusedAndAWatcherGoneIsDropped) {
    NearbyRig rig;
    rig.doors.oldEnough = false;
    int told = 0;
    auto watcher = std::make_shared<const std::function<void()>>([&told] { ++told; });
    rig.nearby->watch(watcher);
    rig.nearby->startNearby([](std::optional<std::string>) {});
    EXPECT_EQ(told, 1);
    // The test held the watcher's last owning pointer, so watch must not keep it alive: the status
    // change below leaves the count at 1.
    watcher.reset();
    rig.nearby->setNearbyStatus("anyone?");
    EXPECT_EQ(told, 1);
}

TEST(LanModeRoom, ShowsOnlyOnceItsKeyIsMadeAndNotWithout) {
    NearbyRig rig;
    rig.switchOn();
    rig.nearby->joinNearbyRoom("k7m2q x9p3h");
    ASSERT_TRUE(rig.nearby->nearbyRoom());

    // One second passes between typing the code and the key, to tell the two starting points
    // apart: typed at T, the room must end at T + 3601, not T + 3600.
    rig.advance(1);
    rig.lan->listener.roomJoined("K7M2QX9P3H");
    EXPECT_EQ(rig.nearby->nearbyRoom(), (NearbyRoomShown{"K7M2Q-X9P3H", rig.now().adding(3600)}))
        << "the hour starts with the key";

    // A second room is tried while the first is still held, so a failed key has something to leave
    // behind. LAN Mode itself stays on.
    rig.nearby->joinNearbyRoom("abcde fghjk");
    rig.lan->listener.roomJoined(std::nullopt);
    EXPECT_FALSE(rig.nearby->nearbyRoom());
    EXPECT_FALSE(rig.lan->room) << "the room joined before is left too, so none is half there";
    EXPECT_EQ(rig.nearby->nearbyStatus(), "That room couldn't be joined. Try again.");
    EXPECT_TRUE(rig.nearby->nearbyOn());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
