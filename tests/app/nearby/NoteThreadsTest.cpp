#include "app/nearby/NoteThreads.hpp"

#include "app/fixtures/FakeDoors.hpp"
#include "core/fixtures/RemoveFolder.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace kobble::app::test {
namespace {

using persistence::NoteRecord;
using persistence::NoteState;

constexpr double day = 86400;

// Threads over a household whose database lives in a folder of the test's own.
class NoteThreadsTest : public ::testing::Test {
protected:
    NoteThreadsTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kobble-threads-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        doors.database = persistence::AppDatabase::open(folder_ / "household.sqlite").value();
        doors.f.clock->set(now);
    }
    ~NoteThreadsTest() override {
        doors.database.reset();
        kobble::test::removeFolder(folder_);
    }

    NoteRecord note(const std::string& friendID, const std::string& text, double ago, bool mine = false) {
        return NoteRecord::make(core::Uuid::random(), friendID, mine, text, now.adding(-ago),
                                mine ? NoteState::sent : NoteState::received);
    }
    std::vector<std::string> texts(const NoteThreads& threads, const std::string& friendID) const {
        std::vector<std::string> out;
        for (const NoteRecord& kept : threads.thread(friendID))
            out.push_back(kept.text);
        return out;
    }

    const core::Date now = core::Date::fromSeconds(1'800'000'000);
    FakeDoors doors;

private:
    std::filesystem::path folder_;
};

TEST_F(NoteThreadsTest, ReadsTheDatabaseOnceAtTheFirstAskAndPrunesWhatIsPastTheAgeLimit) {
    for (const NoteRecord& kept : {note("bo", "last month", 31 * day), note("bo", "yesterday", day),
                                   note("cy", "mine", 2 * day, true), note("cy", "hi", 3 * day)})
        ASSERT_TRUE(doors.database->notes().save(kept, NoteRecord::keepPerFriend));
    NoteThreads threads(doors.doors().household, doors.doors().clock);
    EXPECT_EQ(texts(threads, "bo"), std::vector<std::string>{"yesterday"});
    EXPECT_EQ(doors.database->notes().all().value().size(), 3u);
    EXPECT_EQ(threads.unreadTotal(), 2);
    EXPECT_EQ(threads.latest("cy"), now.adding(-2 * day));
    EXPECT_EQ(threads.latest("di"), std::nullopt);

    // Loaded once: what the table gains afterwards is not read again.
    ASSERT_TRUE(doors.database->notes().save(note("bo", "behind its back", 0), NoteRecord::keepPerFriend));
    EXPECT_EQ(threads.unread("bo"), 1);
}

TEST_F(NoteThreadsTest, ARecordTakesItsPlaceByTimeAndTheThreadKeepsItsNewestWithinTheLimit) {
    NoteThreads threads(doors.doors().household, doors.doors().clock);
    for (int i = 0; i < NoteRecord::keepPerFriend; ++i)
        threads.record(note("bo", "note " + std::to_string(i), 100.0 - i));
    NoteRecord resent = threads.thread("bo").front();
    resent.at = now;
    resent.text = "resent";
    threads.record(resent);
    threads.record(note("bo", "too old", 31 * day));
    threads.record(note("bo", "between", 85.5));

    const auto kept = texts(threads, "bo");
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(NoteRecord::keepPerFriend));
    EXPECT_EQ(kept.front(), "note 2");
    EXPECT_EQ(kept[kept.size() - 2], "note 29");
    EXPECT_EQ(kept.back(), "resent");
    EXPECT_EQ(kept[13], "between"); // after note 14
    EXPECT_EQ(std::ranges::find(kept, "too old"), kept.end());
}

TEST_F(NoteThreadsTest, MarkingReadSaysWhetherAnythingWasUnreadAndRemovingForgetsInTheTableToo) {
    NoteThreads threads(doors.doors().household, doors.doors().clock);
    threads.record(note("bo", "hi", 60));
    threads.record(note("bo", "mine", 30, true));
    threads.record(note("cy", "hey", 10));

    EXPECT_TRUE(threads.markRead("bo"));
    EXPECT_FALSE(threads.markRead("bo"));
    EXPECT_FALSE(threads.markRead("di"));
    EXPECT_EQ(threads.unreadTotal(), 1);

    threads.remove("cy");
    EXPECT_TRUE(threads.thread("cy").empty());
    EXPECT_EQ(doors.database->notes().all().value().size(), 2u);
    threads.remove(std::nullopt);
    EXPECT_EQ(threads.unreadTotal(), 0);
    EXPECT_TRUE(doors.database->notes().all().value().empty());
}

} // namespace
} // namespace kobble::app::test
