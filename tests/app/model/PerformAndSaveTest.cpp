#include "app/fixtures/LogCapture.hpp"
#include "app/fixtures/ModelFixture.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "persistence/database/DatabaseWriter.hpp"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::ModelFixture;

// A change the test can recognise in the household: the brb time set to `at`.
AppModel::Change markBrb(core::Date at) {
    return [at](episodes::HouseholdEngine& engine) {
        engine.brain.household.brb = at;
        return episodes::EngineEvents{episodes::event::EventStarted{"marked"}};
    };
}

TEST(AppModelPerform, AChangeComesBackAsASharedSnapshotWithItsEventsHandledFirst) {
    ModelFixture f;
    f.store(2);
    auto& model = f.make();
    const auto before = model.engine();
    std::optional<episodes::EngineEvents> result;
    std::size_t handledWhenDone = 0;
    model.perform(markBrb(f.clock->now()), [&](episodes::EngineEvents events) {
        handledWhenDone = f.stage->handled.size();
        result = std::move(events);
    });
    EXPECT_EQ(model.engine(), before); // nothing changes before the main queue runs
    f.settle();

    ASSERT_TRUE(result);
    EXPECT_EQ(result->size(), 1u);
    EXPECT_EQ(handledWhenDone, 1u);
    EXPECT_EQ(f.stage->handled.front(), *result);
    EXPECT_EQ(model.engine()->brain.household.brb, f.clock->now());
    EXPECT_FALSE(before->brain.household.brb); // the earlier snapshot is untouched
    EXPECT_EQ(model.saveRevision(), 1u);
    EXPECT_TRUE(model.dirty());
}

TEST(AppModelPerform, ChangesRunInOrderAndACaughtUpModelHoldsTheirSum) {
    ModelFixture f;
    f.store(1);
    auto& model = f.make();
    model.perform(markBrb(f.clock->now()));
    model.perform([](episodes::HouseholdEngine& engine) {
        engine.brain.household.brb = engine.brain.household.brb->adding(5);
        return episodes::EngineEvents{};
    });
    f.settle();
    EXPECT_EQ(model.engine()->brain.household.brb, f.clock->now().adding(5));
    EXPECT_EQ(model.saveRevision(), 2u);
}

TEST(AppModelPerform, SuppressingSavesMidChangeLeavesTheViewsSnapshotAlone) {
    ModelFixture f;
    f.store(1);
    auto& model = f.make();
    const auto before = model.engine();
    std::optional<episodes::EngineEvents> result;
    model.perform(markBrb(f.clock->now()), [&](episodes::EngineEvents events) { result = std::move(events); });
    model.drainBackground();
    model.setSuppressSaves(true);
    f.main.runPending();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->empty());
    EXPECT_EQ(model.engine(), before);
    EXPECT_FALSE(model.dirty());
    EXPECT_TRUE(f.stage->handled.empty());
}

TEST(AppModelSave, AChangeDuringABackgroundSaveKeepsTheModelDirty) {
    ModelFixture f;
    f.store(1);
    auto& model = f.make();
    model.perform(markBrb(f.clock->now()));
    model.drainBackground(); // the change waits on the main queue
    model.save(false);       // its snapshot is taken before the change lands
    EXPECT_TRUE(model.saving());
    model.drainBackground();
    f.main.runPending(); // the change lands, then the save finishes
    EXPECT_FALSE(model.saving());
    EXPECT_TRUE(model.dirty());
    EXPECT_FALSE(model.storageError());
    EXPECT_FALSE(f.db->loadHousehold().value()->brb);

    model.save(false);
    f.settle();
    EXPECT_FALSE(model.dirty());
    EXPECT_EQ(f.db->loadHousehold().value()->brb, f.clock->now());
}

TEST(AppModelSave, ABackgroundSaveInFlightIgnoresTheNextAndAnImmediateOneWins) {
    ModelFixture f;
    f.store(1);
    auto& model = f.make();
    model.save(false);
    model.save(false);
    EXPECT_EQ(model.saveAttempt(), 1u);
    model.save(true); // queues behind the background write, and its completion no longer counts
    EXPECT_EQ(model.saveAttempt(), 2u);
    EXPECT_FALSE(model.saving());
    f.settle();
    EXPECT_FALSE(model.saving());
}

