#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "core/time/Date.hpp"
#include "persistence/backups/Snapshots.hpp"
#include "persistence/database/StoreError.hpp"
#include "persistence/exchange/HouseholdExchange.hpp"
#include "persistence/household/HouseholdSave.hpp"
#include "persistence/stores/BookmarkStore.hpp"
#include "persistence/stores/EpisodeStore.hpp"
#include "persistence/stores/FriendStore.hpp"
#include "persistence/stores/HelperStore.hpp"
#include "persistence/stores/MoodTapStore.hpp"
#include "persistence/stores/NoteStore.hpp"
#include "persistence/stores/ReminderStore.hpp"
#include "persistence/stores/SendStore.hpp"
#include "persistence/stores/UsageStore.hpp"
#include "persistence/stores/ValueStore.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace SQLite {
class Database;
}

namespace kobble::persistence {

class DatabaseWriter;

// The household's one database: the schema and its migrations, the incremental household save,
// and the record stores beside it, all over its one writer. Every operation is synchronous and
// runs as one read or one write transaction, so a write of several statements is all or nothing.
class AppDatabase {
public:
    static constexpr std::string_view fileName = "zida.sqlite";

    // "$XDG_DATA_HOME/Kobble/zida.sqlite" (by default under ~/.local/share), creating the folder,
    // readable by the user alone, when it is missing.
    [[nodiscard]] static Result<std::filesystem::path> defaultURL();
    // Opens or creates a database file and brings its schema up to date. A file SQLite's quick
    // check finds damaged is refused as corrupt, and one a newer Kobble migrated as newerVersion,
    // before anything is written to it.
    [[nodiscard]] static Result<std::shared_ptr<AppDatabase>> open(const std::filesystem::path& path);
    // The same for the user's own household file: an empty file (no household and no log beside
    // it) is refused as emptyFile rather than made a new household, and a file about to be
    // migrated is first copied to `beforeUpdateSuffix` beside it, replacing the copy of the last update.
    [[nodiscard]] static Result<std::shared_ptr<AppDatabase>> openHousehold(const std::filesystem::path& path);
    static constexpr std::string_view beforeUpdateSuffix = ".before-update";
    // A new, private database in memory with the current schema.
    [[nodiscard]] static Result<std::shared_ptr<AppDatabase>> inMemory();
    // The start-up path: applies a pending restore, then opens the database at its default place.
    // When the restore fails nothing is opened and the request stays.
    [[nodiscard]] static Result<std::shared_ptr<AppDatabase>> openDefault();

    ~AppDatabase();
    AppDatabase(const AppDatabase&) = delete;
    AppDatabase& operator=(const AppDatabase&) = delete;

    DatabaseWriter& writer() { return *writer_; }
    // The database's file; none in memory.
    std::optional<std::filesystem::path> file() const;
    // The file could be read but not written when it was opened (its mode, or a read-only
    // mount): every write fails, and nothing is kept past the run.
    bool isReadOnly() const { return readOnly_; }
    // SQLite's quick check of every page as the file holds it now: a damaged file fails as
    // corrupt, naming the first problem.
    [[nodiscard]] Result<void> checkPages();
    // For a file found damaged, kept aside as it is: from now on no write of this program's, and
    // not its close, folds the log into the file.
    void leaveFileAsItIs();
    // The clock that stamps when a coat was first saved and when an export was made.
    void setClock(std::function<core::Date()> now) { now_ = std::move(now); }

    // Deletes every row of every table; the next household save is a full one.
    [[nodiscard]] Result<void> eraseEverything();

    // The household, the record stores, the snapshots and the export, each over the one writer.
    HouseholdSave& household() { return household_; }
    ValueStore& values() { return values_; }
    EpisodeStore& episodes() { return episodes_; }
    HelperStore& helpers() { return helpers_; }
    ReminderStore& reminders() { return reminders_; }
    UsageStore& usage() { return usage_; }
    MoodTapStore& moodTaps() { return moodTaps_; }
    NoteStore& notes() { return notes_; }
    FriendStore& friends() { return friends_; }
    SendStore& sends() { return sends_; }
    BookmarkStore& bookmarks() { return bookmarks_; }
    Snapshots& snapshots() { return snapshots_; }
    HouseholdExchange& exchange() { return exchange_; }

    // The gate every database passes before it is trusted: the household reads and is coherent,
    // every row of the record tables would decode, and every text of the exported tables is UTF-8
    // (a database that holds other bytes is refused, not mended). With `requireHousehold`, a database without
    // a household with pets is no usable backup.
    [[nodiscard]] static Result<void> validateContents(SQLite::Database& db, bool requireHousehold);
    // The stored household (none in a database without one) once this database has passed that
    // gate; the household is read once for both.
    [[nodiscard]] Result<std::optional<brain::Household>> loadCheckedHousehold();

private:
    explicit AppDatabase(std::unique_ptr<DatabaseWriter> writer);
    [[nodiscard]] static Result<std::unique_ptr<DatabaseWriter>> openSound(const std::filesystem::path& path);
    [[nodiscard]] static Result<std::shared_ptr<AppDatabase>> make(std::unique_ptr<DatabaseWriter> writer);

    std::unique_ptr<DatabaseWriter> writer_;
    bool readOnly_ = false;
    std::function<core::Date()> now_ = core::Date::now;
    HouseholdSave household_{*writer_, now_};
    ValueStore values_{*writer_};
    EpisodeStore episodes_{*writer_};
    HelperStore helpers_{*writer_};
    ReminderStore reminders_{*writer_};
    UsageStore usage_{*writer_};
    MoodTapStore moodTaps_{*writer_};
    NoteStore notes_{*writer_};
    FriendStore friends_{*writer_};
    SendStore sends_{*writer_};
    BookmarkStore bookmarks_{*writer_};
    Snapshots snapshots_{*writer_};
    HouseholdExchange exchange_{*writer_, household_, now_};
};

} // namespace kobble::persistence
