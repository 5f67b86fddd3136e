/*
 * Starts an AppModel, ticks its loop and changes its network settings while followed parts write
 * down each round they are told, then compares the notes with what was expected. Parts are
 * followed before the start, since the start itself is a round. Two parts can write into one list,
 * so their order shows as well as the rounds. The list is cleared between steps, which leaves each
 * comparison with the rounds of its own step.
 */
#include "app/model/ModelRounds.hpp"

#include "app/fixtures/ModelFixture.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::ModelFixture;

// Notes each round it is told as "<name>: <round>".
struct NotedRounds final : ModelRounds {
    // The list is kept by reference: parts given the same one leave a single record in calling
    // order, and the list has to outlive every part that writes to it.
    NotedRounds(std::string name, std::vector<std::string>& told) : name(std::move(name)), told(told) {}
    void recoveryStarted() override { note("recovery"); }
    void started(bool desktop) override { note(desktop ? "started on the desktop" : "started headless"); }
    void minuteTick() override { note("minute"); }
    void hourTick() override { note("hour"); }
    void wentOffline() override { note("offline"); }
    void wentOnline() override { note("online"); }
    void note(const std::string& round) { told.push_back(name + ": " + round); }

    std::string name;
    std::vector<std::string>& told;
};

// Swaps the database factory for one that fails with an I/O error, which is how a test brings
// about the start that shows the recovery.
AppModel::Options refusedDatabase(AppModel::Options options) {
    options.databaseFactory = [] {
        return persistence::Result<AppModel::Database>(
            std::unexpected(persistence::StoreError(std::make_error_code(std::errc::io_error))));
    };
    return options;
}

// The start tells the parts what kind of start it is: a household to recover shows only the
// recovery, and headless nothing of it.
TEST(ModelRounds, TheStartSaysWhatKindOfStartItIs) {
    struct Case {
        std::string what;
        bool headless;
        bool recovering;
        std::vector<std::string> told;
    };
    const std::vector<Case> cases{
        {"on the desktop", false, false, {"part: started on the desktop"}},
        {"headless", true, false, {"part: started headless"}},
        {"a household to recover", false, true, {"part: recovery"}},
        {"a household to recover, headless", true, true, {}},
    };
    for (const Case& c : cases) {
        ModelFixture f;
        f.store(1);
        auto options = f.options();
        options.headless = c.headless;
        f.model = std::make_unique<AppModel>(c.recovering ? refusedDatabase(std::move(options))
                                                          : std::move(options));
        std::vector<std::string> told;
        const auto part = std::make_shared<NotedRounds>("part", told);
        f.model->follow(part);
        f.model->start();
        EXPECT_EQ(told, c.told) << c.what;
    }
}

// The loop's minutes and hours and the network's changes reach every part followed, in the order
// they were followed; a part that is gone is told nothing more.
TEST(ModelRounds, TheLoopAndTheNetworkDriveThePartsInTheirOrderUntilTheyGo) {
    ModelFixture f;
    f.store(1);
    AppModel& model = f.make();
    std::vector<std::string> told;
    const auto first = std::make_shared<NotedRounds>("first", told);
    auto second = std::make_shared<NotedRounds>("second", told);
    model.follow(first);
    model.follow(second);
    model.start();
    f.settle();
    told.clear();

    // Sixty seconds make one minute round for each part. The whole list is compared, so an early
    // hour round would show up here too.
    for (int tick = 0; tick < 60; ++tick)
        model.secondTick();
    EXPECT_EQ(told, (std::vector<std::string>{"first: minute", "second: minute"}));

    told.clear();
    f.setSettings([](AppSettings& s) {
        s.connectionChosen = true;
        s.networkMode = NetworkMode::online;
    });
    f.setSettings([](AppSettings& s) { s.networkMode = NetworkMode::offline; });
    EXPECT_EQ(told, (std::vector<std::string>{"first: online", "second: online", "first: offline",
                                              "second: offline"}));

    // The test's pointer has to be the last owner: if the model owned its parts, this one would
    // still be told its rounds.
    second.reset();
    told.clear();
    // Goes on from the loop's own count. With 60 ticks done, 3540 are left, which gives 59 more
    // minute rounds and the one hour round at 3600.
    for (int tick = model.loop().ticks(); tick < 3600; ++tick)
        model.secondTick();
    f.settle();
    EXPECT_EQ(std::ranges::count(told, "first: minute"), 59);
    EXPECT_EQ(std::ranges::count(told, "first: hour"), 1);
    EXPECT_EQ(
        std::ranges::count_if(told, [](const std::string& round) { return round.starts_with("second"); }), 0);
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
