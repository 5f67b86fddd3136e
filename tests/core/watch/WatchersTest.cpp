/*
 * Checks whom Watchers tells, in what order, and what happens when the list changes during a
 * telling. Each watch is a shared function that appends its name to a Told, so the collected names
 * show the order of calls. Dropping the test's own pointer is enough to end a watch.
 */
#include "core/watch/Watchers.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kobble::core {
namespace KOBBLE_TEST_UNIT {

// Watches that write their names down when told, after doing what else the case asks of them
// (so a watch that drops itself still reads its own name afterwards).
struct Told {
    std::vector<std::string> names;

    Watch watch(std::string name, std::function<void()> first = {}) {
        // The function keeps a pointer to this Told, which must therefore stay in place for as
        // long as the watch can be called.
        return std::make_shared<const std::function<void()>>(
            [this, name = std::move(name), first = std::move(first)] {
                if (first) first();
                names.push_back(name);
            });
    }
};

using Names = std::vector<std::string>;

TEST(Watchers, TellsTheLivingOnceEachInTheOrderTheyFirstWatched) {
    Told told;
    Watchers watchers;
    const Watch a = told.watch("a");
    Watch b = told.watch("b");
    const Watch c = told.watch("c");
    // The repeats of a and c add no second entry and do not move the first.
    for (const Watch& watch : {a, b, c, a, c})
        watchers.watch(watch);
    watchers.tell();
    EXPECT_EQ(told.names, (Names{"a", "b", "c"}));

    told.names.clear();
    b.reset();
    watchers.tell();
    EXPECT_EQ(told.names, (Names{"a", "c"}));
}

TEST(Watchers, OneThatStartsWatchingWhileTheOthersAreToldWaitsForTheNextTelling) {
    Told told;
    Watchers watchers;
    const Watch late = told.watch("late");
    // Declared before it is assigned so that its own function can capture it by reference.
    Watch early;
    early = told.watch("early", [&] {
        watchers.watch(early);
        watchers.watch(late);
    });
    const Watch other = told.watch("other");
    watchers.watch(early);
    watchers.watch(other);

    watchers.tell();
    EXPECT_EQ(told.names, (Names{"early", "other"}));
    told.names.clear();
    watchers.tell();
    // The second telling makes early watch late once more, yet late is told once, at the end.
    EXPECT_EQ(told.names, (Names{"early", "other", "late"}));
}

TEST(Watchers, OneDroppedWhileTheOthersAreToldIsNotToldAfter) {
    Told told;
    Watchers watchers;
    // Registered after dropping, so its turn has not come when it is released.
    Watch later = told.watch("later");
    Watch dropping;
    dropping = told.watch("dropping", [&] {
        later.reset();
        // Releases the test's pointer to the function that is running; its name is still read
        // after this.
        dropping.reset();
    });
    const Watch last = told.watch("last");
    for (const Watch& watch : {dropping, later, last})
        watchers.watch(watch);

    watchers.tell();
    EXPECT_EQ(told.names, (Names{"dropping", "last"}));
    told.names.clear();
    watchers.tell();
    EXPECT_EQ(told.names, (Names{"last"}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core
