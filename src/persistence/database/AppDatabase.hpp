#pragma once

#include "brain/household/TodayChip.hpp"
#include "brain/life/justice/Rep.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/Uuid.hpp"
#include "episodes/record/Episode.hpp"
#include "persistence/database/StoreError.hpp"
#include "persistence/stores/FriendRecord.hpp"
#include "persistence/stores/HelperHistoryRecord.hpp"
#include "persistence/stores/HelperSettingRecord.hpp"
#include "persistence/stores/NoteRecord.hpp"
#include "persistence/stores/ReminderRecord.hpp"
#include "persistence/stores/SendRecord.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace SQLite {
class Database;
}

namespace kobble::persistence {

class DatabaseWriter;
struct SavedHousehold;

// The household's one database: the schema and its migrations, the incremental household save,
// and the record stores beside it. Every operation is synchronous and runs as one read or one
// write transaction, so a write of several statements is all or nothing.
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
    // The clock that stamps when a coat was first saved.
    void setClock(std::function<core::Date()> now) { now_ = std::move(now); }

    // Key-value records: whole records as JSON text under a key.
    [[nodiscard]] Result<std::optional<std::string>> value(std::string_view key);
    // No value deletes the key.
    [[nodiscard]] Result<void> setValue(const std::optional<std::string>& value, std::string_view key);
    template <class T>
    [[nodiscard]] Result<std::optional<T>> codable(std::string_view key);
    template <class T>
    [[nodiscard]] Result<void> setCodable(const std::optional<T>& value, std::string_view key);

    // Episodes, newest first by creation and then by number.
    [[nodiscard]] Result<void> saveEpisode(const episodes::Episode& episode, std::string_view title);
    [[nodiscard]] Result<void> markEpisodeShared(const core::Uuid& id);
    [[nodiscard]] Result<std::optional<episodes::Episode>> latestEpisode();
    // A negative limit gives every episode.
    [[nodiscard]] Result<std::vector<episodes::Episode>> episodes(std::int64_t limit);

    // Deletes every row of every table; the next household save is a full one.
    [[nodiscard]] Result<void> eraseEverything();

    // Writes what changed since the last successful save, after checking that the household
    // would load again; a household that would not is refused and nothing is written.
    [[nodiscard]] Result<void> saveHousehold(const brain::Household& household, brain::Rep rep);
    // The stored household, or none in a database without one.
    [[nodiscard]] Result<std::optional<brain::Household>> loadHousehold();
    // The reader itself, inside a read or write the caller holds.
    [[nodiscard]] static Result<std::optional<brain::Household>> readHousehold(SQLite::Database& db);
    // The coherence checks every loaded household passes.
    [[nodiscard]] static Result<void> validate(const brain::Household& household);

    // Helper settings and the short log of delivered helper alerts.
    [[nodiscard]] Result<std::map<std::string, HelperSettingRecord>> helperSettings();
    [[nodiscard]] Result<void> saveHelperSetting(const HelperSettingRecord& record);
    [[nodiscard]] Result<void> deleteHelperSettings();
    [[nodiscard]] Result<void> addHistory(std::string_view helperID, core::Date at, std::string_view title, std::string_view body);
    [[nodiscard]] Result<std::vector<HelperHistoryRecord>> history(std::int64_t limit);

    // Reminders. A repeat rule other than the three known ones is refused.
    [[nodiscard]] Result<void> saveReminder(const ReminderRecord& reminder);
    [[nodiscard]] Result<std::vector<ReminderRecord>> pendingReminders();

    // Seconds of use per local day key ("2024-03-09") and application. Negative or non-finite
    // seconds, or a sum that overflows, are refused.
    [[nodiscard]] Result<void> addUsage(std::string_view day, std::string_view bundleID, double seconds);
    [[nodiscard]] Result<std::vector<std::pair<std::string, double>>> usage(std::string_view day);
    [[nodiscard]] Result<void> pruneUsage(std::string_view beforeDay);
    [[nodiscard]] Result<void> clearUsage();

    // The user's answer to "How's today?", one per day key.
    [[nodiscard]] Result<void> saveMoodTap(std::string_view day, brain::TodayChip chip, core::Date at);
    [[nodiscard]] Result<std::vector<std::pair<std::string, brain::TodayChip>>> moodTaps(std::string_view sinceDay);
    [[nodiscard]] Result<void> pruneMoodTaps(std::string_view beforeDay);
    [[nodiscard]] Result<void> clearMoodTaps();

    // Notes with friends, at most `keepPerFriend` per friend (negative: no limit), and friends.
    [[nodiscard]] Result<void> saveNote(const NoteRecord& note, std::int64_t keepPerFriend);
    [[nodiscard]] Result<std::vector<NoteRecord>> notes();
    [[nodiscard]] Result<void> setNoteState(const core::Uuid& id, NoteState state);
    [[nodiscard]] Result<void> markNotesRead(std::string_view friendID);
    [[nodiscard]] Result<void> pruneNotes(core::Date before);
    [[nodiscard]] Result<void> deleteNotes(std::string_view friendID);
    [[nodiscard]] Result<void> clearNotes();
    // Special deliveries on their way, oldest first; a send kept again replaces its record.
    [[nodiscard]] Result<void> keepSend(const SendRecord& send);
    [[nodiscard]] Result<std::vector<SendRecord>> sends();
    [[nodiscard]] Result<void> forgetSend(const core::Uuid& id);
    [[nodiscard]] Result<std::vector<FriendRecord>> friends();
    [[nodiscard]] Result<void> saveFriend(const FriendRecord& record);
    [[nodiscard]] Result<void> deleteFriend(std::string_view id);
    [[nodiscard]] Result<void> deleteAllFriends();