TEST(AppModelSave, AHouseholdWithoutPetsIsNotWrittenUntilItHadSome) {
    ModelFixture f;
    auto& model = f.make();
    model.save(true);
    EXPECT_EQ(model.saveAttempt(), 0u);
    EXPECT_EQ(f.db->loadHousehold().value(), std::nullopt);
}

TEST(AppModelSave, TheHouseholdIsSavedWhenItsLastPetLeaves) {
    ModelFixture f;
    f.store(1);
    auto& model = f.make();
    model.perform([](episodes::HouseholdEngine& engine) {
        // A pet that leaves takes what it remembered and its bonds along.
        engine.brain.household.zida.clear();
        engine.brain.household.memories.clear();
        engine.brain.household.relationships.clear();
        return episodes::EngineEvents{};
    });
    f.settle();
    model.save(true);
    const auto stored = f.db->loadHousehold().value();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->zida.empty());
    EXPECT_FALSE(model.dirty());
}

TEST(AppModelSave, AFailedWriteShowsTheNoteUntilASaveSucceeds) {
    ModelFixture f;
    f.store(1);
    auto& model = f.make();
    // Two pets with one id would not load again, so the database refuses the write.
    model.perform([](episodes::HouseholdEngine& engine) {
        engine.brain.household.zida.push_back(engine.brain.household.zida.front());
        return episodes::EngineEvents{};
    });
    f.settle();
    model.save(true);
    EXPECT_TRUE(model.dirty());
    EXPECT_EQ(model.storageError(), std::string(AppModel::saveFailureText));

    model.perform([](episodes::HouseholdEngine& engine) {
        engine.brain.household.zida.pop_back();
        return episodes::EngineEvents{};
    });
    f.settle();
    model.save(false);
    f.settle();
    EXPECT_FALSE(model.dirty());
    EXPECT_FALSE(model.storageError());
}

// While the disk is full the minute loop tries the household again after 1, 2, 4... minutes, up to
// the longest wait, says so in the log once, and writes it in the first minute the disk takes it.
TEST(AppModelSave, AHouseholdTheFullDiskRefusesIsTriedAgainWithAGrowingWait) {
    ModelFixture f;
    f.store(1);
    auto& model = f.make();
    const auto cap = [&f](const std::string& pages) {
        f.db->writer().exclusive(
            [&pages](SQLite::Database& connection) { connection.exec("PRAGMA max_page_count = " + pages); });
    };
    cap("1"); // never below the pages it has: every page more is refused with SQLITE_FULL
    model.perform([](episodes::HouseholdEngine& engine) {
        engine.brain.household.zida.front().name = std::string(64 * 1024, 'n');
        return episodes::EngineEvents{};
    });
    f.settle();

    test::LogCapture log;
    const auto minuteTries = [&](int minutes) {
        std::vector<int> tried;
        for (int minute = 1; minute <= minutes; ++minute) {
            const auto before = model.saveAttempt();
            for (int second = 0; second < 60; ++second)
                model.secondTick();
            f.settle();
            if (model.saveAttempt() != before) tried.push_back(minute);
        }
        return tried;
    };
    static_assert(AppModel::longestSaveRetryMinutes == 30, "the waits below are 1, 2, 4, 8, 16, 30, 30");
    const std::vector<int> expected{1, 2, 4, 8, 16, 32, 62, 92};
    EXPECT_EQ(minuteTries(expected.back()), expected);
    EXPECT_TRUE(model.dirty());
    EXPECT_EQ(model.storageError(), std::string(AppModel::saveFailureText));
    EXPECT_EQ(log.lines.size(), 1u);

    cap("1073741823");
    // The household keeps changing with the loop's own ticks: once a write lands, every minute writes.
    EXPECT_EQ(minuteTries(31), (std::vector<int>{30, 31}));
    EXPECT_FALSE(model.storageError());
    EXPECT_EQ(f.db->loadHousehold().value()->zida.front().name.size(), 64u * 1024);
    // A write that goes through starts the waits over.
    cap("1");
    model.perform([](episodes::HouseholdEngine& engine) {
        engine.brain.household.zida.front().name += std::string(64 * 1024, 'm');
        return episodes::EngineEvents{};
    });
    f.settle();
    EXPECT_EQ(minuteTries(3), (std::vector<int>{1, 2}));
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
