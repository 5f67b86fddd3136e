/*
 * Keeps friends and the notes exchanged with them in the note_message and friend tables. Each call
 * goes through writer_ and reports its outcome as a Result. Changes that need one statement use
 * writeOne, while saveNote puts its insert and its trim in a single write so that the per-friend
 * limit is applied with each saved note. Reads copy the rows into records before returning, oldest
 * first.
 */
#include "persistence/database/AppDatabase.hpp"

#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/Row.hpp"
#include "persistence/database/WriteOne.hpp"
#include "persistence/stores/StoreRows.hpp"

#include <SQLiteCpp/Statement.h>

namespace kobble::persistence {
namespace {

using detail::guarded;
using detail::kSavedRecords;
using detail::run;
using detail::writeOne;

// A note that exists keeps its friend, text and time; only its state and read flag follow.
constexpr const char* kUpsertNote =
    "INSERT INTO note_message (id, friend_id, mine, body, at, state, read) VALUES (?, ?, ?, ?, ?, ?, ?) "
    "ON CONFLICT(id) DO UPDATE SET state = excluded.state, read = excluded.read";
// Newest first is the latest time, and for equal times the later inserted row.
constexpr const char* kTrimNotes =
    "DELETE FROM note_message WHERE friend_id = ? AND rowid NOT IN (SELECT rowid FROM note_message "
    "WHERE friend_id = ? ORDER BY at DESC, rowid DESC LIMIT ?)";
// Ascending time with rowid as the tie-break is the exact reverse of the trim's order, so what the
// trim drops is the start of a friend's history.
constexpr const char* kSelectNotes =
    "SELECT id, friend_id, mine, body, at, state, read FROM note_message ORDER BY at, rowid";
constexpr const char* kSetNoteState = "UPDATE note_message SET state = ? WHERE id = ?";
constexpr const char* kMarkNotesRead = "UPDATE note_message SET read = 1 WHERE friend_id = ?";
// The comparison is strict: a note stamped exactly at the cutoff stays.
constexpr const char* kPruneNotes = "DELETE FROM note_message WHERE at < ?";
constexpr const char* kDeleteFriendNotes = "DELETE FROM note_message WHERE friend_id = ?";
constexpr const char* kClearNotes = "DELETE FROM note_message";

constexpr const char* kSelectFriends =
    "SELECT id, display_name, summary, added_at, blocked, fingerprint FROM friend ORDER BY added_at";
// The update leaves added_at alone, so saving a friend again does not move it in the list, which
// is ordered by that column.
constexpr const char* kUpsertFriend =
    "INSERT INTO friend (id, display_name, summary, added_at, blocked, fingerprint) VALUES (?, ?, ?, ?, ?, ?) "
    "ON CONFLICT(id) DO UPDATE SET display_name = excluded.display_name, summary = excluded.summary, "
    "blocked = excluded.blocked, fingerprint = excluded.fingerprint";
// This names the friend table alone; a friend's notes have their own statement,
// kDeleteFriendNotes.
constexpr const char* kDeleteFriend = "DELETE FROM friend WHERE id = ?";
constexpr const char* kDeleteAllFriends = "DELETE FROM friend";

// Turns one row into a record, or into nothing when the id is missing or does not parse, since
// such a note could not be addressed by later updates.
std::optional<NoteRecord> readNote(const detail::Row& row) {
    const auto idText = row.optionalText("id");
    const auto id = idText ? core::Uuid::parse(*idText) : std::nullopt;
    if (!id) return std::nullopt;
    const bool mine = row.flag("mine");
    const auto stateText = row.optionalText("state");
    // A missing or unrecognized state is read as sent, so the note is still listed instead of
    // being lost.
    const auto state = stateText ? core::enumFromId<NoteState>(*stateText) : std::nullopt;
    return NoteRecord::make(*id, row.text("friend_id"), mine, row.text("body"), row.date("at"),
                            state.value_or(NoteState::sent), row.optionalFlag("read"));
}

} // namespace

Result<void> AppDatabase::saveNote(const NoteRecord& note, std::int64_t keepPerFriend) {
    return guarded(kSavedRecords, [&] {
        writer_->write([&](SQLite::Database& db) {
            SQLite::Statement upsert(db, kUpsertNote);
            // The insert runs before the trim so the new note counts toward the limit. With a
            // limit of 2 and notes at times 10 and 20, saving one at 30 drops the note at 10,
            // while saving one at 5 drops that new note at once.
            run(upsert, note.id, note.friendID, note.mine, note.text, note.at, core::enumId(note.state), note.read);
            SQLite::Statement trim(db, kTrimNotes);
            // The friend id is bound twice, for the outer delete and for the subquery. A limit of
            // 0 removes all of the friend's notes, and SQLite treats a negative limit as no limit,
            // so nothing is trimmed.
            run(trim, note.friendID, note.friendID, keepPerFriend);
        });
    });
}

Result<std::vector<NoteRecord>> AppDatabase::notes() {
    return guarded(kSavedRecords, [&] {
        return writer_->read([](SQLite::Database& db) {
            std::vector<NoteRecord> out;
            SQLite::Statement select(db, kSelectNotes);
            while (select.executeStep()) {
                // An unreadable row is left out and the loop goes on, so one bad id does not hide
                // the other notes.
                if (auto note = readNote(detail::Row(select))) out.push_back(*std::move(note));
            }
            return out;
        });
    });
}

Result<void> AppDatabase::setNoteState(const core::Uuid& id, NoteState state) {
    // Arguments bind in placeholder order, so the state comes before the id although the method
    // takes them the other way round.
    return writeOne(*writer_, kSetNoteState, core::enumId(state), id);
}

Result<void> AppDatabase::markNotesRead(std::string_view friendID) {
    return writeOne(*writer_, kMarkNotesRead, friendID);
}

Result<void> AppDatabase::pruneNotes(core::Date before) { return writeOne(*writer_, kPruneNotes, before); }

Result<void> AppDatabase::deleteNotes(std::string_view friendID) {
    return writeOne(*writer_, kDeleteFriendNotes, friendID);
}

Result<void> AppDatabase::clearNotes() { return writeOne(*writer_, kClearNotes); }

Result<std::vector<FriendRecord>> AppDatabase::friends() {
    return guarded(kSavedRecords, [&] {
        return writer_->read([](SQLite::Database& db) {
            std::vector<FriendRecord> out;
            SQLite::Statement select(db, kSelectFriends);
            while (select.executeStep()) {
                // Unlike notes, friends have no skip path here: each row goes through friendOf and
                // adds one entry.
                out.push_back(detail::friendOf(detail::Row(select)));
            }
            return out;
        });
    });
}

Result<void> AppDatabase::saveFriend(const FriendRecord& record) {
    return writeOne(*writer_, kUpsertFriend, record.id, record.displayName, record.summaryJSON, record.addedAt,
                    record.blocked, record.fingerprint);
}

Result<void> AppDatabase::deleteFriend(std::string_view id) { return writeOne(*writer_, kDeleteFriend, id); }

Result<void> AppDatabase::deleteAllFriends() { return writeOne(*writer_, kDeleteAllFriends); }

} // namespace kobble::persistence