    // Folder bookmarks, at most one per purpose; no data removes the purpose's bookmark.
    [[nodiscard]] Result<std::optional<std::vector<std::uint8_t>>> bookmark(std::string_view purpose);
    [[nodiscard]] Result<void> saveBookmark(const std::optional<std::vector<std::uint8_t>>& data, std::string_view purpose);

    // The gate every database passes before it is trusted: the household reads and is coherent,
    // every row of the record tables would decode, and every text of the exported tables is UTF-8
    // (a database that holds other bytes is refused, not mended). With `requireHousehold`, a database without
    // a household with pets is no usable backup.
    [[nodiscard]] static Result<void> validateContents(SQLite::Database& db, bool requireHousehold);
    // The stored household (none in a database without one) once this database has passed that
    // gate; the household is read once for both.
    [[nodiscard]] Result<std::optional<brain::Household>> loadCheckedHousehold();

    // A consistent copy of this database written to `target` (whose folder must exist), replacing
    // any file there whole; on failure the target is as it was.
    [[nodiscard]] Result<void> snapshot(const std::filesystem::path& target);
    // The same, sealed with the password; the plain copy never outlives the call.
    [[nodiscard]] Result<void> sealedSnapshot(const std::filesystem::path& target, std::string_view password);
    // The same with the given PBKDF2 round count, within the bounds `Sealed::open` accepts (tests
    // seal with the least of them; backups take `Sealed::rounds`).
    [[nodiscard]] Result<void> sealedSnapshot(const std::filesystem::path& target, std::string_view password,
                                              std::uint32_t rounds);

    // The household export: every row of the household tables as one pretty-printed JSON
    // document with sorted keys. Only the columns that hold JSON are nested.
    static constexpr std::array<std::string_view, 15> exportTables{
        "household", "pet",       "relationship", "memory",    "episode", "event_progress", "collection", "helper_settings",
        "helper_history", "app_usage", "mood_tap", "reminder", "friend",  "note_message",   "kv"};
    // Keys of the key-value table that an import never writes.
    static constexpr std::array<std::string_view, 1> neverImported{"heldItems"};
    // Larger documents are refused before they are parsed.
    static constexpr std::size_t maximumExportBytes = std::size_t{128} << 20;

    [[nodiscard]] Result<std::string> exportJSON();
    static bool isExport(std::string_view document);
    // Replaces the household tables with the export's rows in one write transaction that ends
    // with the checks of validateContents (a household required); any failure changes nothing.
    [[nodiscard]] Result<void> importJSON(std::string_view document);
    // Whether the export would import into an empty database and pass the checks; the real
    // database is never touched.
    [[nodiscard]] static Result<void> validateExport(std::string_view document);

private:
    explicit AppDatabase(std::unique_ptr<DatabaseWriter> writer);
    [[nodiscard]] static Result<std::unique_ptr<DatabaseWriter>> openSound(const std::filesystem::path& path);
    [[nodiscard]] static Result<std::shared_ptr<AppDatabase>> make(std::unique_ptr<DatabaseWriter> writer);

    // Forgets the remembered household and starts a new generation, so a save planned before an
    // erase or import rewrites everything. Called inside the write that replaces the contents.
    void startNewGeneration();

    std::unique_ptr<DatabaseWriter> writer_;
    bool readOnly_ = false;
    std::function<core::Date()> now_ = core::Date::now;
    // What the last save wrote, and the household it came from: a save of an equal household
    // is known to change nothing without building its rows again.
    struct LastSave {
        std::shared_ptr<const SavedHousehold> rows;
        std::shared_ptr<const brain::Household> household;
        brain::Rep rep{};
    };
    std::mutex savedLock_; // guards the two fields below; never held across a transaction
    LastSave saved_;
    std::uint64_t generation_ = 0;
};

template <class T>
Result<std::optional<T>> AppDatabase::codable(std::string_view key) {
    auto text = value(key);
    if (!text) return std::unexpected(std::move(text.error()));
    if (!*text) return std::optional<T>{};
    auto decoded = core::decodeText<T>(**text);
    if (!decoded) return std::unexpected(StoreError(std::move(decoded.error())));
    return std::optional<T>(*std::move(decoded));
}

template <class T>
Result<void> AppDatabase::setCodable(const std::optional<T>& value, std::string_view key) {
    if (!value) return setValue(std::nullopt, key);
    auto text = core::encodeText(*value);
    if (!text) return std::unexpected(StoreError(std::move(text.error())));
    return setValue(*std::move(text), key);
}

} // namespace kobble::persistence
