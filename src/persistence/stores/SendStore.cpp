/*
 * Saves, lists and deletes rows of delivery_send, one per send id, through the shared
 * DatabaseWriter. Writes are single statements handed to writeOne, while the listing builds its
 * records row by row with readSend. The statements' column lists, the names read in readSend and
 * the order of values in keep must change together.
 */
#include "persistence/stores/SendStore.hpp"

#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/Row.hpp"
#include "persistence/database/WriteOne.hpp"

#include <SQLiteCpp/Statement.h>

namespace kobble::persistence {
namespace {

using detail::guarded;
using detail::kSavedRecords;
using detail::writeOne;

// A repeated id overwrites only sealed, not_sent and not_sent_detail. Friend, pet, draft, costume
// and made stay as first inserted, so keeping a send again with another draft leaves the stored
// draft as it was.
constexpr const char* kUpsertSend =
    "INSERT INTO delivery_send (id, friend_id, friend_name, pet_id, draft, costume, sealed, made, not_sent, "
    "not_sent_detail) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET sealed = "
    "excluded.sealed, "
    "not_sent = excluded.not_sent, not_sent_detail = excluded.not_sent_detail";
// rowid settles the order of sends with an equal made; the upsert updates in place, so keeping a
// send again does not move it.
constexpr const char* kSelectSends =
    "SELECT id, friend_id, friend_name, pet_id, draft, costume, sealed, made, not_sent, "
    "not_sent_detail FROM delivery_send ORDER BY made, rowid";
constexpr const char* kDeleteSend = "DELETE FROM delivery_send WHERE id = ?";

constexpr std::string_view kUnreadable = "A kept special delivery does not read.";

SendRecord readSend(const detail::Row& row) {
    // This column holds the title and decides whether there is a NotSent at all; a detail beside a
    // null title is not read.
    const auto notSent = row.optionalText("not_sent");
    return SendRecord{.id = row.uuid("id", kUnreadable),
                      .friendID = row.text("friend_id"),
                      .friendName = row.text("friend_name"),
                      .petID = row.uuid("pet_id", kUnreadable),
                      .draftJSON = row.text("draft"),
                      .costume = row.flag("costume"),
                      .sealed = row.text("sealed"),
                      .made = row.date("made"),
                      .notSent = notSent
                                     ? std::optional(SendRecord::NotSent{
                                           .title = *notSent, .detail = row.optionalText("not_sent_detail")})
                                     : std::nullopt};
}

} // namespace

Result<void> SendStore::keep(const SendRecord& send) {
    // Values follow the placeholders' order. Without notSent the last two are empty, which clears
    // a title and detail stored earlier.
    return writeOne(writer_, kUpsertSend, send.id, send.friendID, send.friendName, send.petID, send.draftJSON,
                    send.costume, send.sealed, send.made,
                    send.notSent ? std::optional(send.notSent->title) : std::nullopt,
                    send.notSent ? send.notSent->detail : std::nullopt);
}

Result<std::vector<SendRecord>> SendStore::all() {
    return guarded(kSavedRecords, [&] {
        return writer_.read([](SQLite::Database& db) {
            std::vector<SendRecord> out;
            SQLite::Statement select(db, kSelectSends);
            while (select.executeStep())
                out.push_back(readSend(detail::Row(select)));
            return out;
        });
    });
}

Result<void> SendStore::forget(const core::Uuid& id) {
    return writeOne(writer_, kDeleteSend, id);
}

} // namespace kobble::persistence
