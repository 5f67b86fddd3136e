#include "app/fixtures/LogCapture.hpp"
#include "app/fixtures/ModelFixture.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "persistence/database/DatabaseWriter.hpp"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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
    EXPECT_FALSE(f.db->household().load().value()->brb);

    model.save(false);
    f.settle();
    EXPECT_FALSE(model.dirty());
    EXPECT_EQ(f.db->household().load().value()->brb, f.clock->now());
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
    EXPECT_EQ(f.db->household().load().value(), std::nullopt);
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
    const auto stored = f.db->household().load().value();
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
    ASSERT_TRUE(model.storageError());
    EXPECT_NE(model.storageError()->find("the disk is full"), std::string::npos) << *model.storageError();
    EXPECT_EQ(log.lines.size(), 1u);

    cap("1073741823");
    // The household keeps changing with the loop's own ticks: once a write lands, every minute writes.
    EXPECT_EQ(minuteTries(31), (std::vector<int>{30, 31}));
    EXPECT_FALSE(model.storageError());
    EXPECT_EQ(f.db->household().load().value()->zida.front().name.size(), 64u * 1024);
    // A write that goes through starts the waits over.
    cap("1");
    model.perform([](episodes::HouseholdEngine& engine) {
        engine.brain.household.zida.front().name += std::string(64 * 1024, 'm');
        return episodes::EngineEvents{};
    });
    f.settle();
    EXPECT_EQ(minuteTries(3), (std::vector<int>{1, 2}));
}

// The quit's save is the last: when the full disk refuses it, the log and the note say the changes
// are lost, even where saves had been failing and the log had said so once (the only line was that
// it would be tried again, and the program ended 2 ms later).
TEST(AppModelSave, AQuitWhoseSaveTheFullDiskRefusesSaysTheChangesAreLost) {
    for (const bool failingBefore : {false, true}) {
        ModelFixture f;
        f.store(1);
        auto& model = f.make();
        f.db->writer().exclusive([](SQLite::Database& connection) { connection.exec("PRAGMA max_page_count = 1"); });
        const auto grow = [&] {
            model.perform([](episodes::HouseholdEngine& engine) {
                engine.brain.household.zida.front().name += std::string(64 * 1024, 'n');
                return episodes::EngineEvents{};
            });
            f.settle();
        };
        grow();
        if (failingBefore) model.save(true);
        test::LogCapture log;
        model.stopLive();
        const auto said = std::ranges::count_if(log.lines, [](const std::string& line) {
            return line.find("could not be saved as Kobble quit; the changes since the last save are lost") !=
                   std::string::npos;
        });
        EXPECT_EQ(said, 1) << (failingBefore ? "failing before" : "first failure");
        ASSERT_TRUE(model.storageError());
        EXPECT_NE(model.storageError()->find("so they are lost"), std::string::npos) << *model.storageError();
    }
}

// A household file of the test's own, removed with its copies afterwards.
struct HouseholdFile {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kobble-saving-" + core::Uuid::random().text());
    std::filesystem::path path = folder / "zida.sqlite";
    HouseholdFile() { std::filesystem::create_directories(folder); }
    ~HouseholdFile() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string bytes() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

// A save the database refuses says the saved household is safe only where it is known to be:
// not on a full disk or a file that cannot be written, where what is lost is said instead.
TEST(AppModelSave, AFailedSaveSaysWhatIsTrueOfTheSavedHousehold) {
    struct Case {
        const char* name;
        const char* refusal; // run on the database's writer before the save
        const char* told;
    };
    const Case cases[] = {
        {"full disk", "PRAGMA max_page_count = 1", "the disk is full"},
        {"read-only file", "PRAGMA query_only = 1", "can't be kept and are lost when Kobble quits"},
    };
    for (const Case& c : cases) {
        ModelFixture f;
        f.store(1);
        auto& model = f.make();
        f.db->writer().exclusive([&](SQLite::Database& connection) { connection.exec(c.refusal); });
        model.perform([](episodes::HouseholdEngine& engine) {
            engine.brain.household.zida.front().name = std::string(64 * 1024, 'n');
            return episodes::EngineEvents{};
        });
        f.settle();
        model.save(true);
        EXPECT_TRUE(model.dirty()) << c.name;
        ASSERT_TRUE(model.storageError()) << c.name;
        EXPECT_NE(model.storageError()->find(c.told), std::string::npos) << c.name << ": " << *model.storageError();
        EXPECT_EQ(model.storageError()->find("is safe"), std::string::npos) << c.name << ": " << *model.storageError();
        EXPECT_FALSE(model.storageRecoveryRequired()) << c.name;
    }
}

// The file is damaged while Kobble runs (a page of an index it reads only when a memory is
// saved): the failed save has the file checked, the damaged file is copied aside, the user is
// told so and sent to the recovery window, and nothing more is written to it.
TEST(AppModelSave, AFileDamagedWhileRunningIsKeptAsideAndNeverWrittenAgain) {
    HouseholdFile file;
    ModelFixture f;
    f.db = *persistence::AppDatabase::open(file.path);
    f.store(2);
    auto& model = f.make();
    f.db->writer().exclusive([](SQLite::Database& connection) { connection.exec("PRAGMA wal_checkpoint(TRUNCATE)"); });
    {
        SQLite::Database other(file.path.string(), SQLite::OPEN_READWRITE);
        const int page = other.execAndGet("SELECT rootpage FROM sqlite_master WHERE name = 'memory_on_owner'").getInt();
        const int size = other.execAndGet("PRAGMA page_size").getInt();
        {
            std::fstream out(file.path, std::ios::binary | std::ios::in | std::ios::out);
            out.seekp(static_cast<std::streamoff>(page - 1) * size);
            const std::string garbage(static_cast<std::size_t>(size), '\x5a');
            out.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
        }
        // Another writer, so the program's connection reads the file again rather than its cache;
        // what it wrote waits in the log.
        other.exec("PRAGMA wal_autocheckpoint = 0");
        other.exec("INSERT INTO kv VALUES ('elsewhere', '{}')");
    }
    const std::string damaged = file.bytes();
    const auto addMemory = [](episodes::HouseholdEngine& engine) {
        auto memory = engine.brain.household.memories.front();
        memory.id = core::Uuid::random();
        engine.brain.household.memories.push_back(memory);
        return episodes::EngineEvents{};
    };
    ASSERT_FALSE(model.engine()->brain.household.memories.empty());
    test::LogCapture log;
    model.perform(addMemory);
    f.settle();
    model.save(false);
    f.settle();

    EXPECT_TRUE(model.storageRecoveryRequired());
    EXPECT_EQ(f.views->recoveryShown, 1);
    ASSERT_TRUE(model.storageError());
    const std::string& told = *model.storageError();
    EXPECT_NE(told.find("is damaged"), std::string::npos) << told;
    EXPECT_EQ(told.find("is safe"), std::string::npos) << told;
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(file.folder)) {
        if (entry.path().filename().string().starts_with("zida.sqlite.damaged-") &&
            !entry.path().filename().string().ends_with("-wal"))
            copies.push_back(entry.path());
    }
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(told.find(copies.front().string()), std::string::npos) << told;
    std::ifstream copy(copies.front(), std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(copy), {}) == damaged) << "the copy is not the damaged file";

    model.perform(addMemory);
    f.settle();
    model.save(true);
    model.stopLive();
    f.settle();
    f.model.reset();
    f.db.reset(); // the last connection closes
    EXPECT_TRUE(file.bytes() == damaged) << "the damaged file was written to";
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
