/*
 * Turns database rows into setting, history and friend records, reading columns by name and
 * letting a failed read throw to the caller.
 */
#include "persistence/stores/StoreRows.hpp"

#include "core/codec/Json.hpp"
#include "persistence/database/Row.hpp"

#include <map>
#include <string>

namespace kobble::persistence::detail {

// A caller that must refuse bad options has to decode that column itself, because the failure does
// not show in the record returned.
HelperSettingRecord helperSettingOf(const Row& row) {
    using Options = std::map<std::string, std::string>;
    // Values are given by position, so they must follow the record's member order; options starts
    // empty and is filled below.
    HelperSettingRecord record{row.text("helper_id"), row.flag("on"), {}, row.optionalText("pet_id"),
                               row.optionalText("delivery")};
    // Options that do not read as an object of texts read as none; the row stays.
    record.options = core::decodeText<Options>(row.text("options")).value_or(Options{});
    return record;
}

HelperHistoryRecord helperHistoryOf(const Row& row) {
    return HelperHistoryRecord{row.integer("id"), row.text("helper_id"), row.date("at"), row.text("title"),
                               row.text("body")};
}

FriendRecord friendOf(const Row& row) {
    return FriendRecord{row.text("id"),       row.text("display_name"), row.text("summary"), row.date("added_at"),
                        row.flag("blocked"), row.text("fingerprint")};
}

} // namespace kobble::persistence::detail
