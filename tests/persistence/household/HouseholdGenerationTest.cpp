#include "persistence/household/HouseholdSave.hpp"

#include "brain/household/Household.hpp"
#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Migrations.hpp"
#include "persistence/fixtures/Households.hpp"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace kobble::persistence {
namespace KOBBLE_TEST_UNIT {

// The save over a bare migrated database in memory, with nothing else beside it.
struct Alone {
    std::unique_ptr<DatabaseWriter> writer = [] {
        auto made = DatabaseWriter::openMemory();
        made->exclusive(migrate);
        return made;
    }();
    std::function<core::Date()> now = [] { return core::Date{1710000000.5}; };
    HouseholdSave household{*writer, now};

    std::optional<brain::Household> stored() {
        auto loaded = household.load();
        if (!loaded) throw std::runtime_error(loaded.error().describe());
        return *loaded;
    }
    // The tables emptied behind the save's back, as an erase or an import does.
    void emptyTables() {
        writer->write([](SQLite::Database& db) {
            db.exec("DELETE FROM relationship; DELETE FROM memory; DELETE FROM pet; DELETE FROM collection; "
                    "DELETE FROM household");
        });
    }
};

// The save remembers what it wrote: an equal household is not written again, so tables emptied
// under it stay empty until a new generation makes the next save a full one.
TEST(HouseholdGenerationTest, OnlyANewGenerationMakesAnUnchangedHouseholdWrittenAgain) {
    Alone alone;
    const brain::Household h = testing::smallHousehold();
    ASSERT_TRUE(alone.household.save(h, brain::Rep::fair).has_value());
    alone.emptyTables();
    ASSERT_TRUE(alone.household.save(h, brain::Rep::fair).has_value());
    EXPECT_EQ(alone.stored(), std::nullopt) << "an unchanged household is known to change nothing";

    alone.household.startNewGeneration();
    ASSERT_TRUE(alone.household.save(h, brain::Rep::fair).has_value());
    EXPECT_EQ(alone.stored(), h);
}

// A save the database refused is not remembered as written: the next save of the same household
// writes it.
TEST(HouseholdGenerationTest, ASaveTheDatabaseRefusedIsWrittenByTheNextOne) {
    Alone alone;
    const brain::Household h = testing::smallHousehold();
    alone.writer->exclusive([](SQLite::Database& db) { db.exec("PRAGMA query_only = ON"); });
    EXPECT_FALSE(alone.household.save(h, brain::Rep::fair).has_value());
    alone.writer->exclusive([](SQLite::Database& db) { db.exec("PRAGMA query_only = OFF"); });
    ASSERT_TRUE(alone.household.save(h, brain::Rep::fair).has_value());
    EXPECT_EQ(alone.stored(), h);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::persistence
