/*
 * Keeps the notes exchanged with friends in `note_message` and limits how many each friend has.
 * Every save upserts one note and then trims that friend's notes in the same write callback. The
 * remaining changes are single statements sent through `writeOne`. Reading is lenient: `readNote`
 * drops a row it can't identify and fills in defaults for an unusable state or a missing read
 * flag.
 */
#include "persistence/stores/NoteStore.hpp"

#include "core/codec/EnumIds.hpp"
#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/Row.hpp"
#include "persistence/database/WriteOne.hpp"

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
// This is the exact reverse of the trim's order, ties included, so the notes a trim removes are
// the ones that would have been listed first for that friend.
constexpr const char* kSelectNotes =
    "SELECT id, friend_id, mine, body, at, state, read FROM note_message ORDER BY at, rowid";
constexpr const char* kSetNoteState = "UPDATE note_message SET state = ? WHERE id = ?";
constexpr const char* kMarkNotesRead = "UPDATE note_message SET read = 1 WHERE friend_id = ?";
constexpr const char* kPruneNotes = "DELETE FROM note_message WHERE at < ?";
constexpr const char* kDeleteFriendNotes = "DELETE FROM note_message WHERE friend_id = ?";
constexpr const char* kClearNotes = "DELETE FROM note_message";

// Returns nothing when the id is missing or doesn't parse, since such a note couldn't be addressed
// by `setState`. Other gaps don't cost the note.
std::optional<NoteRecord> readNote(const detail::Row& row) {
    const auto idText = row.optionalText("id");
    const auto id = idText ? core::Uuid::parse(*idText) : std::nullopt;
    if (!id) return std::nullopt;
    const bool mine = row.flag("mine");
    const auto stateText = row.optionalText("state");
    const auto state = stateText ? core::enumFromId<NoteState>(*stateText) : std::nullopt;
    // An absent or unknown state becomes `sent`, even on a note that arrived. A null read flag is
    // passed on as empty, so `make` falls back to `mine`: the user's own note counts as read, a
    // friend's as unread.
    return NoteRecord::make(*id, row.text("friend_id"), mine, row.text("body"), row.date("at"),
                            state.value_or(NoteState::sent), row.optionalFlag("read"));
}

} // namespace

Result<void> NoteStore::save(const NoteRecord& note, std::int64_t keepPerFriend) {
    return guarded(kSavedRecords, [&] {
        writer_.write([&](SQLite::Database& db) {
            SQLite::Statement upsert(db, kUpsertNote);
            run(upsert, note.id, note.friendID, note.mine, note.text, note.at, core::enumId(note.state),
                note.read);
            SQLite::Statement trim(db, kTrimNotes);
            // The friend is bound twice, once for the delete and once for the inner query; without
            // the second, other friends' notes would use up the limit. With a limit of 30 and 31
            // notes after the upsert, the oldest goes, which may be the note just saved if its
            // time is earliest. A limit of zero removes them all.
            run(trim, note.friendID, note.friendID, keepPerFriend);
        });
    });
}

Result<std::vector<NoteRecord>> NoteStore::all() {
    return guarded(kSavedRecords, [&] {
        return writer_.read([](SQLite::Database& db) {
            std::vector<NoteRecord> out;
            SQLite::Statement select(db, kSelectNotes);
            while (select.executeStep()) {
                if (auto note = readNote(detail::Row(select))) out.push_back(*std::move(note));
            }
            return out;
        });
    });
}

Result<void> NoteStore::setState(const core::Uuid& id, NoteState state) {
    // The values follow the placeholders in the SQL, state before id, not the order of this
    // method's parameters.
    return writeOne(writer_, kSetNoteState, core::enumId(state), id);
}

Result<void> NoteStore::markRead(std::string_view friendID) {
    // The statement matches on friend alone, so the user's own notes to that friend are marked
    // too.
    return writeOne(writer_, kMarkNotesRead, friendID);
}

Result<void> NoteStore::prune(core::Date before) {
    // The comparison is strict: a note timed exactly at `before` stays.
    return writeOne(writer_, kPruneNotes, before);
}

Result<void> NoteStore::removeFor(std::string_view friendID) {
    return writeOne(writer_, kDeleteFriendNotes, friendID);
}

Result<void> NoteStore::clear() {
    return writeOne(writer_, kClearNotes);
}

} // namespace kobble::persistence
