/*
 * Sorts a failed save into a kind of trouble and words it for the user. The examination goes from
 * cheap to costly: first what the error itself says, then a check of the file's pages, and a copy
 * aside only when that check finds corruption. The text is chosen from the resulting kind alone,
 * with the paths used just for damage.
 */
#include "app/model/SaveTrouble.hpp"

#include "app/model/AppModel.hpp"
#include "content/text/Localization.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "persistence/database/KeptAside.hpp"

#include <system_error>

namespace kobble::app {

SaveTrouble SaveTrouble::examine(persistence::AppDatabase& db, const persistence::StoreError& failure,
                                 std::chrono::system_clock::time_point now) {
    // The household was refused before anything was written.
    if (failure.persistence()) return {};
    // A full disk or a read-only file explains the failure by itself, so the pages are not
    // checked.
    if (const auto* database = failure.database()) {
        if (database->isDiskFull()) return {.kind = Kind::diskFull};
        if (database->isReadOnly()) return {.kind = Kind::readOnly};
    }
    // A full disk can also show up as a file error instead of a database error; both give the same
    // kind.
    if (const auto* file = failure.file(); file && *file == std::errc::no_space_on_device) return {.kind = Kind::diskFull};
    const auto checked = db.checkPages();
    if (checked) return {};
    const auto* database = checked.error().database();
    const auto where = db.file();
    // Damage is claimed only when the check reports corruption and the file's path is known. Any
    // other failed check says nothing certain about the file.
    if (!database || !database->isCorrupt() || !where) return {.kind = Kind::unchecked, .detail = checked.error().describe()};
    SaveTrouble damaged{.kind = Kind::damaged, .file = *where, .detail = checked.error().describe()};
    // A failed copy does not change the kind: the copy's path stays empty and the reason joins the
    // log detail.
    if (auto kept = persistence::keepAside(*where, now)) damaged.keptAs = *kept;
    else damaged.detail += "; it could not be copied aside: " + kept.error();
    return damaged;
}

std::string SaveTrouble::text() const {
    switch (kind) {
    case Kind::fileSound:
        return content::L(AppModel::saveFailureText);
    case Kind::diskFull:
        return content::L("Couldn't save your latest changes: the disk is full. Your household as last saved is "
                          "unchanged, and Kobble keeps your changes and tries again. Free some space so it can save.");
    case Kind::readOnly:
        return content::L("Couldn't save your latest changes: your household file is read-only. Your household as "
                          "last saved is unchanged, but changes since then can't be kept and are lost when Kobble quits.");
    case Kind::damaged: {
        const std::string where =
            keptAs ? content::L("A copy of it is kept as {path}.", {{"path", keptAs->string()}})
                   : content::L("It is left as it was at {path}.", {{"path", file.string()}});
        return content::L("Your saved household file is damaged, so Kobble has stopped saving to it. Changes since "
                          "the last save can't be kept. Restore a backup or import an export to go on.") +
               " " + where;
    }
    case Kind::unchecked:
        return content::L("Couldn't save your latest changes, and Kobble couldn't check your saved household. Kobble "
                          "will try again.");
    }
    // Every kind returns above; this ends the function for a value outside the enum.
    return {};
}

} // namespace kobble::app
