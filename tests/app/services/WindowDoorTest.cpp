/*
 * Checks how WindowDoor hands a request to the opener registered for its type, and an id to the
 * closer. A request without an opener runs the loader, which may register openers, and is then
 * tried again; the loader runs once at most. Calls are written to a log that is compared whole, so
 * their order and any extra call count too.
 */
#include "app/services/shell/WindowDoor.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

struct Greeting {
    std::string name;
};
struct Farewell {};

using Log = std::vector<std::string>;

// A door whose loader registers the greeting's opener and the closer, as the windows do when they
// are made.
struct LoadingDoor {
    WindowDoor door;
    Log log;
    int loads = 0;

    LoadingDoor() {
        // The callbacks hold this, so a LoadingDoor must stay where it was made.
        door.setLoader([this] {
            ++loads;
            door.on<Greeting>([this](const Greeting& r) { log.push_back("hello " + r.name); });
            door.onClose([this](std::string_view id) { log.push_back("close " + std::string(id)); });
        });
    }
};

TEST(WindowDoor, TheFirstUnansweredRequestLoadsTheWindowsOnceAndIsOpened) {
    LoadingDoor d;
    d.door.close("greeting");
    EXPECT_EQ(d.loads, 0) << "closing never loads: nothing is open before";

    // Finds no opener, runs the loader and then reaches the opener just registered, so the request
    // that caused the loading is not lost.
    d.door.open(Greeting{"Momo"});
    d.door.open(Greeting{"Tabs"});
    d.door.open(Farewell{}); // no opener once loaded: nothing, and no second load
    d.door.close("greeting");
    EXPECT_EQ(d.loads, 1);
    EXPECT_EQ(d.log, (Log{"hello Momo", "hello Tabs", "close greeting"}));
}

TEST(WindowDoor, EachRequestTypeReachesItsLatestOpenerUntilTheDoorIsCleared) {
    WindowDoor door;
    Log log;
    door.on<Greeting>([&log](const Greeting& r) { log.push_back("first " + r.name); });
    door.on<Farewell>([&log](const Farewell&) { log.push_back("bye"); });
    door.open(Greeting{"Momo"});
    // Takes the place of the first opener instead of joining it, so the next open logs one line.
    door.on<Greeting>([&log](const Greeting& r) { log.push_back("second " + r.name); });
    door.open(Greeting{"Momo"});
    door.open(Farewell{});
    door.onClose([&log](std::string_view id) { log.push_back("close " + std::string(id)); });

    door.clear();
    door.open(Greeting{"Tabs"});
    door.open(Farewell{});
    door.close("greeting");
    // Nothing from after clear() appears, since it drops the openers and the closer alike.
    EXPECT_EQ(log, (Log{"first Momo", "second Momo", "bye"}));
}

TEST(WindowDoor, WindowsThatCannotBeLoadedOpenNothingAndAreNotLookedForAgain) {
    WindowDoor door;
    int loads = 0;
    door.setLoader([&loads] { ++loads; });
    door.open(Greeting{"Momo"});
    door.open(Greeting{"Momo"});
    // A loader that registers nothing still counts as run, so the second request does not repeat
    // it.
    EXPECT_EQ(loads, 1);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
